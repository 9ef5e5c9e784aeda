// The Events tab, the Event Editor tab, the New Event dialog and the scheme
// choice, driven through their handlers on a copy of the work folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QSlider>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>

#include "organiser/event_reader.h"
#include "platform/ini_file.h"
#include "organiser/new_event_dialog.h"
#include "platform/text_file.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/pages.h"
#include "support/fake_platform.h"

namespace {

// Returns the whole file, or an empty array when it cannot be opened, so a missing file and an
// empty file compare equal. The tests compare these bytes before and after an action to prove that
// the file was left untouched.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets a fresh FakePlatform holding a copy of the data files and a fresh TForm1.
// qv::State() is shared by all tests, so the fixture keeps its Selected and Options parts on
// construction and puts them back in TearDown.
class EventPages : public ::testing::Test {
protected:
    // Declared before form, so the platform is built first and destroyed last. The form's handlers
    // can then use it for the form's whole life.
    qv::test::FakePlatform platform;
    // Member initialisers run before SetUp, so these hold the state as it was before SetUp resets
    // it below.
    qv::SelectedDateState savedSelected = qv::State().Selected;
    qv::Settings savedOptions = qv::State().Options;
    TForm1 form;

    void SetUp() override
    {
        // The Calendar tab's refresh shows the month picture of the chosen set.
        ASSERT_TRUE(platform.copyData({"Seasons_Nature_01", "Data/Scheme600.TXT", "Data/Scheme601.TXT",
                                       "Data/Scheme602.TXT", "Data/SCHEMES.INI", "DI600.INI",
                                       "Data/v6 Extra Events.TXT"}));
        // Fixes "today" at 5 January 2015 10:30 so that dates built from the clock are the same on
        // every run. TheYearArrowsAndTheRightClick moves it to 1 June 2015.
        platform.clock.set(QDateTime(QDate(2015, 1, 5), QTime(10, 30)));
        // Cleared to defaults so that a date or option left by an earlier test cannot leak into
        // this one.
        qv::State().Selected = {};
        qv::State().Options = {};
        qv::Settings& o = qv::State().Options;
        // Two user schemes, with scheme 1 chosen. The tests show that SchemeBox puts the master
        // file at index 0 and user scheme n at index n. So "Great Britain" is scheme 1
        // (Scheme601.TXT) and "U.S.A." is scheme 2.
        o.PictureSet = 1;
        o.SchemeCount = 2;
        o.SchemeChosen = 1;
        o.SchemeNames = QStringList{"Great Britain", "U.S.A."};
        // Runs after the options above are set, so the scheme menus are filled from these two
        // names and not from defaults.
        form.FillSchemeMenus();
        form.EventScheme.SchemeFilePath = schemePath(1);
        // The selected date and the picker both start at the clock's day, so no view opens on
        // another date.
        select(2015, 1, 5);
        form.DateTimePicker1->setDate(QDate(2015, 1, 5));
        // Reads the chosen scheme file into form.EventScheme and fills the lists in name order.
        // SixHundredEventsAtMost relies on this call to reload a file rewritten behind the form's
        // back.
        form.SortByNameButton2010Click(&form);
    }
    void TearDown() override
    {
        // Restores what the members captured at construction, so later tests see the options they
        // would have seen without this one.
        qv::State().Selected = savedSelected;
        qv::State().Options = savedOptions;
    }

    // The Event Editor page in front, as for every click on it: its lists
    // are filled while it is in view.
    void showEventEditor() { form.PageControl1->setCurrentIndex(PageEventEditor); }
    // Slot n names Data\Scheme60n.TXT, for example schemePath(1) for Scheme601.TXT. Slot 0 is the
    // master file. The pattern appends a single character, so it only covers slots 0 to 9.
    QString schemePath(int slot) const { return platform.path(QStringLiteral("Data\\Scheme60%1.TXT").arg(slot)); }
    // Sets only the shared selected date. The date picker and the views stay as they were until a
    // handler refreshes them.
    void select(int year, int month, int day)
    {
        qv::State().Selected.SelectedYear = year;
        qv::State().Selected.SelectedMonth = month;
        qv::State().Selected.SelectedDay = day;
    }
    // The scheme file read by the reader alone.
    qv::EventTable readBack(const QString& path, int year = 2015)
    {
        // A fresh table read straight from disk, apart from the form, dated for the given year
        // with the shared home and English names. It shows what a write really stored.
        qv::EventTable table;
        qv::EventList list;
        qv::readEventScheme(path, qv::eventYearValues(year, qv::State().Home, nullptr), qv::EnglishLocaleNames(), table, list);
        return table;
    }
    // Editor rows are in table order, so the table index of a name is lineOf(name) + 1. Returns -1
    // when no row carries the name.
    int lineOf(const QString& name) const
    {
        for (int i = 0; i < form.EventEditorListBox->count(); ++i)
            if (form.EventEditorListBox->item(i)->text() == name)
                return i;
        return -1;
    }
    // Fills the dialog opened by "New Event".
    void newEvent(const QString& name, int day, int weekday, int month)
    {
        // A fatal assertion inside this void helper leaves only the helper, so the test carries
        // on. Where the test depends on it, it checks again itself.
        form.NewEventButton2010Click(&form);
        ASSERT_NE(form.Form2, nullptr);
        form.Form2->Event->setText(name);
        // The combo indexes are stored in the record as they are. In these tests, day 29, weekday
        // 7 and month 1 are 29 February, and day 25, weekday 7 and month 11 are Christmas Day.
        form.Form2->EventDay->setCurrentIndex(day);
        form.Form2->EventWeekDay->setCurrentIndex(weekday);
        form.Form2->EventMonth->setCurrentIndex(month);
    }
    // Row r (1..50) of the Events tab as its three labels show it.
    QString row(int r) const
    {
        // Rows are numbered from 1 and the label arrays from 0. A row beyond the active events has
        // three empty labels, so it reads as a single blank.
        const std::size_t i = std::size_t(r - 1);
        return form.EventRowNames[i]->text() + form.EventRowWeekdays[i]->text() + u' ' + form.EventRowDates[i]->text();
    }
};

// The writer must reproduce the shipped Scheme601 file byte for byte when nothing has changed.
// Otherwise every save would churn a file that the user never edited.
TEST_F(EventPages, AWriteWithoutChangesGivesTheSameFile)
{
    const QByteArray before = fileBytes(schemePath(1));
    const qv::EventTable first = readBack(schemePath(1));
    // Returns whether the write succeeded. A failed write would make the byte comparison below
    // meaningless.
    ASSERT_TRUE(form.WriteEventsToDisk());
    EXPECT_EQ(fileBytes(schemePath(1)), before);
    const qv::EventTable back = readBack(schemePath(1));
    ASSERT_EQ(back.EventCount, 40);
    for (int k = 1; k <= 40; ++k)
        EXPECT_EQ(back[k], first[k]) << k;
    EXPECT_EQ(form.EventScheme.Table.EventCount, 40);
    EXPECT_TRUE(platform.messages.shown.isEmpty());
}

TEST_F(EventPages, AddEditDeleteAndSortReadBackEqual)
{
    // The editor lists are filled only while their page is in view, so every editor test starts by
    // bringing it forward.
    showEventEditor();
    // Add: the last Monday of May, every year.
    newEvent("Last Monday of May", 0, 0, 4);
    form.Form2->SaveButton->click();
    EXPECT_TRUE(platform.messages.shown.isEmpty()) << platform.messages.texts().join("|").toStdString();
    EXPECT_FALSE(form.Form2->isVisible());
    // The file on disk and the form's table must agree record for record. The file must also stay
    // sorted by name, compared as UTF-8 bytes.
    qv::EventTable back = readBack(schemePath(1));
    ASSERT_EQ(back.EventCount, 41);
    for (int k = 1; k <= back.EventCount; ++k)
        EXPECT_EQ(back[k], form.EventScheme.Table[k]) << k;
    for (int k = 2; k <= back.EventCount; ++k)
        EXPECT_LE(back[k - 1].Name.toUtf8(), back[k].Name.toUtf8()) << k;
    const int line = lineOf("Last Monday of May");
    ASSERT_GE(line, 0);
    // Field order: Name, Day, Weekday, Month, WeekendMove, MoveExclusion, Active, Calculated,
    // Category, OneYearOnly, Year. A new event is stored inactive, with the clock's year 2015.
    EXPECT_EQ(back[line + 1], (qv::EventRecord{"Last Monday of May", "0", "0", "4", "0", "0", "False", "False", "0",
                                               "False", "2015"}));

    // Switch it on: it shows on the right day in 2015, 2016 and 2150
    // (Python's calendar module: 25 May 2015, 30 May 2016, 25 May 2150).
    form.EventEditorListBox->setCurrentRow(line);
    // Ticking the box writes the file at once: the record read back from disk is already "True".
    form.EventEditorListBox->item(line)->setCheckState(Qt::Checked);
    EXPECT_EQ(readBack(schemePath(1))[line + 1].Active, "True");
    const std::pair<int, int> days[] = {{2015, 25}, {2016, 30}, {2150, 25}};
    for (const auto& [year, day] : days) {
        select(year, 5, day);
        // Rebuilds the year list for the selected date. Label374 writes "Mon, 25 May, 2015", while
        // the copy list drops the comma after the weekday.
        form.SortByDateButton2010Click(&form);
        EXPECT_TRUE(form.Label374->text().startsWith(QStringLiteral("Event - Last Monday of May: Mon, %1 May, %2").arg(day).arg(year)))
            << form.Label374->text().toStdString();
        EXPECT_FALSE(form.CopyEventListBox->findItems(QStringLiteral("Last Monday of May: Mon %1 May, %2").arg(day).arg(year),
                                                      Qt::MatchExactly).isEmpty()) << year;
    }
    // Back to the fixture's day, so the edit below is not made in 2150.
    select(2015, 1, 5);

    // Edit: a one-off event of 2016 keeps its active state.
    form.EventEditorListBox->setCurrentRow(line);
    form.EditEventButton2010Click(&form);
    EXPECT_EQ(form.Form2->windowTitle(), "Edit Existing Event");
    EXPECT_EQ(form.Form2->Event->text(), "Last Monday of May");
    // One-off makes the event hold for a single year, taken from UpDown1. The record gains
    // OneYearOnly "True" and Year "2016", and Active stays "True".
    form.Form2->OneOffButton->click();
    form.Form2->UpDown1->setValue(2016);
    form.Form2->SaveButton->click();
    back = readBack(schemePath(1));
    ASSERT_EQ(back.EventCount, 41);
    EXPECT_EQ(back[line + 1], (qv::EventRecord{"Last Monday of May", "0", "0", "4", "0", "0", "True", "False", "0",
                                               "True", "2016"}));

    // Delete, after the question; "No" keeps it.
    form.EventEditorListBox->setCurrentRow(line);
    // Each queued answer is consumed by the next question box. "No" must leave the count at 41.
    platform.messages.answers = {qv::mrNo};
    form.DeleteEventButton2010Click(&form);
    EXPECT_EQ(readBack(schemePath(1)).EventCount, 41);
    platform.messages.answers = {qv::mrYes};
    form.DeleteEventButton2010Click(&form);
    // The message boxes use "\r\r" as their paragraph break, and the event name follows it.
    EXPECT_EQ(platform.messages.shown.back().text, "Delete Event?\r\rLast Monday of May");
    back = readBack(schemePath(1));
    ASSERT_EQ(back.EventCount, 40);
    EXPECT_EQ(lineOf("Last Monday of May"), -1);
    for (int k = 1; k <= 40; ++k)
        EXPECT_NE(back[k].Name, "Last Monday of May");
}

// Each invalid entry must give exactly one message and keep the dialog open for correction.
// Neither the table nor the file may change.
TEST_F(EventPages, SaveChecksKeepTheTableAndFile)
{
    const QByteArray before = fileBytes(schemePath(1));
    struct Case {
        const char* name;
        int day, weekday, month;
        const char* message;
    } cases[] = {
        {"", 1, 7, 0, "You must give your event a name!"},
        {"Last", 0, 7, 4, "You must select a week day and month for your event!"},
        {"Sixth", 6, 0, 4, "Not a valid calendar date!\r\rSelect Weekday as N/A or select Date less than 6th!"},
        {"Christmas Day", 25, 7, 11, "Duplicate event name!"},
    };
    // The dialog is still open from the previous case, and newEvent reuses it. Messages are
    // cleared after it, so that only Save's messages are counted.
    for (const Case& c : cases) {
        newEvent(c.name, c.day, c.weekday, c.month);
        platform.messages.clear();
        form.Form2->SaveButton->click();
        ASSERT_EQ(platform.messages.shown.size(), 1) << c.name;
        EXPECT_EQ(platform.messages.shown[0].text, c.message);
        EXPECT_TRUE(form.Form2->isVisible());
    }
    EXPECT_EQ(form.EventScheme.Table.EventCount, 40);
    EXPECT_EQ(fileBytes(schemePath(1)), before);

    // The master scheme takes no new events.
    form.SchemeBox->setCurrentIndex(0);
    form.SchemeBoxChange(form.SchemeBox);
    platform.messages.clear();
    form.NewEventButton2010Click(&form);
    EXPECT_EQ(platform.messages.texts(), QStringList{"You cannot add new events to the Master Event File !!"});
    EXPECT_FALSE(form.Form2->isVisible());
}

TEST_F(EventPages, AnUnwritableSchemeFileGivesOneMessageAndChangesNothing)
{
    const QByteArray before = fileBytes(schemePath(1));
    // Read-only for the owner, so the save cannot write the scheme file.
    QFile::setPermissions(schemePath(1), QFileDevice::ReadOwner | QFileDevice::ReadUser);
    newEvent("Written Nowhere", 3, 7, 2);
    platform.messages.clear();
    form.Form2->SaveButton->click();
    // Write permission is restored before any ASSERT, which could return early and leave the
    // copied file read-only.
    QFile::setPermissions(schemePath(1), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_TRUE(platform.messages.shown[0].text.startsWith("The event scheme file could not be written:"));
    EXPECT_EQ(fileBytes(schemePath(1)), before);
    // A failed write must not grow the in-memory table or add an editor row. The dialog stays open
    // so the user can try again.
    EXPECT_EQ(form.EventScheme.Table.EventCount, 40);
    EXPECT_EQ(lineOf("Written Nowhere"), -1);
    EXPECT_TRUE(form.Form2->isVisible());
}

// The Events tab has EventListSize rows. Each row has three labels: name, weekday and date. Rows
// beyond the active count must be blank.
TEST_F(EventPages, TheEventsTabRowsAndTheirClicks)
{
    select(2015, 1, 5);
    form.RefreshEventsTab();
    const qv::EventSchemeState& s = form.EventScheme;
    ASSERT_GT(s.Table.ActiveEventCount, 20);
    EXPECT_EQ(form.Label195->text(), "2015");
    EXPECT_EQ(form.EventLabel100->text(), "Scheme: Great Britain");
    EXPECT_EQ(row(1), "New Year's Day: Thu, 01 Jan");
    for (int r = s.Table.ActiveEventCount + 1; r <= qv::EventListSize; ++r)
        EXPECT_EQ(row(r), " ") << r;
    // Christmas Day's row depends on the list order, so it is searched for by its name label,
    // which ends in ": ".
    int christmas = 0;
    for (int r = 1; r <= s.Table.ActiveEventCount; ++r)
        if (form.EventRowNames[std::size_t(r - 1)]->text() == "Christmas Day: ")
            christmas = r;
    ASSERT_NE(christmas, 0);
    EXPECT_EQ(row(christmas), "Christmas Day: Fri, 25 Dec");
    // The 150 labels carry their names.
    EXPECT_NE(form.findChild<QLabel*>("Label466"), nullptr);
    // Index 45 is row 46's date label, found by its object name.
    EXPECT_EQ(form.findChild<QLabel*>("Label352"), form.EventRowDates[45]);

    // A click on the weekday label goes to the day on the Calendar tab.
    form.PageControl1->setCurrentIndex(PageEvents);
    // A left press at (2, 2) in the label's own coordinates, sent directly to Christmas Day's
    // weekday label.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.EventRowWeekdays[std::size_t(christmas - 1)], &press);
    EXPECT_EQ(form.PageControl1->currentIndex(), PageCalendar);
    EXPECT_EQ(qv::State().Selected.SelectedMonth, 12);
    EXPECT_EQ(qv::State().Selected.SelectedDay, 25);
    // The click sets the selected month and day, the picker, and the Calendar page together.
    EXPECT_EQ(form.DateTimePicker1->date(), QDate(2015, 12, 25));

    // An empty row does nothing.
    form.PageControl1->setCurrentIndex(PageEvents);
    // Scheme 601 holds 40 events, so row 50 is always empty, and clicking it must leave the page
    // where it is.
    form.EventRowClick(qv::EventListSize);
    EXPECT_EQ(form.PageControl1->currentIndex(), PageEvents);
}

TEST_F(EventPages, TheYearArrowsAndTheRightClick)
{
    // The clock is moved to 1 June 2015 for this test. The right-click must return to this day,
    // not to the fixture's 5 January.
    platform.clock.set(QDateTime(QDate(2015, 6, 1), QTime(12, 0)));
    // 29 February 2016 moved to 2017 has no such day and lands on 28 February, as the picker check
    // shows.
    form.DateTimePicker1->setDate(QDate(2016, 2, 29));
    select(2016, 2, 29);
    form.UpDown5->setValue(2017);
    EXPECT_EQ(qv::State().Selected.SelectedYear, 2017);
    EXPECT_EQ(form.DateTimePicker1->date(), QDate(2017, 2, 28));
    EXPECT_EQ(form.Label195->text(), "2017");
    EXPECT_TRUE(row(1).endsWith("Jan")) << row(1).toStdString();

    // UpDown5 stops at 2150, so 2200 is clamped.
    form.UpDown5->setValue(2200);
    EXPECT_EQ(form.UpDown5->value(), 2150);

    // A left press keeps the year at 2150. A right press returns the year, spinner, label and
    // picker to the clock's date.
    form.EventsImageMouseDown(Qt::LeftButton);
    EXPECT_EQ(qv::State().Selected.SelectedYear, 2150);
    form.EventsImageMouseDown(Qt::RightButton);
    EXPECT_EQ(qv::State().Selected.SelectedYear, 2015);
    EXPECT_EQ(form.UpDown5->value(), 2015);
    EXPECT_EQ(form.Label195->text(), "2015");
    EXPECT_EQ(form.DateTimePicker1->date(), QDate(2015, 6, 1));
}

// The editor list mirrors the table: the text is the name, the check is Active == "True", and
// UserRole 255 marks a calculated event.
TEST_F(EventPages, TheEditorListAndItsTexts)
{
    showEventEditor();
    const qv::EventSchemeState& s = form.EventScheme;
    ASSERT_EQ(form.EventEditorListBox->count(), 40);
    for (int k = 1; k <= 40; ++k) {
        const QListWidgetItem* item = form.EventEditorListBox->item(k - 1);
        EXPECT_EQ(item->text(), s.Table[k].Name);
        EXPECT_EQ(item->checkState() == Qt::Checked, s.Table[k].Active == "True") << k;
        EXPECT_EQ(item->data(Qt::UserRole).toInt() == 255, s.Table[k].Calculated == "True") << k;
    }
    const int christmas = lineOf("Christmas Day");
    ASSERT_GE(christmas, 0);
    form.EventEditorListBox->setCurrentRow(christmas);
    EXPECT_EQ(form.Label207->text(), "Christmas Day: 25th  December");
    // "No" is the table index, which is the list row plus one.
    EXPECT_EQ(form.Label257->text(), QStringLiteral("Events: Total of 40, Active: %1, No: %2 (On)")
                                         .arg(s.Table.ActiveEventCount)
                                         .arg(christmas + 1));
    // Name order: the year list in table order; date order: by date.
    ASSERT_GT(form.CopyEventListBox->count(), 2);
    // SetUp's SortByName call left name order on. The date order checked next puts New Year's Day
    // first.
    EXPECT_TRUE(qv::State().Selected.SortEventsByName);
    form.SortByDateButton2010Click(&form);
    EXPECT_FALSE(qv::State().Selected.SortEventsByName);
    EXPECT_EQ(form.CopyEventListBox->item(0)->text(), "New Year's Day: Thu 01 Jan, 2015");
    // The first year-list row is shaded (218, 234, 250), and the second is white.
    EXPECT_EQ(form.CopyEventListBox->item(0)->background().color(), QColor(218, 234, 250));
    EXPECT_EQ(form.CopyEventListBox->item(1)->background().color(), QColor(Qt::white));
    form.SortByNameButton2010Click(&form);
    EXPECT_TRUE(qv::State().Selected.SortEventsByName);
    EXPECT_NE(form.CopyEventListBox->item(0)->text(), "New Year's Day: Thu 01 Jan, 2015");
}

TEST_F(EventPages, FiftyActiveEventsAtMost)
{
    qv::EventSchemeState& s = form.EventScheme;
    // Switch events on until the list is full.
    for (int line = 0; line < form.EventEditorListBox->count() && s.Table.ActiveEventCount < 50; ++line)
        if (form.EventEditorListBox->item(line)->checkState() == Qt::Unchecked)
            form.EventEditorListBox->item(line)->setCheckState(Qt::Checked);
    // Scheme 601 has 40 events: add inactive ones to reach past 50.
    for (int i = 0; s.Table.ActiveEventCount < 50 && i < 15; ++i) {
        // Zero-padded names ("Extra 00" to "Extra 14") stay in order when sorted. They are fixed
        // dates, 1 to 15 January, saved inactive and then ticked.
        newEvent(QStringLiteral("Extra %1").arg(i, 2, 10, QLatin1Char('0')), 1 + i, 7, 0);
        form.Form2->SaveButton->click();
        const int line = lineOf(QStringLiteral("Extra %1").arg(i, 2, 10, QLatin1Char('0')));
        form.EventEditorListBox->item(line)->setCheckState(Qt::Checked);
    }
    ASSERT_EQ(s.Table.ActiveEventCount, 50);
    // Saving is still allowed with 50 active, because a new event is stored inactive. Only ticking
    // it must be refused.
    newEvent("One Too Many", 20, 7, 1);
    form.Form2->SaveButton->click();
    // Taken after the save, so the comparison proves that the refused tick wrote nothing.
    const QByteArray before = fileBytes(schemePath(1));
    platform.messages.clear();
    const int line = lineOf("One Too Many");
    form.EventEditorListBox->item(line)->setCheckState(Qt::Checked);
    EXPECT_EQ(platform.messages.texts(), QStringList{"Maximum of 50 active events! Please deselect one first"});
    // The refused tick is turned back, so the list never shows more than 50 ticked.
    EXPECT_EQ(form.EventEditorListBox->item(line)->checkState(), Qt::Unchecked);
    EXPECT_EQ(fileBytes(schemePath(1)), before);
}

TEST_F(EventPages, ASchemeSwitchReloadsTheViewsOnce)
{
    std::vector<std::string> steps;
    // Collects the names of the refresh steps run during the switch. It is cleared after the
    // trigger, because the form must not keep a pointer to this local vector.
    form.RefreshStepLog = &steps;
    // Action index n picks scheme n here: 2 is "U.S.A.".
    form.PopupMenu7->actions()[2]->trigger();
    form.RefreshStepLog = nullptr;
    EXPECT_EQ(std::count(steps.begin(), steps.end(), std::string("SortByNameButton2010Click")), 1);
    EXPECT_EQ(qv::State().Options.SchemeChosen, 2);
    EXPECT_EQ(form.SchemeBox->currentIndex(), 2);
    EXPECT_EQ(form.EventScheme.SchemeFilePath, schemePath(2));
    EXPECT_EQ(form.EventLabel100->text(), "Scheme: U.S.A.");
    EXPECT_TRUE(form.PopupMenu7->actions()[2]->isChecked());
    EXPECT_FALSE(form.PopupMenu7->actions()[1]->isChecked());
    EXPECT_EQ(form.EventEditorListBox->count(), readBack(schemePath(2)).EventCount);
    // Only the first three letters are compared, because the row label adds ": " and may cut a
    // long name.
    EXPECT_EQ(row(1).left(3), form.EventScheme.List[1].Name.left(3));
    // The choice is also stored in SCHEMES.INI. The default of -1 shows whether the key was
    // written at all.
    EXPECT_EQ(qv::IniFile(platform.path("Data\\SCHEMES.INI")).readInteger("Location", "Scheme Chosen: ", -1), 2);
}

TEST_F(EventPages, NewRenameAndDeleteSchemes)
{
    // The name question is replaced by a function that answers "Mine", so no dialog is shown.
    form.SchemeNameInput = [](const QString&, const QString&, const QString&) { return std::optional<QString>("Mine"); };
    // A new scheme takes the next slot (3), becomes the chosen one, and starts as a copy of the
    // master's events. The name and count are recorded in SCHEMES.INI.
    form.JvImgBtn50Click(&form);
    qv::Settings& o = qv::State().Options;
    ASSERT_EQ(o.SchemeCount, 3);
    EXPECT_EQ(o.SchemeChosen, 3);
    EXPECT_EQ(form.SchemeBox->itemText(3), "Mine");
    EXPECT_EQ(fileBytes(schemePath(3)).size() > 0, true);
    EXPECT_EQ(readBack(schemePath(3)).EventCount, readBack(schemePath(0)).EventCount);
    const qv::IniFile schemes(platform.path("Data\\SCHEMES.INI"));
    EXPECT_EQ(schemes.readString("Events", "Scheme Name: 3", ""), "Mine");
    EXPECT_EQ(schemes.readInteger("Location", "Scheme Count: ", 0), 3);

    // An empty answer to the rename must be refused with a single message.
    form.SchemeNameInput = [](const QString&, const QString&, const QString&) { return std::optional<QString>(""); };
    form.SchemeBox->setCurrentIndex(3);
    platform.messages.clear();
    form.JvImgBtn51Click(&form);
    EXPECT_EQ(platform.messages.texts(), QStringList{"You must give your event scheme a name!"});

    // Deleting scheme 1 of 3: the last scheme moves into slot 1.
    const QByteArray third = fileBytes(schemePath(3));
    // Deleting scheme 1 of 3 moves the last scheme's file and name into slot 1. The count drops to
    // 2, the choice returns to the master (0), and slot 3's file is removed.
    form.SchemeBox->setCurrentIndex(1);
    platform.messages.answers = {qv::mrYes};
    form.JvImgBtn52Click(&form);
    EXPECT_EQ(o.SchemeCount, 2);
    EXPECT_EQ(o.SchemeChosen, 0);
    EXPECT_EQ(form.SchemeBox->count(), 3);
    EXPECT_EQ(form.SchemeBox->itemText(1), "Mine");
    EXPECT_EQ(fileBytes(schemePath(1)), third);
    EXPECT_FALSE(QFile::exists(schemePath(3)));
    // With default "x", the empty result can only come from the file, so the name key is emptied
    // rather than left behind.
    EXPECT_EQ(qv::IniFile(platform.path("Data\\SCHEMES.INI")).readString("Events", "Scheme Name: 3", "x"), "");
}

// The New Event Scheme question stands over the scheme the editor shows: the
// editor turns to the master's events only once a name is given, and a
// cancelled question leaves it where it was.
TEST_F(EventPages, ANewSchemesNameIsAskedOverTheSchemeShown)
{
    // The test starts on scheme 2, so "where it was" is not the master that a new scheme copies.
    form.PopupMenu7->actions()[2]->trigger();
    ASSERT_EQ(form.SchemeBox->currentIndex(), 2);
    const QString shownPath = form.EventScheme.SchemeFilePath;
    const int shownCount = form.EventEditorListBox->count();
    int asked = 0;
    std::optional<QString> answer;
    // Checks the editor at the moment the question is asked: it must still show scheme 2. answer
    // is captured by reference and starts empty, which stands for a cancelled question.
    form.SchemeNameInput = [&](const QString& title, const QString&, const QString&) {
        ++asked;
        EXPECT_EQ(title, "New Event Scheme");
        EXPECT_EQ(form.SchemeBox->currentIndex(), 2) << "the editor turned before the name was given";
        EXPECT_EQ(form.EventScheme.SchemeFilePath, shownPath);
        EXPECT_EQ(form.EventEditorListBox->count(), shownCount);
        return answer;
    };
    form.JvImgBtn50Click(&form);  // cancelled
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(form.SchemeBox->currentIndex(), 2);
    EXPECT_EQ(qv::State().Options.SchemeChosen, 2);
    EXPECT_EQ(form.EventScheme.SchemeFilePath, shownPath);
    EXPECT_EQ(qv::State().Options.SchemeCount, 2);

    // Only a given name turns the editor to the new slot 3 with the master's events.
    answer = QStringLiteral("Mine");
    form.JvImgBtn50Click(&form);
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(qv::State().Options.SchemeCount, 3);
    EXPECT_EQ(form.SchemeBox->currentIndex(), 3);
    EXPECT_EQ(readBack(schemePath(3)).EventCount, readBack(schemePath(0)).EventCount);
}

TEST_F(EventPages, CalculatedAndMasterEventsAreNotDeleted)
{
    showEventEditor();
    const QByteArray before = fileBytes(schemePath(1));
    // Easter Sunday is a calculated event in scheme 601, so it is refused even outside the master.
    form.EventEditorListBox->setCurrentRow(lineOf("Easter Sunday"));
    form.DeleteEventButton2010Click(&form);
    EXPECT_EQ(platform.messages.texts(), QStringList{"You cannot delete an Quen Vradik calculated event!"});
    form.SchemeBox->setCurrentIndex(0);
    form.SchemeBoxChange(form.SchemeBox);
    form.EventEditorListBox->setCurrentRow(lineOf("Christmas Day"));
    platform.messages.clear();
    form.DeleteEventButton2010Click(&form);
    EXPECT_EQ(platform.messages.texts(), QStringList{"You cannot delete an event from the Master Event File !!"});
    EXPECT_EQ(fileBytes(schemePath(1)), before);
    // The master file must keep all 159 events after the refusal.
    EXPECT_EQ(readBack(schemePath(0)).EventCount, 159);
}

TEST_F(EventPages, SixHundredEventsAtMost)
{
    qv::EventTable full;
    // Fills every slot up to EventTableSize with fixed 1 January events, "Event 001" and so on.
    // EventCount is kept in step with k so that the writer sees every record.
    for (int k = 1; k <= qv::EventTableSize; ++k) {
        full[k] = {QStringLiteral("Event %1").arg(k, 3, 10, QLatin1Char('0')), "1", "7", "0", "0", "0", "False",
                   "False", "0", "False", "2015"};
        full.EventCount = k;
    }
    ASSERT_TRUE(qv::writeTextLines(schemePath(1), qv::schemeFileLines(full)));
    // Reloads the rewritten file into the form. The 600 events confirm that EventTableSize is 600.
    form.SortByNameButton2010Click(&form);
    ASSERT_EQ(form.EventScheme.Table.EventCount, 600);
    const QByteArray before = fileBytes(schemePath(1));
    newEvent("One More", 2, 7, 0);
    platform.messages.clear();
    form.Form2->SaveButton->click();
    // Unlike the other save checks, this refusal closes the dialog, and the file stays as it was.
    EXPECT_EQ(platform.messages.texts(), QStringList{"Maximum of 600 stored events!"});
    EXPECT_FALSE(form.Form2->isVisible());
    EXPECT_EQ(fileBytes(schemePath(1)), before);
}

TEST_F(EventPages, ARowOf29FebruaryGoesToThatDay)
{
    // Day 29, weekday N/A, month 1 is 29 February. In 2016 this falls on a Monday.
    newEvent("Leap Day", 29, 7, 1);
    form.Form2->SaveButton->click();
    const int line = lineOf("Leap Day");
    ASSERT_GE(line, 0);
    form.EventEditorListBox->item(line)->setCheckState(Qt::Checked);
    select(2016, 1, 5);
    form.RefreshEventsTab();
    int leap = 0;
    for (int r = 1; r <= qv::EventListSize; ++r)
        if (form.EventRowNames[std::size_t(r - 1)]->text() == "Leap Day: ")
            leap = r;
    ASSERT_NE(leap, 0);
    EXPECT_EQ(row(leap), "Leap Day: Mon, 29 Feb");
    form.EventRowClick(leap);
    EXPECT_EQ(form.DateTimePicker1->date(), QDate(2016, 2, 29));
    // 35 is exactly the length of "Event - Leap Day: Mon, 29 Feb, 2016". Whatever the label adds
    // after that is ignored.
    EXPECT_EQ(form.Label374->text().left(35), "Event - Leap Day: Mon, 29 Feb, 2016");
}

TEST_F(EventPages, OldSchemeFilesAreConvertedAndTheSlotsFileKept)
{
    const QByteArray kept = fileBytes(schemePath(1));
    // A 3.00-version scheme holding one event, "Zoo Day", written as slot 1's old file.
    const QStringList old{"3.00", "1", "", "Zoo Day", "3", "7", "5", "0", "0", "True", "False", "8", "False", "2015", ""};
    ASSERT_TRUE(qv::writeTextLines(platform.path("Data\\Scheme301.txt"), old));
    platform.messages.clear();
    // The conversion replaces slot 1's scheme with the converted one. It keeps the previous
    // Scheme601.TXT, byte for byte, as ~Scheme601.TXT.
    form.Button26Click(&form);
    // One box says where the slot's own scheme went.
    ASSERT_EQ(platform.messages.texts().size(), 1) << platform.messages.texts().join(" | ").toStdString();
    // The message may use native separators, so it is turned to "/" form before it is compared
    // with platform.path.
    EXPECT_TRUE(QDir::fromNativeSeparators(platform.messages.texts()[0]).contains(platform.path("Data\\~Scheme601.TXT")))
        << platform.messages.texts()[0].toStdString();
    const qv::EventTable back = readBack(schemePath(1));
    ASSERT_EQ(back.EventCount, 22);
    // The converted file is written in the current version, 7.00, and stays sorted by name, with
    // Zoo Day last of 22.
    EXPECT_EQ(qv::readTextLines(schemePath(1)).first(), "7.00");
    EXPECT_EQ(back[22].Name, "Zoo Day");
    for (int k = 2; k <= 22; ++k)
        EXPECT_LE(back[k - 1].Name.toUtf8(), back[k].Name.toUtf8()) << k;
    EXPECT_EQ(fileBytes(platform.path("Data\\~Scheme601.TXT")), kept);
}

} // namespace

TEST_F(EventPages, LongEventNamesFitTheirRowsAndTheBrightnessSliderLeavesTheNextEventLine)
{
    // The list is indexed from 1, so names go into entries 1 to 4. FillEventsTabRows redraws the
    // rows from it without rereading the file.
    qv::EventList& list = form.EventScheme.List;
    const QString names[] = {"Remembrance Sunday (Armistice Day)", "Spring Bank Holiday (Whit Monday)",
                             "Day", QString(200, u'W')};
    for (int r = 1; r <= 4; ++r)
        list[std::size_t(r)].Name = names[r - 1];
    form.FillEventsTabRows();
    for (int r = 1; r <= 3; ++r) {
        QLabel* name = form.EventRowNames[std::size_t(r - 1)];
        // Rows 1 to 3 must fit their label width, shrinking the font but never below 8 pixels, and
        // need no hint.
        EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), name->width()) << r;
        EXPECT_GE(QFontInfo(name->font()).pixelSize(), 8) << r;
        EXPECT_TRUE(name->toolTip().isEmpty()) << r;
    }
    // Too long for any font: cut, and whole in the hint.
    EXPECT_EQ(form.EventRowNames[3]->toolTip(), QString(200, u'W') + ": ");
    // A short name keeps the row's own font.
    EXPECT_EQ(form.EventRowNames[2]->font().pixelSize(), form.EventRowNames[10]->font().pixelSize());

    // The slider, when shown, lies clear of the "Next event" line and the rows.
    form.dxfLabel15Click(form.dxfLabel15);
    ASSERT_FALSE(form.TrackBar1->isHidden());
    EXPECT_FALSE(form.TrackBar1->geometry().intersects(form.RXEventlabel368->geometry()));
    EXPECT_FALSE(form.TrackBar1->geometry().intersects(form.EventRowNames[24]->geometry()));
    EXPECT_LE(form.TrackBar1->geometry().bottom(), TForm1::PageClientSize(PageEvents, false).height());
}

TEST_F(EventPages, TheNewEventDialogShowsItsTextsWholeAndTakesADayFromItsCalendar)
{
    form.NewEventButton2010Click(&form);
    TForm2& dialog = *form.Form2;
    // Every caption fits its control.
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
        if (!b->text().isEmpty()) {
            EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
        }
    }
    // The title bar holds the caption and the program's name the desktop
    // adds, beside its icon and close button (about 80 pixels), in bold.
    QFont title = QApplication::font();
    title.setBold(true);
    for (const char* caption : {"Create New Event", "Edit Existing Event"}) {
        // The title bar text as the desktop shows it. The caption, an em dash and the program name
        // are measured in bold, plus about 80 pixels for the icon and close button.
        const QString shown = QString::fromLatin1(caption) + QStringLiteral(" \u2014 Quen Vradik 2015");
        EXPECT_LE(QFontMetrics(title).horizontalAdvance(shown) + 80, dialog.width()) << shown.toStdString();
    }

    // A day picked in the calendar is the event's fixed date.
    dialog.CalendarButton->click();
    ASSERT_FALSE(dialog.MonthCalendar1->isHidden());
    // A pick is simulated by emitting the calendar's clicked signal. 5 November 2015 gives "5th",
    // "N/A" and "November", so the pick becomes a fixed date.
    emit dialog.MonthCalendar1->clicked(QDate(2015, 11, 5));
    EXPECT_EQ(dialog.EventDay->currentText(), "5th");
    EXPECT_EQ(dialog.EventWeekDay->currentText(), "N/A");
    EXPECT_EQ(dialog.EventMonth->currentText(), "November");
    EXPECT_EQ(dialog.MaskEdit1->text(), "2015");
    // A one-off event takes the year as well.
    dialog.OneOffButton->click();
    emit dialog.MonthCalendar1->clicked(QDate(2017, 2, 28));
    EXPECT_EQ(dialog.EventDay->currentText(), "28th");
    EXPECT_EQ(dialog.EventMonth->currentText(), "February");
    EXPECT_EQ(dialog.MaskEdit1->text(), "2017");
    EXPECT_TRUE(dialog.EventPlusMinusButtons[0]->isEnabled());  // a fixed date may move off a weekend
}
