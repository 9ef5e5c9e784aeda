// The Location tab's favourite and home commands on the started window:
// a city chosen from a list and stored into a favourite slot, a new
// user-defined location stored among the favourites, a damaged favourites
// file, the Compare Locations window's hour strip on the day summer time
// begins, and a favourite made home with every view that follows home.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include "locations/city_details.h"
#include "locations/compare_locations_window.h"
#include "locations/location_globes.h"
#include "locations/favourite_files.h"
#include "locations/new_city_dialog.h"
#include "locations/replace_favourite_dialog.h"
#include "locations/analog_clock.h"
#include "locations/world_locations_panel.h"
#include "platform/ini_file.h"
#include "platform/text_file.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "sky/sundial_globe_view.h"
#include "sky/sundial_tab.h"
#include "support/file_checks.h"
#include "support/shipped_zones.h"
#include "support/startup_fixture.h"
#include "support/user_input.h"

using namespace qv;

namespace {

class FavouriteCommandsTest : public test::StartupFixture {
protected:
    QString text(const TForm1& form, const char* name) const
    {
        const auto* label = form.findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<missing>");
    }
    std::vector<CityFields> favourites() const { return ReadFavouritesFile(test::ShippedZoneCount()).Records; }
    static QStringList names(const std::vector<CityFields>& records)
    {
        QStringList out;
        for (const CityFields& r : records)
            out << r[0];
        return out;
    }
    static QString rankOf(const std::vector<CityFields>& records, const QString& name)
    {
        for (const CityFields& r : records)
            if (r[0] == name)
                return r[16];
        return {};
    }
    // Replaces favourite record Index (0-based) of the work folder's file.
    void replaceFavourite(int Index, const CityFields& City)
    {
        SeparatedRecords file = ReadSeparatedRecords(readTextLines(FavouritesFilePath()), test::ShippedZoneCount());
        const QString rank = file.Records[std::size_t(Index)][16];
        file.Records[std::size_t(Index)] = City;
        file.Records[std::size_t(Index)][16] = rank;
        ASSERT_TRUE(writeTextLines(FavouritesFilePath(), SeparatedRecordLines(file, true)));
    }
};

} // namespace

TEST_F(FavouriteCommandsTest, AContinentAndCityChosenAndStoredIntoAFavouriteSlot)
{
    TForm1 form;
    start(form);
    // The start shows the home's list, the favourites, with the home chosen.
    EXPECT_EQ(form.ContinentCombo->currentText(), "MEMORISED");
    EXPECT_EQ(form.CityCombo->currentText(), "London");
    EXPECT_FALSE(form.MemoriseButton->isEnabled());

    form.ContinentCombo->setCurrentIndex(0);  // "United Kingdom"
    EXPECT_FALSE(form.EditButton->isEnabled());
    EXPECT_TRUE(form.MemoriseButton->isEnabled());
    EXPECT_EQ(form.Label495->text(), "Location");
    ASSERT_GT(form.CityCombo->count(), 10);
    EXPECT_EQ(form.CityCombo->currentIndex(), 0);
    EXPECT_EQ(State().Locations.CurrentCity.value(0), form.CityCombo->itemText(0));
    const int edinburgh = form.CityCombo->findText("Edinburgh");
    ASSERT_GE(edinburgh, 0);
    form.CityCombo->setCurrentIndex(edinburgh);
    const QStringList city = State().Locations.CurrentCity;
    ASSERT_EQ(city.size(), CityRecordFields);
    EXPECT_EQ(city[0], "Edinburgh");
    EXPECT_EQ(city[1], "United Kingdom");
    EXPECT_EQ(city[16], "");  // the region lists carry no rank

    form.StoreButtonClick(form.StoreButton);
    ASSERT_NE(form.ReplaceForm, nullptr);
    TReplaceForm& dialog = *form.ReplaceForm;
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Labels[17]->text(), "Edinburgh, United Kingdom");
    EXPECT_TRUE(dialog.Labels[18]->text().endsWith("; TZ: +00.00"));
    // Slot 2 (London) is home: it cannot be chosen; slot 1 starts chosen.
    EXPECT_EQ(dialog.Labels[3]->text(), "London, United Kingdom");
    EXPECT_FALSE(dialog.Labels[3]->isEnabled());
    EXPECT_FALSE(dialog.Labels[4]->isEnabled());
    EXPECT_TRUE(dialog.Labels[11]->isEnabled());
    EXPECT_EQ(dialog.HighlightedSlot(), 1);

    dialog.LabelClick(6);  // Paris, ranked "5"
    EXPECT_EQ(State().Locations.World.ReplaceSlot, 6);
    platform.messages.clear();
    platform.messages.answers = {mrNo};  // not as home
    dialog.Button2Click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(platform.messages.texts(), QStringList({"Do you wish to use this place as your home location?"}));

    const std::vector<CityFields> stored = favourites();
    EXPECT_EQ(names(stored), QStringList({"Cairo", "Edinburgh", "London", "Los Angeles", "Moscow", "New York",
                                          "Sydney", "Tokyo"}));
    EXPECT_EQ(rankOf(stored, "Edinburgh"), "5");
    EXPECT_EQ(rankOf(stored, "London"), "8");
    EXPECT_EQ(stored[0][2], "30.05");  // the others rewritten with two decimals
    // Home moved to slot 3 and stays home; the rows show the new favourite.
    const AppState& state = State();
    EXPECT_EQ(state.Options.HomeSlot, 3);
    EXPECT_EQ(state.Locations.World.SelectedLocation, 3);
    EXPECT_EQ(state.Locations.World.Slots[2].SlotName, "Edinburgh, UK");
    EXPECT_EQ(text(form, "City2"), "Edinburgh, UK");
    EXPECT_EQ(text(form, "CityC2"), "Edinburgh, UK");
    EXPECT_EQ(IniFile(platform.path("Data\\SCHEMES.INI")).readInteger("Location", "Mem Location: ", 0), 3);
    EXPECT_TRUE(state.Beat.WeatherRequested);
    EXPECT_FALSE(state.Beat.WeatherDownloaded);

    // The same city again is refused, and nothing is written.
    platform.messages.clear();
    form.MemoriseButtonClick(form.MemoriseButton);
    EXPECT_EQ(platform.messages.texts(), QStringList({"City chosen already in favourites! Please choose another city."}));
    EXPECT_EQ(favourites(), stored);
}

// A click anywhere in a favourite's box chooses it, between and beside its
// two lines too; the home's box takes no click and its lines look disabled;
// the dialog shown again highlights the slot that Replace overwrites.
TEST_F(FavouriteCommandsTest, AClickAnywhereInAFavouritesBoxChoosesThatFavourite)
{
    TForm1 form;
    start(form);
    form.ContinentCombo->setCurrentIndex(0);  // "United Kingdom"
    form.CityCombo->setCurrentIndex(form.CityCombo->findText("Edinburgh"));
    form.StoreButtonClick(form.StoreButton);
    ASSERT_NE(form.ReplaceForm, nullptr);
    TReplaceForm& dialog = *form.ReplaceForm;
    ASSERT_TRUE(dialog.isVisible());
    QFrame* paris = dialog.Shapes[6];
    ASSERT_EQ(dialog.Labels[11]->text(), "Paris, France");
    const int gap = (dialog.Labels[11]->geometry().bottom() + dialog.Labels[12]->geometry().top()) / 2;
    const struct {
        const char* where;
        QPoint at;
    } spots[] = {
        {"between the lines", {paris->width() / 2, gap}},
        {"on the name", dialog.Labels[11]->geometry().center()},
        {"on the coordinates", dialog.Labels[12]->geometry().center()},
        {"left of the lines", {1, paris->height() / 2}},
        {"below the lines", {paris->width() / 2, paris->height() - 2}},
    };
    for (const auto& spot : spots) {
        dialog.LabelClick(1);
        test::Click(paris, Qt::LeftButton, spot.at);
        EXPECT_EQ(State().Locations.World.ReplaceSlot, 6) << spot.where;
        EXPECT_EQ(dialog.HighlightedSlot(), 6) << spot.where;
    }

    // London, the home (slot 2), can't be chosen and is drawn as disabled.
    QFrame* home = dialog.Shapes[2];
    dialog.LabelClick(1);
    for (const QPoint at : {QPoint(home->width() / 2, gap), dialog.Labels[3]->geometry().center()})
        test::Click(home, Qt::LeftButton, at);
    EXPECT_EQ(State().Locations.World.ReplaceSlot, 1);
    EXPECT_EQ(dialog.HighlightedSlot(), 1);
    const auto drawnIn = [](const QLabel* label) {
        return label->palette().color(label->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                      QPalette::WindowText);
    };
    const QColor enabledText = drawnIn(dialog.Labels[11]);
    for (int n : {3, 4}) {
        ASSERT_FALSE(dialog.Labels[std::size_t(n)]->isEnabled());
        EXPECT_NE(drawnIn(dialog.Labels[std::size_t(n)]), enabledText) << "Label" << n;
    }

    // Paris replaced, not the slot chosen when the dialog opened.
    test::Click(paris, Qt::LeftButton, {paris->width() / 2, gap});
    platform.messages.answers = {mrNo};
    dialog.Button2Click();
    EXPECT_EQ(names(favourites()), QStringList({"Cairo", "Edinburgh", "London", "Los Angeles", "Moscow", "New York",
                                                "Sydney", "Tokyo"}));

    // Shown again for another city: the highlight is the slot Replace takes.
    form.ContinentCombo->setCurrentIndex(0);
    form.CityCombo->setCurrentIndex(form.CityCombo->findText("Glasgow"));
    form.StoreButtonClick(form.StoreButton);
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.HighlightedSlot(), State().Locations.World.ReplaceSlot);
}

TEST_F(FavouriteCommandsTest, StoreRefusesAFavouriteAndCancelChangesNothing)
{
    TForm1 form;
    start(form);
    const std::vector<CityFields> before = favourites();
    form.ContinentCombo->setCurrentIndex(0);
    form.CityCombo->setCurrentIndex(form.CityCombo->findText("London"));
    platform.messages.clear();
    form.StoreButtonClick(form.StoreButton);
    EXPECT_EQ(platform.messages.texts(), QStringList({"City chosen already in favourites! Please choose another city."}));
    EXPECT_EQ(form.ReplaceForm, nullptr);

    form.CityCombo->setCurrentIndex(form.CityCombo->findText("Edinburgh"));
    form.StoreButtonClick(form.StoreButton);
    ASSERT_NE(form.ReplaceForm, nullptr);
    form.ReplaceForm->Button1Click();
    EXPECT_FALSE(form.ReplaceForm->isVisible());
    EXPECT_EQ(favourites(), before);
}

TEST_F(FavouriteCommandsTest, ANewLocationAddedAndStoredAmongTheFavourites)
{
    TForm1 form;
    start(form);
    form.NewButtonClick(form.NewButton);
    ASSERT_NE(form.NewCityForm, nullptr);
    TNewCityForm& d = *form.NewCityForm;
    EXPECT_EQ(d.windowTitle(), "Add A New User Defined Location");
    EXPECT_EQ(d.NewTimeZoneCombo->currentIndex(), 15);
    d.NewCityEdit->setText("Bergen");
    d.NewCountryEdit->setText("Norway");
    d.LatitudeEdit->setText("60.39");
    d.LongitudeEdit->setText("5.32");
    d.BearingWECombo->setCurrentIndex(1);
    d.NewTimeZoneCombo->setCurrentIndex(14);
    d.PresetClick(1);  // without "As Per Rule" nothing is filled
    EXPECT_EQ(d.DSTStartMonthCombo->currentIndex(), -1);
    d.DSTRuleRadio->setChecked(true);
    d.DSTRuleRadioClick();
    d.PresetClick(1);  // EU: last Sunday of March 02:00 to last Sunday of October 03:00

    // Yes: add it to the favourites (the Replace dialog opens), then not home.
    platform.messages.clear();
    platform.messages.answers = {mrYes};
    d.Button2Click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(platform.messages.texts(), QStringList({"Do you wish to add this location to your favourites?"}));
    const SeparatedRecords user =
        ReadSeparatedRecords(readTextLines(platform.path("Data\\User Defined_3.TXT")), test::ShippedZoneCount());
    ASSERT_EQ(user.Records.size(), 8u);
    const auto bergen = std::find_if(user.Records.begin(), user.Records.end(),
                                     [](const CityFields& r) { return r[0] == "Bergen"; });
    ASSERT_NE(bergen, user.Records.end());
    EXPECT_EQ(bergen->mid(0, 18), QStringList({"Bergen", "Norway", "60.39", "N", "5.32", "E", "15", "Yes", "0", "6",
                                               "3", "02:00", "0", "6", "10", "03:00", "8", "XXXXXXXX"}));
    EXPECT_EQ(form.ContinentCombo->currentText(), "USER-DEFINED");
    EXPECT_EQ(form.CityCombo->currentText(), "Bergen");
    EXPECT_EQ(State().Locations.CurrentCity.value(0), "Bergen");

    ASSERT_NE(form.ReplaceForm, nullptr);
    ASSERT_TRUE(form.ReplaceForm->isVisible());
    platform.messages.answers = {mrNo};
    form.ReplaceForm->Button2Click();
    const std::vector<CityFields> stored = favourites();
    // The slot ranked "1" (Cairo) was replaced; Bergen takes its rank.
    EXPECT_EQ(rankOf(stored, "Bergen"), "1");
    EXPECT_EQ(rankOf(stored, "Cairo"), "");
    EXPECT_EQ(State().Locations.World.Slots[1].SlotName, "Bergen, Norway");
}

TEST_F(FavouriteCommandsTest, AFavouritesFileWithEachKindOfBadRecordLoadsTheRest)
{
    QStringList lines = readTextLines(FavouritesFilePath());
    // Records start at line 2 + 19 k: Los Angeles (3rd) gets text for its
    // latitude, Moscow (4th) a zone outside the list (it keeps its place, in
    // the zone at UTC), Paris (6th) a latitude of 95, Sydney (7th) loses a
    // line.
    auto field = [](int record, int f) { return 2 + 19 * record + f; };
    lines[field(2, 2)] = "north";
    lines[field(3, 6)] = "99";
    lines[field(5, 2)] = "95.0";
    lines.removeAt(field(6, 10));
    ASSERT_TRUE(writeTextLines(FavouritesFilePath(), lines));

    TForm1 form;
    start(form);
    const WorldLocationSlots& world = State().Locations.World;
    QStringList loaded;
    for (int n = 1; n <= SlotCount; ++n)
        loaded << world.Slots[n].SlotLabel;
    EXPECT_EQ(loaded, QStringList({"Cairo", "London", "Moscow", "New York", "Tokyo", "", "", ""}));
    EXPECT_EQ(world.Slots[3].SlotZoneText, "+00.00");
    EXPECT_EQ(world.HomeRecord.value(0), "London");
    EXPECT_EQ(State().Locations.Home.Name, "London");
    EXPECT_EQ(form.CityCombo->count(), 5);
    const QStringList log = readTextLines(ErrorLogPath());
    EXPECT_EQ(log.filter("Location record skipped").size(), 3) << log.join('\n').toStdString();
    // The zone's fallback is said once, in the start's notice.
    const QStringList notes = platform.messages.texts().filter("time zone of Moscow (record 4): 99, now 14");
    EXPECT_EQ(notes.size(), 1) << platform.messages.texts().join(" | ").toStdString();
}

// Paris's record can't be read, so the favourites list names seven cities:
// the city chosen there is the record of that name, the slot the bad record
// leaves empty shows nothing, and Use makes the chosen city home.
TEST_F(FavouriteCommandsTest, TokyoAfterABadRecordIsTokyo)
{
    QStringList lines = readTextLines(FavouritesFilePath());
    ASSERT_EQ(lines[2 + 19 * 5], "Paris");
    lines[2 + 19 * 5 + 2] = "95.0";
    ASSERT_TRUE(writeTextLines(FavouritesFilePath(), lines));
    TForm1 form;
    start(form);
    ASSERT_EQ(form.ContinentCombo->currentText(), "MEMORISED");
    ASSERT_EQ(form.CityCombo->count(), 7);
    for (const char* city : {"Sydney", "Tokyo", "Cairo"}) {
        form.CityCombo->setCurrentIndex(form.CityCombo->findText(city));
        EXPECT_EQ(State().Locations.CurrentCity.value(0), city);
        EXPECT_EQ(form.cityDetails().Label24->text(),
                  QString(city) + ", " + (city == QString("Tokyo")    ? "Japan"
                                          : city == QString("Sydney") ? "Australia"
                                                                      : "Egypt"));
    }
    form.CityCombo->setCurrentIndex(form.CityCombo->findText("Tokyo"));
    EXPECT_EQ(form.cityDetails().CountryEdit->text(), "Japan");
    EXPECT_EQ(form.cityDetails().BearingWEEdit->text(), "E");

    // The eighth slot holds nothing, and shows nothing.
    EXPECT_EQ(State().Locations.World.Slots[8].SlotLabel, "");
    for (const char* label : {"City8", "Time8", "Location8"})
        EXPECT_EQ(text(form, label), "") << label;
    EXPECT_EQ(text(form, "Time7"), "TZ: +09.00, " + State().Locations.World.Slots[7].SlotDistanceText + " miles");

    platform.messages.answers = {mrOk, mrNo};  // the notice; keep the desktop's zone
    form.UseButtonClick(form.UseButton);
    EXPECT_EQ(State().Locations.Home.Name, "Tokyo");
    EXPECT_EQ(State().Locations.World.HomeRecord.value(0), "Tokyo");
    EXPECT_EQ(rankOf(favourites(), "Tokyo"), "8");
    EXPECT_EQ(rankOf(favourites(), "Sydney"), "6");
    // Paris is still in the file as it was.
    EXPECT_TRUE(readTextLines(FavouritesFilePath()).join('\n').contains("Paris\nFrance\n95.0\n"));
}

// A favourites file where no record holds the home's rank: the home's box
// in the Replace Favourite dialog is still the one that can't be chosen.
TEST_F(FavouriteCommandsTest, TheHomesBoxIsGreyWhenNoFavouriteHoldsTheHomesRank)
{
    QStringList lines = readTextLines(FavouritesFilePath());
    ASSERT_EQ(lines[2 + 19 * 1], "London");
    ASSERT_EQ(lines[2 + 19 * 1 + 16], "8");
    lines[2 + 19 * 1 + 16] = "0";
    ASSERT_TRUE(writeTextLines(FavouritesFilePath(), lines));
    TForm1 form;
    start(form);
    ASSERT_EQ(State().Locations.World.HomeRecord.value(0), "London");
    for (int replaced : {1, 2}) {
        State().Locations.World.ReplaceSlot = replaced;
        form.ContinentCombo->setCurrentIndex(0);  // "United Kingdom"
        form.CityCombo->setCurrentIndex(form.CityCombo->findText("Edinburgh"));
        form.StoreButtonClick(form.StoreButton);
        ASSERT_NE(form.ReplaceForm, nullptr);
        const TReplaceForm& dialog = *form.ReplaceForm;
        ASSERT_EQ(dialog.Labels[3]->text(), "London, United Kingdom");
        EXPECT_FALSE(dialog.Labels[3]->isEnabled()) << replaced;
        EXPECT_FALSE(dialog.Labels[4]->isEnabled()) << replaced;
        EXPECT_TRUE(dialog.Labels[1]->isEnabled()) << replaced;
        EXPECT_NE(State().Locations.World.ReplaceSlot, 2) << replaced;
        EXPECT_NE(dialog.HighlightedSlot(), 2) << replaced;
        form.ReplaceForm->Button1Click();
    }
}

// The home is the favourite that holds the home's rank, whatever the
// damage before it: a Cairo left out (a line missing) does not make the
// next favourite home, and a rank outside 1-8 is said and written back as
// the one rank nobody holds. London stays home at every start, in the
// slots, the home city and the rows, and a Use writes each rank once.
struct HomeDamage {
    const char* name;
    void (*damage)(QStringList& lines);
    const char* said;  // in the start's notice
};

const HomeDamage kHomeDamages[] = {
    {"CairoLosesALine", [](QStringList& lines) { lines.removeAt(2 + 10); }, "location 1 (Cairo)"},
    {"LondonsRankIs9", [](QStringList& lines) { lines[2 + 19 * 1 + 16] = "9"; }, "rank of London: 9, now 8"},
    {"CairoLosesALineAndLondonsRankIs9",
     [](QStringList& lines) {
         lines[2 + 19 * 1 + 16] = "9";
         lines.removeAt(2 + 10);
     },
     "rank of London: 9, now 8"},
};

class HomeAfterDamageTest : public FavouriteCommandsTest, public ::testing::WithParamInterface<HomeDamage> {};

TEST_P(HomeAfterDamageTest, LondonStaysHome)
{
    const HomeDamage& c = GetParam();
    QStringList lines = readTextLines(FavouritesFilePath());
    ASSERT_EQ(lines[2 + 19 * 1], "London");
    ASSERT_EQ(lines[2 + 19 * 1 + 16], "8");
    c.damage(lines);
    ASSERT_TRUE(writeTextLines(FavouritesFilePath(), lines));
    auto form = std::make_unique<TForm1>();
    start(*form);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first start" : "next start");
        EXPECT_EQ(platform.messages.texts().filter(c.said).size(), 1u)
            << platform.messages.texts().join(" | ").toStdString();
        const WorldLocationSlots& world = State().Locations.World;
        EXPECT_EQ(State().Locations.Home.Name, "London");
        EXPECT_EQ(world.HomeRecord.value(0), "London");
        ASSERT_GE(world.SelectedLocation, 1);
        EXPECT_EQ(world.Slots[std::size_t(world.SelectedLocation)].SlotLabel, "London");
        EXPECT_EQ(form->CityCombo->currentText(), "London");
        EXPECT_EQ(State().Home.HomeUtcOffset, 0.0);
        platform.messages.clear();
        if (run == 0)
            restart(form);
    }
    // Use on Tokyo: Tokyo takes the home's rank, and no rank is held twice
    // or lost.
    form->CityCombo->setCurrentIndex(form->CityCombo->findText("Tokyo"));
    platform.messages.answers = {mrOk, mrNo};
    form->UseButtonClick(form->UseButton);
    EXPECT_EQ(State().Locations.Home.Name, "Tokyo");
    const std::vector<CityFields> saved = ReadSeparatedRecords(readTextLines(FavouritesFilePath()), 37).Records;
    std::vector<int> ranks;
    for (const CityFields& record : saved)
        ranks.push_back(RecencyRankOf(record[16]));
    std::sort(ranks.begin(), ranks.end());
    EXPECT_TRUE(std::adjacent_find(ranks.begin(), ranks.end()) == ranks.end()) << names(saved).join(',').toStdString();
    EXPECT_EQ(std::count(ranks.begin(), ranks.end(), 0), 0);
    EXPECT_EQ(rankOf(saved, "Tokyo"), "8");
}

INSTANTIATE_TEST_SUITE_P(Damages, HomeAfterDamageTest, ::testing::ValuesIn(kHomeDamages),
                         [](const ::testing::TestParamInfo<HomeDamage>& info) { return info.param.name; });

// A user-defined record whose zone and rule hold the least int shows no
// zone and no rule item in the Edit dialog, and the Store dialog no zone.
TEST_F(FavouriteCommandsTest, TheLeastIntInAZoneOrRuleFieldChoosesNoItem)
{
    TForm1 form;
    start(form);
    form.NewButtonClick(form.NewButton);
    ASSERT_NE(form.NewCityForm, nullptr);
    TNewCityForm& d = *form.NewCityForm;
    const CityFields least{"Bergen", "Norway", "60.39", "N", "5.32", "E", "-2147483648", "Yes", "-2147483648",
                           "-2147483648", "-2147483648", "02:00", "0", "6", "-2147483648", "03:00", "8", "XXXXXXXX"};
    d.ShowRecord(least);
    EXPECT_EQ(d.NewTimeZoneCombo->currentIndex(), -1);
    EXPECT_EQ(d.DSTStartDayCombo->currentIndex(), -1);
    EXPECT_EQ(d.DSTStartWeekDayCombo->currentIndex(), -1);
    EXPECT_EQ(d.DSTStartMonthCombo->currentIndex(), -1);
    EXPECT_EQ(d.DSTEndDayCombo->currentIndex(), 0);
    EXPECT_EQ(d.DSTEndWeekDayCombo->currentIndex(), 6);
    EXPECT_EQ(d.DSTEndMonthCombo->currentIndex(), -1);
    d.hide();

    State().Locations.CurrentCity = least;
    form.StoreButtonClick(form.StoreButton);
    ASSERT_NE(form.ReplaceForm, nullptr);
    EXPECT_TRUE(form.ReplaceForm->Labels[18]->text().endsWith("; TZ: ")) << form.ReplaceForm->Labels[18]->text().toStdString();
    form.ReplaceForm->Button1Click();
}

// Use with a city that is no favourite names the button that stores it.
TEST_F(FavouriteCommandsTest, UseWithACityNotAmongTheFavouritesNamesTheStoreButton)
{
    TForm1 form;
    start(form);
    form.ContinentCombo->setCurrentIndex(0);  // "United Kingdom"
    form.CityCombo->setCurrentIndex(form.CityCombo->findText("Edinburgh"));
    platform.messages.clear();
    form.UseButtonClick(form.UseButton);
    ASSERT_EQ(platform.messages.texts().size(), 1);
    const QString message = platform.messages.texts()[0];
    EXPECT_EQ(message, "Your chosen city is not in your favourites!\rPlease either click the Store button or choose "
                       "another city.");
    bool named = false;
    for (const QPushButton* button : form.LocationTabSheet->findChildren<QPushButton*>())
        named = named || (button->isVisibleTo(form.LocationTabSheet) &&
                          message.contains("click the " + button->text() + " button"));
    EXPECT_TRUE(named) << message.toStdString();
    EXPECT_EQ(State().Locations.Home.Name, "London");
}

namespace {

struct StripReference {
    QDateTime london;
    QString place;
    QDateTime local;
    int hours = 0, minutes = 0;
};

std::vector<StripReference> StripReferences()
{
    std::vector<StripReference> rows;
    const QStringList lines = readTextLines(QStringLiteral(QV_SOURCE_DIR "/tests/locations/data/compare_strip_reference.csv"));
    for (const QString& line : lines.mid(1)) {
        const QStringList v = line.split(',');
        if (v.size() == 5)
            rows.push_back({QDateTime::fromString(v[0], "yyyy-MM-dd HH:mm"), v[1],
                            QDateTime::fromString(v[2], "yyyy-MM-dd HH:mm"), v[3].toInt(), v[4].toInt()});
    }
    return rows;
}

QString Two(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

class CompareStripTest : public FavouriteCommandsTest, public ::testing::WithParamInterface<int> {};

TEST_P(CompareStripTest, TheHourStripOnTheDaySummerTimeBegins)
{
    const std::vector<StripReference> rows = StripReferences();
    ASSERT_EQ(rows.size(), 4u);
    const StripReference& row = rows[std::size_t(GetParam())];
    SCOPED_TRACE((row.london.toString() + " " + row.place).toStdString());
    // Tokyo's slot holds Kathmandu (+5:45, no summer time).
    replaceFavourite(7, {"Kathmandu", "Nepal", "27.7167", "N", "85.3166", "E", "23", "No", "0", "0", "0", "00:00",
                         "0", "0", "0", "00:00", "", "XXXXXXXX"});
    platform.clock.set(row.london);
    TForm1 form;
    start(form);
    const int slot = row.place == "Kathmandu" ? 8 : 5;
    ASSERT_EQ(State().Locations.World.Slots[slot].SlotLabel, row.place);
    form.ShowCompareLocations(slot);
    ASSERT_NE(form.Form4, nullptr);
    const TForm4& w = *form.Form4;
    EXPECT_EQ(w.Labels[1]->text(), "London, UK");
    EXPECT_EQ(w.Labels[62]->text(), State().Locations.World.Slots[slot].SlotName);
    const int h = row.london.time().hour();
    for (int k = 0; k < 24; ++k) {
        EXPECT_EQ(w.AwayHours[k]->text(), Two((row.hours + k) % 24)) << k;
        EXPECT_EQ(w.HomeHours[k]->text(), Two(k));
        EXPECT_EQ(w.Labels[13 + k]->text(), k == h ? Two(row.local.time().minute()) : Two(row.minutes)) << k;
        EXPECT_EQ(w.Labels[37 + k]->text(), k == h ? Two(row.london.time().minute()) : "00") << k;
        EXPECT_EQ(w.AwayBoxes[k]->palette().color(QPalette::Window), k == h ? QColor(0, 0, 128) : QColor(Qt::white));
    }
    // The long difference, from the two local times.
    const int minutes = int(row.london.secsTo(row.local) / 60);
    const QString sign = minutes > 0 ? "+" : minutes < 0 ? "-" : "";
    EXPECT_EQ(w.Labels[12]->text(), sign + QString::number(std::abs(minutes) / 60) + " hours, " +
                                        QString::number(std::abs(minutes) % 60) + " mins");
    EXPECT_EQ(w.Labels[9]->text(), "0 hours, 0 mins");
    EXPECT_TRUE(w.Labels[6]->text().endsWith(row.local.toString("HH:mm")));
}

// Before and after London's change at 01:00, for New York and Kathmandu.
INSTANTIATE_TEST_SUITE_P(LondonNewYorkKathmandu, CompareStripTest, ::testing::Range(0, 4));

TEST_F(FavouriteCommandsTest, AFavouriteMadeHomeMovesSunriseZoneAndSummerTimeOfEveryView)
{
    platform.clock.set(QDateTime(QDate(2026, 3, 20), QTime(9, 30)));  // New York's summer time began, London's not
    TForm1 form;
    start(form);
    AppState& state = State();
    ASSERT_EQ(state.Locations.Home.Name, "London");
    const QString londonSunLine = text(form, "Label487");
    EXPECT_EQ(state.Home.HomeUtcOffset, 0);
    EXPECT_FALSE(state.Home.HomeDstActive);
    EXPECT_EQ(text(form, "TimeZoneC5"), "TZ: -05.00; -4 hrs 0 mins");

    // The favourites menu's fifth item: New York.
    platform.messages.clear();
    platform.messages.answers = {mrOk, mrNo};  // the notice; keep the desktop's zone
    form.Test51Click(nullptr);
    EXPECT_EQ(platform.messages.texts().value(0), "New home location for Quen Vradik chosen!\rNew York, US [40.75\u00B0 N, 73.98\u00B0 W]");

    EXPECT_EQ(state.Locations.Home.Name, "New York");
    EXPECT_EQ(state.Home.HomeUtcOffset, -5);
    EXPECT_NEAR(state.Home.HomeLatitude, 40.75, 1e-9);
    EXPECT_NEAR(state.Home.HomeLongitude, 73.98, 1e-9);
    // The rule: second Sunday of March 02:00 to first Sunday of November.
    EXPECT_EQ(state.Home.HomeDstStartDay, QDate(2026, 3, 8).dayOfYear());
    EXPECT_EQ(state.Home.HomeDstEndDay, QDate(2026, 11, 1).dayOfYear());
    EXPECT_NEAR(state.Home.HomeDstStartHour, 2.0, 1e-9);
    EXPECT_TRUE(state.Home.HomeDstActive);
    EXPECT_EQ(state.Home.HomeDstStartWeekday, 6);
    EXPECT_EQ(state.Home.HomeDstStartOccurrence, 2);

    // Ranks and settings: New York is "8", London took its former "4".
    const std::vector<CityFields> stored = favourites();
    EXPECT_EQ(rankOf(stored, "New York"), "8");
    EXPECT_EQ(rankOf(stored, "London"), "4");
    EXPECT_EQ(state.Options.HomeSlot, 5);
    EXPECT_EQ(state.Locations.World.SelectedLocation, 5);
    IniFile ini(platform.path("Data\\SCHEMES.INI"));
    EXPECT_EQ(ini.readInteger("Location", "Mem Location: ", 0), 5);
    EXPECT_EQ(ini.readInteger("Location", "Location Code: ", 0), 4);
    EXPECT_EQ(ini.readInteger("Location", "Continent: ", 0), 10);

    // The Calendar tab's globe stands over New York, though the Location tab was never shown.
    EXPECT_NE(form.PageControl1->currentIndex(), PageLocation);
    EXPECT_NEAR(form.Globe43.CentreLatitude, 40.75, 1e-9);
    EXPECT_NEAR(form.Globe43.CentreLongitude, -73.98, 1e-9);

    // The Calendar tab's sun line is New York's; the world clocks count from it.
    EXPECT_NE(text(form, "Label487"), londonSunLine);
    EXPECT_EQ(text(form, "TimeZoneC5"), "TZ: -05.00; 0 hrs 0 mins");
    EXPECT_EQ(text(form, "TimeZoneC2"), "TZ: +00.00; +4 hrs 0 mins");
    EXPECT_TRUE(state.Locations.Home.HomeCaptionWithDst.endsWith(", DST: Active"));
    EXPECT_TRUE(form.findChild<QAction*>("Favourite5")->isChecked());

    // Use on the home again is refused.
    platform.messages.clear();
    form.UseButtonClick(form.UseButton);
    EXPECT_EQ(platform.messages.texts(),
              QStringList({"Your chosen city is already the default home location!\rPlease choose another city."}));
}

// The names by the home's mark on the Calendar tab's globe and on the
// Sundial's map follow the home, whichever command changes it.
TEST_F(FavouriteCommandsTest, TheGlobesNameTheHomeAfterItChanges)
{
    TForm1 form;
    start(form);
    const AppState& state = State();
    const auto homeMarks = [&form] {
        return std::array{form.locationGlobes()->Globe43View->Scene(), form.sundialTab()->Globe41View->Scene()};
    };
    for (const SundialScene& scene : homeMarks())
        EXPECT_EQ(scene.HomeName.toStdString(), "London");

    // The favourites menu's seventh item makes Sydney home.
    platform.messages.answers = {mrOk, mrNo};  // the notice; keep the desktop's zone
    form.Test71Click(nullptr);
    ASSERT_EQ(state.Locations.Home.Name, "Sydney");
    for (const SundialScene& scene : homeMarks()) {
        EXPECT_EQ(scene.HomeName.toStdString(), "Sydney");
        EXPECT_NEAR(scene.HomeLatitude, state.Home.HomeLatitude, 1e-9);
        EXPECT_NEAR(scene.HomeLongitude, state.Home.HomeLongitude, 1e-9);
        EXPECT_LT(scene.HomeLatitude, 0);
    }

    // The Location tab's Use button on London, among the favourites, makes it home again.
    form.ContinentCombo->setCurrentIndex(form.ContinentCombo->findText("MEMORISED"));
    form.CityCombo->setCurrentIndex(form.CityCombo->findText("London"));
    platform.messages.answers = {mrOk, mrNo};
    form.UseButtonClick(form.UseButton);
    ASSERT_EQ(state.Locations.Home.Name, "London");
    for (const SundialScene& scene : homeMarks()) {
        EXPECT_EQ(scene.HomeName.toStdString(), "London");
        EXPECT_NEAR(scene.HomeLatitude, state.Home.HomeLatitude, 1e-9);
    }
}

// The Sundial's time control shows a moment; made home, Sydney's clock reads its sliders,
// so the control keeps that moment on Sydney's clock: the strip and the shading agree with
// every other clock of the tab, and a slider step moves them on from there.
TEST_F(FavouriteCommandsTest, TheSundialTimeControlKeepsItsMomentOnTheNewHomesClock)
{
    const QDateTime moment(QDate(2026, 12, 15), QTime(9, 30), Qt::UTC);  // 09:30 in London, 20:30 in Sydney
    platform.clock.set(moment);
    TForm1 form;
    start(form);
    ASSERT_EQ(State().Locations.Home.Name, "London");
    SundialTabPage& tab = *form.sundialTab();
    ASSERT_EQ(tab.SundialTime.toUTC(), moment);

    platform.clock.advanceSeconds(2 * 3600);  // the control keeps its moment while the clock runs on
    platform.messages.answers = {mrOk, mrNo};  // the notice; keep the desktop's zone
    form.Test71Click(nullptr);
    ASSERT_EQ(State().Locations.Home.Name, "Sydney");
    State().Home.Use24HourClock = true;

    tab.JvtoolButton50->setChecked(true);
    form.JvtoolButton50Click(tab.JvtoolButton50);
    EXPECT_EQ(tab.Label488New->text(), "Tuesday, 15 December 2026 at 20:30:00");
    EXPECT_EQ(tab.SundialTime.toUTC(), moment);
    EXPECT_EQ(tab.sbtime->value(), 20 * 60 + 30);
    EXPECT_EQ(tab.sbdate->value(), QDate(2026, 1, 1).daysTo(QDate(2026, 12, 15)));

    // Two steps of an hour: two hours later, on both clocks.
    tab.sbtime->setValue(tab.sbtime->value() + 60);
    tab.sbtime->setValue(tab.sbtime->value() + 60);
    EXPECT_EQ(tab.SundialTime.toUTC(), moment.addSecs(2 * 3600));
    EXPECT_EQ(tab.Label488New->text(), "Tuesday, 15 December 2026 at 22:30:00");
    EXPECT_NEAR(form.sundialTab()->Globe41View->Scene().ShadeJulianDateUT,
                2440587.5 + moment.addSecs(2 * 3600).toMSecsSinceEpoch() / 86400000.0, 1e-6);

    // Hidden, the control goes back to the present minute on the home's clock.
    tab.JvtoolButton50->setChecked(false);
    form.JvtoolButton50Click(tab.JvtoolButton50);
    EXPECT_EQ(tab.SundialTime.toUTC(), moment.addSecs(2 * 3600));
    EXPECT_EQ(tab.sbtime->value(), 22 * 60 + 30);
}

TEST_F(FavouriteCommandsTest, TheExportAndMasterImportModesOfTheLists)
{
    TForm1 form;
    start(form);
    // The master file: one city of list 0 and one of list 4.
    QStringList master;
    for (const char* city : {"Ayr,United Kingdom,55.46,N,4.63,W,14,No,0,0,0,00:00,0,0,0,00:00,XXXXXXXX,0",
                             "Accra,Ghana,5.55,N,0.20,W,14,No,0,0,0,00:00,0,0,0,00:00,XXXXXXXX,4"})
        master << QString::fromLatin1(city);
    ASSERT_TRUE(writeTextLines(platform.path("Data\\MASTER_CONTINENT.CSV"), master));

    form.Label495MouseDown(Qt::RightButton);
    form.Label496MouseDown(Qt::RightButton);
    EXPECT_EQ(form.Label495->text(), "Location (Export)");
    EXPECT_EQ(form.Label496->text(), "Country (Import)");
    form.ContinentCombo->setCurrentIndex(0);
    EXPECT_FALSE(form.ListImportMode);  // one conversion only
    EXPECT_EQ(form.Label496->text(), "Country");

    const QStringList csv = readTextLines(platform.path("Data\\UK_3B.CSV"));
    EXPECT_EQ(csv.size(), form.CityCombo->count() + 1);
    EXPECT_TRUE(csv.value(1).startsWith(form.CityCombo->itemText(0) + ","));

    const QStringList folders = QDir(platform.path("Data")).entryList({"LOCATION_FILES_*"}, QDir::Dirs);
    ASSERT_EQ(folders.size(), 1);
    const QString made = platform.path("Data") + "/" + folders[0];
    EXPECT_EQ(readTextLines(made + "/UK_3.TXT").mid(0, 3), QStringList({"1", "", "Ayr"}));
    EXPECT_EQ(readTextLines(made + "/Africa_3.TXT").value(2), "Accra");
    EXPECT_FALSE(QFile::exists(made + "/Europe_3.TXT"));
    // The Data folder's own lists stay as they were.
    EXPECT_GT(readTextLines(platform.path("Data\\UK_3.TXT")).value(0).toInt(), 1);
}

// The developer headers read their caption: a right press on "Location" turns the export
// on, on any other caption it turns it off. A continent change puts the plain caption back
// and leaves the export on; the next right press keeps it on, as the caption says. The same
// for "Country" and the master import, also when the caption still says "(Import)" after
// the import has been done.
TEST_F(FavouriteCommandsTest, TheDeveloperHeadersFollowTheirCaptionNotAFlag)
{
    TForm1 form;
    start(form);
    ASSERT_FALSE(HasFatalFailure());
    const auto rightPress = [](QLabel* header) { test::SendMouse(header, QEvent::MouseButtonPress, {3, 3}, Qt::RightButton, Qt::RightButton); };
    // A list chosen (the same list again is loaded again, as "Select Area" does).
    const auto choose = [&form](int list) {
        if (form.ContinentCombo->currentIndex() == list)
            form.ContinentComboChange(form.ContinentCombo);
        else
            form.ContinentCombo->setCurrentIndex(list);
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        QString exportCaption;
        bool exportOn;
    };
    const Step steps[] = {
        {"a right press", [&] { rightPress(form.Label495); }, "Location (Export)", true},
        {"another continent", [&] { choose(1); }, "Location", true},
        {"a right press on the reset caption", [&] { rightPress(form.Label495); }, "Location (Export)", true},
        {"a right press on the export caption", [&] { rightPress(form.Label495); }, "Location", false},
        {"a left press", [&] { test::SendMouse(form.Label495, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton); }, "Location", false},
        {"a right press", [&] { rightPress(form.Label495); }, "Location (Export)", true},
        {"the capitals", [&] { choose(ListCapitals); }, "Country", true},
        {"a right press on the capitals' caption", [&] { rightPress(form.Label495); }, "Location", false},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(form.Label495->text(), step.exportCaption) << step.what;
        EXPECT_EQ(form.ListExportMode, step.exportOn) << step.what;
    }

    choose(0);
    rightPress(form.Label496);
    EXPECT_EQ(form.Label496->text(), "Country (Import)");
    EXPECT_TRUE(form.ListImportMode);
    // The import done, the caption not yet put back: the press ends the mode it names.
    form.ListImportMode = false;
    rightPress(form.Label496);
    EXPECT_EQ(form.Label496->text(), "Country");
    EXPECT_FALSE(form.ListImportMode);
}

// A favourites file of seven places leaves the eighth slot empty: the Clocks
// tab draws no face there, the area menu has no item for it, and making it
// home (the menu's handler called as its item would) answers nothing and
// changes nothing, where it answered "already the default home location".
TEST_F(FavouriteCommandsTest, AnEmptyFavouriteSlotShowsAndAnswersAsEmpty)
{
    SeparatedRecords file = ReadSeparatedRecords(readTextLines(FavouritesFilePath()), test::ShippedZoneCount());
    ASSERT_EQ(file.Records.size(), 8u);
    const auto notHome = std::find_if(file.Records.rbegin(), file.Records.rend(),
                                      [](const CityFields& r) { return r[16] != QString::number(HomeRank); });
    file.Records.erase(std::next(notHome).base());
    file.CountLine = QStringLiteral("7");
    ASSERT_TRUE(writeTextLines(FavouritesFilePath(), SeparatedRecordLines(file, true)));

    TForm1 form;
    start(form);
    const WorldLocationSlots& world = State().Locations.World;
    ASSERT_FALSE(SlotHoldsLocation(world.Slots[8]));
    form.PageControl1->setCurrentIndex(PageClocks);
    form.UpdateWorldLocations();
    form.UpdateWorldClocks();
    for (int n = 1; n <= SlotCount; ++n) {
        const bool holds = SlotHoldsLocation(world.Slots[std::size_t(n)]);
        EXPECT_EQ(holds, n <= 7) << n;
        EXPECT_EQ(form.AnalogClocks[std::size_t(n - 1)]->isHidden(), !holds) << "the face of slot " << n;
        QAction* item = form.worldLocationsView().FavouriteItems[std::size_t(n)];
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->isVisible(), holds) << "the menu item of slot " << n;
        EXPECT_EQ(form.worldLocationsView().PopupMenu2Items[std::size_t(n)]->isVisible(), holds) << n;
    }

    // QV_SCREENSHOT_DIR=folder: the Clocks tab, to look at (a picture only:
    // the window is not shown for it, and the test runs the same).
    if (const QString shots = qEnvironmentVariable("QV_SCREENSHOT_DIR"); !shots.isEmpty())
        form.grab().save(shots + "/clocks-empty-slot.png");
    const QString home = State().Locations.Home.Name;
    const QByteArray favouritesBefore = test::fileBytes(FavouritesFilePath());
    ASSERT_FALSE(favouritesBefore.isEmpty());
    platform.messages.clear();
    form.Test81Click(nullptr);
    EXPECT_EQ(platform.messages.texts(), QStringList());
    EXPECT_EQ(State().Locations.Home.Name, home);
    EXPECT_EQ(test::fileBytes(FavouritesFilePath()), favouritesBefore);
}
