// The astronomy library file loaded by name from a work folder, each entry point against
// published values, and a library file that lacks the entry points.
#include <dlfcn.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "core/astro_library.h"
#include "core/astro_library_abi.h"
#include "core/date_texts.h"
#include "core/rise_set_texts.h"
#include "support/london_home.h"

using namespace qv;
namespace fs = std::filesystem;

namespace {

// A work folder of its own holding a copy of a library file.
class WorkFolder {
public:
    explicit WorkFolder(const fs::path& library)
    {
        // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array rather
        // than a literal. The result is a newly created, uniquely named folder.
        char pattern[] = "/tmp/qv_astrolib_XXXXXX";
        folder_ = mkdtemp(pattern);
        // An empty path leaves the folder empty, which the missing-file test relies on.
        if (!library.empty())
            fs::copy_file(library, folder_ / AstroLibraryFileName);
    }
    // remove_all also deletes any file a test wrote into the folder.
    ~WorkFolder() { fs::remove_all(folder_); }
    // The trailing slash lets callers append a file name directly, as the not-a-library test does.
    std::string path() const { return folder_.string() + "/"; }

private:
    fs::path folder_;
};

// Each fixture test copies the built library from this path into its own folder.
const fs::path BuiltLibrary = fs::path(QV_WORK_DIR) / AstroLibraryFileName;

class AstroLibraryTest : public ::testing::Test {
protected:
    // An ASSERT in SetUp stops the test before its body runs and prints LoadError.
    void SetUp() override { ASSERT_EQ(library.Load(AstroLibraryPath(folder.path())), AstroLoadStatus::Loaded) << library.LoadError(); }

    // Members are destroyed in reverse order, so library is destroyed before the folder and its
    // copied file are removed.
    WorkFolder folder{BuiltLibrary};
    AstroLibrary library;
};

} // namespace

TEST_F(AstroLibraryTest, CalendarEntryPoints)
{
    // Find returns a pointer of the requested function type, or null when the name is absent.
    auto* gregToJul = library.Find<GregToJulFn>("GregToJul");
    auto* dateDifference = library.Find<DateDifferenceFn>("DateDifference");
    ASSERT_NE(gregToJul, nullptr);
    ASSERT_NE(dateDifference, nullptr);
    // Meeus, Astronomical Algorithms, examples 7.a and 7.b.
    double jd = 0;
    // The arguments are month, year, out-pointer and a fractional day. Day 4.81 in the tenth month
    // of 1957 gives 2436116.31, and day 1.5 of the first month of 2000 gives 2451545.0.
    gregToJul(10, 1957, &jd, 4.81);
    EXPECT_NEAR(jd, 2436116.31, 1e-6);
    // The expected value for year 333 is a Julian-calendar date, so dates before the Gregorian
    // reform are read in that calendar.
    gregToJul(1, 333, &jd, 27.5);
    EXPECT_NEAR(jd, 1842713.0, 1e-6);
    gregToJul(1, 2000, &jd, 1.5);
    EXPECT_NEAR(jd, 2451545.0, 1e-6);

    struct Case {
        int d1, m1, y1, d2, m2, y2, days;
    };
    // Each case is (day, month, year) twice, and days counts from the first date to the second.
    // Swapping the dates flips the sign. 4 to 15 October 1582 counts 1 because the reform removed
    // the days in between, and equal dates give 0.
    const Case cases[] = {
        {1, 1, 2000, 1, 1, 2001, 366}, {1, 1, 2001, 1, 1, 2000, -366}, {4, 10, 1582, 15, 10, 1582, 1},
        {14, 12, 2026, 1, 1, 2027, 18}, {1, 3, 1900, 1, 3, 1900, 0},  {28, 2, 1753, 1, 3, 2150, 145002},
    };
    for (const Case& c : cases) {
        // The -99 sentinel makes an entry point that never writes days fail.
        std::int32_t days = -99;
        dateDifference(c.d1, c.m1, c.y1, c.d2, c.m2, c.y2, &days);
        EXPECT_EQ(days, c.days);
    }
}

TEST_F(AstroLibraryTest, PositionEntryPoints)
{
    auto* nowTimes = library.Find<NowTimesFn>("NowTimes");
    auto* fraction = library.Find<CalcMoonsFractionFn>("CalcMoonsFraction");
    auto* angle = library.Find<Moons_AngleFn>("Moons_Angle");
    auto* moonDistance = library.Find<AstroExtras2Fn>("AstroExtras2");
    ASSERT_TRUE(nowTimes && fraction && angle && moonDistance);

    // Meeus 25.a: the apparent Sun on 13 October 1992 0h.
    double sunRA = 0, sunDec = 0, moonRA = -1, moonDec = -1, sunAlt = 0, sunAz = 0, moonAlt = -1, moonAz = -1;
    double spare = -1, parallactic = -1;
    nowTimes(0, 0, &sunRA, 2448908.5, 0, 0, 0, &sunDec, &moonRA, &moonDec, &sunAlt, &sunAz, &moonAlt, &moonAz,
             &spare, &parallactic);
    EXPECT_NEAR(sunRA, 198.38083, 0.01);
    EXPECT_NEAR(sunDec, -7.78507, 0.01);
    EXPECT_EQ(moonRA, -1); // kind 0 is the Sun alone
    // The same instant given as local clock time two hours east, daylight saving on.
    double sunRA2 = 0, sunDec2 = 0;
    nowTimes(1, 0, &sunRA2, 2448908.5 + 2.0 / 24, 0, 0, 1, &sunDec2, &moonRA, &moonDec, &sunAlt, &sunAz, &moonAlt,
             &moonAz, &spare, &parallactic);
    // A tolerance of 1e-9 requires the local-time input to convert back to exactly the same
    // instant.
    EXPECT_NEAR(sunRA2, sunRA, 1e-9);
    EXPECT_NEAR(sunDec2, sunDec, 1e-9);

    // Meeus 47.a and 48.a: the Moon on 12 April 1992 0h.
    nowTimes(0, 1, &sunRA, 2448724.5, 0, 0, 0, &sunDec, &moonRA, &moonDec, &sunAlt, &sunAz, &moonAlt, &moonAz,
             &spare, &parallactic);
    EXPECT_NEAR(moonRA, 134.688470, 0.01);
    EXPECT_NEAR(moonDec, 13.768368, 0.01);
    // For kind 1, spare carries the Earth–Moon distance in kilometres, within 2 km.
    EXPECT_NEAR(spare, 368409.7, 2.0);
    double k = 0;
    fraction(&k, 2448724.5);
    EXPECT_NEAR(k, 0.6786, 0.002);
    double chi = 0;
    // The arguments are the Sun's right ascension and declination, then the Moon's, all in
    // degrees.
    angle(&chi, 20.6579, 8.6964, 134.6885, 13.7684);
    EXPECT_NEAR(chi, 285.0, 0.1);
    struct Unit {
        int unit;
        double distance;
    };
    // Unit 0 is miles, 1 kilometres, 2 Earth radii of 6378.14 km and 3 astronomical units. The
    // tolerance is 5 parts per million of each expected value.
    for (const Unit& u : {Unit{0, 368409.7 / 1.609344}, Unit{1, 368409.7}, Unit{2, 368409.7 / 6378.14},
                          Unit{3, 368409.7 / 149597870.7}}) {
        double d = 0;
        moonDistance(u.unit, &d, 2448724.5);
        EXPECT_NEAR(d, u.distance, u.distance * 5e-6);
    }

    // Sun and Moon at the Sun's transit in London: due south, as high as the equator allows.
    nowTimes(0, 3, &sunRA, 2457217.5 + (12 + 6.2 / 60) / 24, 51.5, 0.12, 0, &sunDec, &moonRA, &moonDec, &sunAlt,
             &sunAz, &moonAlt, &moonAz, &spare, &parallactic);
    EXPECT_NEAR(sunAz, 180, 0.5);
    EXPECT_NEAR(sunAlt, 90 - 51.5 + sunDec, 0.1);
    EXPECT_GE(moonAz, 0);
    EXPECT_LT(moonAz, 360);
    EXPECT_FALSE(std::isnan(parallactic));
}

TEST_F(AstroLibraryTest, DistanceBetweenPlaces)
{
    auto* earthDistance = library.Find<EarthDistanceFn>("EarthDistance");
    ASSERT_NE(earthDistance, nullptr);
    // Meeus 11.c: Paris to Washington (longitudes west positive), 6181.63 km.
    const double paris[2] = {48.836389, -2.337222}, washington[2] = {38.921389, 77.065556};
    double km = 0, miles = 0, same = -1;
    earthDistance(&km, paris[0], paris[1], washington[0], washington[1], 1);
    earthDistance(&miles, paris[0], paris[1], washington[0], washington[1], 0);
    earthDistance(&same, paris[0], paris[1], paris[0], paris[1], 2);
    EXPECT_NEAR(km, 6181.63, 0.05);
    EXPECT_NEAR(miles, 6181.63 / 1.609344, 0.05);
    EXPECT_EQ(same, 0);
}

// Rise, transit and set against the reference table of tools/gen_rise_set_reference.py.
TEST_F(AstroLibraryTest, RiseTransitAndSetAgainstTheReference)
{
    auto* riseAndSet = library.Find<RiseAndSetFn>("RiseAndSet");
    ASSERT_NE(riseAndSet, nullptr);
    // The table lives in the source tree. Empty lines and lines starting with '#' are skipped.
    std::ifstream in(std::string(QV_SOURCE_DIR) + "/tests/astrolib/data/rise_set_reference.csv");
    ASSERT_TRUE(in) << "reference table missing";
    std::string line;
    int rows = 0, noMoonrise = 0, polar = 0;
    double worst[2] = {0, 0};
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> f;
        std::size_t start = 0;
        // The fields are split by hand, and the text after the last comma is pushed as well. An
        // empty polar field still counts, which keeps every row at 12 fields.
        for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
            f.push_back(line.substr(start, comma - start));
        f.push_back(line.substr(start));
        ASSERT_EQ(f.size(), 12u) << line;
        SCOPED_TRACE(line);
        // Only "sun" gives body 1; any other name is the Moon, 0. Fields 4, 3 and 2 are passed as
        // day, month and year, field 5 is the latitude, fields 8–10 hold rise, transit and set in
        // hours, and field 11 holds the polar mark.
        const int body = f[0] == "sun" ? 1 : 0;
        const double latitude = std::stod(f[5]);
        std::int32_t h[3], m[3], status = -1;
        double riseAz, setAz, dec, hourAngle, spare[4], eventJD;
        AstroText note;
        std::uint8_t above = 9;
        riseAndSet(body, 0, 0, std::stoi(f[4]), std::stoi(f[3]), std::stoi(f[2]), latitude, std::stod(f[6]),
                   std::stod(f[7]), 0, 2, 0, 0, 0, 0, &h[0], &m[0], &h[1], &m[1], &h[2], &m[2], &riseAz, &setAz, &dec,
                   &hourAngle, &spare[0], &spare[1], &spare[2], &spare[3], &eventJD, note, &status, &above);
        // The Moon's first slot is the earlier of its rise and set.
        if (body == 0 && (status == 2 || status == 4)) {
            std::swap(h[0], h[2]);
            std::swap(m[0], m[2]);
        }
        for (int k = 0; k < 3; ++k) {
            // A "-" in the table means no event, which the library marks with hour 88.
            if (f[8 + k] == "-") {
                EXPECT_EQ(h[k], 88) << "event " << k;
                continue;
            }
            ASSERT_NE(h[k], 88) << "event " << k;
            // The error is in minutes. For example, a result of 5:07 (307) against a reference of
            // 5.1 hours (306) gives 1, within the Sun's limit of 1 and the Moon's of 2.
            const double error = std::fabs(h[k] * 60 + m[k] - std::stod(f[8 + k]) * 60);
            EXPECT_LE(error, body == 1 ? 1.0 : 2.0) << "event " << k;
            // The worst error is tracked only up to latitude 65.5, matching the printed summary.
            if (std::fabs(latitude) <= 65.5)
                worst[body] = std::max(worst[body], error);
        }
        // These rows are counted so the table must contain at least four Moon days with a set but
        // no rise.
        if (body == 0 && f[8] == "-" && f[10] != "-")
            ++noMoonrise;
        // A polar mark requires status 1, with above set to 1 when the body stays up and 0 when it
        // stays down.
        if (!f[11].empty()) {
            ++polar;
            EXPECT_EQ(status, 1);
            EXPECT_EQ(above, f[11] == "up" ? 1 : 0);
        } else {
            EXPECT_NE(status, 1);
        }
        ++rows;
    }
    EXPECT_GT(rows, 500);
    EXPECT_GE(noMoonrise, 4);
    EXPECT_GE(polar, 6);
    std::printf("worst error at latitudes up to 65: Sun %.2f min, Moon %.2f min (rounded to the minute)\n", worst[1],
                worst[0]);
}

TEST_F(AstroLibraryTest, RiseAndSetInLocalClockTimeWithDaylightSaving)
{
    auto* riseAndSet = library.Find<RiseAndSetFn>("RiseAndSet");
    ASSERT_NE(riseAndSet, nullptr);
    // Runs the Sun for London on one fixed day, changing only the daylight-saving flag. It returns
    // the transit slot in minutes and passes out the note and the hour angle.
    const auto transit = [&](std::uint8_t dst, std::string& note, double& hourAngle) {
        std::int32_t h[3], m[3], status;
        double riseAz, setAz, dec, spare[4], eventJD;
        AstroText text;
        std::uint8_t above;
        riseAndSet(1, 0, 0, 14, 7, 2015, 51.5, 0.12, 0, 0, 0, dst, 0, 0, 0, &h[0], &m[0], &h[1], &m[1], &h[2], &m[2],
                   &riseAz, &setAz, &dec, &hourAngle, &spare[0], &spare[1], &spare[2], &spare[3], &eventJD, text,
                   &status, &above);
        note = text;
        return h[1] * 60 + m[1];
    };
    std::string note;
    double hourAngle = 0;
    const int standard = transit(0, note, hourAngle);
    // Daylight saving must move the transit by exactly 60 minutes.
    EXPECT_EQ(transit(1, note, hourAngle), standard + 60);
    // rfind with position 0 is a starts-with test on the note.
    EXPECT_EQ(note.rfind("(day 16h", 0), 0u) << note; // London in mid July
    EXPECT_GT(hourAngle, 90);
    EXPECT_LT(hourAngle, 135);
}

TEST_F(AstroLibraryTest, TextsThroughTheLibrary)
{
    HomeState home = test::LondonWithSummerTime();
    bool has = false;
    std::string text, riseAz, setAz, rise, transit, set, note;
    ASSERT_TRUE(SunRiseSetText(home, library, EnglishLocaleNames(), 1, 14, 7, 2015, 3, has, text, riseAz, setAz, rise,
                               transit, set, note)
                    .Ok());
    // PyEphem: sunrise 03:59:20 and sunset 20:12:39 UT, shown in summer time.
    EXPECT_EQ(text, "Sunrise: 04:59, Sunset: 21:13");
    EXPECT_TRUE(has);
}

TEST(AstroLibraryLoad, MissingFileAndFileThatIsNoLibrary)
{
    // An empty path gives a folder with no library file. Find must then return null, since nothing
    // is loaded.
    WorkFolder empty{fs::path()};
    AstroLibrary library;
    EXPECT_EQ(library.Load(AstroLibraryPath(empty.path())), AstroLoadStatus::FileMissing);
    EXPECT_FALSE(library.IsLoaded());
    EXPECT_EQ(library.Find<GregToJulFn>("GregToJul"), nullptr);

    // A text file under the library's name must be rejected as NotALibrary, with a non-empty
    // error.
    std::ofstream(empty.path() + AstroLibraryFileName) << "not a library";
    EXPECT_EQ(library.Load(AstroLibraryPath(empty.path())), AstroLoadStatus::NotALibrary);
    EXPECT_FALSE(library.LoadError().empty());
    EXPECT_FALSE(library.IsLoaded());
}

// A library file of another kind in place of ours: it loads, but every text that needs an
// entry point reports the one it missed instead of calling anything.
TEST(AstroLibraryLoad, MissingEntryPointBecomesAMessage)
{
    // dladdr on the address of cos finds the shared object that defines it. Copying that file
    // gives a real library that lacks every astronomy entry point.
    Dl_info info{};
    double (*cosine)(double) = &::cos;
    ASSERT_NE(dladdr(reinterpret_cast<void*>(cosine), &info), 0);
    WorkFolder folder{fs::path(info.dli_fname)};
    AstroLibrary library;
    ASSERT_EQ(library.Load(AstroLibraryPath(folder.path())), AstroLoadStatus::Loaded);
    EXPECT_EQ(library.Find<RiseAndSetFn>("RiseAndSet"), nullptr);

    HomeState home;
    bool has = false;
    // Starting text as "kept" checks that the failed call leaves the output untouched.
    std::string text = "kept", riseAz, setAz, rise, transit, set, note;
    const AstroCallStatus status = SunRiseSetText(home, library, EnglishLocaleNames(), 1, 14, 7, 2015, 1, has, text,
                                                  riseAz, setAz, rise, transit, set, note);
    ASSERT_FALSE(status.Ok());
    EXPECT_EQ(AstroCallMessage(status),
              "The astronomy library TESSMAR_32B.DLL has no entry point \"RiseAndSet\".\r\r"
              "Please re-install Quen Vradik.");
    EXPECT_EQ(text, "kept");
}

// The addresses found are kept for the next calls, and forgotten when another file is loaded.
TEST(AstroLibraryLoad, FoundEntryPointsAreKeptUntilTheNextLoad)
{
    AstroLibrary library;
    ASSERT_EQ(library.Load(AstroLibraryPath(QV_WORK_DIR)), AstroLoadStatus::Loaded) << library.LoadError();
    auto* gregToJul = library.Find<GregToJulFn>("GregToJul");
    ASSERT_NE(gregToJul, nullptr);
    const std::string name = "GregToJul";  // the same name at another address
    // A second lookup of the same name, from a different buffer, must give back the same address.
    EXPECT_EQ(library.Find<GregToJulFn>(name.c_str()), gregToJul);
    double jd = 0;
    gregToJul(1, 2000, &jd, 1.5);
    EXPECT_NEAR(jd, 2451545.0, 1e-6);
    // Asking twice for a missing name must give null both times.
    EXPECT_EQ(library.Find<GregToJulFn>("NoSuchEntryPoint"), nullptr);
    EXPECT_EQ(library.Find<GregToJulFn>("NoSuchEntryPoint"), nullptr);

    // Another file in its place: nothing of the first one is served any more.
    Dl_info info{};
    double (*cosine)(double) = &::cos;
    ASSERT_NE(dladdr(reinterpret_cast<void*>(cosine), &info), 0);
    WorkFolder other{fs::path(info.dli_fname)};
    ASSERT_EQ(library.Load(AstroLibraryPath(other.path())), AstroLoadStatus::Loaded);
    // After the new load, the old name is not found while the new file's cos is. After Unload,
    // Find gives null again.
    EXPECT_EQ(library.Find<GregToJulFn>("GregToJul"), nullptr);
    using CosFn = double(double);
    CosFn* cos = library.Find<CosFn>("cos");
    ASSERT_NE(cos, nullptr);
    EXPECT_DOUBLE_EQ(cos(0), 1.0);
    library.Unload();
    EXPECT_EQ(library.Find<CosFn>("cos"), nullptr);
}
