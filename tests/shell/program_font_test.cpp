// The program's fonts as every test program has them (test_main.cpp loads
// them through the start-up's function), on the suite's own font
// configuration.
#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

#include "shell/program_font.h"

namespace {

// Every face name the windows and reports ask for is drawn in the shipped
// family that stands in for it, whatever the machine has installed.
TEST(ProgramFonts, EveryFaceTheProgramNamesIsDrawnInItsShippedFamily)
{
    const struct {
        const char* Face;
        bool Bold, Italic;
        const char* Family;
    } cases[] = {
        {"ZI Doriv Avev 8", false, false, "Liberation Sans"}, {"Arial", false, false, "Liberation Sans"},
        {"Arial", true, true, "Liberation Sans"},             {"MS Sans Serif", false, false, "Liberation Sans"},
        {"Times New Roman", false, false, "Liberation Serif"}, {"Times New Roman", true, false, "Liberation Serif"},
        {"Courier New", true, false, "Liberation Mono"},      {"Broadway", false, false, "Apropal"},
    };
    for (const auto& c : cases) {
        QFont font(QString::fromLatin1(c.Face));
        font.setBold(c.Bold);
        font.setItalic(c.Italic);
        const QFontInfo drawn(font);
        EXPECT_EQ(drawn.family().toStdString(), c.Family) << c.Face;
        EXPECT_EQ(drawn.bold(), c.Bold) << c.Face;
        EXPECT_EQ(drawn.italic(), c.Italic) << c.Face;
    }
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), "Liberation Sans");
    EXPECT_EQ(QApplication::font().pixelSize(), qv::ProgramFontPixels);
}

// The suite sees the fonts a fresh machine has (those of the font packages
// the install script installs) and the program's own, nothing else (Qt
// lists its generic names beside them).
TEST(ProgramFonts, TheSuiteSeesOnlyTheFreshMachinesAndTheShippedFonts)
{
    const QStringList allowed = {"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif", "Liberation Sans",
                                 "Liberation Serif", "Liberation Mono", "Apropal", "Apropal Bold",
                                 "Sans Serif", "Serif", "Monospace"};
    for (const QString& family : QFontDatabase::families())
        EXPECT_TRUE(allowed.contains(family)) << family.toStdString();
}

} // namespace
