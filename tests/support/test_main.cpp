// Entry of every test program: widget tests need a QApplication, and all
// of them run on Qt's offscreen platform unless told otherwise. The user's
// own configuration (the registry store among it) and data folder are never
// touched: the tests get folders of their own, and no proxy of the
// machine's user is used.
//
// Every test program sees the machine a fresh install has, whatever this
// one has: the suite's own font configuration (the fonts of the packages
// tools/install-deps.sh installs), its own locale and time zone, and the
// program's shipped fonts loaded as the program's start-up loads them.
#include <cstdio>

#include <QApplication>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include "platform/paths.h"
#include "platform/services.h"
#include "shell/program_font.h"
#include "support/proxy_environment.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FONTCONFIG_FILE", QV_TEST_FONTCONFIG);
    qunsetenv("FONTCONFIG_PATH");
    qunsetenv("QT_FONT_DPI");
    qunsetenv("QT_SCALE_FACTOR");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C.UTF-8");
    qunsetenv("LANGUAGE");
    qputenv("TZ", "UTC");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // The program's menu shortcuts go to the user's data folder.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    qunsetenv("QV2015_REGISTRY_DIR");
    // No proxy of this machine's user: a test that wants one sets it.
    for (const char* name : qv::test::ProxyEnvironment::kNames)
        qunsetenv(name);
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QApplication app(argc, argv);
    // A test that sets up no platform of its own writes into no folder of the
    // program and waits on no box: no work folder (a copy the net keeps lies
    // beside its file) and no message boxes.
    qv::services().workFolder = qv::WorkFolder();
    qv::services().messages = nullptr;
    if (const auto missing = qv::LoadProgramFonts(qv::WorkFolder(QStringLiteral(QV_DATA_DIR)))) {
        std::fprintf(stderr, "The program's font %s is missing\n", qPrintable(missing->Path));
        return 1;
    }
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
