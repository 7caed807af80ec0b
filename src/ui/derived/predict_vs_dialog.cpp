/*
 * Lets the user fill a shear-prediction form and add the predicted curve. The constructor builds
 * the method and lithology groups and starts from the workspace's saved form. Where that form
 * names no gamma-ray or shale curve, it fills one in by mnemonic, then wires every control to
 * refresh the note. enableFields turns on only the controls the chosen method and lithology source
 * use, and refreshNote previews the prediction. predict runs the command and closes the dialog
 * only when the command succeeds.
 */
#include "ui/derived/predict_vs_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base/error.h"
#include "core/wells/curve_names.h"
#include "core/workspace/commands/command.h"
#include "core/workspace/well_derived_curves.h"
#include "ui/common/prompts.h"

namespace brimel::ui {

namespace {

// One name per lithology, in the order of ShearForm::fractions. The names label the fields, build
// their object names and name the field in errors.
const char* const kFractionFields[kLithologyCount] = {"Sandstone", "Limestone", "Dolomite", "Shale"};

// A well's gamma ray is found by its usual mnemonic when the form names none.
std::string FoundCurve(const Workspace& ws, std::initializer_list<const char*> mnemonics) {
    // Tries the mnemonics in order and returns the first curve found. Index 0 is not accepted, so
    // the first curve name is never returned. When nothing is found, the empty name leaves the
    // list with no item chosen.
    for (const char* mnemonic : mnemonics) {
        const int index = FindCurveByMnemonic(ws.CurveNames, mnemonic);
        if (index > 0) return ws.CurveNames[static_cast<std::size_t>(index)];
    }
    return {};
}

} // namespace

PredictVsDialog::PredictVsDialog(Document& document, Prompts& prompts, QWidget* parent)
    : QDialog(parent), document_(document), prompts_(prompts) {
    setObjectName(QStringLiteral("PredictVsDialog"));
    setWindowTitle(QStringLiteral("Predict Vs"));

    method_ = choiceList(QStringLiteral("MethodList"), this);
    // The item data holds the ShearMethod value that readForm and enableFields cast back.
    method_->addItem(QStringLiteral("Greenberg-Castagna, brine"), static_cast<int>(ShearMethod::GreenbergCastagna));
    method_->addItem(QStringLiteral("Greenberg-Castagna, in situ (Fluid substitution settings)"),
                     static_cast<int>(ShearMethod::GreenbergCastagnaInSitu));
    method_->addItem(QStringLiteral("Mudrock line: Vp = 1.16 Vs + 1360"), static_cast<int>(ShearMethod::Mudrock));
    method_->addItem(QStringLiteral("User line: Vs = a Vp + b"), static_cast<int>(ShearMethod::Line));
    lineA_ = numberField(QStringLiteral("LineAEdit"), this);
    lineB_ = numberField(QStringLiteral("LineBEdit"), this);
    // Holds a and b, which only the user-line method uses.
    auto* lineRow = new QHBoxLayout;
    lineRow->addWidget(new QLabel(QStringLiteral("a"), this));
    lineRow->addWidget(lineA_);
    lineRow->addWidget(new QLabel(QStringLiteral("b (m/s)"), this));
    lineRow->addWidget(lineB_);
    lineRow->addStretch(1);

    interval_.create(this);
    auto* depthRow = new QHBoxLayout;
    depthRow->addWidget(new QLabel(QStringLiteral("Top"), this));
    depthRow->addWidget(interval_.top);
    depthRow->addWidget(new QLabel(QStringLiteral("Base"), this));
    depthRow->addWidget(interval_.base);
    depthRow->addStretch(1);

    auto* methodGroup = new QGroupBox(QStringLiteral("Method and interval"), this);
    methodGroup->setObjectName(QStringLiteral("MethodGroup"));
    auto* methodForm = new QFormLayout(methodGroup);
    methodForm->addRow(QStringLiteral("Method"), method_);
    methodForm->addRow(QStringLiteral("Line"), lineRow);
    methodForm->addRow(QStringLiteral("Interval"), interval_.list);
    methodForm->addRow(QString(), depthRow);

    lithology_ = choiceList(QStringLiteral("LithologyList"), this);
    lithology_->addItem(QStringLiteral("Fractions"), static_cast<int>(LithologySource::Fractions));
    lithology_->addItem(QStringLiteral("Shale-fraction curve, sandstone the rest"),
                        static_cast<int>(LithologySource::ShaleCurve));
    lithology_->addItem(QStringLiteral("Gamma ray, sandstone the rest"), static_cast<int>(LithologySource::GammaRay));
    auto* fractionRow = new QHBoxLayout;
    for (int i = 0; i < kLithologyCount; ++i) {
        // The object names come from the lithology names, for example SandstoneEdit.
        fractions_[i] = numberField(QStringLiteral("%1Edit").arg(QLatin1String(kFractionFields[i])), this);
        fractions_[i]->setMaximumWidth(50);
        fractionRow->addWidget(new QLabel(QString::fromLatin1(kFractionFields[i]), this));
        fractionRow->addWidget(fractions_[i]);
    }
    shaleCurve_ = choiceList(QStringLiteral("ShaleCurveList"), this);
    gammaCurve_ = choiceList(QStringLiteral("GammaCurveList"), this);
    grClean_ = numberField(QStringLiteral("GrCleanEdit"), this);
    grShale_ = numberField(QStringLiteral("GrShaleEdit"), this);
    // These are placeholders only; a blank field reads as no value through readOptionalNumber.
    grClean_->setPlaceholderText(QStringLiteral("5th pct."));
    grShale_->setPlaceholderText(QStringLiteral("95th pct."));
    auto* grRow = new QHBoxLayout;
    grRow->addWidget(new QLabel(QStringLiteral("GR clean"), this));
    grRow->addWidget(grClean_);
    grRow->addWidget(new QLabel(QStringLiteral("GR shale"), this));
    grRow->addWidget(grShale_);
    grRow->addStretch(1);

    auto* lithologyGroup = new QGroupBox(QStringLiteral("Lithology"), this);
    lithologyGroup->setObjectName(QStringLiteral("LithologyGroup"));
    auto* lithologyForm = new QFormLayout(lithologyGroup);
    lithologyForm->addRow(QStringLiteral("From"), lithology_);
    lithologyForm->addRow(QStringLiteral("Fractions"), fractionRow);
    lithologyForm->addRow(QStringLiteral("Shale curve"), shaleCurve_);
    lithologyForm->addRow(QStringLiteral("Gamma ray"), gammaCurve_);
    lithologyForm->addRow(QString(), grRow);

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("NoteLabel"));
    note_->setWordWrap(true);
    note_->setMinimumHeight(48);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("ButtonBox"));
    ok_ = buttons->addButton(QDialogButtonBox::Ok);
    ok_->setObjectName(QStringLiteral("OkButton"));
    cancel_ = buttons->addButton(QDialogButtonBox::Cancel);
    cancel_->setObjectName(QStringLiteral("CancelButton"));
    connect(ok_, &QPushButton::clicked, this, &PredictVsDialog::predict);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(methodGroup);
    layout->addWidget(lithologyGroup);
    layout->addWidget(note_);
    layout->addWidget(buttons);
    setMinimumWidth(560);

    const Workspace& ws = document_.workspace();
    ShearForm start = ws.Shear.value_or(ShearForm{});
    // The saved form's curves are kept; only empty names are filled, trying the common mnemonics
    // in order.
    if (start.gammaCurve.empty()) start.gammaCurve = FoundCurve(ws, {"GR", "GRC", "CGR", "SGR"});
    if (start.shaleCurve.empty()) start.shaleCurve = FoundCurve(ws, {"VSH", "VSHALE", "VCL"});
    // showForm runs before the signals are connected below, so filling the controls does not
    // refresh the note once per change; showForm refreshes it once itself.
    showForm(start);

    // A list change can switch which fields apply, so enableFields runs before the note is
    // refreshed.
    for (QComboBox* list : {method_, interval_.list, lithology_, shaleCurve_, gammaCurve_})
        connect(list, &QComboBox::currentIndexChanged, this, [this] {
            enableFields();
            refreshNote();
        });
    // textEdited fires only when the user types, not on the setText calls made by showForm.
    for (QLineEdit* field : {lineA_, lineB_, interval_.top, interval_.base, grClean_, grShale_, fractions_[0],
                             fractions_[1], fractions_[2], fractions_[3]})
        connect(field, &QLineEdit::textEdited, this, &PredictVsDialog::refreshNote);
}

void PredictVsDialog::showForm(const ShearForm& form) {
    const Workspace& ws = document_.workspace();
    selectData(method_, static_cast<int>(form.method));
    showNumber(lineA_, form.lineA);
    showNumber(lineB_, form.lineB);
    interval_.show(form.interval, form.top, form.base);
    selectData(lithology_, static_cast<int>(form.lithologySource));
    for (int i = 0; i < kLithologyCount; ++i) showNumber(fractions_[i], form.fractions[static_cast<std::size_t>(i)]);
    // Both curve lists are rebuilt from the workspace's current curves each time a form is shown.
    fillCurveList(shaleCurve_, ws, form.shaleCurve);
    fillCurveList(gammaCurve_, ws, form.gammaCurve);
    showNumber(grClean_, form.grClean);
    showNumber(grShale_, form.grShale);
    enableFields();
    refreshNote();
}

ShearForm PredictVsDialog::readForm() const {
    ShearForm form;
    form.method = static_cast<ShearMethod>(method_->currentData().toInt());
    form.interval = interval_.interval();
    interval_.readDepths(form.top, form.base);
    form.lithologySource = static_cast<LithologySource>(lithology_->currentData().toInt());
    // Every fraction is read even when the lithology source does not use it, so a fraction field
    // that does not parse makes readForm throw even while it is disabled.
    for (int i = 0; i < kLithologyCount; ++i)
        form.fractions[static_cast<std::size_t>(i)] = readNumber(fractions_[i], kFractionFields[i]);
    form.shaleCurve = chosenCurveName(shaleCurve_);
    form.gammaCurve = chosenCurveName(gammaCurve_);
    form.grClean = readOptionalNumber(grClean_, "GR clean");
    form.grShale = readOptionalNumber(grShale_, "GR shale");
    // a and b are read only for the user-line method; otherwise they keep ShearForm's defaults,
    // whatever the fields hold.
    if (form.method == ShearMethod::Line) {
        form.lineA = readNumber(lineA_, "Line a");
        form.lineB = readNumber(lineB_, "Line b");
    }
    return form;
}

QString PredictVsDialog::note() const {
    return note_->text();
}

void PredictVsDialog::enableFields() {
    const auto method = static_cast<ShearMethod>(method_->currentData().toInt());
    // Only the two Greenberg-Castagna methods use lithology, so this flag gates every lithology
    // control.
    const bool lines = method == ShearMethod::GreenbergCastagna || method == ShearMethod::GreenbergCastagnaInSitu;
    const auto source = static_cast<LithologySource>(lithology_->currentData().toInt());
    lineA_->setEnabled(method == ShearMethod::Line);
    lineB_->setEnabled(method == ShearMethod::Line);
    lithology_->setEnabled(lines);
    // Each lithology input is enabled only when its source is chosen and the method uses
    // lithology. Disabled fields are still read by readForm.
    for (QLineEdit* field : fractions_) field->setEnabled(lines && source == LithologySource::Fractions);
    shaleCurve_->setEnabled(lines && source == LithologySource::ShaleCurve);
    for (QWidget* w : std::initializer_list<QWidget*>{gammaCurve_, grClean_, grShale_})
        w->setEnabled(lines && source == LithologySource::GammaRay);
}

void PredictVsDialog::refreshNote() {
    try {
        // Calls PredictWellShear directly rather than the command, so the note shows what OK would
        // add; any Error from reading or predicting becomes the note.
        note_->setText(QString::fromStdString(DescribeWellShear(PredictWellShear(document_.workspace(), readForm()))));
    } catch (const Error& refusal) {
        note_->setText(QString::fromUtf8(refusal.what()));
    }
}

void PredictVsDialog::predict() {
    try {
        // The command returns the prediction it made, so the note describes the added curve just
        // before the dialog closes.
        const WellShear shear = command::PredictVs(document_, readForm());
        note_->setText(QString::fromStdString(DescribeWellShear(shear)));
        accept();
    } catch (const Error& refusal) {
        note_->setText(QString::fromUtf8(refusal.what()));
        prompts_.warning(this, QString::fromUtf8(refusal.what()));
    }
}

} // namespace brimel::ui
