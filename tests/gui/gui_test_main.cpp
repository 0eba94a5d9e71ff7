// Entry point of the widget tests: a QApplication on the offscreen platform, a temporary
// data directory and a temporary settings store, so that nothing a test writes reaches
// the user's files. Both are removed when the process ends.
#include <QApplication>
#include <QSettings>

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include "node/layerhooks.h"
#include "support/options.h"
#include "support/sync.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ConnectLayerHooks();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    namespace fs = boost::filesystem;
    const fs::path tempDir = fs::temp_directory_path() / fs::unique_path("mosvantrel-guitest-%%%%-%%%%-%%%%");
    fs::create_directories(tempDir / "data");
    fs::create_directories(tempDir / "settings");
    // The settings store is a file under XDG_CONFIG_HOME on this platform.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((tempDir / "settings").string()));
    // Without a runtime directory Qt warns and makes one of its own in TMPDIR that stays
    // behind; the tests get a private one inside theirs.
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        fs::create_directories(tempDir / "runtime");
        fs::permissions(tempDir / "runtime", fs::owner_all);
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString((tempDir / "runtime").string()));
    }
    mapArgs["-datadir"] = (tempDir / "data").string();
    ClearDatadirCache();

    fCheckLockOrder = true;
    SetLockOrderViolationHandler([](const std::string& strReport) { ADD_FAILURE() << strReport; });

    Q_INIT_RESOURCE(caldrix);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("mosVantrel"));
    QApplication::setApplicationName(QStringLiteral("mosVantrel-Qt-tests"));

    const int result = RUN_ALL_TESTS();

    boost::system::error_code ignored;
    fs::remove_all(tempDir, ignored);
    return result;
}
