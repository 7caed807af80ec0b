// The desktop program: `brimel [FILE]` opens Brimel, with FILE loaded when given.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "core/log_file.h"
#include "core/simulation.h"
#include "core/velocity.h"
#include "ui/common/app_config.h"
#include "ui/common/progress_strip.h"
#include "ui/interfaces/interface_controller.h"
#include "ui/main/log_panel.h"
#include "ui/main/main_window.h"
#include "ui/main/result_charts.h"
#include "ui/session.h"
#include "version/version.h"

namespace {

// One entry of BRIMEL_DEMO_CURVES: "INDEX" or "INDEX:UNIT", where UNIT is a
// From unit of the Unit Converter ("us/ft", ...) converted to m/s.
void chooseDemoCurve(brimel::ui::MainWindow& window, brimel::CurveRole role, const QString& entry) {
    const QStringList parts = entry.split(QLatin1Char(':'));
    bool ok = false;
    const int index = parts.value(0).trimmed().toInt(&ok);
    if (!ok) return;
    if (parts.size() == 2 && role != brimel::CurveRole::Den) {
        const auto& units = brimel::FromUnitNames();
        const auto unit = std::find(units.begin(), units.end(), parts[1].trimmed().toStdString());
        const int code = brimel::UnitCode(static_cast<int>(unit - units.begin()), 0);
        if (code >= 0)
            (role == brimel::CurveRole::Vp ? window.workspace().VpUnitCode : window.workspace().VsUnitCode) = code;
    }
    window.logPanel()->curveList(role)->setCurrentIndex(index);
}

// BRIMEL_DEMO_CURVES="VP,VS,DEN" chooses the three curves of the file given on
// the command line and runs the pick update at the default picks, so that a
// screenshot shows a complete model, e.g. "1:us/ft,2:us/ft,3".
void chooseDemoCurves(brimel::ui::MainWindow& window) {
    const QStringList entries = qEnvironmentVariable("BRIMEL_DEMO_CURVES").split(QLatin1Char(','));
    if (entries.size() != 3) return;
    for (int role = 0; role < 3; ++role) chooseDemoCurve(window, static_cast<brimel::CurveRole>(role), entries[role]);
    window.updateAtCurrentLines();
}

// BRIMEL_DEMO_RUN="N" then draws N realizations of the pick (means of the
// layers, a few per cent spread, a fixed seed), shows the intercept/gradient
// tab fitted to them (BRIMEL_DEMO_TAB=0: the Rpp tab) and turns the Rpp legend on.
void runDemoSimulation(brimel::ui::MainWindow& window) {
    bool ok = false;
    const int count = qEnvironmentVariable("BRIMEL_DEMO_RUN").toInt(&ok);
    auto* interfaces = brimel::ui::InterfaceController::of(&window);
    if (!ok || count <= 0 || !interfaces || !window.workspace().CurrentModel) return;
    const brimel::LayerStats& s = window.workspace().CurrentLayerStats;
    brimel::SimulationInput input;
    input.upper = {
        {s.VpUpper, s.VsUpper, s.DenUpper}, {0.04 * s.VpUpper, 0.05 * s.VsUpper, 0.02 * s.DenUpper}, 0.8, 0.6, 0.5};
    input.lower = {
        {s.VpLower, s.VsLower, s.DenLower}, {0.04 * s.VpLower, 0.05 * s.VsLower, 0.02 * s.DenLower}, 0.8, 0.6, 0.5};
    input.count = count;
    const brimel::SimulationResult result = brimel::RunSimulation(window.workspace().Interfaces, input, 7u);
    brimel::ui::ProgressScope noProgress(nullptr, QString(), 0);
    interfaces->addRealizations(result, QColor(0x9a, 0x9a, 0x9a), noProgress);
    window.showRppLegend(true);
    window.resultCharts()->pageControl()->setCurrentIndex(qEnvironmentVariable("BRIMEL_DEMO_TAB") == "0" ? 0 : 1);
    window.resultCharts()->fitGradientChart();
}

void openAtStart(brimel::ui::MainWindow& window, const QString& path) {
    const bool loaded = window.loadLogFile(path, brimel::FormatForPath(QFile::encodeName(path).toStdString()));
    if (loaded && qEnvironmentVariableIsSet("BRIMEL_DEMO_CURVES")) chooseDemoCurves(window);
    if (loaded && qEnvironmentVariableIsSet("BRIMEL_DEMO_RUN")) runDemoSimulation(window);
}

} // namespace

int main(int argc, char* argv[]) {
    // Answered before Qt starts, so that it works without a display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("brimel %s\n", brimel::Version());
        return 0;
    }
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv); // takes Qt's own options (e.g. -geometry) out of argv
    QApplication::setApplicationName(QString::fromUtf8(brimel::ui::config::kApplicationTitle));

    brimel::ui::Session session;
    session.show();

    if (argc > 1) {
        const QString path = QFileInfo(QFile::decodeName(argv[1])).absoluteFilePath();
        // After the event loop starts, so that an error box can offer to quit.
        QTimer::singleShot(0, session.mainWindow(), [&session, path] { openAtStart(*session.mainWindow(), path); });
    }
    return QApplication::exec();
}
