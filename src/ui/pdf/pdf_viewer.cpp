/*
 * Builds the 2D PDF window: the map chart and its colour scale side by side, above a fixed-height
 * bar of four tool buttons. drawn_ holds the workspace grid last drawn; workspace changes and
 * showPdf redraw only when the workspace's grid is no longer that one, and an empty grid hides the
 * window. The save and copy commands take everything above the bar, and the reference button opens
 * the Select window, whose OK signal draws overlays in the interfaces' colours.
 */
#include "ui/pdf/pdf_viewer.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/workspace/workspace.h"
#include "ui/common/error_reporter.h"
#include "ui/common/icons.h"
#include "ui/common/speed_button.h"
#include "ui/export/rokdoc_export.h"
#include "ui/images/window_image.h"
#include "ui/pdf/pdf_color_scale.h"
#include "ui/pdf/pdf_icons.h"
#include "ui/pdf/pdf_map_chart.h"
#include "ui/pdf/reference_overlays.h"
#include "ui/pdf/reference_select_dialog.h"

namespace brimel::ui {

namespace {

constexpr int kClientWidth = 539, kClientHeight = 387;
constexpr int kBarHeight = 22;
constexpr int kButtonWidth = 23;

// Every bar button is as tall as the bar and 23 px wide, so with zero spacing the four sit flush
// against each other.
QToolButton* makeBarButton(QWidget* bar, const QString& name, const QString& hint, const QIcon& icon) {
    QToolButton* button = makeSpeedButton(bar, name, hint, icon, kBarHeight);
    button->setIconSize(QSize(18, 18));
    button->setFixedSize(kButtonWidth, kBarHeight);
    return button;
}

} // namespace

PdfViewer::PdfViewer(const Workspace& workspace, Prompts& prompts, std::function<QStringList()> interfaceNames,
                     QWidget* parent)
    : QWidget(parent, Qt::Window),
      workspace_(workspace),
      prompts_(prompts),
      interfaceNames_(std::move(interfaceNames)) {
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("2D PDF"));
    setAutoFillBackground(true);

    map_ = new PdfMapChart(this);
    scale_ = new PdfColorScale(this);
    // Each time the map lays itself out, the scale is realigned with the map's axis rect, so a
    // resize of the window keeps the two in step.
    connect(map_, &QCustomPlot::afterLayout, this, [this] { scale_->alignWith(*map_->axisRect()); });

    auto* charts = new QHBoxLayout;
    charts->setContentsMargins(0, 0, 0, 0);
    charts->setSpacing(0);
    // The map takes all spare width (stretch 1); the scale keeps its own width.
    charts->addWidget(map_, 1);
    charts->addWidget(scale_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(charts, 1);
    // buildButtonBar also sets buttonBar_, which imageArea needs, so it must run in the
    // constructor.
    layout->addWidget(buildButtonBar());
    resize(kClientWidth, kClientHeight);
}

QFrame* PdfViewer::buildButtonBar() {
    buttonBar_ = new QFrame(this);
    buttonBar_->setObjectName(QStringLiteral("Panel1"));
    buttonBar_->setFrameShape(QFrame::NoFrame);
    buttonBar_->setFixedHeight(kBarHeight);
    auto* exportButton = makeBarButton(buttonBar_, QStringLiteral("SpeedButton1"),
                                       QStringLiteral("Export as Rokdoc PDF"), pdf_icons::exportRokDoc());
    auto* saveButton =
        makeBarButton(buttonBar_, QStringLiteral("SpeedButton3"), QStringLiteral("Save as image"), icons::saveImage());
    auto* copyButton = makeBarButton(buttonBar_, QStringLiteral("SpeedButton2"),
                                     QStringLiteral("Copy image \nto clipboard"), icons::copyImage());
    auto* referenceButton =
        makeBarButton(buttonBar_, QStringLiteral("SpeedButton4"), QStringLiteral("Set and draw \nreference interfaces"),
                      pdf_icons::referenceCurves());
    auto* layout = new QHBoxLayout(buttonBar_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Export, save, copy, reference from the left; the stretch after them keeps them at the left
    // edge.
    for (QToolButton* button : {exportButton, saveButton, copyButton, referenceButton}) layout->addWidget(button);
    layout->addStretch();

    connect(exportButton, &QToolButton::clicked, this, &PdfViewer::exportRokDoc);
    connect(saveButton, &QToolButton::clicked, this, &PdfViewer::saveImage);
    connect(copyButton, &QToolButton::clicked, this, &PdfViewer::copyImage);
    connect(referenceButton, &QToolButton::clicked, this, &PdfViewer::openReferenceSelect);
    return buttonBar_;
}

PdfViewer::~PdfViewer() {
    // Only a viewer that followDocument registered is removed from the document's observers.
    if (document_) document_->removeObserver(this);
}

void PdfViewer::followDocument(Document& document) {
    document_ = &document;
    document.addObserver(this);
}

void PdfViewer::workspaceChanged(const WorkspaceChange& change) {
    const unsigned changes = change.flags;
    const Workspace* before = change.before;
    // Anything but a PDF change or a change that carries a previous workspace leaves the map as it
    // is.
    if (!(changes & ChangePdf) && !before) return;
    if (workspace_.Pdf.sameAs(drawn_)) return;
    if (workspace_.Pdf->empty()) {
        // The empty grid counts as drawn, so further changes that keep it skip straight past the
        // checks above instead of hiding again.
        drawn_ = workspace_.Pdf;
        hide(); // nothing left to show or export
        return;
    }
    refresh();
}

void PdfViewer::useReferenceSelect(ReferenceSelectDialog* dialog) {
    referenceSelect_ = dialog;
    connect(dialog, &ReferenceSelectDialog::drawRequested, this, &PdfViewer::drawReferenceInterfaces);
}

QRect PdfViewer::imageArea() const {
    return areaAbove(*this, *buttonBar_);
}

void PdfViewer::refresh() {
    // drawn_ is set first, so the checks in workspaceChanged and showPdf see this grid as shown;
    // showGrid fills the map and replot paints it.
    drawn_ = workspace_.Pdf;
    map_->showGrid(*drawn_);
    map_->replot();
}

void PdfViewer::showPdf() {
    // Only the first successful placement moves the window; after that it stays wherever the user
    // puts it.
    if (!workspace_.Pdf.sameAs(drawn_)) refresh();
    if (!placed_) placeBesideParent();
    show();
    raise();
}

// The map is read beside the charts and the list it came from, not over them.
void PdfViewer::placeBesideParent() {
    // With no parent window or no screen the window is left where Qt puts it and placed_ stays
    // false, so the next show tries again.
    QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    if (!main) return;
    const QScreen* screen = main->screen();
    if (!screen) return;
    // besideWindow works from the main window's frame, this window's frame size and the screen's
    // available area.
    move(besideWindow(main->frameGeometry(), frameGeometry().size(), screen->availableGeometry()));
    placed_ = true;
}

void PdfViewer::exportRokDoc() {
    exportRokDocPdf(this, prompts_, *workspace_.Pdf);
}

void PdfViewer::saveImage() {
    // Both picture commands use imageArea, so the button bar never appears in the image.
    saveWindowImage(*this, imageArea(), prompts_);
}

void PdfViewer::copyImage() {
    copyWindowImage(*this, imageArea());
}

// A fresh list of the current interfaces only while no overlay is drawn;
// otherwise the earlier check marks stay.
void PdfViewer::openReferenceSelect() {
    // Does nothing until useReferenceSelect has supplied the dialog.
    if (!referenceSelect_) return;
    // interfaceNames_ is read at each such opening, so interfaces added since the last drawing
    // appear in the list.
    if (map_->referenceCount() == 0) referenceSelect_->setNames(interfaceNames_());
    referenceSelect_->show();
    referenceSelect_->raise();
}

void PdfViewer::drawReferenceInterfaces() {
    if (!referenceSelect_) return;
    const QStringList checked = referenceSelect_->checkedNames();
    // guarded takes care of a failure thrown while drawing; the overlays made before it stay on
    // the chart and the replot below still paints them.
    guarded(this, prompts_, [&] { ui::drawReferenceInterfaces(*map_, workspace_.Interfaces, checked, colourOf_); });
    map_->replot();
}

} // namespace brimel::ui
