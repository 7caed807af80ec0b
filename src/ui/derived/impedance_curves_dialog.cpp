/*
 * Lets the user fill an impedance form and add the curve it describes. The constructor builds the
 * curve group, the chi sweep chart and the note, shows the workspace's saved form or the defaults,
 * and then wires every list and field to refresh. refresh reads the form, shows the normalisation
 * a blank field would use as that field's placeholder, previews the counts in the note, and
 * recomputes the sweep that drawSweep plots. OK and "Use this chi" both go through run, which adds
 * the curve through a command and closes the dialog only when the command succeeds.
 */
#include "ui/derived/impedance_curves_dialog.h"

#include <qcustomplot.h>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/base/error.h"
#include "core/workspace/commands/command.h"
#include "core/workspace/well_derived_curves.h"
#include "ui/common/chart_setup.h"
#include "ui/common/locale_format.h"
#include "ui/common/prompts.h"

namespace brimel::ui {

namespace {

// Graph 0 holds the r-against-chi line and graph 1 the single best point; drawSweep relies on this
// order.
QCustomPlot* makeSweepChart(QWidget* parent) {
    auto* chart = new QCustomPlot(parent);
    setUpChart(chart, QStringLiteral("SweepChart"), QStringLiteral("r of EEI(chi) with the target"));
    chart->xAxis->setLabel(QStringLiteral("chi (deg)"));
    chart->yAxis->setLabel(QStringLiteral("r"));
    chart->xAxis->setRange(-90, 90);
    chart->yAxis->setRange(-1, 1);
    QCPGraph* r = chart->addGraph();
    r->setObjectName(QStringLiteral("SweepR"));
    r->setPen(QPen(QColor(0, 0, 160), 1));
    QCPGraph* best = chart->addGraph();
    best->setObjectName(QStringLiteral("SweepBest"));
    best->setLineStyle(QCPGraph::lsNone);
    best->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, QColor(200, 0, 0), QColor(200, 0, 0), 9));
    chart->setMinimumHeight(200);
    return chart;
}

// Builds a horizontal row of label and widget pairs. An empty label adds the widget alone, and the
// trailing stretch keeps the row packed to the left.
QHBoxLayout* row(std::initializer_list<std::pair<QString, QWidget*>> items, QWidget* parent) {
    auto* layout = new QHBoxLayout;
    for (const auto& [label, widget] : items) {
        if (!label.isEmpty()) layout->addWidget(new QLabel(label, parent));
        layout->addWidget(widget);
    }
    layout->addStretch(1);
    return layout;
}

} // namespace

ImpedanceCurvesDialog::ImpedanceCurvesDialog(Document& document, Prompts& prompts, QWidget* parent)
    : QDialog(parent), document_(document), prompts_(prompts) {
    setObjectName(QStringLiteral("ImpedanceCurvesDialog"));
    setWindowTitle(QStringLiteral("Impedance curves"));

    kind_ = choiceList(QStringLiteral("KindList"), this);
    // The item data holds the ImpedanceKind value, which readForm and useBestChi cast back.
    kind_->addItem(QStringLiteral("EEI (chi, -90 to 90)"), static_cast<int>(ImpedanceKind::Eei));
    kind_->addItem(QStringLiteral("EI (theta, 0 to below 60)"), static_cast<int>(ImpedanceKind::Ei));
    angle_ = numberField(QStringLiteral("AngleEdit"), this);
    interval_.create(this);
    vp0_ = numberField(QStringLiteral("Vp0Edit"), this);
    vs0_ = numberField(QStringLiteral("Vs0Edit"), this);
    rho0_ = numberField(QStringLiteral("Rho0Edit"), this);
    k_ = numberField(QStringLiteral("KEdit"), this);
    target_ = choiceList(QStringLiteral("TargetList"), this);

    auto* curveGroup = new QGroupBox(QStringLiteral("Curve"), this);
    curveGroup->setObjectName(QStringLiteral("CurveGroup"));
    auto* form = new QFormLayout(curveGroup);
    form->addRow(QStringLiteral("Kind"), row({{QString(), kind_}, {QStringLiteral("Angle (deg)"), angle_}}, this));
    form->addRow(QStringLiteral("Interval"), interval_.list);
    form->addRow(QString(),
                 row({{QStringLiteral("Top"), interval_.top}, {QStringLiteral("Base"), interval_.base}}, this));
    form->addRow(QStringLiteral("Normalise"), row({{QStringLiteral("Vp0 (m/s)"), vp0_},
                                                   {QStringLiteral("Vs0 (m/s)"), vs0_},
                                                   {QStringLiteral("rho0 (g/cc)"), rho0_},
                                                   {QStringLiteral("K"), k_}},
                                                  this));

    chart_ = makeSweepChart(this);
    best_ = new QLabel(this);
    best_->setObjectName(QStringLiteral("BestLabel"));
    useBest_ = new QPushButton(QStringLiteral("Use this chi"), this);
    useBest_->setObjectName(QStringLiteral("UseChiButton"));
    // Stays disabled until refreshSweep has a sweep to use.
    useBest_->setEnabled(false);
    auto* sweepGroup = new QGroupBox(QStringLiteral("Chi sweep"), this);
    sweepGroup->setObjectName(QStringLiteral("SweepGroup"));
    auto* sweepLayout = new QVBoxLayout(sweepGroup);
    sweepLayout->addLayout(row({{QStringLiteral("Target"), target_}}, this));
    sweepLayout->addWidget(chart_, 1);
    sweepLayout->addLayout(row({{QString(), best_}, {QString(), useBest_}}, this));

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("NoteLabel"));
    note_->setWordWrap(true);
    note_->setMinimumHeight(40);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("ButtonBox"));
    ok_ = buttons->addButton(QDialogButtonBox::Ok);
    ok_->setObjectName(QStringLiteral("OkButton"));
    cancel_ = buttons->addButton(QDialogButtonBox::Cancel);
    cancel_->setObjectName(QStringLiteral("CancelButton"));
    connect(ok_, &QPushButton::clicked, this, &ImpedanceCurvesDialog::addCurve);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(useBest_, &QPushButton::clicked, this, &ImpedanceCurvesDialog::useBestChi);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(curveGroup);
    layout->addWidget(sweepGroup, 1);
    layout->addWidget(note_);
    layout->addWidget(buttons);
    resize(620, 620);

    const Workspace& ws = document_.workspace();
    // showForm runs before the connections below, so filling the controls does not fire refresh
    // once per change; showForm calls refresh itself at its end.
    showForm(ws.Impedance.value_or(ImpedanceForm{}));
    for (QComboBox* list : {kind_, interval_.list, target_})
        connect(list, &QComboBox::currentIndexChanged, this, &ImpedanceCurvesDialog::refresh);
    // textEdited fires only when the user types, not on setText, so showNumber does not trigger
    // refresh.
    for (QLineEdit* field : {angle_, interval_.top, interval_.base, vp0_, vs0_, rho0_, k_})
        connect(field, &QLineEdit::textEdited, this, &ImpedanceCurvesDialog::refresh);
}

void ImpedanceCurvesDialog::showForm(const ImpedanceForm& form) {
    selectData(kind_, static_cast<int>(form.kind));
    showNumber(angle_, form.angle);
    interval_.show(form.interval, form.top, form.base);
    showNumber(vp0_, form.vp0);
    showNumber(vs0_, form.vs0);
    showNumber(rho0_, form.rho0);
    showNumber(k_, form.k);
    fillCurveList(target_, document_.workspace(), form.targetCurve);
    refresh();
}

ImpedanceForm ImpedanceCurvesDialog::readForm() const {
    ImpedanceForm form;
    form.kind = static_cast<ImpedanceKind>(kind_->currentData().toInt());
    // The name used in an error follows the kind: Chi for EEI, Theta for EI.
    form.angle = readNumber(angle_, form.kind == ImpedanceKind::Eei ? "Chi" : "Theta");
    form.interval = interval_.interval();
    interval_.readDepths(form.top, form.base);
    form.vp0 = readOptionalNumber(vp0_, "Vp0");
    form.vs0 = readOptionalNumber(vs0_, "Vs0");
    form.rho0 = readOptionalNumber(rho0_, "rho0");
    form.k = readOptionalNumber(k_, "K");
    form.targetCurve = chosenCurveName(target_);
    return form;
}

QString ImpedanceCurvesDialog::note() const {
    return note_->text();
}

void ImpedanceCurvesDialog::refresh() {
    // Stays empty only when readForm throws; a later refusal still leaves the form read.
    std::optional<ImpedanceForm> form;
    try {
        form = readForm();
        // The means the blank fields stand for.
        ImpedanceForm means = *form;
        // All four values are cleared so the normalisation is computed as if every field were
        // blank, giving the values shown as placeholders.
        means.vp0 = means.vs0 = means.rho0 = means.k = std::nullopt;
        const ImpedanceNormalisation n = FormNormalisation(document_.workspace(), means);
        vp0_->setPlaceholderText(formatNumber(n.vp0, 6));
        vs0_->setPlaceholderText(formatNumber(n.vs0, 6));
        rho0_->setPlaceholderText(formatNumber(n.rho0, 6));
        k_->setPlaceholderText(formatNumber(n.k, 4));
        // The preview uses the form as typed, including any normalisation values the user entered.
        const WellImpedance result = ComputeWellImpedance(document_.workspace(), *form);
        QString text = QStringLiteral("%1: %2 of %3 samples computed (%4 missing, %5 refused). %6")
                           .arg(QString::fromStdString(result.derived.mnemonic))
                           .arg(result.curve.computed)
                           .arg(result.curve.samples)
                           .arg(result.curve.missing)
                           .arg(result.curve.refused)
                           .arg(QString::fromStdString(result.derived.description));
        if (result.curve.firstProblem)
            text += QStringLiteral(" First refused %1.")
                        .arg(QString::fromStdString(DescribeProblem(*result.curve.firstProblem)));
        note_->setText(text);
    } catch (const Error& refusal) {
        note_->setText(QString::fromUtf8(refusal.what()));
    }
    // The sweep is refreshed even after a refusal, on the form read or on defaults, so the chart
    // and the button follow the current state.
    refreshSweep(form.value_or(ImpedanceForm{}));
}

void ImpedanceCurvesDialog::refreshSweep(const ImpedanceForm& form) {
    // Reset first, so a throw from WellChiSweep leaves no sweep, and the button and chart below
    // are cleared.
    sweep_.reset();
    try {
        // With no target curve there is no sweep and no error; the label asks for a target
        // instead.
        if (!form.targetCurve.empty()) sweep_ = WellChiSweep(document_.workspace(), form);
        best_->setText(sweep_ ? QStringLiteral("Best chi %1: r %2 over %3 samples")
                                    .arg(formatNumber(sweep_->best.chi, 4), formatNumber(sweep_->best.r, 4))
                                    .arg(sweep_->samples)
                              : QStringLiteral("Choose a target curve"));
    } catch (const Error& refusal) {
        best_->setText(QString::fromUtf8(refusal.what()));
    }
    useBest_->setEnabled(sweep_.has_value());
    drawSweep();
}

void ImpedanceCurvesDialog::drawSweep() {
    QVector<double> chi, r;
    if (sweep_)
        for (const ChiCorrelation& point : sweep_->points) {
            chi.append(point.chi);
            r.append(point.r);
        }
    // The true argument tells QCustomPlot the keys are already sorted. With no sweep both vectors
    // are empty, which clears the line.
    chart_->graph(0)->setData(chi, r, true);
    if (sweep_)
        chart_->graph(1)->setData({sweep_->best.chi}, {sweep_->best.r}, true);
    else
        chart_->graph(1)->data()->clear();
    chart_->replot();
}

void ImpedanceCurvesDialog::run(const ImpedanceForm& form) {
    try {
        // accept closes the dialog only if the command does not throw. A refusal keeps the dialog
        // open, with the message in the note and a warning.
        command::AddImpedanceCurve(document_, form);
        accept();
    } catch (const Error& refusal) {
        note_->setText(QString::fromUtf8(refusal.what()));
        prompts_.warning(this, QString::fromUtf8(refusal.what()));
    }
}

void ImpedanceCurvesDialog::addCurve() {
    try {
        run(readForm());
    } catch (const Error& refusal) { // a field that is no number
        note_->setText(QString::fromUtf8(refusal.what()));
        prompts_.warning(this, QString::fromUtf8(refusal.what()));
    }
}

void ImpedanceCurvesDialog::useBestChi() {
    // The button is disabled without a sweep, but this public slot can also be called directly, so
    // it checks again.
    if (!sweep_) return;
    ImpedanceForm form;
    try {
        form = readForm();
    } catch (const Error& refusal) {
        // A bad field only brings a warning; the note keeps its text.
        prompts_.warning(this, QString::fromUtf8(refusal.what()));
        return;
    }
    form.kind = ImpedanceKind::Eei;
    // The chi is copied into form before selectData, because changing the kind list can fire
    // refresh, which rebuilds sweep_.
    form.angle = sweep_->best.chi;
    // A sweep's chi is an EEI angle, so the kind is forced to EEI, and the controls are updated to
    // match the curve that is added.
    selectData(kind_, static_cast<int>(ImpedanceKind::Eei));
    showNumber(angle_, form.angle);
    run(form);
}

} // namespace brimel::ui
