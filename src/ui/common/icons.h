#pragma once
// Button pictures, painted at 32 x 32 in one flat style: slate outlines with
// a single accent colour per meaning (green adds, red deletes, blue acts).
#include <QIcon>
#include <functional>

class QPainter;

namespace brimel::ui::icons {

constexpr int kIconSize = 32;

// A transparent 32 x 32 picture drawn by `draw` with antialiasing.
QIcon painted(const std::function<void(QPainter&)>& draw);

QIcon openFile();
QIcon convertVelocity();
QIcon magicWand(); // "Choose curves by name"
// A curved arrow pointing left (undo) or, mirrored, right (redo).
QIcon undoArrow(bool mirrored);
QIcon addInterface();
QIcon deleteSelected();
QIcon deleteAll();
QIcon pdf2d();
QIcon percentiles();
QIcon probabilisticModels();
// A picture with an arrow into it: a chart saved as an image file.
QIcon saveImage();
// A disk: the project saved.
QIcon saveProject();
QIcon copyImage();
// Image 0: the switch while the elastic logs are shown ("VP");
// image 1: while the impedance logs are shown ("AI").
QIcon displaySwitch(int image);
QIcon settings();
QIcon exportTable();
QIcon helpAbout();
// A brine drop with a gas bubble: "Fluid substitution".
QIcon fluidSubstitution();

} // namespace brimel::ui::icons
