// The Reports page's commands: Preview and Print for every calendar layout,
// the year box, the start month, the language menu and "Save Margins".
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QFontComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

#include "platform/ini_file.h"
#include "printing/page_collector.h"
#include "printing/report_layouts.h"
#include "printing/preview_form.h"
#include "reports/report_settings_file.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "support/fake_platform.h"
#include "support/startup_fixture.h"

using namespace qv;

namespace {

class ReportTabCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(platform.copyData({"Backgrounds", "QV2003.INI", "QV2006.INI", "QV2014.INI"}));
        State().Options = Settings{};
        State().Options.ReportDpi = 300;
        State().Selected.SelectedYear = 2015;
        State().Selected.SelectedMonth = 5;
        TPreviewPrinter::useScreenAsReference() = true;
        keptShower = TPreviewPrinter::showModal();
        TPreviewPrinter::showModal() = [this](TPreviewForm& form) {
            previews.push_back(form.Printer.PageCount());
            viewModeDuringRun = State().Options.CalendarViewMode;
        };
        form.createReportControls();
        form.dxfFontBox2->setCurrentFont(QFont(QStringLiteral("DejaVu Sans")));
    }
    void TearDown() override
    {
        TPreviewPrinter::showModal() = keptShower;
        platform.keyboard.held = {};
        State().Options = Settings{};
    }

    // A year change runs the refresh, which shows a month picture and reads
    // the chosen scheme for the new year.
    void useScheme()
    {
        ASSERT_TRUE(platform.copyData({"Data/Scheme601.TXT", "Seasons_Nature_01"}));
        State().Options.PictureSet = 1;
        form.EventScheme.SchemeFilePath = platform.path("Data\\Scheme601.TXT");
    }

    void choose(int report)
    {
        form.ReportTypeButton(report)->click();
        form.XOffset->setText(QStringLiteral("0.5"));
        form.YOffset->setText(QStringLiteral("0.5"));
    }

    test::FakePlatform platform;
    TForm1 form;
    std::vector<int> previews;
    int viewModeDuringRun = -1;
    std::function<void(TPreviewForm&)> keptShower;
};

TEST_F(ReportTabCommands, EveryCalendarLayoutPreviewsOnePageAndGivesTheSelectionBack)
{
    for (int dpi : {300, 360})
        for (int report : {1, 4, 7, 8, 9, 10, 11, 13, 15, 16, 17, 18}) {
            State().Options.ReportDpi = dpi;
            choose(report);
            previews.clear();
            form.PreviewButton2010->click();
            EXPECT_EQ(previews, std::vector<int>{1}) << "report " << report << " at " << dpi;
            EXPECT_EQ(State().Selected.SelectedMonth, 5) << report;
            EXPECT_EQ(State().Selected.SelectedYear, 2015) << report;
        }
}

TEST_F(ReportTabCommands, ThreeMonthPagesRunInATwoMonthViewAndLeaveTheCalendarTabsMode)
{
    for (int mode : {0, 1, 3}) {
        State().Options.CalendarViewMode = mode;
        choose(8);
        form.PreviewButton2010->click();
        EXPECT_EQ(viewModeDuringRun, mode == 1 ? 1 : 2) << mode;
        EXPECT_EQ(State().Options.CalendarViewMode, mode);
    }
}

TEST_F(ReportTabCommands, TheHighResolutionPlannerInvertsTheStandardColoursForGood)
{
    State().Options.ReportDpi = 360;
    choose(13);
    form.PreviewButton2010->click();
    EXPECT_FALSE(form.ReportRun.ReportStandardColours);
    State().Options.ReportDpi = 300;
    choose(13);
    form.PreviewButton2010->click();
    EXPECT_TRUE(form.ReportRun.ReportStandardColours);
}

TEST_F(ReportTabCommands, YearBoxTextsAreLimitedAndAnEmptyOneKeepsTheYear)
{
    struct Case {
        const char* text;
        int year;
    } cases[] = {{"1700", 1753}, {"2120", 2100}, {"2015", 2015}, {"-1", 2100}, {"", 1999}, {"abc", 1999}, {"0", 1999}};
    for (const Case& c : cases)
        EXPECT_EQ(ReportYearFromText(QString::fromLatin1(c.text), 1999), c.year) << c.text;

}

// A year typed into the box is taken as the typing ends, held to the typed
// years: the box then shows the year the pages print, and the "1 Year +
// Events" page lists that year's events. The arrows go on to the calendar's
// last year, and a report keeps the year they show.
TEST_F(ReportTabCommands, TheYearBoxShowsTheYearThePagesPrint)
{
    useScheme();
    State().Selected.PickerMonth = 2;
    State().Selected.PickerDay = 29;
    QLineEdit* edit = form.UpDown12->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    const auto christmasWeekday = [this] {
        for (const ReportEventRow& row : form.reportInputs(ReportLayoutId::OneYearWithEvents).Events)
            if (row.Name == QLatin1String("Christmas Day"))
                return row.Weekday;
        return QString();
    };
    const auto typeAndReturn = [&](const char* text) {
        edit->setText(QString::fromLatin1(text));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(form.UpDown12, &enter);
    };
    const struct {
        const char* typed;
        int year;
        const char* christmas;
    } cases[] = {{"1700", 1753, "Tue"}, {"2120", 2100, "Sat"}, {"abc", 2100, "Sat"}, {"2015", 2015, "Fri"}};
    for (const auto& c : cases) {
        typeAndReturn(c.typed);
        EXPECT_EQ(form.UpDown12->value(), c.year) << c.typed;
        EXPECT_EQ(edit->text(), QString::number(c.year)) << c.typed;
        EXPECT_EQ(State().Selected.SelectedYear, c.year) << c.typed;
        EXPECT_EQ(form.DateTimePicker1->date().year(), c.year) << c.typed;
        EXPECT_EQ(christmasWeekday(), QLatin1String(c.christmas)) << c.typed;
    }

    // A year typed and not yet taken when Preview runs: the box takes it first.
    edit->setText(QStringLiteral("1700"));
    choose(15);  // "1 Year + Events"
    form.PreviewButton2010->click();
    EXPECT_EQ(form.UpDown12->value(), 1753);
    EXPECT_EQ(State().Selected.SelectedYear, 1753);

    // The arrows: past the typed years, and kept by a report.
    form.UpDown12->setValue(2100);
    form.UpDown12->stepBy(1);
    EXPECT_EQ(State().Selected.SelectedYear, 2101);
    // 25 December 2101 is a Sunday: the scheme's bank holiday moves to Tuesday.
    EXPECT_EQ(christmasWeekday(), QLatin1String("Tue"));
    form.PreviewButton2010->click();
    EXPECT_EQ(form.UpDown12->value(), 2101);
    EXPECT_EQ(State().Selected.SelectedYear, 2101);
}

// The year arrow fills the Events tab's rows with the new year's list (the
// day's event lines are the refresh's).
TEST_F(ReportTabCommands, TheYearArrowShowsTheNewYearsEventsOnTheEventsTab)
{
    useScheme();
    form.UpDown12->setValue(2015);
    const auto christmasRow = [this] {
        for (std::size_t i = 0; i < form.EventRowNames.size(); ++i)
            if (form.EventRowNames[i]->text().startsWith(QLatin1String("Christmas Day")))
                return form.EventRowWeekdays[i]->text() + u' ' + form.EventRowDates[i]->text();
        return QString();
    };
    const struct {
        int step;
        const char* christmas;
    } cases[] = {{1, "Tue, 27 Dec"} /* the 25th a Sunday: the bank holiday moves */, {1, "Mon, 25 Dec"}, {-2, "Fri, 25 Dec"}};
    for (const auto& c : cases) {
        form.UpDown12->stepBy(c.step);
        EXPECT_EQ(christmasRow(), QLatin1String(c.christmas)) << State().Selected.SelectedYear;
    }
}

TEST_F(ReportTabCommands, LanguageItemsCheckThemselvesAndAreWrittenAtOnce)
{
    form.ReportLanguageClick(-1);
    EXPECT_TRUE(State().Options.ReportLanguageDefault);
    EXPECT_TRUE(form.PopupMenu8->findChild<QAction*>(QStringLiteral("Default1"))->isChecked());
    EXPECT_FALSE(form.PopupMenu8->findChild<QAction*>(QStringLiteral("English1"))->isChecked());
    EXPECT_EQ(IniFile(platform.path(QStringLiteral("QV2014.INI")))
                  .readInteger(QStringLiteral("PrinterLanguage"), QStringLiteral("Language:"), 7),
              -1);
    form.ReportLanguageClick(1);
    EXPECT_FALSE(State().Options.ReportLanguageDefault);
    EXPECT_TRUE(form.PopupMenu8->findChild<QAction*>(QStringLiteral("French1"))->isChecked());
    EXPECT_FALSE(form.PopupMenu8->findChild<QAction*>(QStringLiteral("Default1"))->isChecked());
}

TEST_F(ReportTabCommands, SaveMarginsWritesTheSlotOfTheChosenType)
{
    State().Options.ReportPrint[14] = {};
    form.ReportTypeButton(15)->click();  // "1 Year + Events": slot 15
    EXPECT_EQ(form.XOffset->text(), QStringLiteral("0.75"));
    EXPECT_EQ(form.YOffset->text(), QStringLiteral("0.75"));
    form.XOffset->setText(QStringLiteral("2"));
    form.YOffset->setText(QStringLiteral("2.5"));
    form.dxfFontBox2->setCurrentFont(QFont(QStringLiteral("DejaVu Sans")));
    form.JvImgBtn19Click(form.JvImgBtn19);
    EXPECT_EQ(form.XOffset->text(), QStringLiteral("2.00"));
    EXPECT_EQ(form.YOffset->text(), QStringLiteral("2.5"));
    const IniFile qv2003(platform.path(QStringLiteral("QV2003.INI")));
    const QString preview = QStringLiteral("Print Preview");
    EXPECT_EQ(qv2003.readString(preview, QStringLiteral("X Offset 15:"), QString()), QStringLiteral("2.00"));
    EXPECT_EQ(qv2003.readString(preview, QStringLiteral("Y Offset 15:"), QString()), QStringLiteral("2.5"));
    EXPECT_EQ(qv2003.readString(preview, QStringLiteral("FontName 15:"), QString()), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(qv2003.readInteger(preview, QStringLiteral("DPI:"), 0), 300);
    // All 23 slots are written, slot 13 too.
    EXPECT_TRUE(qv2003.valueExists(preview, QStringLiteral("X Offset 13:")));
    EXPECT_TRUE(IniFile(platform.path(QStringLiteral("QV2006.INI")))
                    .valueExists(QStringLiteral("Print Selection"), QStringLiteral("Centre 23:")));
}

class StartedReportTab : public test::StartupFixture {};

// Before any report type is chosen the page shows the first slot's margins,
// and "Save Margins" keeps them there.
TEST_F(StartedReportTab, SaveMarginsBeforeATypeIsChosenKeepsTheMarginsShown)
{
    TForm1 form;
    start(form);
    ASSERT_FALSE(HasFatalFailure());
    form.createReportControls();
    ASSERT_EQ(form.ReportSettingsSlot, 0);
    EXPECT_EQ(form.XOffset->text(), State().Options.ReportPrint[0].XOffset);
    const int fontBit = State().Options.ReportPrint[0].FontBit;
    form.XOffset->setText(QStringLiteral("1"));
    form.YOffset->setText(QStringLiteral("2.25"));
    form.JvImgBtn19Click(form.JvImgBtn19);
    EXPECT_EQ(State().Options.ReportPrint[0].XOffset, QStringLiteral("1.00"));
    EXPECT_EQ(State().Options.ReportPrint[0].YOffset, QStringLiteral("2.25"));
    EXPECT_EQ(State().Options.ReportPrint[0].FontBit, fontBit);
    const IniFile qv2003(platform.path(QStringLiteral("QV2003.INI")));
    EXPECT_EQ(qv2003.readString(QStringLiteral("Print Preview"), QStringLiteral("X Offset 1:"), QString()),
              QStringLiteral("1.00"));
    EXPECT_EQ(qv2003.readString(QStringLiteral("Print Preview"), QStringLiteral("Y Offset 1:"), QString()),
              QStringLiteral("2.25"));
}

TEST_F(StartedReportTab, StartMonthWithShiftChoosesTheMonthsToDecember)
{
    TForm1 form;
    start(form);
    ASSERT_FALSE(HasFatalFailure());
    form.createReportControls();
    form.ReportTypeButton(13)->click();  // "Yearly Planner": "Months" free
    platform.keyboard.held.leftShift = true;
    form.ComboBox2->setCurrentIndex(2);
    form.JvHTComboBox1Change(form.ComboBox2);
    platform.keyboard.held = {};
    EXPECT_EQ(State().Selected.SelectedMonth, 3);
    EXPECT_EQ(form.DateTimePicker1->date().month(), 3);
    EXPECT_EQ(form.ComboBox5->currentText(), QStringLiteral("10"));
    // Without Shift the months stay as they are.
    form.ComboBox2->setCurrentIndex(5);
    form.JvHTComboBox1Change(form.ComboBox2);
    EXPECT_EQ(State().Selected.SelectedMonth, 6);
    EXPECT_EQ(form.ComboBox5->currentText(), QStringLiteral("10"));
}

} // namespace
