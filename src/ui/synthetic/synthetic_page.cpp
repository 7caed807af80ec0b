#include "ui/synthetic/synthetic_page.h"

#include <qcustomplot.h>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/base/atomic_write.h"
#include "core/exports/synthetic_segy.h"
#include "core/exports/synthetic_text.h"
#include "core/workspace/commands/command.h"
#include "core/workspace/synthetic_gathers.h"
#include "ui/common/chart_setup.h"
#include "ui/common/error_reporter.h"
#include "ui/common/prompts.h"
#include "ui/images/window_image.h"
#include "ui/synthetic/wiggle_traces.h"

namespace brimel::ui {

namespace {

// Wide bounds: the core's rules refuse a value, with its message, not the box.
QDoubleSpinBox* numberBox(const QString& name, double maximum, int decimals, const QString& suffix) {
    auto* box = new QDoubleSpinBox;
    box->setObjectName(name);
    box->setRange(-maximum, maximum);
    box->setDecimals(decimals);
    box->setSuffix(suffix);
    box->setKeyboardTracking(false);
    return box;
}

QSpinBox* wholeBox(const QString& name, const QString& suffix) {
    auto* box = new QSpinBox;
    box->setObjectName(name);
    box->setRange(-1000, 1000);
    box->setSuffix(suffix);
    box->setKeyboardTracking(false);
    return box;
}

QToolButton* pageButton(const QString& name, const QString& text) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(text);
    button->setCheckable(true);
    button->setAutoRaise(false);
    return button;
}

QPushButton* actionButton(const QString& name, const QString& text) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace

SyntheticPage::SyntheticPage(Document& document, Prompts& prompts, QWidget* parent)
    : QWidget(parent), document_(document), workspace_(document.workspace()), prompts_(prompts) {
    setObjectName(QStringLiteral("SyntheticPage"));
    views_ = new QStackedWidget;
    views_->addWidget(buildGathers());
    views_->addWidget(buildTuning());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(buildControls());
    layout->addWidget(views_, 1);
    showControls();
    document_.addObserver(this);
}

SyntheticPage::~SyntheticPage() {
    document_.removeObserver(this);
}

QWidget* SyntheticPage::buildControls() {
    frequency_ = numberBox(QStringLiteral("SyntheticFrequency"), 1e6, 1, QStringLiteral(" Hz"));
    dt_ = numberBox(QStringLiteral("SyntheticDt"), 1e6, 3, QStringLiteral(" ms"));
    length_ = numberBox(QStringLiteral("SyntheticLength"), 1e6, 3, QStringLiteral(" s"));
    angleStep_ = wholeBox(QStringLiteral("SyntheticAngleStep"), QStringLiteral("\u00b0"));
    above_ = numberBox(QStringLiteral("SyntheticMarginAbove"), 1e9, 1, QString());
    below_ = numberBox(QStringLiteral("SyntheticMarginBelow"), 1e9, 1, QString());
    scale_ = numberBox(QStringLiteral("SyntheticScale"), 1e6, 3, QString());
    scale_->setSingleStep(0.01);
    waveletName_ = new QLabel;
    waveletName_->setObjectName(QStringLiteral("SyntheticWaveletName"));
    auto* waveletFile = actionButton(QStringLiteral("SyntheticWaveletFile"), QStringLiteral("Wavelet file\u2026"));
    gathersButton_ = pageButton(QStringLiteral("SyntheticGathersButton"), QStringLiteral("Gathers"));
    tuningButton_ = pageButton(QStringLiteral("SyntheticTuningButton"), QStringLiteral("Tuning"));
    auto* exportTraces = actionButton(QStringLiteral("SyntheticExportTraces"), QStringLiteral("Export traces\u2026"));
    auto* savePicture = actionButton(QStringLiteral("SyntheticSavePicture"), QStringLiteral("Save picture\u2026"));
    exportSegy_ = actionButton(QStringLiteral("SyntheticExportSegy"), QStringLiteral("Export SEG-Y\u2026"));
    exportSegy_->setToolTip(QStringLiteral("The log gather of the current pick, one trace per angle"));

    // Two short rows, so that the page never widens the main window.
    auto* rows = new QGridLayout;
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setHorizontalSpacing(4);
    rows->setVerticalSpacing(2);
    const std::pair<const char*, QWidget*> wavelet[] = {
        {"Ricker", frequency_}, {"dt", dt_}, {"length", length_}, {nullptr, waveletFile}, {nullptr, waveletName_}};
    const std::pair<const char*, QWidget*> display[] = {
        {"step", angleStep_}, {"above", above_}, {"below", below_}, {"scale", scale_}};
    int column = 0;
    for (const auto& [label, widget] : wavelet) {
        if (label) rows->addWidget(new QLabel(QString::fromUtf8(label)), 0, column++);
        rows->addWidget(widget, 0, column++);
    }
    column = 0;
    for (const auto& [label, widget] : display) {
        rows->addWidget(new QLabel(QString::fromUtf8(label)), 1, column++);
        rows->addWidget(widget, 1, column++);
    }
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    for (QWidget* w :
         std::initializer_list<QWidget*>{gathersButton_, tuningButton_, exportTraces, savePicture, exportSegy_})
        buttons->addWidget(w);
    buttons->addStretch(1);
    rows->addLayout(buttons, 2, 0, 1, -1);
    for (QAbstractSpinBox* box :
         std::initializer_list<QAbstractSpinBox*>{frequency_, dt_, length_, angleStep_, above_, below_, scale_})
        box->setMinimumWidth(40);
    auto* controls = new QWidget;
    controls->setObjectName(QStringLiteral("SyntheticControls"));
    controls->setLayout(rows);

    connect(frequency_, &QDoubleSpinBox::editingFinished, this, &SyntheticPage::applyWavelet);
    connect(dt_, &QDoubleSpinBox::editingFinished, this, &SyntheticPage::applyWavelet);
    connect(length_, &QDoubleSpinBox::editingFinished, this, &SyntheticPage::applyWavelet);
    connect(waveletFile, &QPushButton::clicked, this, &SyntheticPage::chooseWaveletFile);
    connect(angleStep_, &QSpinBox::editingFinished, this, &SyntheticPage::applyAngleStep);
    connect(above_, &QDoubleSpinBox::editingFinished, this, &SyntheticPage::applyMargins);
    connect(below_, &QDoubleSpinBox::editingFinished, this, &SyntheticPage::applyMargins);
    connect(scale_, &QDoubleSpinBox::editingFinished, this, &SyntheticPage::applyScale);
    connect(gathersButton_, &QToolButton::clicked, this, &SyntheticPage::showGathers);
    connect(tuningButton_, &QToolButton::clicked, this, &SyntheticPage::showTuning);
    connect(exportTraces, &QPushButton::clicked, this, &SyntheticPage::exportTraces);
    connect(exportSegy_, &QPushButton::clicked, this, &SyntheticPage::exportSegy);
    connect(savePicture, &QPushButton::clicked, this, &SyntheticPage::savePicture);
    return controls;
}

QCustomPlot* SyntheticPage::newChart(const QString& name, const QString& title) {
    auto* chart = new QCustomPlot;
    setUpChart(chart, name, title);
    chart->setMinimumSize(80, 80);
    return chart;
}

QWidget* SyntheticPage::buildGathers() {
    const QString titles[kCaseCount] = {QStringLiteral("In situ"), QStringLiteral("Blocked"),
                                        QStringLiteral("Substituted")};
    // A box layout gives a hidden chart (no substituted case) no room.
    auto* charts = new QHBoxLayout;
    charts->setContentsMargins(0, 0, 0, 0);
    charts->setSpacing(2);
    for (int c = 0; c < kCaseCount; ++c) {
        QCustomPlot* chart = newChart(QStringLiteral("SyntheticGather%1").arg(c + 1), titles[c]);
        chart->yAxis->setRangeReversed(true);
        chart->yAxis->setLabel(c == 0 ? QStringLiteral("Time (ms)") : QString());
        chart->xAxis->setLabel(QStringLiteral("Angle (\u00b0)"));
        const QColor pickColours[3] = {QColor(0, 0, 200), QColor(200, 0, 0), QColor(0, 140, 0)};
        for (int p = 0; p < 3; ++p) {
            auto* line = new QCPItemStraightLine(chart);
            line->setPen(QPen(pickColours[p], 1, Qt::DashLine));
            line->setObjectName(QStringLiteral("SyntheticPick%1").arg(p + 1));
            pickLines_[static_cast<std::size_t>(c)][static_cast<std::size_t>(p)] = line;
        }
        gatherCharts_[static_cast<std::size_t>(c)] = chart;
        wiggles_[static_cast<std::size_t>(c)] = std::make_unique<WiggleTraces>(chart);
        charts->addWidget(chart, 3);
    }
    waveletChart_ = newChart(QStringLiteral("SyntheticWavelet"), QStringLiteral("Wavelet"));
    waveletChart_->xAxis->setLabel(QStringLiteral("ms"));
    waveletChart_->addGraph();
    spectrumChart_ = newChart(QStringLiteral("SyntheticSpectrum"), QStringLiteral("Spectrum"));
    spectrumChart_->xAxis->setLabel(QStringLiteral("Hz"));
    spectrumChart_->addGraph();
    for (QCustomPlot* small : {waveletChart_, spectrumChart_}) small->xAxis->ticker()->setTickCount(3); // narrow charts
    auto* waveletColumn = new QVBoxLayout;
    waveletColumn->setSpacing(2);
    waveletColumn->addWidget(waveletChart_);
    waveletColumn->addWidget(spectrumChart_);
    charts->addLayout(waveletColumn, 2);

    auto* gathers = new QWidget;
    gathers->setObjectName(QStringLiteral("SyntheticGathers"));
    notes_ = new QLabel;
    notes_->setObjectName(QStringLiteral("SyntheticNotes"));
    notes_->setWordWrap(true);
    auto* layout = new QVBoxLayout(gathers);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(charts, 1);
    layout->addWidget(notes_);
    return gathers;
}

QWidget* SyntheticPage::buildTuning() {
    auto* tuning = new QWidget;
    tuning->setObjectName(QStringLiteral("SyntheticTuning"));
    tuningAngle_ = wholeBox(QStringLiteral("TuningAngle"), QStringLiteral("\u00b0"));
    maxThickness_ = numberBox(QStringLiteral("TuningMaxThickness"), 1e6, 1, QStringLiteral(" ms"));
    connect(tuningAngle_, &QSpinBox::editingFinished, this, &SyntheticPage::applyTuning);
    connect(maxThickness_, &QDoubleSpinBox::editingFinished, this, &SyntheticPage::applyTuning);

    wedgeChart_ = newChart(QStringLiteral("WedgeChart"), QStringLiteral("Wedge"));
    wedgeChart_->yAxis->setRangeReversed(true);
    wedgeChart_->yAxis->setLabel(QStringLiteral("Time (ms)"));
    wedgeChart_->xAxis->setLabel(QStringLiteral("Thickness (ms)"));
    wedgeWiggles_ = std::make_unique<WiggleTraces>(wedgeChart_);
    tuningChart_ = newChart(QStringLiteral("TuningChart"), QStringLiteral("Tuning curve"));
    tuningChart_->xAxis->setLabel(QStringLiteral("Thickness (ms)"));
    tuningChart_->yAxis->setLabel(QStringLiteral("Amplitude at the top"));
    tuningChart_->addGraph()->setPen(QPen(Qt::black, 2));
    tuningMark_ = new QCPItemStraightLine(tuningChart_);
    tuningMark_->setPen(QPen(QColor(200, 0, 0), 1, Qt::DashLine));
    tuningLabel_ = new QCPItemText(tuningChart_);
    tuningLabel_->setObjectName(QStringLiteral("TuningLabel"));
    tuningLabel_->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
    tuningLabel_->position->setType(QCPItemPosition::ptAxisRectRatio);
    tuningLabel_->position->setCoords(0.02, 0.02);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Angle")));
    row->addWidget(tuningAngle_);
    row->addWidget(new QLabel(QStringLiteral("Maximum thickness")));
    row->addWidget(maxThickness_);
    row->addStretch(1);
    auto* charts = new QHBoxLayout;
    charts->addWidget(wedgeChart_, 3);
    charts->addWidget(tuningChart_, 2);
    auto* layout = new QVBoxLayout(tuning);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addLayout(charts, 1);
    return tuning;
}

// --- Actions: each calls one command; a refusal puts the box back -----------

void SyntheticPage::applyTyped(const std::function<void()>& command) {
    if (sayingRefusal_) return; // the box lost its focus to the warning about it
    sayingRefusal_ = true;
    const bool applied = refusing(this, prompts_, command);
    sayingRefusal_ = false;
    if (!applied) showControls();
}

void SyntheticPage::applyWavelet() {
    const SyntheticSettings& s = workspace_.Synthetic;
    const double frequency = frequency_->value(), dtMs = dt_->value(), length = length_->value();
    const bool unchanged =
        frequency == s.RickerFrequency && std::fabs(dtMs - s.SampleInterval * 1000) < 1e-9 && length == s.WaveletLength;
    if (unchanged) return; // focus left a box as it was shown
    applyTyped([&] { command::SetRickerWavelet(document_, frequency, dtMs / 1000, length); });
}

void SyntheticPage::chooseWaveletFile() {
    const auto file =
        prompts_.openFile(this, QStringLiteral("Wavelet file"),
                          {QStringLiteral("Wavelet text (*.txt *.dat *.csv)"), QStringLiteral("All files (*)")});
    if (!file) return;
    // A file that is not a wavelet is the user's input to refuse, not a fault.
    refusing(this, prompts_, [&] { command::UseWaveletFile(document_, QFile::encodeName(file->path).toStdString()); });
}

void SyntheticPage::applyAngleStep() {
    if (angleStep_->value() == workspace_.Synthetic.AngleStep) return;
    applyTyped([&] { command::SetSyntheticAngleStep(document_, angleStep_->value()); });
}

void SyntheticPage::applyMargins() {
    const SyntheticSettings& s = workspace_.Synthetic;
    if (above_->value() == s.MarginAbove && below_->value() == s.MarginBelow) return;
    applyTyped([&] { command::SetSyntheticMargins(document_, above_->value(), below_->value()); });
}

void SyntheticPage::applyScale() {
    if (scale_->value() == workspace_.Synthetic.TraceScale) return;
    applyTyped([&] { command::SetTraceScale(document_, scale_->value()); });
}

void SyntheticPage::applyTuning() {
    const SyntheticSettings& s = workspace_.Synthetic;
    const double maxThickness = maxThickness_->value() / 1000;
    if (tuningAngle_->value() == s.TuningAngle && maxThickness_->value() == s.MaxThickness * 1000) return;
    applyTyped([&] { command::SetTuningWedge(document_, tuningAngle_->value(), maxThickness); });
}

void SyntheticPage::showGathers() {
    command::ShowTuning(document_, false);
}

void SyntheticPage::showTuning() {
    command::ShowTuning(document_, true);
}

void SyntheticPage::exportTraces() {
    const auto path = prompts_.saveFile(this, QStringLiteral("Export traces"), {QStringLiteral("Text (*.txt)")});
    if (!path) return;
    guarded(this, prompts_, [&] {
        const std::string text = workspace_.Synthetic.TuningShown
                                     ? TuningText(ComputeTuning(workspace_))
                                     : SyntheticGathersText(ComputeSyntheticGathers(workspace_));
        WriteFileAtomically(QFile::encodeName(*path).toStdString(), text);
    });
}

void SyntheticPage::exportSegy() {
    const auto path = prompts_.saveFile(this, QStringLiteral("Export SEG-Y"), {QStringLiteral("SEG-Y (*.sgy *.segy)")});
    if (!path) return;
    guarded(this, prompts_, [&] { WriteSyntheticSegy(workspace_, QFile::encodeName(*path).toStdString()); });
}

void SyntheticPage::savePicture() {
    saveWindowImage(*this, views_->geometry(), prompts_);
}

} // namespace brimel::ui
