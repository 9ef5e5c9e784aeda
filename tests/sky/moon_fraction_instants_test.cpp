// The Moon's lit fraction of every view that shows one, for homes away from universal time:
// the sky texts of the Calendar and Astronomy tabs (the present moment and the moon box's
// chosen one), the moon figures of the pictures and the Moon tab, the Sun tab's value at
// noon and the printed month's values at the start of each day. Each must be the library's
// fraction at the universal time of that clock moment, which the test works out on its own
// from the published offsets.
#include <cstdio>
#include <map>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QDateTime>

#include "core/astro_library_abi.h"
#include "core/dst_rules.h"
#include "printing/monthly_astro_pages.h"
#include "printing/monthly_page_frame.h"
#include "shell/app_state.h"
#include "sky/moon_figures.h"
#include "sky/sky_refresh.h"
#include "sky/sun_tab_texts.h"
#include "support/sample_homes.h"

using namespace qv;

namespace {

class FractionLabels : public SkyLabels {
public:
    std::map<std::string, std::string> texts;
    void Show(const char* Name, const std::string& Text) override { texts[Name] = Text; }
};

struct InstantCase {
    const char* What;
    HomeState Home;
    QDateTime Local;   // the home's clock
    double ZoneHours;  // the home's clock ahead of universal time that day (published)
};

const InstantCase kMoonInstantCases[] = {
    {"Sydney in summer", test::SydneyHome(), QDateTime(QDate(2026, 12, 15), QTime(12, 0)), 11},
    // Before the full moon of 24 December 2026 (01:28 UT): waxing, though the same clock
    // time read as universal time is after it.
    {"Sydney before a full moon", test::SydneyHome(), QDateTime(QDate(2026, 12, 24), QTime(9, 0)), 11},
    {"London in summer", test::LondonHome(), QDateTime(QDate(2026, 7, 10), QTime(21, 0)), 1},
    {"New York in winter", test::NewYorkHome(), QDateTime(QDate(2026, 12, 15), QTime(20, 0)), -5},
};

void PrintTo(const InstantCase& c, std::ostream* os) { *os << c.What; }

double universalJulianDate(const QDateTime& universal)
{
    return double(universal.toMSecsSinceEpoch()) / 86400000.0 + 2440587.5;
}

// The clock moment in universal time.
QDateTime universalMoment(const QDateTime& local, double zoneHours)
{
    return QDateTime(local.date(), local.time(), Qt::UTC).addSecs(qint64(-zoneHours * 3600));
}

std::string litPercent(double fraction, const char* format = "%3.2f")
{
    char text[32];
    std::snprintf(text, sizeof text, format, fraction * 100);
    return text;
}

class MoonFractionInstants : public ::testing::TestWithParam<InstantCase> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(state.AstroLib.Load(AstroLibraryPath(QV_WORK_DIR)), AstroLoadStatus::Loaded);
        fraction = state.AstroLib.Find<CalcMoonsFractionFn>("CalcMoonsFraction");
        ASSERT_NE(fraction, nullptr);
        const InstantCase& c = GetParam();
        state.Home = c.Home;
        SetHomeDstDays(state.Home, c.Local.date().year());
        state.Home.HomeDstActive = c.ZoneHours != c.Home.HomeUtcOffset;
    }
    double fractionAt(const QDateTime& universal) const
    {
        double f = 0;
        fraction(&f, universalJulianDate(universal));
        return f;
    }
    AppState state;
    CalcMoonsFractionFn* fraction = nullptr;
};

} // namespace

TEST_P(MoonFractionInstants, TheSkyTextsAndTheMoonFiguresAreOfTheMomentsUniversalTime)
{
    const InstantCase& c = GetParam();
    const QDateTime universal = universalMoment(c.Local, c.ZoneHours);
    const double expected = fractionAt(universal);
    const bool waxing = fractionAt(universal.addSecs(8640)) > expected;

    SkyRefresh sky(state, EnglishLocaleNames());
    FractionLabels labels;
    SkyTick present;
    present.Now = c.Local;
    sky.MoonTexts(present, labels);
    EXPECT_EQ(labels.texts["MoonFraction_2010"], litPercent(expected) + "%") << c.What;
    EXPECT_TRUE(labels.texts["AstroLabel16"].starts_with("Moon's Illuminated Fraction: " + litPercent(expected) + "%, "))
        << c.What << ": " << labels.texts["AstroLabel16"];
    EXPECT_EQ(sky.Moon().Waxing, waxing) << c.What;

    // The same moment chosen in the moon box, a day and a half from the present one.
    FractionLabels chosenLabels;
    SkyTick chosen;
    chosen.Now = c.Local.addSecs(-36 * 3600);
    chosen.MoonMoment = c.Local;
    sky.MoonTexts(chosen, chosenLabels);
    EXPECT_EQ(chosenLabels.texts["MoonFraction_2010"], litPercent(expected) + "%") << c.What;

    const QDate d = c.Local.date();
    const QTime t = c.Local.time();
    const MoonFigures figures =
        MoonFiguresAt(state.Home, state.AstroLib, {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()});
    EXPECT_EQ(litPercent(figures.IlluminatedPercent / 100), litPercent(expected)) << c.What;
}

TEST_P(MoonFractionInstants, TheSunTabsNoonAndThePrintedDaysAreOfTheHomesClock)
{
    const InstantCase& c = GetParam();
    const QDate d = c.Local.date();
    SunTabTexts texts;
    ASSERT_TRUE(SunTabDayTexts(state.Home, state.AstroLib, EnglishLocaleNames(), d.day(), d.month(), d.year(), texts)
                    .Ok());
    const double noon = fractionAt(universalMoment(QDateTime(d, QTime(12, 0)), c.ZoneHours));
    EXPECT_EQ(texts.MoonFraction, "Moon's Illuminated Fraction at 12:00pm: " + litPercent(noon, "%.2f") + "%") << c.What;

    MonthlyPageData data;
    ASSERT_TRUE(MonthlyAstronomyTexts(state.Home, state.AstroLib, EnglishLocaleNames(), d.month(), d.year(), data).Ok());
    // Days of the month with the same offset throughout (no switch in July or December).
    for (int day : {1, d.day(), d.daysInMonth()}) {
        const double start = fractionAt(universalMoment(QDateTime(QDate(d.year(), d.month(), day), QTime(0, 0)), c.ZoneHours));
        EXPECT_EQ(data.LitTexts[std::size_t(day - 1)].toStdString(), LitPercentText(start).toStdString())
            << c.What << ", day " << day;
    }
}

INSTANTIATE_TEST_SUITE_P(HomesAwayFromUniversalTime, MoonFractionInstants, ::testing::ValuesIn(kMoonInstantCases),
                         [](const ::testing::TestParamInfo<InstantCase>& info) {
                             std::string name = info.param.What;
                             for (char& ch : name)
                                 if (ch == ' ')
                                     ch = '_';
                             return name;
                         });
