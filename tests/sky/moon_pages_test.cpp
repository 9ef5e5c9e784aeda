// The Moon Phases tab's rows and commands, the Calendar tab's phase box and moon box, and the
// Moon tab's switch, pickers and texts on the main window, with a fake clock.
#include <cmath>

#include <QCheckBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTimeEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include "core/dst_rules.h"
#include "core/rise_set_texts.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "sky/astronomy_tab.h"
#include "sky/moon_pages.h"
#include "sky/moon_picture.h"
#include "sky/sky_refresh.h"
#include "sky/sky_tab_support.h"
#include "support/fake_platform.h"
#include "support/sample_homes.h"

using namespace qv;

namespace {

class MoonPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform.clock.set(QDateTime(QDate(2015, 11, 20), QTime(21, 30)));
        // No sky state left by an earlier test: the pictures start from a night sky.
        State().Beat = HeartbeatState{};
        ASSERT_TRUE(platform.copyData({"Moons", "Seasons_Nature_01"}));
        State().Options.PictureSet = 1;
        ASSERT_EQ(State().AstroLib.Load(AstroLibraryPath(QV_WORK_DIR)), AstroLoadStatus::Loaded);
        State().Home = test::LondonWithSummerTime();
        State().Selected.SelectedYear = 2015;
        State().Selected.SelectedMonth = 11;
        State().Selected.SelectedDay = 20;
        form = std::make_unique<TForm1>();
        form->PageRefreshesOn = true;  // as the start-up sets it before the window shows
        form->show();                  // a page runs its showing when it comes on screen
        form->DateTimePicker1->setDate(QDate(2015, 11, 20));
        pages = &form->moonPages();
        platform.messages.clear();
    }
    test::FakePlatform platform;
    std::unique_ptr<TForm1> form;
    MoonPages* pages = nullptr;
};

} // namespace

TEST_F(MoonPagesTest, EveryControlOfAFilledRowJumpsToItsPhase)
{
    form->MoonPhaseDisplayB();
    // Row 6 is December's first phase: the last quarter of 3 December 2015.
    EXPECT_EQ(pages->Rows[5].Date->text(), QStringLiteral("03  Dec"));
    EXPECT_EQ(pages->Rows[5].YearTime->text().left(10), QStringLiteral("2015  at  "));
    EXPECT_EQ(pages->Rows[5].Name->geometry().right() + 1, 248);
    EXPECT_EQ(pages->Rows[5].YearTime->geometry().right() + 1, 446);
    QLabel* controls[] = {pages->Rows[5].Picture, pages->Rows[5].Name, pages->Rows[5].Weekday,
                          pages->Rows[5].Date, pages->Rows[5].YearTime};
    for (QLabel* control : controls) {
        // Back to November: the tab's show lists November to January again.
        form->DateTimePicker1->setDate(QDate(2015, 11, 20));
        form->PageControl1->setCurrentIndex(PageMoonPhases);
        test::Press(control, Qt::LeftButton);
        EXPECT_EQ(form->PageControl1->currentIndex(), PageCalendar) << control->objectName().toStdString();
        EXPECT_EQ(form->DateTimePicker1->date(), QDate(2015, 12, 3));
        EXPECT_EQ(State().Selected.SelectedDay, 3);
        EXPECT_EQ(State().Selected.SelectedMonth, 12);
    }
}

// December 2150 and January 1753 list only phases of the program's years:
// the three months move inwards at their end (October to December 2150),
// the first block written by the Calendar's refresh among them, and every
// row jumps to the day it shows.
TEST_F(MoonPagesTest, AtTheEndsOfTheProgramsYearsTheTabListsOnlyTheirMonths)
{
    const struct {
        QDate selected;
        int firstMonth, year;
    } ends[] = {{QDate(2150, 12, 15), 10, 2150}, {QDate(1753, 1, 15), 1, 1753}};
    for (const auto& end : ends) {
        const std::string where = end.selected.toString(Qt::ISODate).toStdString();
        form->PageControl1->setCurrentIndex(PageCalendar);
        form->DateTimePicker1->setDate(end.selected);
        form->DateTimePicker1Change(nullptr);
        form->PageControl1->setCurrentIndex(PageMoonPhases);
        form->MoonPhaseDisplayA();  // the Calendar's box, and the tab's first block in view
        int filled = 0;
        for (int row = 0; row < MoonPhaseRowCount; ++row) {
            const MoonPhaseEntry entry = pages->MoonPhaseEntries[std::size_t(row)];
            const QString yearTime = pages->Rows[std::size_t(row)].YearTime->text();
            if (entry.Day == 0) {
                EXPECT_TRUE(yearTime.isEmpty()) << where << " row " << row + 1;
                continue;
            }
            ++filled;
            EXPECT_EQ(entry.Year, end.year) << where << " row " << row + 1;
            EXPECT_EQ(entry.Month, end.firstMonth + row / 5) << where << " row " << row + 1;
            EXPECT_TRUE(yearTime.startsWith(QString::number(end.year))) << where << ": " << yearTime.toStdString();
            // The date column, which the Calendar's refresh writes too in the first block.
            std::string month;
            ShortMonthName(form->DesktopLocale, entry.Month, month);
            EXPECT_TRUE(pages->Rows[std::size_t(row)].Date->text().contains(QString::fromStdString(month)))
                << where << " row " << row + 1 << ": " << pages->Rows[std::size_t(row)].Date->text().toStdString();
        }
        EXPECT_GE(filled, 11) << where;
        // QV_SCREENSHOT_DIR=folder: the tab, to look at (a picture only: the
        // test runs the same with it).
        if (const QString shots = qEnvironmentVariable("QV_SCREENSHOT_DIR"); !shots.isEmpty())
            form->grab().save(shots + "/" + end.selected.toString(Qt::ISODate) + "-moon-phases.png");
        // A click on the last row of the list puts the Calendar on its phase's day.
        int last = MoonPhaseRowCount - 1;
        while (last > 0 && pages->MoonPhaseEntries[std::size_t(last)].Day == 0)
            --last;
        const MoonPhaseEntry entry = pages->MoonPhaseEntries[std::size_t(last)];
        test::Press(pages->Rows[std::size_t(last)].Date, Qt::LeftButton);
        EXPECT_EQ(form->DateTimePicker1->date(), QDate(entry.Year, entry.Month, entry.Day)) << where;
    }
}

TEST_F(MoonPagesTest, YearListsAndTheirBlankRows)
{
    // Black pictures, as the shipped ones are; the blank row's one among them.
    for (QImage& picture : form->FMoonPictures) {
        picture = QImage(18, 18, QImage::Format_RGB32);
        picture.fill(Qt::black);
    }
    form->PageControl1->setCurrentIndex(PageMoonPhases);
    State().Selected.SelectedYear = 2016;
    form->FullMoonPhasesButtonClick(nullptr);
    EXPECT_EQ(pages->ListMode, MoonListMode::FullMoons);
    EXPECT_EQ(pages->Rows[0].Name->text(), QStringLiteral("Full Moon: "));
    EXPECT_EQ(pages->Rows[0].Date->geometry().left(), 284);
    // 2016 has 12 full moons: rows 5, 10 and 15 are blank and a click there changes nothing.
    // Their picture is left out, so no black square stands on the tab's photograph.
    for (int row : {4, 9, 14}) {
        EXPECT_TRUE(pages->Rows[std::size_t(row)].Name->text().isEmpty());
        EXPECT_EQ(pages->MoonPhaseEntries[std::size_t(row)].Day, 0);
        EXPECT_TRUE(pages->Rows[std::size_t(row)].Picture->pixmap().isNull()) << row;
    }
    EXPECT_FALSE(pages->Rows[0].Picture->pixmap().isNull());
    test::Press(pages->Rows[14].Date, Qt::LeftButton);
    EXPECT_EQ(form->PageControl1->currentIndex(), PageMoonPhases);
    EXPECT_EQ(form->DateTimePicker1->date(), QDate(2015, 11, 20));
    form->NewMoonPhasesButtonClick(nullptr);
    EXPECT_EQ(pages->Rows[0].Name->text(), QStringLiteral("New Moon: "));
    form->AllPhasesButtonClick(nullptr);
    EXPECT_EQ(pages->ListMode, MoonListMode::ThreeMonths);
    // Leaving to another tab and back shows the three months again.
    form->NewMoonPhasesButtonClick(nullptr);
    form->PageControl1->setCurrentIndex(PageEvents);
    form->PageControl1->setCurrentIndex(PageMoonPhases);
    EXPECT_EQ(pages->ListMode, MoonListMode::ThreeMonths);
}

TEST_F(MoonPagesTest, BottomLineMessagesAndTheCalendarBox)
{
    test::Press(pages->RXMoonLabel198, Qt::LeftButton);
    test::Press(pages->RXMoonLabel198, Qt::RightButton);
    const QStringList texts = platform.messages.texts();
    ASSERT_EQ(texts.size(), 2) << texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Next New Moon: Fri, 11 December, 2015"))) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains(QStringLiteral("Next Full Moon: Wed, 25 November, 2015")));
    // 13 November 2015 was a Friday: the present month counts after its 13th.
    EXPECT_EQ(texts[1], QStringLiteral("Next Friday 13th: November 2015"));

    form->MoonPhaseDisplayA();
    EXPECT_EQ(pages->BoxRows[0].Weekday->text(), QStringLiteral("Tue"));
    EXPECT_TRUE(pages->BoxRows[0].DateTime->text().startsWith(QStringLiteral("03  Nov at  12:")));
    EXPECT_TRUE(pages->BoxRows[4].DateTime->text().isEmpty()); // four phases in November
}

// A row label is as wide as its text in its own font: a width measured once
// for a text is taken again only for that text in that font.
TEST_F(MoonPagesTest, RowLabelsAreAsWideAsTheirTextInTheirFont)
{
    form->PageControl1->setCurrentIndex(PageMoonPhases);  // the tab's rows are filled in view
    form->MoonPhaseDisplayA();
    QLabel* date = pages->Rows[0].Date;
    QLabel* name = pages->Rows[1].Name;
    ASSERT_FALSE(date->text().isEmpty());
    ASSERT_FALSE(name->text().isEmpty());
    const auto needed = [](const QLabel* label) {
        return QFontMetrics(label->font()).horizontalAdvance(label->text()) + 2;
    };
    EXPECT_GE(date->width(), needed(date));
    const int narrow = date->width();
    QFont big = date->font();
    if (big.pixelSize() > 0)
        big.setPixelSize(big.pixelSize() * 2);
    else
        big.setPointSizeF(big.pointSizeF() * 2);
    for (QLabel* label : {date, name})
        label->setFont(big);
    form->MoonPhaseDisplayA();
    EXPECT_GE(date->width(), needed(date));
    EXPECT_GT(date->width(), narrow);
    EXPECT_GE(name->width(), needed(name));
    // Back in the usual font, the usual width.
    date->setFont(pages->Rows[2].Date->font());
    form->MoonPhaseDisplayA();
    EXPECT_EQ(date->width(), narrow);
}

TEST_F(MoonPagesTest, SwitchScrollBarsAndPickers)
{
    form->JvSwitch1On(nullptr);
    EXPECT_EQ(pages->Image6->size(), QSize(390, 390));
    EXPECT_TRUE(pages->JvMoonImageBox->isChecked());
    EXPECT_TRUE(pages->MoonRealTime);
    EXPECT_FALSE(pages->ScrollBar1->isHidden());
    EXPECT_EQ(pages->ScrollBar1->value(), 21 * 60 + 30);
    EXPECT_EQ(pages->ScrollBar2->value(), 323);  // 20 November counted from 1 January
    // The last position is 31 December of a common year, 30 December of a leap year.
    pages->ScrollBar2->setValue(364);
    EXPECT_EQ(pages->DateTimePicker5->date(), QDate(2015, 12, 31));
    EXPECT_EQ(pages->DateTimePicker9->date(), QDate(2015, 12, 31));
    pages->DateTimePicker5->setDate(QDate(2016, 3, 1));
    pages->ScrollBar2->setValue(0);
    pages->ScrollBar2->setValue(364);
    EXPECT_EQ(pages->DateTimePicker5->date(), QDate(2016, 12, 30));
    pages->ScrollBar1->setValue(75);
    EXPECT_EQ(pages->DateTimePicker10->time(), QTime(1, 15));
    EXPECT_EQ(pages->DateTimePicker11->time(), QTime(1, 15));
    // Switching on again while the moment is chosen leaves the picture as it is.
    pages->Image6->resize(200, 200);
    form->JvSwitch1On(nullptr);
    EXPECT_EQ(pages->Image6->size(), QSize(200, 200));
    form->JvSwitch1Off(nullptr);
    EXPECT_EQ(pages->Image6->size(), QSize(408, 408));
    EXPECT_FALSE(pages->JvMoonImageBox->isChecked());
    EXPECT_FALSE(pages->MoonRealTime);
    EXPECT_TRUE(pages->ScrollBar1->isHidden());
    EXPECT_EQ(pages->DateTimePicker5->date(), QDate(2015, 11, 20));
    EXPECT_TRUE(State().Run.RefreshAll);
}

TEST_F(MoonPagesTest, MoonWindowTextsAndPictures)
{
    State().Home.DistanceUnit = DistanceEarthRadii;
    form->RefreshMoonViews();
    EXPECT_TRUE(pages->Label489->text().startsWith(QStringLiteral("Age: 9 days 3 hours 4"))) << pages->Label489->text().toStdString();
    const QString distance = pages->dxfLabel36->text();
    ASSERT_TRUE(distance.startsWith(QStringLiteral("Distance: "))) << distance.toStdString();
    const double radii = distance.mid(10).section(QLatin1Char(' '), 0, 0).toDouble();
    EXPECT_GT(radii, 55);
    EXPECT_LT(radii, 64);
    EXPECT_TRUE(pages->dxfLabel38->text().startsWith(QStringLiteral("Sunrise: 07:")));
    EXPECT_TRUE(pages->dxfLabel41->text().endsWith(QStringLiteral("Down")));
    EXPECT_EQ(pages->Image6->pixmap().size(), QSize(412, 412));
    EXPECT_EQ(pages->Image1->pixmap().size(), QSize(103, 103));
    // A night sky: the picture's corner is black; the moon box's figures for the box's moment.
    EXPECT_EQ(pages->Image6->pixmap().toImage().pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_TRUE(pages->Figures.MoonFractionText.endsWith(QStringLiteral("%")));
    form->BitBtn1Click(nullptr);
    ASSERT_NE(pages->MoonForm, nullptr);
    EXPECT_EQ(pages->MoonForm->Image1->pixmap().size(), QSize(412, 412));
    pages->MoonForm->close();
}

TEST(MoonPictureFiles, AMissingPictureLeavesThePictureAsItWas)
{
    test::FakePlatform platform; // a work folder without the Moons pictures
    platform.clock.set(QDateTime(QDate(2015, 11, 20), QTime(21, 30)));
    ASSERT_EQ(State().AstroLib.Load(AstroLibraryPath(QV_WORK_DIR)), AstroLoadStatus::Loaded);
    State().Home = test::LondonWithSummerTime();
    TForm1 form;
    form.UpdateMoonImage(1, 40, 10, 0);
    EXPECT_TRUE(form.moonPages().Image6->pixmap().isNull());
    EXPECT_TRUE(platform.messages.texts().isEmpty());
}

TEST_F(MoonPagesTest, TheEquinoxLineNamesTheHarvestAndHuntersMoons)
{
    test::Press(form->astronomyTab()->AstroLabel565, Qt::RightButton);
    ASSERT_EQ(platform.messages.shown.size(), 1);
    const QString text = platform.messages.shown[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Autumn Equinox: "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\r\rHarvest Moon: Mon 28 Sep 2015 at 03:5"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\rHunter's Moon: Tue 27 Oct 2015 at 12:"))) << text.toStdString();
}

// The Calendar tab's phase box: a month of four phases after one of five leaves its fifth
// row empty, its picture too.
TEST_F(MoonPagesTest, ThePhaseBoxsSpareRowShowsNoPicture)
{
    State().Home.HomeDaylightType = 2;
    const char* const pictures[] = {"MOON1", "MOON1b", "MOON2", "MOON2b", "MOON3", "MOON4", "MOON4b", "MOON5"};
    for (std::size_t i = 0; i < form->FMoonPictures.size(); ++i) {
        form->FMoonPictures[i] = QImage(QStringLiteral(QV_DATA_DIR "/Backgrounds/%1.BMP").arg(QLatin1StringView(pictures[i])));
        ASSERT_FALSE(form->FMoonPictures[i].isNull()) << pictures[i];
    }
    form->DateTimePicker1->setDate(QDate(2018, 1, 10));  // five phases
    form->MoonPhaseDisplayA();
    EXPECT_FALSE(pages->BoxRows[4].Picture->pixmap().isNull());
    form->DateTimePicker1->setDate(QDate(2027, 1, 10));  // four phases
    form->MoonPhaseDisplayA();
    for (std::size_t row = 0; row < 4; ++row)
        EXPECT_FALSE(pages->BoxRows[row].Picture->pixmap().isNull()) << row;
    EXPECT_TRUE(pages->BoxRows[4].DateTime->text().isEmpty());
    EXPECT_TRUE(pages->BoxRows[4].Picture->pixmap().isNull());
    // Nothing but the box's own ground where the picture was.
    const QImage row = pages->BoxRows[4].Picture->grab().toImage();
    EXPECT_EQ(row.pixelColor(row.width() / 2, row.height() / 2), QColor(0x00, 0x00, 0x40));
}

TEST_F(MoonPagesTest, AMonthOfThreePhasesClearsItsSpareRowsAndAMonthOfFiveFillsThem)
{
    // January 2018 has five phases (full moons on the 2nd and the 31st), February three.
    State().Home.HomeDaylightType = 2;
    form->DateTimePicker1->setDate(QDate(2018, 1, 10));
    form->PageControl1->setCurrentIndex(PageMoonPhases);
    for (int row : {3, 4}) {
        EXPECT_FALSE(pages->Rows[std::size_t(row)].Name->text().isEmpty());
        EXPECT_EQ(pages->Rows[std::size_t(row)].Date->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_EQ(pages->Rows[4].Date->text(), QStringLiteral("31  Jan"));
    for (int row : {8, 9}) {
        const MoonPhaseRowControls& controls = pages->Rows[std::size_t(row)];
        EXPECT_TRUE(controls.Name->text().isEmpty());
        EXPECT_TRUE(controls.YearTime->text().isEmpty());
        EXPECT_EQ(controls.Date->cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(pages->MoonPhaseEntries[std::size_t(row)].Day, 0);
    }
    test::Press(pages->Rows[9].YearTime, Qt::LeftButton);
    EXPECT_EQ(form->PageControl1->currentIndex(), PageMoonPhases);
    EXPECT_EQ(form->DateTimePicker1->date(), QDate(2018, 1, 10));
}

// The minute's moon work draws the pictures and fills the Moon tab only while they are on
// screen; a page that shows them brings them up to date when it comes on screen.
TEST_F(MoonPagesTest, TheMinuteLeavesHiddenMoonViewsToTheirShowing)
{
    form->PageControl1->setCurrentIndex(PageEvents);
    pages->Label488->clear();
    form->RefreshMoonViews(true);
    EXPECT_TRUE(pages->Image1->pixmap().isNull());
    EXPECT_TRUE(pages->Image6->pixmap().isNull());
    EXPECT_TRUE(pages->Label488->text().isEmpty());
    EXPECT_TRUE(pages->PictureStale);

    form->PageControl1->setCurrentIndex(PageCalendar);
    EXPECT_EQ(pages->Image1->pixmap().size(), QSize(103, 103));
    EXPECT_FALSE(pages->PictureStale);
    EXPECT_TRUE(pages->Label488->text().isEmpty()) << "the Moon tab is not on screen";

    form->PageControl1->setCurrentIndex(PageMoon);
    EXPECT_EQ(pages->Label488->text(), QStringLiteral("Illuminated Fraction: ") + pages->Figures.MoonFractionText);
    const QString fraction = pages->Label488->text();
    pages->Label488->clear();
    form->RefreshMoonViews(true);
    EXPECT_EQ(pages->Label488->text(), fraction) << "on screen, the minute fills it";
}

// A picture is drawn again only when what it is drawn from changes: the sky, the half, the
// lit percentage as drawn (whole percents) or the tilt.
TEST_F(MoonPagesTest, TheMoonPictureIsDrawnAgainOnlyForNewFigures)
{
    form->UpdateMoonImage(1, 40.2, 10, 0);
    const qint64 first = pages->Image6->pixmap().cacheKey();
    form->UpdateMoonImage(1, 39.8, 10, 0);
    EXPECT_EQ(pages->Image6->pixmap().cacheKey(), first);
    struct Case {
        int Waxing;
        double Percent, Tilt;
    } changes[] = {{1, 41, 10}, {1, 41, 10.5}, {0, 41, 10.5}};
    qint64 last = first;
    for (const Case& c : changes) {
        form->UpdateMoonImage(c.Waxing, c.Percent, c.Tilt, 0);
        EXPECT_NE(pages->Image6->pixmap().cacheKey(), last) << c.Waxing << " " << c.Percent << " " << c.Tilt;
        last = pages->Image6->pixmap().cacheKey();
    }
    const int sky = State().Beat.SkyStateNow;
    State().Beat.SkyStateNow = sky == 0 ? 1 : 0;
    form->UpdateMoonImage(0, 41, 10.5, 0);
    EXPECT_NE(pages->Image6->pixmap().cacheKey(), last) << "another sky";
    State().Beat.SkyStateNow = sky;
}

// The pictures are the window's one pair, of the sky drawn: another sky reads its own pair in
// their place, the same sky reads nothing again; each picture is the one composed from that
// sky's files.
TEST_F(MoonPagesTest, TheMoonPictureIsDrawnFromTheSkysPairReadOnlyWhenTheSkyChanges)
{
    pages->JvSwitch1->setChecked(false);
    const int savedSky = State().Beat.SkyStateNow;
    auto file = [&](const char* relative) { return QImage(platform.path(QString::fromLatin1(relative))); };
    double tilt = 10;
    for (int sky : {0, 2, 1, 1, 0}) {
        State().Beat.SkyStateNow = sky;
        const qint64 before = form->FMoonBrightPicture.cacheKey();
        const bool sameSky = form->FMoonPictureSky == sky && !form->FMoonBrightPicture.isNull();
        tilt += 7.5;
        form->UpdateMoonImage(1, 30, tilt, 0);
        EXPECT_EQ(form->FMoonPictureSky, sky);
        EXPECT_EQ(form->FMoonBrightPicture, file(MoonLitPictureFile(sky)).convertToFormat(QImage::Format_RGB888));
        EXPECT_EQ(form->FMoonDarkPicture, file(MoonDarkPictureFile(sky)).convertToFormat(QImage::Format_RGB888));
        if (sameSky) {
            EXPECT_EQ(form->FMoonBrightPicture.cacheKey(), before) << "the same sky reads its pair again";
        }
        QImage mask = file(MoonWaxingMaskFile).convertToFormat(QImage::Format_RGB32);
        DrawPhaseOnMask(mask, 30);
        QImage expected;
        ComposeMoonPicture(file(MoonLitPictureFile(sky)).convertToFormat(QImage::Format_RGB32),
                           file(MoonDarkPictureFile(sky)).convertToFormat(QImage::Format_RGB32), mask, tilt,
                           MoonSkyColour(sky), expected);
        EXPECT_EQ(pages->Image6->pixmap().toImage().convertToFormat(QImage::Format_RGB32), expected) << sky;
    }
    State().Beat.SkyStateNow = savedSky;
}

namespace {

// A left click at a point of the page, delivered to whatever control lies there.
QWidget* ClickPageAt(QWidget* page, QPoint at)
{
    QWidget* target = page->childAt(at);
    if (!target)
        return nullptr;
    const QPoint local = target->mapFrom(page, at);
    QMouseEvent press(QEvent::MouseButtonPress, local, target->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, target->mapToGlobal(local), Qt::LeftButton, Qt::NoButton,
                        {});
    QApplication::sendEvent(target, &release);
    return target;
}

} // namespace

TEST_F(MoonPagesTest, TheListButtonsShowAPictureAndAnswerAClickAtTheirMiddle)
{
    form->PageControl1->setCurrentIndex(PageMoonPhases);
    QWidget* page = form->MoonTabSheet;
    // The bottom line carries its longest kind of text while the buttons are clicked.
    pages->RXMoonLabel198->setText(QStringLiteral("Next Phase-First Quarter:  Wed,  11  Mar  at  09:39 (12 days)"));
    EXPECT_LE(pages->RXMoonLabel198->fontMetrics().horizontalAdvance(pages->RXMoonLabel198->text()),
              pages->RXMoonLabel198->width());
    struct Case {
        QToolButton* button;
        MoonListMode mode;
    };
    const Case cases[] = {{pages->NewMoonPhasesButton, MoonListMode::NewMoons},
                          {pages->FullMoonPhasesButton, MoonListMode::FullMoons},
                          {pages->AllPhasesButton, MoonListMode::ThreeMonths}};
    for (const Case& c : cases) {
        const std::string name = c.button->objectName().toStdString();
        EXPECT_TRUE(c.button->isVisible()) << name;
        EXPECT_FALSE(c.button->icon().isNull()) << name;
        EXPECT_FALSE(c.button->icon().pixmap(19, 19).isNull()) << name;
        EXPECT_EQ(ClickPageAt(page, c.button->geometry().center()), c.button) << name;
        EXPECT_EQ(pages->ListMode, c.mode) << name;
    }
    // The line itself stays clear of the buttons on either side.
    for (QToolButton* button : {pages->AllPhasesButton, pages->NewMoonPhasesButton, pages->FullMoonPhasesButton})
        EXPECT_FALSE(pages->RXMoonLabel198->geometry().intersects(button->geometry()))
            << button->objectName().toStdString();
}

// With the moon box ticked on a chosen moment, the minute's moon lines beside the picture
// (the Calendar tab's "Moon:" line) and on the Astronomy tab are of that moment, as the
// picture and the Moon tab's figures are.
TEST_F(MoonPagesTest, TheMoonBoxsChosenMomentMovesTheMoonLinesWithThePicture)
{
    form->heartbeat().Start(platform.clock.now());
    const auto tick = [&] {
        State().Run.RefreshAll = true;
        form->Timer1Timer(form.get());
    };
    tick();
    auto* calendarLine = form->findChild<QLabel*>(QStringLiteral("MoonFraction_2010"));
    auto* astronomyLine = form->findChild<QLabel*>(QStringLiteral("AstroLabel16"));
    ASSERT_NE(calendarLine, nullptr);
    ASSERT_NE(astronomyLine, nullptr);
    const QString present = calendarLine->text();
    EXPECT_EQ(present.toStdString(), pages->Figures.MoonFractionText.toStdString());

    // The full moon of 25 November 2015, 22:44 GMT.
    pages->JvMoonImageBox->setChecked(true);
    form->JvMoonImageBoxClick(pages->JvMoonImageBox);
    pages->DateTimePicker9->setDate(QDate(2015, 11, 25));
    pages->DateTimePicker10->setTime(QTime(22, 44));
    tick();
    EXPECT_EQ(calendarLine->text().toStdString(), pages->Figures.MoonFractionText.toStdString());
    EXPECT_NE(calendarLine->text().toStdString(), present.toStdString());
    EXPECT_TRUE(calendarLine->text().startsWith(QStringLiteral("99.")) || calendarLine->text() == "100.00%")
        << calendarLine->text().toStdString();
    EXPECT_TRUE(astronomyLine->text().startsWith(QStringLiteral("Moon's Illuminated Fraction: ") + calendarLine->text()))
        << astronomyLine->text().toStdString();

    // Unticked, the lines follow the present moment again.
    pages->JvMoonImageBox->setChecked(false);
    form->JvMoonImageBoxClick(pages->JvMoonImageBox);
    tick();
    EXPECT_EQ(calendarLine->text().toStdString(), present.toStdString());
}

// One set of moon figures everywhere: the Astronomy tab's tilt, the Moon tab's tilt and
// cusps and the information box are those of the bright limb's angle from the zenith (the
// Moon Angle less the parallactic angle), for a southern home whose evening moon the
// picture shows lit on the left.
TEST_F(MoonPagesTest, TheTiltAndCuspsAreTheSameOnEveryView)
{
    State().Home = test::SydneyHome();
    SetHomeDstDays(State().Home, 2026);
    platform.clock.set(QDateTime(QDate(2026, 12, 20), QTime(21, 0)));  // a waxing gibbous moon up in the north-east
    form->heartbeat().Start(platform.clock.now());
    State().Run.RefreshAll = true;
    form->Timer1Timer(form.get());
    form->PageControl1->setCurrentIndex(PageMoon);

    const auto degreesAfter = [](const QString& text, const QString& lead) {
        const qsizetype at = text.indexOf(lead);
        return at < 0 ? std::nan("") : text.mid(at + lead.size()).section(QChar(0xb0), 0, 0).trimmed().toDouble();
    };
    const double limb = degreesAfter(pages->dxfLabel26->text(), QStringLiteral("Moon Angle: "));
    const double parallactic = degreesAfter(pages->dxfLabel28->text(), QStringLiteral("Parallactic Angle: "));
    const double cusp1 = degreesAfter(pages->Label492->text(), QStringLiteral("Cusp 1: "));
    const double cusp2 = degreesAfter(pages->Label493->text(), QStringLiteral("Cusp 2: "));
    const double tilt = degreesAfter(pages->Label490->text(), QStringLiteral("Tilt: "));
    EXPECT_NEAR(cusp1, limb - parallactic - 90, 0.011) << pages->Label492->text().toStdString();
    EXPECT_NEAR(cusp2, limb - parallactic + 90, 0.011) << pages->Label493->text().toStdString();
    EXPECT_NEAR(tilt, cusp1 >= 90 ? 360 - cusp2 : -cusp1, 1e-9) << pages->Label490->text().toStdString();

    // The Astronomy tab's line of the same minute gives the very same tilt text.
    const QLabel* astronomy = form->findChild<QLabel*>(QStringLiteral("AstroLabel16"));
    ASSERT_NE(astronomy, nullptr);
    EXPECT_TRUE(astronomy->text().endsWith(QStringLiteral(", Moon's Angle Of Tilt: ") + pages->Label490->text().mid(6)))
        << astronomy->text().toStdString() << " / " << pages->Label490->text().toStdString();

    // The information box repeats the Moon tab's figures.
    platform.messages.clear();
    form->Image1MouseDown(Qt::LeftButton);
    const QString box = platform.messages.texts().value(0);
    EXPECT_TRUE(box.contains(QStringLiteral("Moon Angle: ") + pages->dxfLabel26->text().mid(12))) << box.toStdString();
    EXPECT_TRUE(box.contains(pages->Label492->text() + QStringLiteral(", ") + pages->Label493->text()))
        << box.toStdString();
    EXPECT_TRUE(box.endsWith(pages->Label490->text())) << box.toStdString();

    // The picture is turned by the same tilt, or by half a turn more, so that its waxing
    // (right-lit) half faces the bright limb's way from the zenith.
    const MoonFigures& f = form->skyTexts().Moon();
    ASSERT_TRUE(f.Found);
    EXPECT_TRUE(f.Waxing);
    EXPECT_NEAR(std::remainder(f.PictureTurn - f.Tilt, 180.0), 0, 1e-9);
    EXPECT_NEAR(std::remainder(270 - (limb - parallactic) - f.PictureTurn, 360.0), 0, 0.011);
}

// With the Moon tab's switch On, every step of its date, time or scroll bars shows the figures
// of the moment it shows, worked out apart from the tab: the lit fraction by the library's
// fraction at that moment, the tilt by the moon figures of that moment, and the picture drawn
// from the same fraction.
TEST_F(MoonPagesTest, EachStepWithTheSwitchOnShowsTheFiguresOfTheMomentShown)
{
    form->heartbeat().Start(platform.clock.now());
    State().Run.RefreshAll = true;
    form->Timer1Timer(form.get());
    form->PageControl1->setCurrentIndex(PageMoon);
    pages->JvSwitch1->setChecked(true);
    ASSERT_TRUE(pages->JvSwitch1->isChecked());

    const auto expectFiguresOfTheMomentShown = [&](const char* step) {
        const QDate date = pages->DateTimePicker5->date();
        const QTime time = pages->DateTimePicker11->time();
        const LocalMoment moment{date.year(), date.month(), date.day(), time.hour(), time.minute(), 0};
        MoonLitFraction lit;
        ASSERT_TRUE(HomeMoonFraction(State().Home, State().AstroLib, moment, lit).Ok());
        const QString fraction = QString::number(lit.Now * 100, 'f', 2) + QStringLiteral("%");
        EXPECT_EQ(pages->Label488->text().toStdString(), ("Illuminated Fraction: " + fraction).toStdString())
            << step << " " << date.toString(Qt::ISODate).toStdString();
        const MoonFigures figures = MoonFiguresAt(State().Home, State().AstroLib, moment);
        ASSERT_TRUE(figures.Found);
        EXPECT_EQ(pages->Label490->text().toStdString(), QStringLiteral("Tilt: %1°").arg(figures.Tilt, 0, 'f', 2).toStdString())
            << step;
        EXPECT_EQ(pages->Figures.MoonFractionText.toStdString(), fraction.toStdString()) << step << ": the information box's figures";
        EXPECT_EQ(pages->DrawnInputs.Percent, RoundHalfEven(lit.Now * 100)) << step << ": the picture";
    };
    // From the first quarter of 20 November 2015 to the full moon of the 25th and on.
    pages->ScrollBar2->setValue(328);  // 25 November
    ASSERT_EQ(pages->DateTimePicker5->date(), QDate(2015, 11, 25));
    expectFiguresOfTheMomentShown("day bar");
    pages->ScrollBar2->setValue(362);  // 29 December
    pages->ScrollBar2->setValue(364);  // 31 December
    ASSERT_EQ(pages->DateTimePicker5->date(), QDate(2015, 12, 31));
    expectFiguresOfTheMomentShown("day bar to the year's end");
    pages->ScrollBar1->setValue(6 * 60 + 15);
    ASSERT_EQ(pages->DateTimePicker11->time(), QTime(6, 15));
    expectFiguresOfTheMomentShown("minute bar");
    pages->DateTimePicker5->setDate(QDate(2015, 12, 11));  // the new moon
    expectFiguresOfTheMomentShown("date");
    pages->DateTimePicker11->setTime(QTime(18, 40));
    expectFiguresOfTheMomentShown("time");
}
