#pragma once
// "Export PG and Rpp": the table of every listed interface, written as the
// core builds it, with the export settings as typed in the Settings window.
#include <QString>
#include <vector>

#include "core/forms/table_export_form.h"
#include "core/rock/interface_store.h"

class QWidget;

namespace brimel::ui {

class Prompts;

// `records` are the listed interfaces in list order (Workspace::LiveRecords).
// Asks where to save; then reads the settings (a text that is no integer is
// reported and nothing is written), builds the table and writes it. Returns
// true when a file was written.
bool exportInterfaceTable(QWidget* parent, Prompts& prompts, const InterfaceStore& store,
                          const std::vector<int>& records, const TableExportTexts& settings);

} // namespace brimel::ui
