// Benchmarks of the hot paths. They print figures and never fail the build.
// Texts are laid out in the program's shipped fonts, as the program loads them.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "platform/paths.h"
#include "shell/program_font.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qv::LoadProgramFonts(qv::WorkFolder(QStringLiteral(QV_DATA_DIR)));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
