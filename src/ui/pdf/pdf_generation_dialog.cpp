/*
 * Builds the non-modal generation window: two name lists with move and Select All buttons in a
 * splitter, a group of two type choices and six range fields. Choosing a type refills the fields
 * from pdfFieldsForType, using the angle grid and the chart ranges that PdfSources supplies. Each
 * move between the lists writes the chosen names into the core's forms through KeepForms, so the
 * choice outlasts a closed window, and openForSelection reads it back. createPdf parses the fields
 * into a PdfRequest and runs the CreatePdf command, and it handles an empty selection apart from
 * every other failure.
 */
#include "ui/pdf/pdf_generation_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <utility>

#include "core/base/error.h"
#include "core/forms/form_text.h"
#include "core/workspace/commands/form_commands.h"
#include "core/workspace/commands/pdf_commands.h"
#include "core/workspace/document.h"
#include "core/workspace/workspace.h"
#include "ui/common/error_reporter.h"
#include "ui/common/icons.h"
#include "ui/common/locale_format.h"
#include "ui/common/name_lists.h"
#include "ui/common/prompts.h"
#include "ui/pdf/pdf_icons.h"

namespace brimel::ui {

namespace {

// The client size sets the first window size. kMinimumHeight lets the window shrink, but the
// settings panel keeps its fixed height, so only the lists give way.
constexpr int kClientWidth = 325, kClientHeight = 554, kMinimumHeight = 250;
constexpr int kSettingsPanelHeight = 232;

QListWidget* makeNameList(QWidget* parent, const QString& name) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    // ExtendedSelection lets several names be chosen for a single move or Select All.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setUniformItemSizes(true); // keeps lists of 50,000 realizations quick
    return list;
}

QToolButton* makeFlatButton(QWidget* parent, const QString& name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    return button;
}

QToolButton* makeMoveButton(QWidget* parent, const QString& name, const QIcon& icon, const QString& hint) {
    QToolButton* button = makeFlatButton(parent, name);
    button->setIcon(icon);
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(28, 28);
    button->setToolTip(hint);
    return button;
}

QToolButton* makeSelectAllButton(QWidget* parent, const QString& name) {
    QToolButton* button = makeFlatButton(parent, name);
    button->setText(QStringLiteral("Select All"));
    return button;
}

// A label with its list and its "Select All" button below.
QWidget* nameColumn(QWidget* parent, const QString& labelName, const QString& caption, QListWidget* list,
                    QToolButton* selectAll) {
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(caption, column);
    label->setObjectName(labelName);
    label->setBuddy(list);
    layout->addWidget(label);
    layout->addWidget(list, 1);
    layout->addWidget(selectAll, 0, Qt::AlignLeft);
    return column;
}

} // namespace

PdfGenerationDialog::PdfGenerationDialog(Document& document, Prompts& prompts, PdfSources sources, QWidget* parent)
    : QDialog(parent), document_(document), prompts_(prompts), sources_(std::move(sources)) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("2D PDF generation"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    // The lists panel takes stretch 1, so extra height goes to the lists while the settings panel
    // keeps its fixed height.
    layout->addWidget(buildListsPanel(), 1);
    layout->addWidget(buildSettingsPanel());
    setMinimumHeight(kMinimumHeight);
    resize(kClientWidth, kClientHeight);
    // Until openForSelection runs, the fields show the RppAngle labels, the angle grid and zeros.
    applyFields(initialPdfFields(workspace().Angles));
}

QWidget* PdfGenerationDialog::buildListsPanel() {
    auto* panel = new QWidget(this);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    available_ = makeNameList(panel, QStringLiteral("ListBox1"));
    selected_ = makeNameList(panel, QStringLiteral("ListBox2"));
    auto* selectAllAvailable = makeSelectAllButton(panel, QStringLiteral("SpeedButton3"));
    auto* selectAllSelected = makeSelectAllButton(panel, QStringLiteral("SpeedButton4"));
    auto* moveRight = makeMoveButton(panel, QStringLiteral("SpeedButton1"), pdf_icons::moveRight(),
                                     QStringLiteral("Move the chosen interfaces to the selection"));
    auto* moveLeft = makeMoveButton(panel, QStringLiteral("SpeedButton2"), pdf_icons::moveLeft(),
                                    QStringLiteral("Move the chosen interfaces back"));

    // The left list and the move buttons beside it, then the splitter that
    // resizes the right list.
    auto* left = new QWidget(panel);
    auto* leftLayout = new QHBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(nameColumn(left, QStringLiteral("Label1"), QStringLiteral("Available Interfaces"), available_,
                                     selectAllAvailable),
                          1);
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(moveRight);
    moves->addWidget(moveLeft);
    moves->addStretch();
    leftLayout->addLayout(moves);

    auto* splitter = new QSplitter(Qt::Horizontal, panel);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    // Neither part can be collapsed, so neither list can be dragged down to zero width.
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(left);
    splitter->addWidget(nameColumn(panel, QStringLiteral("Label2"), QStringLiteral("Selected Interfaces"), selected_,
                                   selectAllSelected));
    // The starting widths of 175 and 150 add up to the client width of 325.
    splitter->setSizes({175, 150});
    layout->addWidget(splitter);

    connect(moveRight, &QToolButton::clicked, this, &PdfGenerationDialog::moveToSelected);
    connect(moveLeft, &QToolButton::clicked, this, &PdfGenerationDialog::moveToAvailable);
    connect(selectAllAvailable, &QToolButton::clicked, this, &PdfGenerationDialog::toggleSelectAllAvailable);
    connect(selectAllSelected, &QToolButton::clicked, this, &PdfGenerationDialog::toggleSelectAllSelected);
    return panel;
}

QWidget* PdfGenerationDialog::buildSettingsPanel() {
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* typeBox = new QGroupBox(QStringLiteral("2D PDF type"), panel);
    typeBox->setObjectName(QStringLiteral("RadioGroup1"));
    auto* typeLayout = new QGridLayout(typeBox); // two columns
    types_ = new QButtonGroup(typeBox);
    const QString typeCaptions[] = {QStringLiteral("Rpp vs Incident Angle"), QStringLiteral("Intercept - Gradient")};
    // The button ids 0 and 1 are what currentType reads: id 1 means InterceptGradient, and any
    // other checked id means RppAngle.
    for (int item = 0; item < 2; ++item) {
        auto* choice = new QRadioButton(typeCaptions[item], typeBox);
        choice->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(item));
        types_->addButton(choice, item);
        typeLayout->addWidget(choice, 0, item);
    }
    // The first choice is checked before idToggled is connected, so the constructor does not call
    // applyTypeSetUp; its applyFields call fills the fields instead.
    types_->button(0)->setChecked(true);
    // idToggled also fires for the button being unchecked; only the newly checked one refills the
    // fields, so a switch sets them up once.
    connect(types_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) applyTypeSetUp();
    });
    layout->addWidget(typeBox);
    layout->addWidget(buildFieldsBox(), 1);

    auto* create = new QPushButton(icons::pdf2d(), QStringLiteral("Create 2D PDF from selection"), panel);
    create->setObjectName(QStringLiteral("BitBtn1"));
    // With autoDefault off on both buttons, pressing Enter in a range field clicks neither of
    // them.
    create->setAutoDefault(false);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), panel);
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(create, 1);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(create, &QPushButton::clicked, this, &PdfGenerationDialog::createPdf);
    connect(cancel, &QPushButton::clicked, this, &QDialog::hide); // Esc hides as well (reject)
    // Taller than its usual height where the fonts need it, so no field is cut.
    panel->setFixedHeight(std::max(kSettingsPanelHeight, panel->sizeHint().height()));
    return panel;
}

// Six labelled fields: the horizontal axis in the left column, the vertical
// axis in the right one, each label above its field.
QWidget* PdfGenerationDialog::buildFieldsBox() {
    auto* box = new QGroupBox(QStringLiteral("Range and Nr. of Bins"), this);
    box->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(box);
    for (int n = 0; n < kPdfFieldCount; ++n) {
        const QString name = QStringLiteral("LabeledEdit%1").arg(n + 1);
        rangeFields_[n] = new QLineEdit(box);
        rangeFields_[n]->setObjectName(name);
        // Wide enough for a rounded range such as "-0.00348".
        rangeFields_[n]->setMinimumWidth(rangeFields_[n]->fontMetrics().horizontalAdvance(QStringLiteral("-0.000000")) +
                                         12);
        labels_[n] = new QLabel(box);
        labels_[n]->setObjectName(name + QStringLiteral("Label"));
        labels_[n]->setBuddy(rangeFields_[n]);
        // Fields 0 to 2 fill column 0 and fields 3 to 5 fill column 1. Each label sits in row
        // 2*(n%3) with its edit in the row below. For n = 4 that gives column 1, label row 2 and
        // edit row 3.
        const int row = (n % 3) * 2, column = n / 3;
        grid->addWidget(labels_[n], row, column);
        grid->addWidget(rangeFields_[n], row + 1, column);
    }
    return box;
}

PdfType PdfGenerationDialog::currentType() const {
    return types_->checkedId() == 1 ? PdfType::InterceptGradient : PdfType::RppAngle;
}

void PdfGenerationDialog::applyFields(const PdfFieldSetUp& setUp) {
    for (int n = 0; n < kPdfFieldCount; ++n) {
        labels_[n]->setText(setUp.labels[n]);
        labels_[n]->setToolTip(setUp.hints[n]);
        rangeFields_[n]->setToolTip(setUp.hints[n]);
        rangeFields_[n]->setText(setUp.texts[n]);
        // The vertical fields (n >= 3) are always enabled, and the horizontal three follow
        // horizontalEditable, so under RppAngle the angle grid can be read but not changed.
        const bool enabled = n >= 3 || setUp.horizontalEditable;
        labels_[n]->setEnabled(enabled);
        rangeFields_[n]->setEnabled(enabled);
    }
}

void PdfGenerationDialog::applyTypeSetUp() {
    applyFields(pdfFieldsForType(currentType(), workspace().Angles, sources_.rppChartRange(),
                                 sources_.interceptGradientChartRange()));
}

PdfForm PdfGenerationDialog::form() const {
    // Ranges are read with the current decimal separator; bin counts are read as whole numbers,
    // which need no separator.
    const char separator = decimalSeparator();
    const auto number = [this, separator](int n) {
        return FormNumber(rangeFields_[n]->text().toStdString(), separator);
    };
    const auto whole = [this](int n) { return FormWholeNumber(rangeFields_[n]->text().toStdString()); };
    PdfForm form;
    form.type = currentType();
    form.horizontalMin = number(0);
    form.horizontalMax = number(1);
    form.horizontalBins = whole(2);
    form.verticalMin = number(3);
    form.verticalMax = number(4);
    form.verticalBins = whole(5);
    for (const QString& name : listTexts(*selected_)) form.selectedNames.push_back(name.toStdString());
    return form;
}

void PdfGenerationDialog::setForm(const PdfForm& form) {
    {
        const QSignalBlocker blocker(types_); // the set-up follows once, below
        types_->button(form.type == PdfType::InterceptGradient ? 1 : 0)->setChecked(true);
    }
    // applyTypeSetUp first lays down the type's own values. Each non-empty kept text then
    // overwrites its field, so an empty kept value leaves that field's value in place.
    applyTypeSetUp();
    const char separator = decimalSeparator();
    const auto put = [this](int n, const std::string& text) {
        if (!text.empty()) rangeFields_[n]->setText(QString::fromStdString(text));
    };
    put(0, FormNumberText(form.horizontalMin, separator));
    put(1, FormNumberText(form.horizontalMax, separator));
    put(2, FormWholeText(form.horizontalBins));
    put(3, FormNumberText(form.verticalMin, separator));
    put(4, FormNumberText(form.verticalMax, separator));
    put(5, FormWholeText(form.verticalBins));
    showSelection(form.selectedNames);
}

void PdfGenerationDialog::showSelection(const std::vector<std::string>& selectedNames) {
    QStringList names;
    for (const std::string& name : selectedNames) names.append(QString::fromStdString(name));
    setListTexts(*selected_, names);
    // The available list is the sources' interface names minus the chosen ones.
    setListTexts(*available_, namesNotIn(sources_.interfaceNames(), names));
}

// Both types keep the choice the core holds and offer the other names.
void PdfGenerationDialog::openForSelection() {
    // The fields are refilled for the current type at every opening, so they pick up chart ranges
    // that changed while the window was hidden.
    applyTypeSetUp();
    showSelection(workspace().Forms.pdf.selectedNames);
    placement_.placeOnce(*this);
    // show, raise and activateWindow also bring a window that was left open behind others to the
    // front.
    show();
    raise();
    activateWindow();
}

void PdfGenerationDialog::moveToSelected() {
    moveSelectedNames(*available_, *selected_);
    // Each move is kept in the core straight away, so after a move the stored choice matches the
    // right list.
    keepSelection();
}
void PdfGenerationDialog::moveToAvailable() {
    moveSelectedNames(*selected_, *available_);
    keepSelection();
}

// The choice lives in the core between openings, as a project keeps it.
void PdfGenerationDialog::keepSelection() {
    guarded(this, prompts_, [this] {
        // This is a copy of the core's forms with only the PDF names replaced; every other stored
        // field keeps its value.
        DialogForms forms = workspace().Forms;
        forms.pdf.selectedNames = form().selectedNames; // the fields are kept when a PDF is made
        command::KeepForms(document_, forms);
    });
}
void PdfGenerationDialog::toggleSelectAllAvailable() {
    // The available list's Select All receives the runSources names when that callback is set, and
    // an empty list otherwise.
    toggleSelectAll(*available_, sources_.runSources ? sources_.runSources() : QStringList());
}
void PdfGenerationDialog::toggleSelectAllSelected() {
    toggleSelectAll(*selected_);
}

PdfRequestText PdfGenerationDialog::fieldTexts() const {
    auto text = [this](int n) { return rangeFields_[n]->text().toStdString(); };
    // These are the six raw texts in field order, for ParsePdfRequest to read.
    return {text(0), text(1), text(2), text(3), text(4), text(5)};
}

const Workspace& PdfGenerationDialog::workspace() const {
    return document_.workspace();
}

bool PdfGenerationDialog::computePdf() {
    const char separator = decimalSeparator();
    // The request is parsed from the raw texts with the locale's separator, and its names are
    // taken from the right list in that list's order.
    PdfRequest request = ParsePdfRequest(currentType(), fieldTexts(), separator);
    for (const QString& name : listTexts(*selected_)) request.selectedNames.push_back(name.toStdString());
    try {
        command::CreatePdf(document_, request, form(), separator);
    } catch (const Error& failure) {
        // The empty-selection failure is recognised only by its message text. It makes this method
        // return false, and any other Error is rethrown to the caller.
        if (std::string(failure.what()) == kPdfEmptySelectionMessage) return false;
        throw;
    }
    return true;
}

// An empty selection is the dialog's own check and gets a plain message;
// every other failure goes to the error report. The dialog stays open.
void PdfGenerationDialog::createPdf() {
    bool emptySelection = false;
    // emptySelection is set inside the lambda and read after refusing returns. pdfCreated is
    // emitted only when refusing reports that the call ran and the selection was not empty.
    const bool ran = refusing(this, prompts_, [this, &emptySelection] { emptySelection = !computePdf(); });
    if (emptySelection)
        prompts_.warning(this, QString::fromUtf8(kPdfEmptySelectionMessage));
    else if (ran)
        emit pdfCreated();
}

} // namespace brimel::ui
