#pragma once
// "Export well as LAS...": asks where to save, then writes the loaded well with
// every curve as it is now (converted and substituted ones included) as LAS 2.0.
class QWidget;

namespace brimel {
class Workspace;
}

namespace brimel::ui {

class Prompts;

// Returns true when a file was written. A cancelled dialog writes nothing; a
// failure (no well, a folder that cannot be written) goes to the error report
// and leaves any old file as it was.
bool exportWellAsLas(QWidget* parent, Prompts& prompts, const Workspace& workspace);

} // namespace brimel::ui
