// Entry of every test program: widget tests need a QApplication, and all
// of them run on Qt's offscreen platform unless told otherwise. The user's
// own configuration (the registry store among it) and data folder are never
// touched: the tests get folders of their own. The program's shipped fonts
// are loaded as the program's start-up loads them, so every window and page
// is laid out in the program's fonts.
#include <cstdio>

#include <QApplication>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include "platform/paths.h"
#include "shell/program_font.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // The program's menu shortcuts go to the user's data folder.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    qunsetenv("QV2015_REGISTRY_DIR");
    QApplication app(argc, argv);
    if (const auto missing = qv::LoadProgramFonts(qv::WorkFolder(QStringLiteral(QV_DATA_DIR)))) {
        std::fprintf(stderr, "The program's font %s is missing\n", qPrintable(missing->Path));
        return 1;
    }
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
