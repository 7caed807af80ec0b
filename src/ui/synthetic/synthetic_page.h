#pragma once
// The Synthetic page beside the result charts: the angle gathers of the
// current pick (in situ log, blocked layer means and, when the well holds
// substituted curves, the substituted log) as wiggles on one time scale and
// one amplitude scale, the wavelet and its spectrum, and the tuning wedge.
// It computes only while it is the page in front, from the document alone.
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "core/workspace/document.h"

class QCustomPlot;
class QCPItemStraightLine;
class QCPItemText;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QToolButton;

namespace brimel {
struct SyntheticGathers;
}

namespace brimel::ui {

class Prompts;
class WiggleTraces;

class SyntheticPage : public QWidget, public WorkspaceObserver {
    Q_OBJECT
public:
    static constexpr int kPageIndex = 2; // the result page this is
    static constexpr int kCaseCount = 3; // in situ, blocked, substituted

    SyntheticPage(Document& document, Prompts& prompts, QWidget* parent = nullptr);
    ~SyntheticPage() override;

    void workspaceChanged(const WorkspaceChange& change) override;

    QCustomPlot* gatherChart(int index) const { return gatherCharts_[static_cast<std::size_t>(index)]; }
    QCustomPlot* waveletChart() const { return waveletChart_; }
    QCustomPlot* spectrumChart() const { return spectrumChart_; }
    QCustomPlot* wedgeChart() const { return wedgeChart_; }
    QCustomPlot* tuningChart() const { return tuningChart_; }
    QDoubleSpinBox* frequencyBox() const { return frequency_; }
    QDoubleSpinBox* dtBox() const { return dt_; }
    QDoubleSpinBox* lengthBox() const { return length_; }
    QLineEdit* gainField() const { return gain_; }
    QPushButton* rickerButton() const { return ricker_; }
    QLabel* pickKey() const { return pickKey_; }
    QSpinBox* tuningAngleBox() const { return tuningAngle_; }
    QToolButton* tuningButton() const { return tuningButton_; }
    QToolButton* gathersButton() const { return gathersButton_; }
    QPushButton* segyButton() const { return exportSegy_; }
    int shownTraces(int chart) const;
    // How many times the gathers were computed: none while the page is hidden.
    int computeCount() const { return computeCount_; }

public slots:
    void applyWavelet();
    void chooseWaveletFile();
    void applyAngleStep();
    void applyMargins();
    void applyGain();
    void useRicker();
    void applyTuning();
    void showGathers();
    void showTuning();
    void exportTraces();
    void exportSegy();
    void savePicture();

private:
    QWidget* buildControls();
    QWidget* buildPickKey();
    void explainFields();
    QWidget* buildGathers();
    QWidget* buildTuning();
    QCustomPlot* newChart(const QString& name, const QString& title);
    // Runs a command on what a box holds; a refusal is said once and the boxes
    // show the work again.
    void applyTyped(const std::function<void()>& command);

    bool shown() const;
    void showControls();
    void showWaveletFields();
    void showGainInForce(double gain);
    void redraw();
    void drawGathers(const SyntheticGathers& gathers);
    void drawWavelet();
    void drawTuning();

    Document& document_;
    const Workspace& workspace_;
    Prompts& prompts_;
    bool stale_ = true; // the work changed while the page was not in front
    int computeCount_ = 0;
    bool sayingRefusal_ = false; // the warning takes the focus: the box reports its edit again

    QDoubleSpinBox* frequency_ = nullptr;
    QDoubleSpinBox* dt_ = nullptr; // ms
    QDoubleSpinBox* length_ = nullptr;
    QLabel* waveletName_ = nullptr;
    QSpinBox* angleStep_ = nullptr;
    QDoubleSpinBox* above_ = nullptr;
    QDoubleSpinBox* below_ = nullptr;
    QLineEdit* gain_ = nullptr;     // blank: automatic
    QPushButton* ricker_ = nullptr; // back to the Ricker from a wavelet file
    QLabel* pickKey_ = nullptr;
    QToolButton* gathersButton_ = nullptr;
    QToolButton* tuningButton_ = nullptr;
    QPushButton* exportSegy_ = nullptr;
    QStackedWidget* views_ = nullptr;
    QLabel* notes_ = nullptr;

    std::array<QCustomPlot*, kCaseCount> gatherCharts_{};
    std::array<std::unique_ptr<WiggleTraces>, kCaseCount> wiggles_;
    std::array<std::array<QCPItemStraightLine*, 3>, kCaseCount> pickLines_{};
    QCustomPlot* waveletChart_ = nullptr;
    QCustomPlot* spectrumChart_ = nullptr;

    QSpinBox* tuningAngle_ = nullptr;
    QDoubleSpinBox* maxThickness_ = nullptr; // ms
    QCustomPlot* wedgeChart_ = nullptr;
    QCustomPlot* tuningChart_ = nullptr;
    std::unique_ptr<WiggleTraces> wedgeWiggles_;
    QCPItemStraightLine* tuningMark_ = nullptr;
    QCPItemText* tuningLabel_ = nullptr;
};

} // namespace brimel::ui
