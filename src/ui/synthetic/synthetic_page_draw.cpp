// The Synthetic page's drawing: only in workspaceChanged, from the core.
#include <qcustomplot.h>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStringList>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "core/base/length_unit.h"
#include "core/forms/trace_gain.h"
#include "core/workspace/synthetic_gathers.h"
#include "core/workspace/workspace.h"
#include "ui/common/chart_setup.h"
#include "ui/common/locale_format.h"
#include "ui/synthetic/synthetic_page.h"
#include "ui/synthetic/wiggle_traces.h"

namespace brimel::ui {

namespace {

// Where the wavelet's amplitude falls below 1 % of its peak for good, with a
// margin: the band worth showing, rather than everything up to Nyquist.
double SpectrumBandEnd(const Spectrum& spectrum) {
    const auto& a = spectrum.amplitudes;
    const double peak = a.empty() ? 0 : *std::max_element(a.begin(), a.end());
    // The last frequency whose amplitude reaches 1 % of the peak, even if quieter bins come before
    // it. For example, with peak 2 and amplitudes 0.5, 2, 0.3, 0.01 at 10, 20, 30 and 40 Hz, the
    // threshold is 0.02, so end is 30 and the band ends at 36 Hz, capped at the last frequency.
    double end = 0;
    for (std::size_t i = 0; i < a.size() && i < spectrum.frequencies.size(); ++i)
        if (a[i] >= 0.01 * peak) end = spectrum.frequencies[i];
    const double nyquist = spectrum.frequencies.empty() ? 1 : spectrum.frequencies.back();
    // The floor of 1 Hz keeps the axis from collapsing when nothing passes. An empty spectrum
    // gives min(1, max(0, 1)) = 1.
    return std::min(nyquist, std::max(1.2 * end, 1.0));
}

// A change of any of these kinds marks the gathers stale. The settings themselves arrive as
// ChangeSynthetic.
constexpr unsigned kGatherInputs = ChangeLog | ChangeCurves | ChangePicks | ChangeSynthetic;
constexpr double kMs = 1000;

std::vector<double> inMs(const std::vector<double>& seconds) {
    std::vector<double> out(seconds.size());
    std::transform(seconds.begin(), seconds.end(), out.begin(), [](double t) { return t * kMs; });
    return out;
}

// Each trace about its angle; an amplitude of 1 / gain spans one angle step.
std::vector<WiggleTrace> wigglesOf(const Gather& gather, double gain, double spacing) {
    std::vector<WiggleTrace> traces;
    // Relies on gather.angles holding at least as many entries as gather.traces. Scaling by gain
    // times spacing makes a value of 1 / gain reach the next trace's baseline. With a step of 5°,
    // gain 10 and value 0.1, the deflection is 0.1 × 10 × 5 = 5, exactly one step.
    for (std::size_t a = 0; a < gather.traces.size(); ++a) {
        WiggleTrace trace{static_cast<double>(gather.angles[a]), gather.traces[a]};
        for (double& v : trace.values) v = v * gain * spacing;
        traces.push_back(std::move(trace));
    }
    return traces;
}

// The case's name, with why it has no gather when it says.
QString caseTitle(const SyntheticCase& c) {
    // An error is appended only when the case has no gather. A case with a gather keeps its plain
    // title even if it carries an error.
    if (c.gather || c.error.empty()) return QString::fromStdString(c.title);
    return QString::fromStdString(c.title + ": " + c.error);
}

} // namespace

bool SyntheticPage::shown() const {
    // Goes by the workspace's chosen result page, not by Qt visibility, so computing follows the
    // document.
    return workspace_.Charts.ResultPage == kPageIndex;
}

int SyntheticPage::shownTraces(int chart) const {
    // chart must be 0 .. kCaseCount - 1. It is not checked.
    return wiggles_[static_cast<std::size_t>(chart)]->shownCount();
}

void SyntheticPage::workspaceChanged(const WorkspaceChange& change) {
    const unsigned changes = change.flags;
    const Workspace* before = change.before;
    // A change that carries a prior workspace refreshes the boxes and marks the gathers stale
    // whatever its flags.
    if ((changes & ChangeSynthetic) || before) showControls();
    if ((changes & kGatherInputs) || before) stale_ = true;
    // stale_ stays set while the page is hidden, so the first workspaceChanged after it comes in
    // front redraws once. Changes that touch no gather input leave computeCount_ unchanged.
    if (!shown() || !stale_) return; // computes only when it is the page in front
    redraw();
}

void SyntheticPage::showControls() {
    const SyntheticSettings& s = workspace_.Synthetic;
    // The blockers live until the function returns, including through showWaveletFields. Filling
    // the boxes from the settings therefore emits no change signals that could come back as edits.
    const QSignalBlocker blockers[] = {
        QSignalBlocker(frequency_), QSignalBlocker(dt_),          QSignalBlocker(length_),
        QSignalBlocker(angleStep_), QSignalBlocker(above_),       QSignalBlocker(below_),
        QSignalBlocker(gain_),      QSignalBlocker(tuningAngle_), QSignalBlocker(maxThickness_)};
    showWaveletFields();
    angleStep_->setValue(s.AngleStep);
    const char* depthUnit = LengthUnitKey(workspace_.WellDepthUnit());
    for (QDoubleSpinBox* margin : {above_, below_})
        margin->setSuffix(*depthUnit ? QStringLiteral(" ") + QLatin1String(depthUnit) : QString());
    above_->setValue(s.MarginAbove);
    below_->setValue(s.MarginBelow);
    gain_->setText(QString::fromStdString(TraceGainText(s.TraceGain, decimalSeparator())));
    tuningAngle_->setValue(s.TuningAngle);
    // MaxThickness is kept in seconds; the box shows milliseconds.
    maxThickness_->setValue(s.MaxThickness * kMs);
    gathersButton_->setChecked(!s.TuningShown);
    tuningButton_->setChecked(s.TuningShown);
    views_->setCurrentIndex(s.TuningShown ? 1 : 0);
}

// A wavelet file in force: the Ricker's boxes show the file's values and take
// none; "Ricker" brings the kept Ricker back.
void SyntheticPage::showWaveletFields() {
    const SyntheticSettings& s = workspace_.Synthetic;
    const bool file = s.FileWavelet.has_value();
    // While a file wavelet is in force, the boxes show values derived from it, and the Ricker
    // settings stay untouched in the workspace.
    frequency_->setValue(file ? PeakFrequency(*s.FileWavelet) : s.RickerFrequency);
    dt_->setValue((file ? s.FileWavelet->dt : s.SampleInterval) * kMs);
    length_->setValue(file ? WaveletSpan(*s.FileWavelet) : s.WaveletLength);
    for (QDoubleSpinBox* box : {frequency_, dt_, length_}) box->setEnabled(!file);
    ricker_->setVisible(file);
    // Only the part after the last '/' is shown; the tooltip carries the whole name.
    const QString name = QString::fromStdString(s.WaveletFileName).section(QLatin1Char('/'), -1);
    waveletName_->setText(file ? name : QString());
    waveletName_->setToolTip(file ? QStringLiteral("In use: the wavelet file %1; the boxes show its peak frequency, "
                                                   "sample interval and length")
                                        .arg(QString::fromStdString(s.WaveletFileName))
                                  : QString());
}

// The gain field shows the automatic gain it stands for while blank.
void SyntheticPage::showGainInForce(double gain) {
    // A placeholder shows only while the field is empty. Three significant digits: 12345 shows as
    // "auto 1.23e+04".
    gain_->setPlaceholderText(QStringLiteral("auto %1").arg(gain, 0, 'g', 3));
}

void SyntheticPage::redraw() {
    // Cleared before computing, so each call counts exactly one computation.
    stale_ = false;
    ++computeCount_;
    drawGathers(ComputeSyntheticGathers(workspace_));
    drawWavelet();
    drawTuning();
}

void SyntheticPage::drawGathers(const SyntheticGathers& gathers) {
    // The substituted slot is null when the well has no substituted curves.
    const SyntheticCase* cases[kCaseCount] = {&gathers.log, &gathers.blocked,
                                              gathers.substituted ? &*gathers.substituted : nullptr};
    // The latest end time over all cases gives every chart the same time range.
    double lastTime = 0;
    for (const SyntheticCase* c : cases)
        if (c && c->gather && !c->gather->times.empty()) lastTime = std::max(lastTime, c->gather->times.back() * kMs);
    const double step = workspace_.Synthetic.AngleStep;
    // One gain for all three cases keeps their amplitudes comparable.
    const double gain = GathersGain(gathers, workspace_.Synthetic.TraceGain);
    // Only the view in front sets the gain placeholder; drawTuning covers the tuning view.
    if (!workspace_.Synthetic.TuningShown) showGainInForce(gain);
    QStringList notes;
    if (!gathers.error.empty()) notes << QString::fromStdString(gathers.error);
    for (int i = 0; i < kCaseCount; ++i) {
        QCustomPlot* chart = gatherCharts_[static_cast<std::size_t>(i)];
        const SyntheticCase* c = cases[i];
        // The in situ and blocked charts always show; the substituted chart shows only when that
        // case exists.
        chart->setVisible(i < 2 || c != nullptr);
        if (!c || !c->gather) {
            // Empty input hides every wiggle left from the last draw.
            wiggles_[static_cast<std::size_t>(i)]->show({}, {});
            if (c) setChartTitle(chart, caseTitle(*c));
            continue;
        }
        setChartTitle(chart, caseTitle(*c));
        wiggles_[static_cast<std::size_t>(i)]->show(inMs(c->gather->times), wigglesOf(*c->gather, gain, step));
        for (std::size_t p = 0; p < 3; ++p) {
            QCPItemStraightLine* line = pickLines_[static_cast<std::size_t>(i)][p];
            // The x coordinates 0 and 1 only give the line a direction, so it lies across the
            // chart at the pick time.
            line->point1->setCoords(0, c->pickTimes[p] * kMs);
            line->point2->setCoords(1, c->pickTimes[p] * kMs);
        }
        for (const std::string& note : c->gather->notes) notes << QString::fromStdString(c->title + ": " + note);
        // One angle step of room at each end holds the outermost wiggles' deflection.
        chart->xAxis->setRange(-step, kSyntheticLastAngle + step);
        // A floor of 1 ms keeps the range open when no case has samples.
        chart->yAxis->setRange(0, std::max(lastTime, 1.0));
        chart->yAxis->setRangeReversed(true);
        chart->replot();
    }
    notes_->setText(notes.join(QLatin1Char('\n')));
}

void SyntheticPage::drawWavelet() {
    const Wavelet wavelet = SyntheticWavelet(workspace_.Synthetic);
    const std::vector<double> times = inMs(wavelet.times);
    waveletChart_->graph(0)->setData(QVector<double>(times.begin(), times.end()),
                                     QVector<double>(wavelet.amplitudes.begin(), wavelet.amplitudes.end()), true);
    waveletChart_->rescaleAxes();
    waveletChart_->replot();
    const Spectrum spectrum = AmplitudeSpectrum(wavelet);
    spectrumChart_->graph(0)->setData(QVector<double>(spectrum.frequencies.begin(), spectrum.frequencies.end()),
                                      QVector<double>(spectrum.amplitudes.begin(), spectrum.amplitudes.end()), true);
    spectrumChart_->rescaleAxes();
    // rescaleAxes fits both axes, then the frequency axis is narrowed to the band worth showing.
    spectrumChart_->xAxis->setRange(0, SpectrumBandEnd(spectrum));
    spectrumChart_->replot();
}

void SyntheticPage::drawTuning() {
    const SyntheticTuning tuning = ComputeTuning(workspace_);
    // Without a wedge, both tuning charts are emptied and the label carries the reason instead.
    if (!tuning.wedge) {
        wedgeWiggles_->show({}, {});
        tuningChart_->graph(0)->data()->clear();
        tuningLabel_->setText(QString::fromStdString(tuning.error));
        wedgeChart_->replot();
        tuningChart_->replot();
        return;
    }
    const Wedge& wedge = *tuning.wedge;
    // At most about 25 wiggles across, so that each stays readable.
    const std::size_t stride = std::max<std::size_t>(1, (wedge.thickness.size() + 24) / 25);
    // The x distance between drawn wiggles, taking thickness[1] as the step between samples. A
    // single thickness gives a spacing equal to stride, which is 1.
    const double spacing = static_cast<double>(stride) * (wedge.thickness.size() > 1 ? wedge.thickness[1] * kMs : 1);
    const double gain = TuningGain(tuning, workspace_.Synthetic.TraceGain);
    if (workspace_.Synthetic.TuningShown) showGainInForce(gain);
    std::vector<WiggleTrace> traces;
    for (std::size_t j = 0; j < wedge.thickness.size(); j += stride) {
        WiggleTrace trace{wedge.thickness[j] * kMs, tuning.section.traces[j]};
        // The same scaling as the gathers: a value of 1 / gain spans one spacing.
        for (double& v : trace.values) v = v * gain * spacing;
        traces.push_back(std::move(trace));
    }
    wedgeWiggles_->show(inMs(tuning.section.times), traces);
    wedgeChart_->xAxis->setRange(-spacing, wedge.thickness.back() * kMs + spacing);
    // Relies on the section having at least one time whenever a wedge is present.
    wedgeChart_->yAxis->setRange(tuning.section.times.front() * kMs, tuning.section.times.back() * kMs);
    wedgeChart_->yAxis->setRangeReversed(true);
    wedgeChart_->replot();

    const std::vector<double> thickness = inMs(wedge.thickness);
    tuningChart_->graph(0)->setData(QVector<double>(thickness.begin(), thickness.end()),
                                    QVector<double>(wedge.amplitude.begin(), wedge.amplitude.end()), true);
    tuningChart_->rescaleAxes();
    // The y coordinates 0 and 1 only give the direction, so the mark stands upright at the tuning
    // thickness.
    tuningMark_->point1->setCoords(wedge.tuningThickness * kMs, 0);
    tuningMark_->point2->setCoords(wedge.tuningThickness * kMs, 1);
    // For example, a tuning thickness of 0.0125 s reads "Tuning 12.5 ms".
    tuningLabel_->setText(QStringLiteral("Tuning %1 ms, amplitude %2 at %3\u00b0")
                              .arg(wedge.tuningThickness * kMs, 0, 'f', 1)
                              .arg(wedge.tuningAmplitude, 0, 'f', 4)
                              .arg(wedge.angle));
    tuningChart_->replot();
}

} // namespace brimel::ui
