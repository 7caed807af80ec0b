/*
 * Supports the interface-model tests. RecordingPrompts extends ScriptedPrompts so text and colour
 * questions draw first from their own queues of optional answers, where none means cancel, and
 * every question is logged. ListRow wraps one model index of the interface list and edits it
 * through the view's model and selection model. InterfaceFixture builds a Session on
 * RecordingPrompts, then fetches the controller and the three interface dialogs from the session
 * by object name. If any dialog is missing it makes new ones and attaches them. It also looks up
 * main-window widgets by object name and loads the fixture well and adds interfaces.
 */
#include "support/interface_fixture.h"

#include <qcustomplot.h>
#include <QItemSelectionModel>
#include <QToolButton>

#include "core/rock/interface_rules.h"
#include "support/harness.h"
#include "ui/common/error_reporter.h"
#include "ui/interfaces/interface_controller.h"
#include "ui/interfaces/interface_list_view.h"
#include "ui/interfaces/interface_properties_dialog.h"
#include "ui/interfaces/percentile_dialog.h"
#include "ui/interfaces/probabilistic_model_dialog.h"
#include "ui/main/log_panel.h"
#include "ui/main/main_window.h"
#include "ui/session/session.h"

namespace brimel::ui::test {

std::optional<QString> RecordingPrompts::text(QWidget* parent, const QString& caption, const QString& label,
                                              const QString& initial) {
    // Logged before anything else, so even questions answered by the base queue or failing the
    // test are recorded.
    textQuestions.push_back({caption, label, initial});
    // With its own queue empty, the answer comes from ScriptedPrompts' text queue, where a pending
    // cancel or an empty queue decides the result.
    if (texts_.empty()) return ScriptedPrompts::text(parent, caption, label, initial);
    const std::optional<QString> answer = texts_.front();
    texts_.pop_front();
    return answer;
}

std::optional<QColor> RecordingPrompts::color(QWidget* parent, const QColor& initial) {
    offeredColours.push_back(initial);
    if (colours_.empty()) return ScriptedPrompts::color(parent, initial);
    const std::optional<QColor> answer = colours_.front();
    colours_.pop_front();
    // An invalid queued colour means OK on the offered colour, so the initial colour is returned;
    // a queued none passes through as a cancel.
    if (answer && !answer->isValid()) return initial;
    return answer;
}

// The row is turned into a model index once, here; QModelIndex is not persistent, so after rows
// are added or removed a fresh ListRow is needed.
ListRow::ListRow(InterfaceListView* view, int row) : view_(view), index_(view->indexOfRow(row)) {}

QString ListRow::text() const {
    return index_.data(Qt::DisplayRole).toString();
}

Qt::CheckState ListRow::checkState() const {
    // The check state is read as an int; a row with no check data gives 0, which is Qt::Unchecked.
    return static_cast<Qt::CheckState>(index_.data(Qt::CheckStateRole).toInt());
}

void ListRow::setCheckState(Qt::CheckState state) {
    // The tick goes through the model's setData as a click would, so the model's own response to
    // the change runs.
    view_->model()->setData(index_, state, Qt::CheckStateRole);
}

void ListRow::setSelected(bool selected) {
    // Select and Deselect touch only this index; other selected rows stay as they are.
    view_->selectionModel()->select(index_, selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

namespace {

template <typename Dialog>
Dialog* sessionWindow(Session& session, const char* name) {
    // Gives null when the session has no window by that name or it is of another type.
    return qobject_cast<Dialog*>(session.window(QLatin1String(name)));
}

} // namespace

InterfaceFixture::InterfaceFixture() {
    auto prompts = std::make_unique<RecordingPrompts>();
    prompts_ = prompts.get();
    session_ = std::make_unique<Session>(std::move(prompts));
    // A quit from the session does nothing here, so the test process keeps running.
    setQuitAction([] {});
    MainWindow& main = window();

    controller_ = session_->interfaces();
    properties_ = sessionWindow<InterfacePropertiesDialog>(*session_, "Form2");
    probabilistic_ = sessionWindow<ProbabilisticModelDialog>(*session_, "Form5");
    percentiles_ = sessionWindow<PercentileDialog>(*session_, "Form9");
    // If even one dialog is missing, all three are made anew on the main window and attached,
    // replacing any that were found.
    if (!properties_ || !probabilistic_ || !percentiles_) {
        properties_ = new InterfacePropertiesDialog(*controller_, &main);
        probabilistic_ = new ProbabilisticModelDialog(*controller_, &main);
        // Unlike the other two dialogs, the percentile dialog is built on the prompts, not on the
        // controller.
        percentiles_ = new PercentileDialog(*prompts_, &main);
        controller_->attachDialogs(properties_, probabilistic_, percentiles_);
    }
}

InterfaceFixture::~InterfaceFixture() {
    // The session, with its windows and the prompts it owns, goes before the quit action is
    // replaced, not after the destructor body as member order would have it.
    session_.reset();
    setQuitAction([] {});
}

MainWindow& InterfaceFixture::window() const {
    return *session_->mainWindow();
}
Document& InterfaceFixture::document() const {
    return session_->document();
}

const Workspace& InterfaceFixture::workspace() const {
    return session_->document().workspace();
}

InterfaceListView* InterfaceFixture::list() const {
    return window().findChild<InterfaceListView*>(QStringLiteral("ChartListbox1"));
}

QToolButton* InterfaceFixture::button(const char* name) const {
    return window().findChild<QToolButton*>(QLatin1String(name));
}

QCustomPlot* InterfaceFixture::chart(int number) const {
    return window().findChild<QCustomPlot*>(QStringLiteral("Chart%1").arg(number));
}

QCPGraph* InterfaceFixture::graph(const QString& name) const {
    // Null when the controller's charts know no such name or the series found is not a QCPGraph.
    return qobject_cast<QCPGraph*>(controller_->charts().find(name));
}

void InterfaceFixture::loadAndPick() {
    prompts_->answerOpenFile(fixtureWell(), 0);
    window().logPanel()->loadButton()->click();
    // Curves are chosen through the main window directly, and the picks are set by updatePicks
    // without a drag; all three depths lie inside the fixture's 1000 to 1100 m.
    window().chooseCurve(CurveRole::Vp, kVp);
    window().chooseCurve(CurveRole::Vs, kVs);
    window().chooseCurve(CurveRole::Den, kDensity);
    window().updatePicks(Picks{1040, 1050, 1060});
}

void InterfaceFixture::addInterface(const QString& name, const std::optional<QColor>& colour,
                                    const std::optional<QString>& width) {
    NewInterfaceScript script;
    script.typed = QStringList{name};
    // An invalid colour is dropped, leaving the script without one, so the dialog's offered colour
    // stays.
    if (colour && colour->isValid()) script.colour = colour;
    // The width text is read with toInt, so non-numeric text gives 0; with no text the width is
    // kMinLineWidth.
    script.width = width ? width->toInt() : kMinLineWidth;
    prompts_->answerNewInterface(script);
    // The script is queued before the click so the new-interface question finds it.
    button("SpeedButton4")->click();
}

ListRow InterfaceFixture::item(int row) const {
    return ListRow(list(), row);
}

QStringList InterfaceFixture::listedNames() const {
    QStringList names;
    for (int row = 0; row < list()->count(); ++row)
        if (InterfaceController::recordOf(item(row)) >= 0) names << item(row).text();
    return names;
}

} // namespace brimel::ui::test
