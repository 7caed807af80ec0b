#include "ui/export/interface_table_export.h"

#include <QAbstractItemModel>
#include <QFile>

#include "core/workspace/text_export.h"
#include "ui/common/error_reporter.h"
#include "ui/common/locale_format.h"
#include "ui/common/prompts.h"

namespace brimel::ui {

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
                          const std::vector<int>& records, const TableExportTexts& settings) {
    const std::optional<QString> path =
        prompts.saveFile(parent, QStringLiteral("Export PG and Rpp"), {QStringLiteral("All files (*)")});
    if (!path) return false;
    return guarded(parent, prompts, [&] {
        const std::string table = BuildInterfaceTable(store, records, ParseTableSettings(settings), decimalSeparator());
        WriteFileAtomically(QFile::encodeName(*path).toStdString(), table);
    });
}

} // namespace brimel::ui
