/*
 * Lays out the synthetic-seismogram page: a control strip over a stacked widget that holds the
 * gathers view and the tuning-wedge view. Each edit handler compares its box with the workspace's
 * synthetic settings. Only when they differ does it run one document command through applyTyped,
 * which reports a refusal and calls showControls to put the boxes back. The page observes the
 * document from construction until destruction. The exports and the picture ask for a path through
 * the prompts, and the exports report a failure through guarded.
 */
#include "ui/synthetic/synthetic_page.h"

#include <qcustomplot.h>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStringList>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/base/atomic_write.h"
#include "core/exports/synthetic_segy.h"
#include "core/exports/synthetic_text.h"
#include "core/forms/trace_gain.h"
#include "core/workspace/commands/command.h"
#include "core/workspace/synthetic_gathers.h"
#include "ui/common/chart_setup.h"
#include "ui/common/error_reporter.h"
#include "ui/common/locale_format.h"
#include "ui/common/prompts.h"
#include "ui/images/window_image.h"
#include "ui/synthetic/wiggle_traces.h"

namespace brimel::ui {

namespace {

// Wide bounds: the core's rules refuse a value, with its message, not the box.
QDoubleSpinBox* numberBox(const QString& name, double maximum, int decimals, const QString& suffix) {
    // With keyboard tracking off, the value changes only once editing ends, not with each
    // keystroke; the handlers listen for editingFinished, on Return or focus loss.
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
    // Whole numbers from -1000 to 1000. An angle step of 60°, for example, still reaches the
    // command and the core's rules rather than being clamped here.
    box->setRange(-1000, 1000);
    box->setSuffix(suffix);
    box->setKeyboardTracking(false);
    return box;
}

QToolButton* pageButton(const QString& name, const QString& text) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(text);
    // Checkable, so the Gathers and Tuning pair can show a checked state.
    button->setCheckable(true);
    button->setAutoRaise(false);
    return button;
}

// The index of an entry in kPickLines is the pick index p used in buildGathers and the order of
// the key, so one order ties together each line's colour, its object name SyntheticPick1 to
// SyntheticPick3 and its name in the key.
struct PickLineLook {
    QColor colour;
    QString name;
};
// The picks' dashed lines across the gathers, and their key.
const PickLineLook kPickLines[3] = {{QColor(0, 0, 200), QStringLiteral("top pick")},
                                    {QColor(200, 0, 0), QStringLiteral("marker")},
                                    {QColor(0, 140, 0), QStringLiteral("base pick")}};

QPushButton* actionButton(const QString& name, const QString& text) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    // Not auto-default, so that if the page sits in a dialog, Return in a box ends the editing
    // without also pressing this button.
    button->setAutoDefault(false);
    return button;
}

} // namespace

SyntheticPage::SyntheticPage(Document& document, Prompts& prompts, QWidget* parent)
    : QWidget(parent), document_(document), workspace_(document.workspace()), prompts_(prompts) {
    setObjectName(QStringLiteral("SyntheticPage"));
    views_ = new QStackedWidget;
    // The views are built before the controls because explainFields, called from buildControls,
    // sets tooltips on the tuning boxes that buildTuning creates. The gathers view is at index 0
    // and the tuning view at index 1.
    views_->addWidget(buildGathers());
    views_->addWidget(buildTuning());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(buildControls());
    layout->addWidget(views_, 1);
    // The first showControls runs before the page registers as an observer of the document.
    showControls();
    document_.addObserver(this);
}

SyntheticPage::~SyntheticPage() {
    // Undoes the addObserver made in the constructor.
    document_.removeObserver(this);
}

QWidget* SyntheticPage::buildControls() {
    frequency_ = numberBox(QStringLiteral("SyntheticFrequency"), 1e6, 1, QStringLiteral(" Hz"));
    // The box shows dt in ms while the settings hold seconds, so the handlers convert: 2.000 ms is
    // sent as 0.002 s.
    dt_ = numberBox(QStringLiteral("SyntheticDt"), 1e6, 3, QStringLiteral(" ms"));
    length_ = numberBox(QStringLiteral("SyntheticLength"), 1e6, 3, QStringLiteral(" s"));
    angleStep_ = wholeBox(QStringLiteral("SyntheticAngleStep"), QStringLiteral("\u00b0"));
    above_ = numberBox(QStringLiteral("SyntheticMarginAbove"), 1e9, 1, QString());
    below_ = numberBox(QStringLiteral("SyntheticMarginBelow"), 1e9, 1, QString());
    // Gain is free text rather than a spin box, because a blank entry stands for the automatic
    // gain.
    gain_ = new QLineEdit;
    gain_->setObjectName(QStringLiteral("SyntheticGain"));
    waveletName_ = new QLabel;
    waveletName_->setObjectName(QStringLiteral("SyntheticWaveletName"));
    auto* waveletFile = actionButton(QStringLiteral("SyntheticWaveletFile"), QStringLiteral("Wavelet file\u2026"));
    ricker_ = actionButton(QStringLiteral("SyntheticUseRicker"), QStringLiteral("Ricker"));
    gathersButton_ = pageButton(QStringLiteral("SyntheticGathersButton"), QStringLiteral("Gathers"));
    tuningButton_ = pageButton(QStringLiteral("SyntheticTuningButton"), QStringLiteral("Tuning"));
    auto* exportTraces = actionButton(QStringLiteral("SyntheticExportTraces"), QStringLiteral("Export traces\u2026"));
    auto* savePicture = actionButton(QStringLiteral("SyntheticSavePicture"), QStringLiteral("Save picture\u2026"));
    exportSegy_ = actionButton(QStringLiteral("SyntheticExportSegy"), QStringLiteral("Export SEG-Y\u2026"));
    exportTraces->setToolTip(QStringLiteral("The gathers (or the wedge) as a text table"));
    savePicture->setToolTip(QStringLiteral("The charts below, with the key to their pick lines, as an image"));
    exportSegy_->setToolTip(QStringLiteral("The log gather of the current pick, one trace per angle; time 0 is the "
                                           "window's top, as the text header says"));
    // The tooltips must exist here, before the rows below copy them onto their labels.
    explainFields();

    // Two short rows, so that the page never widens the main window.
    auto* rows = new QGridLayout;
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setHorizontalSpacing(4);
    rows->setVerticalSpacing(2);
    // A null label leaves the widget alone in its column. Row 0 fills columns 0 to 8: label and
    // box pairs for frequency, dt and length in columns 0 to 5, then the file button, the Ricker
    // button and the wavelet name in columns 6, 7 and 8.
    const std::pair<const char*, QWidget*> wavelet[] = {{"Ricker", frequency_}, {"dt", dt_},
                                                        {"length", length_},    {nullptr, waveletFile},
                                                        {nullptr, ricker_},     {nullptr, waveletName_}};
    const std::pair<const char*, QWidget*> display[] = {
        {"step", angleStep_}, {"above", above_}, {"below", below_}, {"gain", gain_}};
    int column = 0;
    for (const auto& [label, widget] : wavelet) {
        if (label) rows->addWidget(new QLabel(QString::fromUtf8(label)), 0, column++);
        rows->addWidget(widget, 0, column++);
    }
    column = 0;
    // Row 1 pairs each label with its box in columns 0 to 7, each label taking its box's tooltip.
    // column ends at 8, where the gain unit starts.
    for (const auto& [label, widget] : display) {
        auto* name = new QLabel(QString::fromUtf8(label));
        name->setToolTip(widget->toolTip());
        rows->addWidget(name, 1, column++);
        rows->addWidget(widget, 1, column++);
    }
    auto* gainUnit = new QLabel(QStringLiteral("spacings/amplitude"));
    gainUnit->setObjectName(QStringLiteral("SyntheticGainUnit"));
    gainUnit->setToolTip(gain_->toolTip());
    // A column span of -1 stretches the unit label, and the button row below, to the grid's last
    // column.
    rows->addWidget(gainUnit, 1, column, 1, -1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    for (QWidget* w :
         std::initializer_list<QWidget*>{gathersButton_, tuningButton_, exportTraces, savePicture, exportSegy_})
        buttons->addWidget(w);
    buttons->addStretch(1);
    rows->addLayout(buttons, 2, 0, 1, -1);
    // A small minimum width lets the boxes shrink with the page instead of forcing the window
    // wider.
    for (QWidget* box : std::initializer_list<QWidget*>{frequency_, dt_, length_, angleStep_, above_, below_, gain_})
        box->setMinimumWidth(40);
    gain_->setMaximumWidth(110); // a number, not the row's spare width
    auto* controls = new QWidget;
    controls->setObjectName(QStringLiteral("SyntheticControls"));
    controls->setLayout(rows);

    // All three wavelet boxes share one handler, which reads all three and compares them with the
    // settings together.
    connect(frequency_, &QDoubleSpinBox::editingFinished, this, &SyntheticPage::applyWavelet);
    connect(dt_, &QDoubleSpinBox::editingFinished, this, &SyntheticPage::applyWavelet);
    connect(length_, &QDoubleSpinBox::editingFinished, this, &SyntheticPage::applyWavelet);
    connect(waveletFile, &QPushButton::clicked, this, &SyntheticPage::chooseWaveletFile);
    connect(ricker_, &QPushButton::clicked, this, &SyntheticPage::useRicker);
    connect(angleStep_, &QSpinBox::editingFinished, this, &SyntheticPage::applyAngleStep);
    connect(above_, &QDoubleSpinBox::editingFinished, this, &SyntheticPage::applyMargins);
    connect(below_, &QDoubleSpinBox::editingFinished, this, &SyntheticPage::applyMargins);
    connect(gain_, &QLineEdit::editingFinished, this, &SyntheticPage::applyGain);
    connect(gathersButton_, &QToolButton::clicked, this, &SyntheticPage::showGathers);
    connect(tuningButton_, &QToolButton::clicked, this, &SyntheticPage::showTuning);
    connect(exportTraces, &QPushButton::clicked, this, &SyntheticPage::exportTraces);
    connect(exportSegy_, &QPushButton::clicked, this, &SyntheticPage::exportSegy);
    connect(savePicture, &QPushButton::clicked, this, &SyntheticPage::savePicture);
    return controls;
}

// Each field says what it sets and in which unit; the unit also stands in
// the box (the margins' follows the well's depth unit).
void SyntheticPage::explainFields() {
    frequency_->setToolTip(QStringLiteral("The Ricker wavelet's peak frequency, in Hz"));
    dt_->setToolTip(QStringLiteral("The sample interval of the wavelet and the gathers, in ms"));
    length_->setToolTip(QStringLiteral("The Ricker wavelet's length, first sample to last, in s"));
    ricker_->setToolTip(QStringLiteral("Use the Ricker wavelet again instead of the wavelet file"));
    angleStep_->setToolTip(QStringLiteral("The step between the gathers' angles, from 0 to 45\u00b0, in degrees"));
    above_->setToolTip(QStringLiteral("How far the window reaches above the top pick, in the well's depth unit"));
    below_->setToolTip(QStringLiteral("How far the window reaches below the base pick, in the well's depth unit"));
    gain_->setToolTip(QStringLiteral("How big the wiggles are drawn: trace spacings per unit amplitude, the same "
                                     "in every gather; bigger draws bigger. Leave it blank for the automatic "
                                     "gain: the largest amplitude spans one trace spacing."));
    tuningAngle_->setToolTip(QStringLiteral("The angle of incidence of the wedge, in degrees"));
    maxThickness_->setToolTip(QStringLiteral("The wedge's thickest end, in ms two-way time"));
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
    // One chart per case, titled from titles[c] and named from SyntheticGather1 upward. The time
    // axis is reversed so time grows downward, and only the first chart carries the time label.
    for (int c = 0; c < kCaseCount; ++c) {
        QCustomPlot* chart = newChart(QStringLiteral("SyntheticGather%1").arg(c + 1), titles[c]);
        chart->yAxis->setRangeReversed(true);
        chart->yAxis->setLabel(c == 0 ? QStringLiteral("Time (ms)") : QString());
        chart->xAxis->setLabel(QStringLiteral("Angle (\u00b0)"));
        // Three dashed lines per chart, in kPickLines order: pickLines_[c][p] is pick p on the
        // chart of case c.
        for (int p = 0; p < 3; ++p) {
            auto* line = new QCPItemStraightLine(chart);
            line->setPen(QPen(kPickLines[p].colour, 1, Qt::DashLine));
            line->setObjectName(QStringLiteral("SyntheticPick%1").arg(p + 1));
            pickLines_[static_cast<std::size_t>(c)][static_cast<std::size_t>(p)] = line;
        }
        gatherCharts_[static_cast<std::size_t>(c)] = chart;
        // Each gather chart gets its own WiggleTraces drawing on that chart.
        wiggles_[static_cast<std::size_t>(c)] = std::make_unique<WiggleTraces>(chart);
        // Each gather gets a stretch of 3, against 2 for the wavelet column added below.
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
    // The pick key and the notes sit inside the gathers view, so savePicture, which takes the
    // view's geometry, includes them.
    layout->addWidget(buildPickKey());
    layout->addWidget(notes_);
    return gathers;
}

// Under the charts, so that a saved picture says which dashed line is which.
QWidget* SyntheticPage::buildPickKey() {
    QStringList entries;
    for (const PickLineLook& look : kPickLines)
        entries << QStringLiteral("<span style=\"color:%1\">- - -</span> %2").arg(look.colour.name(), look.name);
    // The entries are joined with three non-breaking spaces, so the rich text keeps the gaps
    // between them.
    pickKey_ = new QLabel(entries.join(QStringLiteral("&nbsp;&nbsp;&nbsp;")));
    pickKey_->setObjectName(QStringLiteral("SyntheticPickKey"));
    pickKey_->setTextFormat(Qt::RichText);
    return pickKey_;
}

QWidget* SyntheticPage::buildTuning() {
    auto* tuning = new QWidget;
    tuning->setObjectName(QStringLiteral("SyntheticTuning"));
    tuningAngle_ = wholeBox(QStringLiteral("TuningAngle"), QStringLiteral("\u00b0"));
    // The maximum thickness is shown in ms; applyTuning divides it by 1000 for the settings.
    maxThickness_ = numberBox(QStringLiteral("TuningMaxThickness"), 1e6, 1, QStringLiteral(" ms"));
    // Both boxes share one handler, which sends the angle and the thickness together.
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
    // Placed by axis-rect ratio, so the label stays 2% in from the plot area's top-left corner
    // whatever the data ranges are.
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
    // Without this flag, the second editingFinished would run the command again and stack a second
    // warning on top of the first.
    if (sayingRefusal_) return; // the box lost its focus to the warning about it
    sayingRefusal_ = true;
    const bool applied = refusing(this, prompts_, command);
    sayingRefusal_ = false;
    // After a refusal the boxes are refilled, so the refused value does not stay on show.
    if (!applied) showControls();
}

void SyntheticPage::applyWavelet() {
    const SyntheticSettings& s = workspace_.Synthetic;
    if (s.FileWavelet) return; // the boxes show the file's values, and take none
    // dt is compared after scaling and with a tolerance, because the setting in seconds times 1000
    // need not exactly equal the value the box holds.
    const double frequency = frequency_->value(), dtMs = dt_->value(), length = length_->value();
    const bool unchanged =
        frequency == s.RickerFrequency && std::fabs(dtMs - s.SampleInterval * 1000) < 1e-9 && length == s.WaveletLength;
    if (unchanged) return; // focus left a box as it was shown
    // The lambda takes the locals by reference; it runs inside applyTyped, while they still exist.
    applyTyped([&] { command::SetRickerWavelet(document_, frequency, dtMs / 1000, length); });
}

void SyntheticPage::chooseWaveletFile() {
    const auto file =
        prompts_.openFile(this, QStringLiteral("Wavelet file"),
                          {QStringLiteral("Wavelet text (*.txt *.dat *.csv)"), QStringLiteral("All files (*)")});
    // refusing is called directly rather than through applyTyped, since no box holds a value to
    // put back. The chosen path goes through QFile::encodeName before becoming a std::string.
    if (!file) return;
    // A file that is not a wavelet is the user's input to refuse, not a fault.
    refusing(this, prompts_, [&] { command::UseWaveletFile(document_, QFile::encodeName(file->path).toStdString()); });
}

void SyntheticPage::applyAngleStep() {
    // When the box still holds the setting, for example when focus only passes through it, no
    // command runs.
    if (angleStep_->value() == workspace_.Synthetic.AngleStep) return;
    applyTyped([&] { command::SetSyntheticAngleStep(document_, angleStep_->value()); });
}

void SyntheticPage::applyMargins() {
    const SyntheticSettings& s = workspace_.Synthetic;
    // Both margins go in one command, so a change to either one sends the pair.
    if (above_->value() == s.MarginAbove && below_->value() == s.MarginBelow) return;
    applyTyped([&] { command::SetSyntheticMargins(document_, above_->value(), below_->value()); });
}

void SyntheticPage::applyGain() {
    const std::string text = gain_->text().toStdString();
    // The text is compared with the current gain as TraceGainText writes it with the locale's
    // separator, so a box whose text was left as shown sends nothing.
    if (text == TraceGainText(workspace_.Synthetic.TraceGain, decimalSeparator())) return;
    // ReadTraceGain runs inside the lambda, so reading the text falls under the same refusal
    // handling as the command.
    applyTyped([&] { command::SetTraceGain(document_, ReadTraceGain(text, decimalSeparator())); });
}

// The Ricker kept in the settings, in place of the wavelet file.
void SyntheticPage::useRicker() {
    const SyntheticSettings& s = workspace_.Synthetic;
    // Only while a file wavelet is in use. The kept frequency, sample interval (already in
    // seconds) and length are sent back unchanged.
    if (!s.FileWavelet) return;
    applyTyped([&] { command::SetRickerWavelet(document_, s.RickerFrequency, s.SampleInterval, s.WaveletLength); });
}

void SyntheticPage::applyTuning() {
    const SyntheticSettings& s = workspace_.Synthetic;
    // The box is in ms and the setting in seconds: 20 ms becomes 0.02 s, and the check multiplies
    // the setting back, 0.02 × 1000 = 20.
    const double maxThickness = maxThickness_->value() / 1000;
    if (tuningAngle_->value() == s.TuningAngle && maxThickness_->value() == s.MaxThickness * 1000) return;
    applyTyped([&] { command::SetTuningWedge(document_, tuningAngle_->value(), maxThickness); });
}

void SyntheticPage::showGathers() {
    // The view change goes through a command, like the edits, instead of switching views_ here.
    command::ShowTuning(document_, false);
}

void SyntheticPage::showTuning() {
    command::ShowTuning(document_, true);
}

void SyntheticPage::exportTraces() {
    const auto path = prompts_.saveFile(this, QStringLiteral("Export traces"), {QStringLiteral("Text (*.txt)")});
    if (!path) return;
    guarded(this, prompts_, [&] {
        // The export follows the shown view: the wedge's table when tuning is shown, the gathers
        // otherwise. Either is computed afresh from the workspace.
        const std::string text = workspace_.Synthetic.TuningShown
                                     ? TuningText(ComputeTuning(workspace_))
                                     : SyntheticGathersText(ComputeSyntheticGathers(workspace_));
        // A failure in computing or writing is reported by guarded.
        WriteFileAtomically(QFile::encodeName(*path).toStdString(), text);
    });
}

void SyntheticPage::exportSegy() {
    const auto path = prompts_.saveFile(this, QStringLiteral("Export SEG-Y"), {QStringLiteral("SEG-Y (*.sgy *.segy)")});
    if (!path) return;
    // Always the log gather, whichever view is shown.
    guarded(this, prompts_, [&] { WriteSyntheticSegy(workspace_, QFile::encodeName(*path).toStdString()); });
}

void SyntheticPage::savePicture() {
    // views_->geometry() is in the page's coordinates. It covers the shown view but not the
    // control strip.
    saveWindowImage(*this, views_->geometry(), prompts_);
}

} // namespace brimel::ui
