// The central bank's daily reference-rate document read as raw text, from
// fixtures in the bank's format (tests/convert/data): whole, cut off, without
// some currencies, and a page that is no rates document at all.
#include <limits>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/euro_rates.h"

namespace {

std::string Fixture(const char* name)
{
    std::ifstream in(std::string(QV_SOURCE_DIR "/tests/convert/data/") + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const qv::EuroRate* Find(const std::vector<qv::EuroRate>& rates, const char* code)
{
    for (const auto& r : rates)
        if (r.code == code)
            return &r;
    return nullptr;
}

TEST(EuroRates, TheDailyDocumentGivesEveryListedRateInFileOrder)
{
    const qv::RatesDocument doc = qv::ReadRatesDocument(Fixture("eurofxref_daily.xml"));
    ASSERT_TRUE(doc.complete);
    EXPECT_TRUE(qv::RatesDocumentUsable(doc));
    // 34 codes looked for; EEK, LTL, LVL, SKK, HRK and RUB are no longer listed.
    ASSERT_EQ(doc.rates.size(), 28u);
    EXPECT_EQ(doc.rates.front().code, "USD");
    EXPECT_EQ(doc.rates.front().text, "1.0479");
    EXPECT_EQ(doc.rates.back().code, "ZAR");
    EXPECT_EQ(Find(doc.rates, "GBP")->text, "0.82550");  // the text exactly as given
    EXPECT_DOUBLE_EQ(Find(doc.rates, "JPY")->unitsPerEuro, 161.15);
    EXPECT_EQ(Find(doc.rates, "EEK"), nullptr);
    EXPECT_EQ(Find(doc.rates, "ILS"), nullptr);  // listed by the bank, not looked for
}

TEST(EuroRates, ACutDocumentReplacesNothing)
{
    const qv::RatesDocument doc = qv::ReadRatesDocument(Fixture("eurofxref_truncated.xml"));
    EXPECT_FALSE(doc.complete);
    EXPECT_FALSE(qv::RatesDocumentUsable(doc));
    // The rate cut in the middle is no rate.
    EXPECT_EQ(Find(doc.rates, "DKK"), nullptr);
    EXPECT_NE(Find(doc.rates, "CZK"), nullptr);
}

TEST(EuroRates, GarbageHoldsNoRates)
{
    for (const std::string& text : {Fixture("eurofxref_garbage.html"), std::string(), std::string("USD' rate='"),
                                    std::string("USD' rate='1.5"), std::string("USD' rate=''"),
                                    std::string("USD' rate='0'"), std::string("USD' rate='1.2.3'")}) {
        const qv::RatesDocument doc = qv::ReadRatesDocument(text);
        EXPECT_TRUE(doc.rates.empty()) << text;
        EXPECT_FALSE(qv::RatesDocumentUsable(doc)) << text;
    }
}

// Only the bank's document is a day's rates: the envelope as its root and
// whole, a dated cube naming a real day, and the three rates of the banner.
// A page that merely carries rate attributes (and ends like the envelope) is not.
TEST(EuroRates, OnlyTheBanksDocumentIsUsable)
{
    const std::string daily = Fixture("eurofxref_daily.xml");
    const auto changed = [&](const std::string& from, const std::string& to) {
        std::string text = daily;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
        return text;
    };
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    struct Case {
        const char* what;
        std::string text;
        bool usable;
        const char* why;
    } cases[] = {
        {"the day's document", daily, true, ""},
        {"without its declaration, after a byte-order mark", "\xEF\xBB\xBF" + changed(declaration, ""), true, ""},
        {"a page with rate attributes", Fixture("eurofxref_rate_page.html"), false, "no reference-rates envelope"},
        {"another root", changed("<gesmes:Envelope ", "<gesmes:Document "), false, "no reference-rates envelope"},
        {"an envelope closed by another name", changed("</gesmes:Envelope>", "</Envelope>"), false,
         "cut off before the envelope's end"},
        {"no dated cube", changed("<Cube time='2024-12-13'>", "<Cube>"), false, "no dated cube"},
        {"a cube of no real day", changed("time='2024-12-13'", "time='2024-13-45'"), false, "no dated cube"},
        {"the 29th of February of a common year", changed("time='2024-12-13'", "time='2023-02-29'"), false,
         "no dated cube"},
        {"the 29th of February of a leap year", changed("time='2024-12-13'", "time='2024-02-29'"), true, ""},
        {"a cube day of letters", changed("time='2024-12-13'", "time='2024-1x-13'"), false, "no dated cube"},
        {"no yen", changed("currency='JPY'", "currency='XXX'"), false, "no USD, GBP or JPY rate"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(qv::RatesDocumentUsable(qv::ReadRatesDocument(c.text), &why), c.usable) << c.what;
        EXPECT_EQ(why, c.why) << c.what;
    }
    EXPECT_EQ(qv::ReadRatesDocument(daily).day, "2024-12-13");
}

// A day's rates hold three quarters of the currencies the kept file holds at
// least, so a download never takes most of them out of the file.
TEST(EuroRates, ADaysRatesHoldMostOfTheKeptCurrencies)
{
    const auto rates = [](std::size_t count) {
        std::vector<qv::EuroRate> list;
        for (std::size_t k = 0; k < count; ++k)
            list.push_back({std::string(qv::kEuroRateCodes[k]), "1.5", 1.5});
        return list;
    };
    const std::vector<qv::EuroRate> kept = rates(30);
    struct Case {
        std::size_t count;
        bool covered;
    } cases[] = {{30, true}, {23, true}, {22, false}, {3, false}, {0, false}};
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(qv::RatesCoverKept(rates(c.count), kept, &why), c.covered) << c.count;
        EXPECT_EQ(why.empty(), c.covered) << c.count;
    }
    std::string why;
    EXPECT_FALSE(qv::RatesCoverKept(rates(3), kept, &why));
    EXPECT_EQ(why, "only 3 of the 30 currencies held");
    // Without a kept file every day's rates hold all it held.
    EXPECT_TRUE(qv::RatesCoverKept(rates(3), {}, nullptr));
}

TEST(EuroRates, TheFirstWellFormedOccurrenceCounts)
{
    const std::string text = "<!-- USD first mentioned here --><Cube currency='USD' rate='1.0850'/>"
                             "<Cube currency='USD' rate='9.9'/></gesmes:Envelope>";
    const qv::RatesDocument doc = qv::ReadRatesDocument(text);
    ASSERT_EQ(doc.rates.size(), 1u);
    EXPECT_EQ(doc.rates[0].text, "1.0850");
}

TEST(EuroRates, TheRatesFileKeepsTheFamilysRatesTheDocumentLacks)
{
    const qv::RatesDocument doc = qv::ReadRatesDocument(Fixture("eurofxref_missing.xml"));
    ASSERT_TRUE(qv::RatesDocumentUsable(doc));
    const std::vector<qv::EuroRate> previous{{"HUF", "325.77", 325.77}, {"EEK", "15.6466", 15.6466},
                                             {"RUB", "73.5585", 73.5585}};
    const auto lines = qv::RatesFileLines(doc.rates, previous, "16/12/2024");
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines.front(), "[EURORATES]");
    EXPECT_EQ(lines[1], "USD:=1.0500");
    // HUF and RUB are rates of the family: their last rates stay. EEK is not
    // read by anything and the bank no longer lists it: no line. THB is gone
    // from both: no line.
    const auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("HUF:=325.77"));
    EXPECT_TRUE(has("RUB:=73.5585"));
    EXPECT_FALSE(has("EEK:=15.6466"));
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("THB", 0) == 0; }));
    EXPECT_EQ(lines[lines.size() - 3], "");
    EXPECT_EQ(lines[lines.size() - 2], "[DATES]");
    EXPECT_EQ(lines.back(), "Date:=16/12/2024");
    // The lines keep the order of the code list.
    std::size_t usd = 0, huf = 0, pln = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (lines[k].rfind("USD", 0) == 0) usd = k;
        if (lines[k].rfind("HUF", 0) == 0) huf = k;
        if (lines[k].rfind("PLN", 0) == 0) pln = k;
    }
    EXPECT_LT(usd, huf);
    EXPECT_LT(huf, pln);
}

TEST(EuroRates, RateValuesAreReadWithAPoint)
{
    EXPECT_DOUBLE_EQ(qv::RateFileValue("1.0850"), 1.085);
    EXPECT_DOUBLE_EQ(qv::RateFileValue(" 161.15 "), 161.15);
    EXPECT_EQ(qv::RateFileValue("1,0850"), 0.0);
    EXPECT_EQ(qv::RateFileValue("-1"), 0.0);
    EXPECT_EQ(qv::RateFileValue("0"), 0.0);
    EXPECT_EQ(qv::RateFileValue("abc"), 0.0);
    EXPECT_EQ(qv::RateFileValue("1e-320"), 0.0);  // its inverse is no number
}

} // namespace

// A day's rates are plausible beside the last ones: positive, finite and
// within a factor of 10 of the same currency's last rate, or, without one,
// within 0.0001 to 1000000 units per euro.
TEST(EuroRates, PlausibleRatesStayNearTheLastOnes)
{
    const std::vector<qv::EuroRate> previous{{"USD", "1.0850", 1.0850}, {"JPY", "160.00", 160.0}};
    struct Case {
        const char* what;
        std::vector<qv::EuroRate> rates;
        bool plausible;
    } cases[] = {
        {"near the last", {{"USD", "1.0479", 1.0479}, {"JPY", "161.15", 161.15}}, true},
        {"nine times the last", {{"USD", "9.7", 9.7}}, true},
        {"eleven times the last", {{"USD", "11.9", 11.9}}, false},
        {"a twelfth of the last", {{"JPY", "13.3", 13.3}}, false},
        {"zero", {{"USD", "0", 0.0}}, false},
        {"negative", {{"USD", "-1", -1.0}}, false},
        {"infinite", {{"USD", "inf", std::numeric_limits<double>::infinity()}}, false},
        {"not a number", {{"USD", "nan", std::numeric_limits<double>::quiet_NaN()}}, false},
        {"new currency in range", {{"ZAR", "19.2", 19.2}}, true},
        {"new currency far too large", {{"ZAR", "5000000", 5e6}}, false},
        {"new currency far too small", {{"ZAR", "0.00001", 1e-5}}, false},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(qv::RatesPlausible(c.rates, previous, &why), c.plausible) << c.what;
        EXPECT_EQ(why.empty(), c.plausible) << c.what;
    }
}
