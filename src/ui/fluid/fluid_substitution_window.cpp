/*
 * Runs the fluid substitution form: a left column of interval, rock, fluid and saturation groups
 * with a note and buttons, and a saturation sweep chart on the right. field and choice find
 * widgets again by object name, so the names given at creation are the keys every other method
 * uses. fill writes a FluidForm into the widgets with filling_ set, and form reads them back
 * through the core number readers. Every edit runs formEdited, which enables the fields the
 * current choices use and refreshes the fluid labels and the sweep. The window observes the
 * document and refills or redraws when the workspace changes. OK and the interfaces button run
 * core commands and report the outcome in the note.
 */
#include "ui/fluid/fluid_substitution_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base/error.h"
#include "core/workspace/commands/command.h"
#include "core/workspace/well_substitution.h"
#include "ui/common/error_reporter.h"
#include "ui/common/locale_format.h"
#include "ui/common/prompts.h"
#include "ui/fluid/saturation_sweep_chart.h"

namespace brimel::ui {

namespace {

// Number of saturation steps passed to the sweep input.
constexpr int kSweepSteps = 51;
// Object names of the four fraction fields in mineral order; fill and form index them by the same
// position as the minerals vector.
const char* const kFractionFields[] = {"QuartzFraction", "ClayFraction", "CalciteFraction", "DolomiteFraction"};
// The mineral table's moduli and densities, editable, one per mineral.
const char* const kModulusFields[] = {"QuartzModulus", "ClayModulus", "CalciteModulus", "DolomiteModulus"};
const char* const kDensityFields[] = {"QuartzDensity", "ClayDensity", "CalciteDensity", "DolomiteDensity"};

// Every numeric field the form fills is formatted to six digits.
QString number(double value) {
    return formatNumber(value, 6);
}

// An absent override is shown as an empty field.
QString optionalNumber(const std::optional<double>& value) {
    return value ? number(*value) : QString();
}

// "K 2.72 GPa, ρ 1.02 g/cc, V 1637 m/s"
QString describeFluid(const FluidProperties& fluid) {
    return QStringLiteral("K %1 GPa, ρ %2 g/cc, V %3 m/s")
        .arg(formatNumber(fluid.modulus, 4), formatNumber(fluid.density, 4), formatNumber(fluid.velocity(), 5));
}

} // namespace

FluidSubstitutionWindow::FluidSubstitutionWindow(Document& document, Prompts& prompts, QWidget* parent)
    : QDialog(parent), document_(document), prompts_(prompts) {
    setObjectName(QStringLiteral("FluidSubstitutionWindow"));
    setWindowTitle(QStringLiteral("Fluid substitution"));
    auto* form = new QVBoxLayout;
    form->addWidget(createIntervalGroup());
    form->addWidget(createRockGroup());
    form->addWidget(createFluidGroup());
    form->addWidget(createSaturationGroup());
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("FluidNote"));
    note_->setWordWrap(true);
    form->addWidget(note_);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("FluidOk"));
    ok->setToolTip(QStringLiteral("Write VP_FRM, VS_FRM and RHO_FRM to the well"));
    auto* interfaces = new QPushButton(QStringLiteral("Add in-situ and substituted interfaces"), this);
    interfaces->setObjectName(QStringLiteral("FluidInterfaces"));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("FluidClose"));
    buttons->addWidget(ok);
    buttons->addWidget(interfaces);
    buttons->addStretch(1);
    buttons->addWidget(close);
    form->addLayout(buttons);
    form->addStretch(1);

    sweep_ = new SaturationSweepChart(this);
    auto* layout = new QHBoxLayout(this);
    // Stretch 0 for the form and 1 for the chart, so any extra width goes to the chart.
    layout->addLayout(form, 0);
    layout->addWidget(sweep_, 1);

    connect(ok, &QPushButton::clicked, this, &FluidSubstitutionWindow::substitute);
    connect(interfaces, &QPushButton::clicked, this, &FluidSubstitutionWindow::addInterfaces);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // These connections are made after every group is built, so findChildren sees each line edit
    // and combo, and any edit or selection runs formEdited.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textChanged, this, &FluidSubstitutionWindow::formEdited);
    for (QComboBox* box : findChildren<QComboBox*>())
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, &FluidSubstitutionWindow::formEdited);

    // The observer is registered here, and the destructor removes it. showCurveChoices must run
    // before fill, because fill looks up curve names in those combos.
    document_.addObserver(this);
    showCurveChoices();
    const Workspace& ws = document_.workspace();
    // When the workspace holds no saved form, a default FluidForm is shown.
    fill(ws.Fluid ? *ws.Fluid : FluidForm{});
}

FluidSubstitutionWindow::~FluidSubstitutionWindow() {
    // Unregisters so the document stops calling this window once it is destroyed.
    document_.removeObserver(this);
}

QLineEdit* FluidSubstitutionWindow::addField(const QString& name, const QString& text) {
    auto* edit = new QLineEdit(text, this);
    edit->setObjectName(name);
    edit->setMaximumWidth(90);
    return edit;
}

QComboBox* FluidSubstitutionWindow::addChoice(const QString& name, const QStringList& items) {
    auto* box = new QComboBox(this);
    box->setObjectName(name);
    box->addItems(items);
    return box;
}

QLineEdit* FluidSubstitutionWindow::field(const QString& objectName) const {
    // Finds a descendant by object name; Qt returns null for an unknown name, so each name used
    // elsewhere must match one given at creation.
    return findChild<QLineEdit*>(objectName);
}

QComboBox* FluidSubstitutionWindow::choice(const QString& objectName) const {
    return findChild<QComboBox*>(objectName);
}

QWidget* FluidSubstitutionWindow::createIntervalGroup() {
    auto* group = new QGroupBox(QStringLiteral("Interval"), this);
    auto* row = new QHBoxLayout(group);
    row->addWidget(addChoice(QStringLiteral("IntervalChoice"),
                             {QStringLiteral("Lower layer"), QStringLiteral("Upper layer"), QStringLiteral("Depths")}));
    row->addWidget(new QLabel(QStringLiteral("Top"), group));
    row->addWidget(addField(QStringLiteral("TopField"), QString()));
    row->addWidget(new QLabel(QStringLiteral("Base"), group));
    row->addWidget(addField(QStringLiteral("BaseField"), QString()));
    row->addStretch(1);
    return group;
}

QWidget* FluidSubstitutionWindow::createRockGroup() {
    auto* group = new QGroupBox(QStringLiteral("Rock"), this);
    auto* grid = new QFormLayout(group);
    auto* porosity = new QHBoxLayout;
    porosity->addWidget(
        addChoice(QStringLiteral("PorositySource"),
                  {QStringLiteral("Curve"), QStringLiteral("Constant"), QStringLiteral("From density")}));
    porosity->addWidget(addChoice(QStringLiteral("PorosityCurve"), {}));
    porosity->addWidget(addField(QStringLiteral("PorosityField"), QString()));
    grid->addRow(QStringLiteral("Porosity"), porosity);
    auto* mineral = new QHBoxLayout;
    mineral->addWidget(
        addChoice(QStringLiteral("MineralSource"), {QStringLiteral("Fractions"), QStringLiteral("Clay from a curve")}));
    mineral->addWidget(addChoice(QStringLiteral("ClayCurve"), {}));
    grid->addRow(QStringLiteral("Mineral"), mineral);
    auto* fractions = new QHBoxLayout;
    const QStringList mineralNames{QStringLiteral("quartz"), QStringLiteral("clay"), QStringLiteral("calcite"),
                                   QStringLiteral("dolomite")};
    for (int i = 0; i < 4; ++i) {
        fractions->addWidget(new QLabel(mineralNames[i], group));
        fractions->addWidget(addField(QString::fromLatin1(kFractionFields[i]), QString()));
    }
    grid->addRow(QStringLiteral("Fractions"), fractions);
    // Two rows of four fields, moduli first and then densities, each in mineral order; every
    // tooltip names the quantity and the mineral.
    const std::pair<QString, const char* const*> table[] = {{QStringLiteral("K (GPa)"), kModulusFields},
                                                            {QStringLiteral("ρ (g/cc)"), kDensityFields}};
    for (const auto& [label, names] : table) {
        auto* row = new QHBoxLayout;
        for (int i = 0; i < 4; ++i) {
            QLineEdit* cell = addField(QString::fromLatin1(names[i]), QString());
            cell->setToolTip(label + QStringLiteral(" of ") + mineralNames[i]);
            row->addWidget(cell);
        }
        grid->addRow(label, row);
    }
    return group;
}

QWidget* FluidSubstitutionWindow::createFluidGroup() {
    auto* group = new QGroupBox(QStringLiteral("Fluids (Batzle-Wang)"), this);
    auto* grid = new QFormLayout(group);
    auto* conditions = new QHBoxLayout;
    const std::pair<const char*, const char*> fields[] = {{"Pressure", "P (MPa)"},  {"Temperature", "T (°C)"},
                                                          {"Salinity", "Salinity"}, {"GasGravity", "Gas gravity"},
                                                          {"Api", "API"},           {"Gor", "GOR (L/L)"}};
    auto* first = new QHBoxLayout;
    auto* second = new QHBoxLayout;
    int n = 0;
    for (const auto& [name, label] : fields) {
        // The first three conditions go on the Conditions row and the other three on an unlabelled
        // second row.
        QHBoxLayout* row = n++ < 3 ? first : second;
        row->addWidget(new QLabel(QString::fromUtf8(label), group));
        row->addWidget(addField(QString::fromLatin1(name), QString()));
    }
    conditions->addLayout(first);
    grid->addRow(QStringLiteral("Conditions"), conditions);
    grid->addRow(QString(), second);
    // The Brine, Gas, Oil order is shared by fluidLabels_, the override field names and the
    // resolver array in showFluids.
    const char* fluids[] = {"Brine", "Gas", "Oil"};
    for (int i = 0; i < 3; ++i) {
        auto* row = new QHBoxLayout;
        fluidLabels_[i] = new QLabel(group);
        fluidLabels_[i]->setObjectName(QString::fromLatin1(fluids[i]) + QStringLiteral("Properties"));
        fluidLabels_[i]->setMinimumWidth(250);
        row->addWidget(fluidLabels_[i], 1);
        row->addWidget(new QLabel(QStringLiteral("typed K"), group));
        row->addWidget(addField(QString::fromLatin1(fluids[i]) + QStringLiteral("Modulus"), QString()));
        row->addWidget(new QLabel(QStringLiteral("ρ"), group));
        row->addWidget(addField(QString::fromLatin1(fluids[i]) + QStringLiteral("Density"), QString()));
        grid->addRow(QString::fromLatin1(fluids[i]), row);
    }
    return group;
}

QWidget* FluidSubstitutionWindow::createSaturationGroup() {
    auto* group = new QGroupBox(QStringLiteral("Saturations"), this);
    auto* grid = new QFormLayout(group);
    auto* inSitu = new QHBoxLayout;
    inSitu->addWidget(new QLabel(QStringLiteral("Sw"), group));
    inSitu->addWidget(addField(QStringLiteral("InSituSw"), QString()));
    inSitu->addWidget(addChoice(QStringLiteral("InSituHydrocarbon"), {QStringLiteral("gas"), QStringLiteral("oil")}));
    inSitu->addStretch(1);
    grid->addRow(QStringLiteral("In situ"), inSitu);
    auto* target = new QHBoxLayout;
    target->addWidget(addChoice(QStringLiteral("TargetFluid"),
                                {QStringLiteral("brine"), QStringLiteral("gas"), QStringLiteral("oil")}));
    target->addWidget(new QLabel(QStringLiteral("Sw"), group));
    target->addWidget(addField(QStringLiteral("TargetSw"), QString()));
    target->addWidget(addChoice(QStringLiteral("Mixing"),
                                {QStringLiteral("Wood"), QStringLiteral("patchy"), QStringLiteral("Brie")}));
    target->addWidget(new QLabel(QStringLiteral("e"), group));
    target->addWidget(addField(QStringLiteral("BrieExponent"), QString()));
    grid->addRow(QStringLiteral("Target"), target);
    auto* sweep = new QHBoxLayout;
    // The sweep angle starts at 30 and is not part of FluidForm, so fill never changes it.
    sweep->addWidget(addField(QStringLiteral("SweepAngle"), QStringLiteral("30")));
    sweep->addStretch(1);
    grid->addRow(QStringLiteral("Sweep Rpp angle (°)"), sweep);
    return group;
}

void FluidSubstitutionWindow::showCurveChoices() {
    const Workspace& ws = document_.workspace();
    // Both curve lists are rebuilt from the workspace's curve names, skipping entry 0. The earlier
    // selection is kept by text when that name still exists.
    for (const char* name : {"PorosityCurve", "ClayCurve"}) {
        QComboBox* box = choice(QString::fromLatin1(name));
        const QString current = box->currentText();
        // Blocking signals keeps the clear and refill from running formEdited once per change
        // during the rebuild.
        const QSignalBlocker quiet(box);
        box->clear();
        for (size_t i = 1; i < ws.CurveNames.size(); ++i) box->addItem(QString::fromStdString(ws.CurveNames[i]));
        // findText returns -1 when the old name is gone, and max turns that into the first curve.
        box->setCurrentIndex(std::max(0, box->findText(current)));
    }
}

void FluidSubstitutionWindow::fill(const FluidForm& form) {
    // While filling_ is set, formEdited returns at once as each setter fires its change signal.
    // The single formEdited call at the end then updates enabling, labels and sweep once.
    filling_ = true;
    choice(QStringLiteral("IntervalChoice"))->setCurrentIndex(static_cast<int>(form.interval));
    field(QStringLiteral("TopField"))->setText(number(form.top));
    field(QStringLiteral("BaseField"))->setText(number(form.base));
    choice(QStringLiteral("PorositySource"))->setCurrentIndex(static_cast<int>(form.porositySource));
    QComboBox* porosityCurve = choice(QStringLiteral("PorosityCurve"));
    // A curve name that is not in the list falls back to the first entry.
    porosityCurve->setCurrentIndex(std::max(0, porosityCurve->findText(QString::fromStdString(form.porosityCurve))));
    field(QStringLiteral("PorosityField"))->setText(number(form.porosity));
    choice(QStringLiteral("MineralSource"))->setCurrentIndex(static_cast<int>(form.mineralSource));
    QComboBox* clayCurve = choice(QStringLiteral("ClayCurve"));
    clayCurve->setCurrentIndex(std::max(0, clayCurve->findText(QString::fromStdString(form.clayCurve))));
    // A fraction the form lacks shows as 0. The modulus and density fields of minerals beyond the
    // form's list keep their text.
    for (int i = 0; i < 4; ++i)
        field(QString::fromLatin1(kFractionFields[i]))
            ->setText(i < static_cast<int>(form.fractions.size()) ? number(form.fractions[i]) : QStringLiteral("0"));
    for (int i = 0; i < 4 && i < static_cast<int>(form.minerals.size()); ++i) {
        const Mineral& mineral = form.minerals[static_cast<std::size_t>(i)];
        field(QString::fromLatin1(kModulusFields[i]))->setText(number(mineral.modulus));
        field(QString::fromLatin1(kDensityFields[i]))->setText(number(mineral.density));
    }
    const FluidConditions& c = form.fluids.conditions;
    field(QStringLiteral("Pressure"))->setText(number(c.pressure));
    field(QStringLiteral("Temperature"))->setText(number(c.temperature));
    field(QStringLiteral("Salinity"))->setText(number(c.salinity));
    field(QStringLiteral("GasGravity"))->setText(number(c.gasGravity));
    field(QStringLiteral("Api"))->setText(number(c.api));
    field(QStringLiteral("Gor"))->setText(number(c.gor));
    const FluidOverrides& typed = form.fluids.overrides;
    field(QStringLiteral("BrineModulus"))->setText(optionalNumber(typed.brine.modulus));
    field(QStringLiteral("BrineDensity"))->setText(optionalNumber(typed.brine.density));
    field(QStringLiteral("GasModulus"))->setText(optionalNumber(typed.gas.modulus));
    field(QStringLiteral("GasDensity"))->setText(optionalNumber(typed.gas.density));
    field(QStringLiteral("OilModulus"))->setText(optionalNumber(typed.oil.modulus));
    field(QStringLiteral("OilDensity"))->setText(optionalNumber(typed.oil.density));
    field(QStringLiteral("InSituSw"))->setText(number(form.fluids.inSitu.sw));
    choice(QStringLiteral("InSituHydrocarbon"))->setCurrentIndex(static_cast<int>(form.fluids.inSitu.hydrocarbon));
    const PoreFill& target = form.fluids.target;
    choice(QStringLiteral("TargetFluid"))
        ->setCurrentIndex(target.sw >= 1 ? 0 : 1 + static_cast<int>(target.hydrocarbon));
    // For brine the Sw field shows 0.3 rather than 1, so switching to a hydrocarbon starts from
    // 0.3; form does not read the field while brine is chosen.
    field(QStringLiteral("TargetSw"))->setText(number(target.sw >= 1 ? 0.3 : target.sw));
    choice(QStringLiteral("Mixing"))->setCurrentIndex(static_cast<int>(form.fluids.mixing.law));
    field(QStringLiteral("BrieExponent"))->setText(number(form.fluids.mixing.brieExponent));
    filling_ = false;
    formEdited();
}

// Starts from the saved form, so the mineral names and anything this window does not edit carry
// over. Each read gets a label, so a failing field can be named.
FluidForm FluidSubstitutionWindow::form() const {
    const char separator = decimalSeparator();
    const auto read = [&](const char* name, const std::string& label) {
        return ReadFluidNumber(field(QString::fromLatin1(name))->text().toStdString(), label, separator);
    };
    const auto readTyped = [&](const char* name, const std::string& label) {
        return ReadOptionalFluidNumber(field(QString::fromLatin1(name))->text().toStdString(), label, separator);
    };
    const Workspace& ws = document_.workspace();
    FluidForm form = ws.Fluid ? *ws.Fluid : FluidForm{}; // the mineral table the form was made with
    form.interval = static_cast<FluidInterval>(choice(QStringLiteral("IntervalChoice"))->currentIndex());
    // Top and Base, the constant porosity, the fractions and the exponent are read only when their
    // choice uses them, so bad text in a disabled field does not block the form; otherwise the
    // saved values stay.
    if (form.interval == FluidInterval::Depths) {
        form.top = read("TopField", "Top");
        form.base = read("BaseField", "Base");
    }
    form.porositySource = static_cast<PorositySource>(choice(QStringLiteral("PorositySource"))->currentIndex());
    form.porosityCurve = choice(QStringLiteral("PorosityCurve"))->currentText().toStdString();
    if (form.porositySource == PorositySource::Constant) form.porosity = read("PorosityField", "Porosity");
    // Only the first four minerals have fields, and each mineral's name goes into its read label.
    for (size_t i = 0; i < 4 && i < form.minerals.size(); ++i) {
        form.minerals[i].modulus = read(kModulusFields[i], form.minerals[i].name + " K");
        form.minerals[i].density = read(kDensityFields[i], form.minerals[i].name + " density");
    }
    form.mineralSource = static_cast<MineralSource>(choice(QStringLiteral("MineralSource"))->currentIndex());
    form.clayCurve = choice(QStringLiteral("ClayCurve"))->currentText().toStdString();
    if (form.mineralSource == MineralSource::Fractions) {
        // fractions is sized to the mineral count and zeroed before the four fields are read.
        form.fractions.assign(form.minerals.size(), 0.0);
        for (size_t i = 0; i < 4 && i < form.minerals.size(); ++i)
            form.fractions[i] = read(kFractionFields[i], form.minerals[i].name + " fraction");
    }
    FluidSettings& f = form.fluids;
    f.conditions = {read("Pressure", "Pressure"), read("Temperature", "Temperature"),
                    read("Salinity", "Salinity"), read("GasGravity", "Gas gravity"),
                    read("Api", "API"),           read("Gor", "GOR")};
    f.overrides.brine = {readTyped("BrineModulus", "Brine K"), readTyped("BrineDensity", "Brine density")};
    f.overrides.gas = {readTyped("GasModulus", "Gas K"), readTyped("GasDensity", "Gas density")};
    f.overrides.oil = {readTyped("OilModulus", "Oil K"), readTyped("OilDensity", "Oil density")};
    f.inSitu = {static_cast<Hydrocarbon>(choice(QStringLiteral("InSituHydrocarbon"))->currentIndex()),
                read("InSituSw", "In-situ Sw")};
    const int target = choice(QStringLiteral("TargetFluid"))->currentIndex();
    // A brine target is the in-situ hydrocarbon at Sw 1.0, and the TargetSw field is not read.
    if (target == 0)
        f.target = {f.inSitu.hydrocarbon, 1.0};
    else
        f.target = {static_cast<Hydrocarbon>(target - 1), read("TargetSw", "Target Sw")};
    f.mixing.law = static_cast<MixingLaw>(choice(QStringLiteral("Mixing"))->currentIndex());
    if (f.mixing.law == MixingLaw::Brie) f.mixing.brieExponent = read("BrieExponent", "Brie exponent");
    return form;
}

void FluidSubstitutionWindow::formEdited() {
    // Skipped while fill is writing; fill calls this once at the end.
    if (filling_) return;
    const int interval = choice(QStringLiteral("IntervalChoice"))->currentIndex();
    // Index 2 of the interval list is Depths, the only choice that uses Top and Base.
    field(QStringLiteral("TopField"))->setEnabled(interval == 2);
    field(QStringLiteral("BaseField"))->setEnabled(interval == 2);
    const int porosity = choice(QStringLiteral("PorositySource"))->currentIndex();
    choice(QStringLiteral("PorosityCurve"))->setEnabled(porosity == 0);
    field(QStringLiteral("PorosityField"))->setEnabled(porosity == 1);
    const bool clay = choice(QStringLiteral("MineralSource"))->currentIndex() == 1;
    choice(QStringLiteral("ClayCurve"))->setEnabled(clay);
    for (const char* name : kFractionFields) field(QString::fromLatin1(name))->setEnabled(!clay);
    field(QStringLiteral("TargetSw"))->setEnabled(choice(QStringLiteral("TargetFluid"))->currentIndex() != 0);
    field(QStringLiteral("BrieExponent"))->setEnabled(choice(QStringLiteral("Mixing"))->currentIndex() == 2);
    showFluids();
    showSweep();
}

// Reads only the conditions and the typed overrides, apart from form(), so the fluid labels update
// even when some other field is invalid. A read error shows the same message on all three labels.
// Otherwise each fluid is resolved on its own, and a resolver's error shows only on that fluid's
// label.
void FluidSubstitutionWindow::showFluids() {
    const char separator = decimalSeparator();
    FluidConditions c;
    std::array<FluidOverride, 3> typed;
    QString problem;
    try {
        const auto read = [&](const char* name, const char* label) {
            return ReadFluidNumber(field(QString::fromLatin1(name))->text().toStdString(), label, separator);
        };
        c = {read("Pressure", "Pressure"), read("Temperature", "Temperature"),
             read("Salinity", "Salinity"), read("GasGravity", "Gas gravity"),
             read("Api", "API"),           read("Gor", "GOR")};
        const char* names[] = {"Brine", "Gas", "Oil"};
        for (int i = 0; i < 3; ++i) {
            const QString name = QString::fromLatin1(names[i]);
            typed[i] = {ReadOptionalFluidNumber(field(name + QStringLiteral("Modulus"))->text().toStdString(),
                                                std::string(names[i]) + " K", separator),
                        ReadOptionalFluidNumber(field(name + QStringLiteral("Density"))->text().toStdString(),
                                                std::string(names[i]) + " density", separator)};
        }
    } catch (const Error& e) {
        problem = QString::fromStdString(e.what());
    }
    using Resolve = FluidProperties (*)(const FluidConditions&, const FluidOverride&);
    // Same order as fluidLabels_ and typed: brine, gas, oil.
    const Resolve resolvers[] = {ResolveBrine, ResolveGas, ResolveOil};
    for (int i = 0; i < 3; ++i) {
        if (!problem.isEmpty()) {
            fluidLabels_[i]->setText(problem);
            continue;
        }
        try {
            fluidLabels_[i]->setText(describeFluid(resolvers[i](c, typed[i])));
        } catch (const Error& e) {
            fluidLabels_[i]->setText(QString::fromStdString(e.what()));
        }
    }
}

void FluidSubstitutionWindow::showSweep() {
    const Workspace& ws = document_.workspace();
    // Until the current pick has a complete model, the chart shows this message instead of a
    // sweep.
    if (!ws.HasCompleteModel()) {
        sweep_->showNothing(QStringLiteral("The sweep shows the current pick once its layer model is complete."));
        return;
    }
    try {
        const FluidForm current = form();
        // The angle is truncated to whole degrees, so 32.7 becomes 32.
        const int angle = static_cast<int>(ReadFluidNumber(field(QStringLiteral("SweepAngle"))->text().toStdString(),
                                                           "Sweep angle", decimalSeparator()));
        sweep_->showSweep(SweepSaturation(PickSweepInput(ws, current, kSweepSteps, angle)), angle);
    } catch (const Error& e) {
        sweep_->showNothing(QString::fromStdString(e.what()));
    }
}

void FluidSubstitutionWindow::workspaceChanged(const WorkspaceChange& change) {
    const unsigned changes = change.flags;
    const Workspace* before = change.before;
    if (changes & (ChangeLog | ChangeCurves)) showCurveChoices();
    // After undo, redo or an opened project, the form is the work's again, and
    // the note of the last OK speaks of a state that is gone.
    if (before) note_->clear();
    // When the change carries a previous state and touches the forms, the saved form replaces the
    // widgets. fill ends with formEdited, which already redraws the sweep, so the method returns
    // here.
    if (before && (changes & ChangeForms)) {
        const Workspace& ws = document_.workspace();
        fill(ws.Fluid ? *ws.Fluid : FluidForm{});
        return;
    }
    // Otherwise the sweep is redrawn for changes to the log, the curves or the picks.
    if (changes & (ChangeLog | ChangeCurves | ChangePicks)) showSweep();
}

void FluidSubstitutionWindow::substitute() {
    // refusing reports any Error thrown inside, a bad form included, and nothing is written then.
    refusing(this, prompts_, [&] {
        const FluidForm current = form();
        // Samples the substitution refuses are written missing: the user says so first.
        const std::string question = RefusalQuestion(SubstituteWell(document_.workspace(), current));
        // An empty question means no sample is refused. A declined confirmation leaves the well
        // unchanged and says so in the note.
        if (!question.empty() && !prompts_.confirm(this, QString::fromStdString(question))) {
            note_->setText(QStringLiteral("Nothing written: the substitution refuses samples."));
            return;
        }
        // The substitution runs as a document command, and its summary goes to the note.
        const WellSubstitution done = command::SubstituteFluid(document_, current);
        note_->setText(QString::fromStdString(DescribeSubstitution(done)));
    });
}

void FluidSubstitutionWindow::addInterfaces() {
    refusing(this, prompts_, [&] {
        const FluidForm current = form();
        // This check runs before the name prompt, so the user is not asked for a name when no
        // interface can be added.
        command::CheckCanAddInterface(document_.workspace());
        const std::optional<QString> name =
            prompts_.text(this, QStringLiteral("Add in-situ and substituted interfaces"),
                          QStringLiteral("Name of the pick:"), QStringLiteral("Sand"));
        // Cancelling the name prompt adds nothing.
        if (!name) return;
        command::AddFluidInterfaces(document_, current, name->trimmed().toStdString());
        // The two names are derived again from the trimmed name and the form, so the note reports
        // what was added.
        const auto names = FluidInterfaceNames(name->trimmed().toStdString(), current);
        note_->setText(QStringLiteral("Added \"%1\" and \"%2\".")
                           .arg(QString::fromStdString(names.first), QString::fromStdString(names.second)));
    });
}

} // namespace brimel::ui
