#include "shell/appearance_schemes.h"

#include "platform/ini_file.h"

namespace qv {
namespace {

const QString kFonts = QStringLiteral("Fonts");
const QString kColours = QStringLiteral("Colours");

QString schemeKey(const char* name, int n)
{
    return QString::fromLatin1(name) + QString::number(n);
}

std::vector<int> numberRange(std::initializer_list<std::pair<int, int>> ranges)
{
    std::vector<int> numbers;
    for (const auto& [first, last] : ranges)
        for (int n = first; n <= last; ++n)
            numbers.push_back(n);
    return numbers;
}

} // namespace

QString SchemeItemText(const AppearanceScheme& scheme)
{
    return scheme.Name + QStringLiteral(" (") + QString::number(scheme.FontSize) + QLatin1Char(')');
}

void MarkRing(AppearanceState& state, const BandColours& colours)
{
    AppearanceScheme& marker = state.Schemes[SchemeRingMarker];
    marker.Name = QStringLiteral("CurrentPosition");
    marker.FontSize = state.SchemeRingPosition;
    marker.TopText = colours.TopText;
    marker.TopBack = colours.TopBack;
    marker.BottomText = colours.BottomText;
    marker.BottomBack = colours.BottomBack;
}

int SaveSchemeToRing(AppearanceState& state, const QString& fontName, int fontSize)
{
    int slot = state.SchemeRingPosition;
    if (slot < 1 || slot > SchemeRingSize)
        slot = 1;
    const AppearanceScheme scheme{fontName.left(255), fontSize, state.InUse.TopText, state.InUse.TopBack,
                                  state.InUse.BottomText, state.InUse.BottomBack};
    state.Schemes[std::size_t(slot)] = scheme;
    state.Schemes[SchemeInUse] = scheme;
    state.SchemeRingPosition = slot + 1 > SchemeRingSize ? 1 : slot + 1;
    MarkRing(state, BandColours{});
    return slot;
}

void WriteAppearanceSchemes(IniFile& ini, const AppearanceState& state)
{
    ini.beginUpdate();
    for (int n = 1; n <= SchemeRingMarker; ++n) {
        const AppearanceScheme& s = state.Schemes[std::size_t(n)];
        ini.writeString(kFonts, schemeKey("Font Name: ", n), s.Name);
        ini.writeInteger(kFonts, schemeKey("Font Size: ", n), s.FontSize);
        ini.writeInteger(kColours, schemeKey("Top Text: ", n), int(s.TopText));
        ini.writeInteger(kColours, schemeKey("Top Back: ", n), int(s.TopBack));
        ini.writeInteger(kColours, schemeKey("Bottom Text: ", n), int(s.BottomText));
        ini.writeInteger(kColours, schemeKey("Bottom Back: ", n), int(s.BottomBack));
    }
    ini.commit();
}

void ReadAppearanceScheme(const IniFile& ini, int n, AppearanceScheme& s)
{
    s.Name = ini.readString(kFonts, schemeKey("Font Name: ", n), s.Name).left(255);
    s.FontSize = ini.readInteger(kFonts, schemeKey("Font Size: ", n), s.FontSize);
    // Colours outside the 24-bit range are cut to it, as a colour value
    // holds nothing above its blue byte.
    auto colour = [&](const char* key, std::uint32_t present) {
        return std::uint32_t(ini.readInteger(kColours, schemeKey(key, n), int(present))) & 0xFFFFFFu;
    };
    s.TopText = colour("Top Text: ", s.TopText);
    s.TopBack = colour("Top Back: ", s.TopBack);
    s.BottomText = colour("Bottom Text: ", s.BottomText);
    s.BottomBack = colour("Bottom Back: ", s.BottomBack);
}

CalendarFontLayout LayoutForFontSize(int size)
{
    if (size >= 14)
        return {115, 116, 19, 20, 20, 1};
    if (size >= 12)
        return {115, 116, 19, 20, 20, 0};
    if (size == 11)
        return {115, 116, 18, 20, 18, 0};
    return {115, 113, 18, 16, 15, 0};
}

const std::vector<int>& CalendarGridLabelNumbers()
{
    static const std::vector<int> numbers =
        numberRange({{81, 81}, {251, 256}, {21, 21}, {84, 84}, {101, 101}, {104, 104}, {200, 202}, {210, 250}});
    return numbers;
}

const std::vector<int>& PreviewGridLabelNumbers()
{
    static const std::vector<int> numbers = numberRange({{282, 317}, {322, 327}, {334, 340}});
    return numbers;
}

const std::vector<int>& MiniGridLabelNumbers()
{
    static const std::vector<int> numbers = numberRange({{375, 375}, {377, 424}, {426, 431}});
    return numbers;
}

const std::array<std::uint32_t, 16>& ColourGridColours()
{
    static const std::array<std::uint32_t, 16> colours = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
        0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    return colours;
}

} // namespace qv
