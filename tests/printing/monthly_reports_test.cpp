// The monthly reports from the Reports page's Preview button: each report
// number runs its page, one page a run; a missing entry point of the
// astronomy library stops the page before anything is drawn.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/astro_library.h"
#include "core/calendar.h"
#include "printing/page_collector.h"
#include "printing/preview_form.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "printing/page_text_recorder.h"
#include "support/fake_platform.h"
#include "support/london_home.h"

using namespace qv;

namespace {

// Fixture that drives the main form's Reports controls. Each Preview run is caught by a
// replacement modal shower, which records the page count and the selected month instead of showing
// a window.
class MonthlyReportsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The Backgrounds and Data folders are copied into the fake platform, because reports read
        // pictures and scheme files from them.
        ASSERT_TRUE(platform.copyData({"Backgrounds", "Data"}));
        State().Options = Settings{};
        State().Options.ReportDpi = 300;
        State().Home = test::LondonWithSummerTime();
        State().Selected.SelectedYear = 2016;
        State().Selected.SelectedMonth = 2;
        // The astronomy library must load here. Without it, the astronomy pages stop before
        // drawing, as the missing-entry-point test shows.
        ASSERT_EQ(State().AstroLib.Load(AstroLibraryPath(QV_WORK_DIR)), AstroLoadStatus::Loaded);
        TPreviewPrinter::useScreenAsReference() = true;
        // The original shower is kept so that TearDown can restore it, since showModal() is static
        // and outlives the fixture.
        keptShower = TPreviewPrinter::showModal();
        // Each preview appends its page count. monthDuringPreview shows whether the selected month
        // has been changed by the time the preview opens.
        TPreviewPrinter::showModal() = [this](TPreviewForm& form) {
            previews.push_back(form.Printer.PageCount());
            monthDuringPreview = State().Selected.SelectedMonth;
        };
        // "View + 1 Month" reads the chosen scheme's events again.
        form.EventScheme.SchemeFilePath = platform.path(QStringLiteral("Data\\Scheme600.TXT"));
        // The offset boxes and font box are used only after this call, and every preview runs with
        // 0.75 offsets and DejaVu Sans.
        form.createReportControls();
        form.XOffset->setText(QStringLiteral("0.75"));
        form.YOffset->setText(QStringLiteral("0.75"));
        form.dxfFontBox2->setCurrentFont(QFont(QStringLiteral("DejaVu Sans")));
    }
    void TearDown() override
    {
        // Options are reset here because State() is shared by every test in the process.
        TPreviewPrinter::showModal() = keptShower;
        State().Options = Settings{};
    }

    // Chooses the report by its button first, then sets the selected year and month, then presses
    // Preview.
    void preview(int report, int year = 2016, int month = 2)
    {
        form.ReportTypeButton(report)->click();
        State().Selected.SelectedYear = year;
        State().Selected.SelectedMonth = month;
        // The date refresh keeps the Events tab's year on the selected year.
        if (form.UpDown5) {
            // The blocker keeps UpDown5's value change from running its handlers while the Events
            // tab's year is set.
            const QSignalBlocker quiet(form.UpDown5);
            form.UpDown5->setValue(year);
        }
        form.PreviewButton2010->click();
    }

    // Whether the page last collected holds the text (the recording keeps
    // every text drawn as UTF-16).
    bool pageHas(const QString& text) const
    {
        // The raw recording of page 0, searched as bytes.
        const QByteArray recorded = form.PreviewPrinter1->GetPage(0).commands();
        QByteArray big, little;
        // The text is encoded in both UTF-16 byte orders. For example, 'A' (0x0041) gives 00 41 in
        // big-endian and 41 00 in little-endian, and either one found counts as a match.
        for (const QChar c : text) {
            big.append(char(c.unicode() >> 8));
            big.append(char(c.unicode() & 0xFF));
            little.append(char(c.unicode() & 0xFF));
            little.append(char(c.unicode() >> 8));
        }
        return recorded.contains(big) || recorded.contains(little);
    }

    // The texts of the page last collected, in the order drawn.
    QStringList pageTexts() const
    {
        QStringList texts;
        for (const test::DrawnText& t : test::RecordedTexts(form.PreviewPrinter1->GetPage(0)))
            texts.push_back(t.Text);
        return texts;
    }

    test::FakePlatform platform;
    TForm1 form;
    // One entry per preview shown, holding that preview's page count.
    std::vector<int> previews;
    int monthDuringPreview = 0;
    std::function<void(TPreviewForm&)> keptShower;
};

} // namespace

TEST_F(MonthlyReportsTest, EveryMonthlyReportPreviewsOnePage)
{
    const struct {
        int Report;
        int Dpi;
    } runs[] = {{20, 300}, {20, 360}, {22, 300}, {23, 360}, {2, 300}, {3, 360}, {21, 300},
                {6, 360},  {5, 300},  {19, 360}, {14, 300}, {14, 360}};
    for (const auto& run : runs) {
        previews.clear();
        monthDuringPreview = 0;
        State().Options.ReportDpi = run.Dpi;
        preview(run.Report);
        // Exactly one preview holding exactly one page. The selected month must still be February
        // while it is shown.
        EXPECT_EQ(previews, std::vector<int>{1}) << "report " << run.Report << " at " << run.Dpi;
        EXPECT_EQ(monthDuringPreview, 2) << run.Report;
        EXPECT_GT(form.PreviewPrinter1->GetPage(0).size(), 1000u) << run.Report;
    }
    // No message must appear in any run. The texts are joined with '|', and carriage returns
    // become spaces, so a failure prints on one line.
    EXPECT_TRUE(platform.messages.texts().isEmpty()) << platform.messages.texts().join(u'|').replace(u'\r', u' ').toStdString();
}

TEST_F(MonthlyReportsTest, AMissingEntryPointStopsThePageBeforeItIsDrawn)
{
    // With the library unloaded, each astronomy report must show one message naming
    // CalcNextMoonPhases, and no preview.
    State().AstroLib.Unload();
    for (const int report : {20, 5, 19}) {
        platform.messages.clear();
        previews.clear();
        preview(report);
        EXPECT_TRUE(previews.empty()) << report;
        ASSERT_EQ(platform.messages.texts().size(), 1) << report;
        EXPECT_TRUE(platform.messages.texts()[0].contains(QStringLiteral("CalcNextMoonPhases")))
            << platform.messages.texts()[0].toStdString();
    }
    // The diary asks nothing of the library.
    previews.clear();
    preview(14);
    EXPECT_EQ(previews, std::vector<int>{1});
}

TEST_F(MonthlyReportsTest, TheDiaryPagePrintsTheTextsOfItsYear)
{
    // 3 February: day 34 of the year.
    form.Organiser.Diary.DiaryDecade[33][5] = QStringLiteral("From the decade file");
    form.Organiser.Diary.Diary2010.setText(34, QStringLiteral("From the 2010 file"));
    QFile year(platform.path(QStringLiteral("Data\\DIARIES\\DIARY_2015.TXT")));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(year.fileName()).path()));
    ASSERT_TRUE(year.open(QIODevice::WriteOnly));
    for (int day = 1; day <= 366; ++day)
        year.write(day == 34 ? "From the year file\r\n" : "\r\n");
    year.close();
    const struct {
        int Year;
        const char* Text;
        bool Printed;
    } cases[] = {{2005, "From the decade file", true},  {2010, "From the 2010 file", true},
                 {2015, "From the year file", true},    {2004, "From the decade file", false},
                 {2021, "From the year file", false}};
    for (const auto& c : cases) {
        previews.clear();
        preview(14, c.Year);
        ASSERT_EQ(previews, std::vector<int>{1}) << c.Year;
        EXPECT_EQ(pageHas(QString::fromLatin1(c.Text)), c.Printed) << c.Year;
        EXPECT_TRUE(pageHas(QStringLiteral("Diary %1").arg(c.Year))) << c.Year;
    }
}

TEST_F(MonthlyReportsTest, CtrlChoosesTheAstronomyPageOverThePicture)
{
    State().Locations.Home.HomeCaption = QStringLiteral("Home line");
    State().Locations.Home.HomeCaptionWithDst = QStringLiteral("Home line, DST: Inactive");
    // Without Ctrl, report 5 prints only HomeCaption. With left Ctrl held, it prints the caption
    // that includes the DST state.
    preview(5);
    EXPECT_TRUE(pageHas(QStringLiteral("Home line")));
    EXPECT_FALSE(pageHas(QStringLiteral("DST: Inactive")));
    platform.keyboard.held.leftCtrl = true;
    preview(5);
    // Ctrl is released right after the preview, so only that one run sees it held.
    platform.keyboard.held.leftCtrl = false;
    EXPECT_TRUE(pageHas(QStringLiteral("Home line, DST: Inactive")));
    EXPECT_EQ(previews.size(), 2u);
}

// The monthly events pages name the scheme the Events tab has chosen, as
// the yearly events pages do: the master scheme, or each of the user's.
TEST_F(MonthlyReportsTest, TheEventsPagesNameTheChosenScheme)
{
    // Two user schemes plus the master give three entries in SchemeBox.
    State().Options.SchemeCount = 2;
    State().Options.SchemeNames = {QStringLiteral("Great Britain"), QStringLiteral("U.S.A.")};
    ASSERT_NE(form.SchemeBox, nullptr);
    form.FillSchemeMenus();
    ASSERT_EQ(form.SchemeBox->count(), 3);
    const int reports[] = {23, 2, 3};
    for (int chosen = 0; chosen < 3; ++chosen) {
        {
            // The blocker changes the chosen scheme without running the box's handlers. Each of
            // reports 23, 2 and 3 must then name only that scheme.
            const QSignalBlocker quiet(form.SchemeBox);
            form.SchemeBox->setCurrentIndex(chosen);
        }
        const QString name = form.SchemeBox->currentText();
        for (int report : reports) {
            State().Options.ReportDpi = 360;
            preview(report);
            for (int other = 0; other < 3; ++other) {
                // Each of the three entries is checked, so a page naming any other scheme fails as
                // well.
                const QString scheme = QStringLiteral("Scheme: ") + form.SchemeBox->itemText(other);
                EXPECT_EQ(pageHas(scheme), other == chosen)
                    << "report " << report << " with \"" << name.toStdString() << "\" chosen: "
                    << scheme.toStdString();
            }
        }
    }
}

// A page is a function of its month, the home and the options: printed at
// different times of the day, the planet page prints the same times.
TEST_F(MonthlyReportsTest, ThePlanetPageIsTheSameWhateverTheTimeOfPrinting)
{
    // The planet page is previewed for two planets at three times of one day on the fake clock.
    // Every print must give the same texts, in the same order.
    State().Home.Use24HourClock = true;
    form.ReportTypeButton(19)->click();
    ASSERT_NE(form.ComboBox12, nullptr);
    for (const char* planet : {"Mercury", "Mars"}) {
        form.ComboBox12->setCurrentText(QLatin1String(planet));
        std::vector<QStringList> printed;
        for (const QTime at : {QTime(0, 5), QTime(15, 27), QTime(23, 58)}) {
            platform.clock.set(QDateTime(QDate(2026, 12, 25), at));
            preview(19, 2026, 12);
            printed.push_back(pageTexts());
        }
        // More than 31 texts, at least one for each day of the month, and the planet's name must
        // appear among them.
        ASSERT_GT(printed[0].size(), 31) << planet;
        EXPECT_TRUE(printed[0].join(u'|').contains(QLatin1String(planet))) << planet;
        for (std::size_t i = 1; i < printed.size(); ++i) {
            ASSERT_EQ(printed[i].size(), printed[0].size()) << planet;
            int differing = 0;
            QString first;
            // differing++ == 0 is true only for the first difference found, so first holds that
            // pair for the failure message.
            for (qsizetype k = 0; k < printed[0].size(); ++k)
                if (printed[i][k] != printed[0][k] && differing++ == 0)
                    first = printed[0][k] + QStringLiteral(" / ") + printed[i][k];
            EXPECT_EQ(differing, 0) << planet << ", printing " << i << ": " << first.toStdString();
        }
    }
    EXPECT_TRUE(platform.messages.texts().isEmpty());
}
