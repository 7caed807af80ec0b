/*
 * Counts what a "delete all" would remove and words the question about it. countForDeleteAll sorts
 * live records into standalone interfaces and realizations, and counts distinct runs and results.
 * deleteAllQuestion lists the non-zero counts, joining them with commas and a final "and".
 */
#include "ui/interfaces/delete_all_question.h"

#include <QLocale>
#include <QStringList>
#include <set>

#include "core/workspace/workspace.h"

namespace brimel::ui {

namespace {

// "1,004 interfaces": grouped even where the locale would leave it out (the C locale).
QString counted(int count, const char* one, const char* many) {
    QLocale locale;
    // Clearing the OmitGroupSeparator bit forces grouping, so 1004 reads "1,004" even in the C
    // locale.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(count) + QLatin1Char(' ') + QString::fromUtf8(count == 1 ? one : many);
}

} // namespace

DeleteAllCounts countForDeleteAll(const Workspace& workspace) {
    DeleteAllCounts counts;
    std::set<int> runs;
    for (const int k : workspace.LiveRecords()) {
        const int run = workspace.RunOf(k);
        // A negative run marks a record that belongs to no run, counted as a plain interface.
        if (run < 0) {
            ++counts.interfaces;
        } else {
            ++counts.realizations;
            // The set drops duplicates: realizations in runs 3, 3 and 5 count as 2 runs.
            runs.insert(run);
        }
    }
    counts.runs = static_cast<int>(runs.size());
    counts.results = static_cast<int>(workspace.Results.all().size());
    return counts;
}

QString deleteAllQuestion(const DeleteAllCounts& counts) {
    QStringList parts;
    if (counts.interfaces > 0) parts << counted(counts.interfaces, "interface", "interfaces");
    if (counts.realizations > 0)
        parts << counted(counts.realizations, "realization", "realizations") + QStringLiteral(" of ") +
                     counted(counts.runs, "run", "runs");
    if (counts.results > 0) parts << counted(counts.results, "P10P50P90 result", "P10P50P90 results");
    // value(0) gives an empty string when every count is zero. Three parts join as "A, B and C".
    QString listed = parts.value(0);
    for (int i = 1; i < parts.size(); ++i)
        listed += (i + 1 == parts.size() ? QStringLiteral(" and ") : QStringLiteral(", ")) + parts[i];
    // Runs are left out of the total. A single interface gives "Delete 1 interface? Undo brings it
    // back."
    const bool one = counts.interfaces + counts.realizations + counts.results == 1;
    return (one ? QStringLiteral("Delete ") : QStringLiteral("Delete all ")) + listed +
           (one ? QStringLiteral("? Undo brings it back.") : QStringLiteral("? Undo brings them back."));
}

} // namespace brimel::ui
