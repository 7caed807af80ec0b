#pragma once
// A Brimel session for the interface-model journeys: the real main window,
// its interface controller and the three interface windows (the session's,
// or made here on the main window's widgets the way the session wires them),
// with prompts that also record every text question.
#include <QColor>
#include <QString>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "core/workspace/document.h"
#include "core/workspace/workspace.h"
#include "support/scripted_prompts.h"
#include "ui/interfaces/interface_list_view.h"

#include <QModelIndex>

class QCustomPlot;
class QCPGraph;
class QToolButton;

namespace brimel::ui {
class InterfaceController;
class InterfacePropertiesDialog;
class MainWindow;
class PercentileDialog;
class ProbabilisticModelDialog;
class Session;
} // namespace brimel::ui

namespace brimel::ui::test {

struct TextQuestion {
    QString caption, label, initial;
};

// Records every text question, and takes text and colour answers that may
// be a cancel (none) in their place in the queue; these are asked for before
// the answers queued with ScriptedPrompts' own calls.
class RecordingPrompts : public ScriptedPrompts {
public:
    std::optional<QString> text(QWidget* parent, const QString& caption, const QString& label,
                                const QString& initial) override;
    std::optional<QColor> color(QWidget* parent, const QColor& initial) override;
    void queueText(const std::optional<QString>& text) { texts_.push_back(text); }
    // An invalid colour stands for OK on the colour offered.
    void queueColour(const std::optional<QColor>& colour) { colours_.push_back(colour); }
    int queuedAnswers() const { return static_cast<int>(texts_.size() + colours_.size()) + unusedAnswers(); }

    std::vector<TextQuestion> textQuestions;
    std::vector<QColor> offeredColours; // the initial colour of each colour question

private:
    std::deque<std::optional<QString>> texts_;
    std::deque<std::optional<QColor>> colours_;
};

// One row of the interface list, handled as a user would: its text and
// check box as shown, a tick as a click on the box, a selection.
class ListRow {
public:
    ListRow(InterfaceListView* view, int row);
    QString text() const;
    Qt::CheckState checkState() const;
    void setCheckState(Qt::CheckState state);
    void setSelected(bool selected);
    operator QModelIndex() const { return index_; }
    // Lets a row be used the way a list item pointer is: row->text().
    ListRow* operator->() { return this; }
    const ListRow* operator->() const { return this; }

private:
    InterfaceListView* view_;
    QModelIndex index_;
};

class InterfaceFixture {
public:
    InterfaceFixture();
    ~InterfaceFixture();

    RecordingPrompts& prompts() { return *prompts_; }
    MainWindow& window() const;
    const Workspace& workspace() const;
    Document& document() const;
    InterfaceController& controller() const { return *controller_; }
    InterfacePropertiesDialog& properties() const { return *properties_; }
    ProbabilisticModelDialog& probabilistic() const { return *probabilistic_; }
    PercentileDialog& percentiles() const { return *percentiles_; }

    InterfaceListView* list() const;             // ChartListbox1
    QToolButton* button(const char* name) const; // SpeedButton<n> of the main window
    QCustomPlot* chart(int number) const;        // Chart1 .. Chart5
    QCPGraph* graph(const QString& name) const;  // an interface series on Chart4 or Chart5

    // Loads tests/data/ui-well.las, chooses VP, VS, RHOB and picks 1040/1050/1060.
    void loadAndPick();
    // Presses "Add interface" and answers its dialog: the name, the colour
    // (none or invalid: the offered one left as it is) and the width (none: 1).
    void addInterface(const QString& name, const std::optional<QColor>& colour = QColor(Qt::red),
                      const std::optional<QString>& width = QStringLiteral("1"));
    ListRow item(int row) const;
    // The texts of the interface rows (not the results), in list order.
    QStringList listedNames() const;

private:
    RecordingPrompts* prompts_ = nullptr; // owned by the session
    std::unique_ptr<Session> session_;
    InterfaceController* controller_ = nullptr;
    InterfacePropertiesDialog* properties_ = nullptr;
    ProbabilisticModelDialog* probabilistic_ = nullptr;
    PercentileDialog* percentiles_ = nullptr;
};

} // namespace brimel::ui::test
