#pragma once
// The row of 32 x 32 tool buttons at the bottom of the left panel: images,
// the display switch, settings, the table export and About.
#include <QWidget>

class QToolButton;

namespace brimel::ui {

class ToolButtonRow : public QWidget {
    Q_OBJECT
public:
    explicit ToolButtonRow(QWidget* parent = nullptr);

    QToolButton* saveImageButton() const { return saveImage_; }   // "SpeedButton6"
    QToolButton* copyImageButton() const { return copyImage_; }   // "SpeedButton11"
    QToolButton* displaySwitch() const { return displaySwitch_; } // "SpeedButton9"
    QToolButton* settingsButton() const { return settings_; }     // "SpeedButton10"
    QToolButton* exportButton() const { return export_; }         // "SpeedButton12"
    QToolButton* aboutButton() const { return about_; }           // "SpeedButton7"
    QToolButton* fluidButton() const { return fluid_; }           // "FluidButton"
    QToolButton* saveWmfButton() const { return saveWmf_; }       // "SpeedButton13", never visible
    QToolButton* undoButton() const { return undo_; }             // "UndoButton"
    QToolButton* redoButton() const { return redo_; }             // "RedoButton"

    // "VP" with image 0 while the elastic logs are shown, "AI" with image 1.
    void setDisplayMode(const QString& caption);

private:
    QToolButton* saveImage_ = nullptr;
    QToolButton* copyImage_ = nullptr;
    QToolButton* displaySwitch_ = nullptr;
    QToolButton* settings_ = nullptr;
    QToolButton* export_ = nullptr;
    QToolButton* about_ = nullptr;
    QToolButton* fluid_ = nullptr;
    QToolButton* saveWmf_ = nullptr;
    QToolButton* undo_ = nullptr;
    QToolButton* redo_ = nullptr;
};

} // namespace brimel::ui
