#include "ui/export/interface_table_export.h"

#include <QAbstractItemModel>
#include <QFile>

#include "core/error.h"
#include "core/numbers.h"
#include "core/text_export.h"
#include "ui/common/error_reporter.h"
#include "ui/common/locale_format.h"
#include "ui/common/prompts.h"

namespace brimel::ui {

namespace {

int settingValue(const QString& text, const char* fieldLabel) {
    try {
        return ParseInteger(text.toStdString());
    } catch (const Error& failure) {
        throw Error(std::string(failure.what()) + " (Settings, \"" + fieldLabel + "\")");
    }
}

TableSettings parseSettings(const TableSettingsText& text) {
    TableSettings settings;
    settings.nameColumnWidth = settingValue(text.nameColumnWidth, "Name Column Width");
    settings.dataColumnWidth = settingValue(text.dataColumnWidth, "Data Column Width");
    settings.decimalPlaces = settingValue(text.decimalPlaces, "Decimal places");
    settings.digitCount = settingValue(text.digitCount, "Full number of digits");
    return settings;
}

} // namespace

std::vector<int> listedRecords(const QAbstractItemModel& interfaceList) {
    std::vector<int> records;
    records.reserve(static_cast<std::size_t>(interfaceList.rowCount()));
    for (int row = 0; row < interfaceList.rowCount(); ++row) {
        bool isIndex = false;
        const int record = interfaceList.index(row, 0).data(Qt::UserRole).toInt(&isIndex);
        if (isIndex) records.push_back(record);
    }
    return records;
}

bool exportInterfaceTable(QWidget* parent, Prompts& prompts, const InterfaceStore& store,
                          const std::vector<int>& records, const TableSettingsText& settings) {
    const std::optional<QString> path =
        prompts.saveFile(parent, QStringLiteral("Export PG and Rpp"), {QStringLiteral("All files (*)")});
    if (!path) return false;
    return guarded(parent, prompts, [&] {
        const std::string table = BuildInterfaceTable(store, records, parseSettings(settings), decimalSeparator());
        WriteFileAtomically(QFile::encodeName(*path).toStdString(), table);
    });
}

} // namespace brimel::ui
