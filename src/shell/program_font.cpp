#include "shell/program_font.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>

#include "platform/paths.h"

namespace qv {

QFont ProgramFont(int pixelSize)
{
    QFont font(QStringLiteral("ZI Doriv Avev 8"));
    font.setPixelSize(pixelSize);
    return font;
}

namespace {

struct FontFile {
    const char* File;
    const char* MissingTrace;  // null for a font the program runs without
    QStringList StandsFor;
};

// Each face name the program asks for maps to the family inside its file.
// A font file is loaded once: another copy of it (a second start in one
// process) would stand in for the first, and is drawn from no longer once
// its folder is gone.
void LoadFont(const QString& path, const QStringList& faces)
{
    static QStringList loaded;
    const QString name = QFileInfo(path).fileName();
    if (loaded.contains(name))
        return;
    loaded << name;
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty())
        for (const QString& face : faces)
            QFont::insertSubstitution(face, families.first());
}

} // namespace

std::optional<MissingProgramFont> LoadProgramFonts(const WorkFolder& folder)
{
    const QString arial = QStringLiteral("Arial"), times = QStringLiteral("Times New Roman");
    // The program font has the widths of the sans-serif faces its windows
    // also name ("Arial", "MS Sans Serif") and stands in for them. The
    // report fonts are the other faces of Liberation Sans and the Serif and
    // Mono families, with the widths of the faces the report layouts were
    // made for; Liberation Serif is the default report font.
    const FontFile files[] = {
        {"QV5FONT.fon", "QV FONTS MISSING", {QStringLiteral("ZI Doriv Avev 8"), arial, QStringLiteral("MS Sans Serif")}},
        {"BROADWAY.TTF", "BROADWAY FONT MISSING", {QStringLiteral("Broadway")}},
        {"LiberationSans-Bold.ttf", nullptr, {arial}},
        {"LiberationSans-Italic.ttf", nullptr, {arial}},
        {"LiberationSans-BoldItalic.ttf", nullptr, {arial}},
        {"LiberationSerif-Regular.ttf", nullptr, {times}},
        {"LiberationSerif-Bold.ttf", nullptr, {times}},
        {"LiberationSerif-Italic.ttf", nullptr, {times}},
        {"LiberationSerif-BoldItalic.ttf", nullptr, {times}},
        {"LiberationMono-Regular.ttf", nullptr, {QStringLiteral("Courier New")}},
        {"LiberationMono-Bold.ttf", nullptr, {QStringLiteral("Courier New")}},
    };
    for (const FontFile& f : files) {
        const QString path = folder.path(QStringLiteral("FONTS\\") + QString::fromLatin1(f.File));
        if (QFileInfo::exists(path))
            LoadFont(path, f.StandsFor);
        else if (f.MissingTrace)
            return MissingProgramFont{path, f.MissingTrace};
    }
    // Most texts of the windows use the first at 11 pixels, whatever the
    // desktop's font and scale: the layouts are measured in pixels.
    QApplication::setFont(ProgramFont());
    return std::nullopt;
}

} // namespace qv
