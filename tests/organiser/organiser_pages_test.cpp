// The PIM tab's dialling-code panel and the contact type after a restart,
// the On This Day tab's web buttons and famous-people picture, the Nature
// page's width and the Outlook option on a computer without Outlook, after
// a whole start-up.
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>

#include "online/online_services.h"
#include "organiser/dialling_codes.h"
#include "platform/ini_file.h"
#include "organiser/on_this_day_layout.h"
#include "organiser/on_this_day_links.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/help/help_viewer.h"
#include "shell/main_window.h"
#include "shell/pages.h"
#include "support/startup_fixture.h"
#include "wintools/desktop_shortcuts.h"
#include "wintools/fake_desktop.h"
#include "wintools/personal_programs.h"

using namespace qv;

namespace {

// Fixture helpers for the page tests. They send synthetic mouse input straight to one widget,
// check the highlighted-link style, and list the targets the fake shell was asked to open. The
// work folder, the shell requests and the shown messages all come from StartupFixture's platform
// member.
class OrganiserPages : public test::StartupFixture {
protected:
    // Plain concatenation. The relative part is appended directly to the work folder string, as
    // the tests elsewhere do with folder() + a name.
    QString file(const char* relative) const { return platform.workFolder().folder() + relative; }
    static void moveOver(QWidget* widget)
    {
        // The event sits at local point (3,3) with its global position mapped from the widget, and
        // no button is held. sendEvent delivers it synchronously, so hover styling can be checked
        // right after the call without running the event loop.
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), widget->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    // A whole click at (3,3): a press, then a release. The press reports the button both as its
    // cause and as held. The release reports Qt::NoButton as held, because the button is up by
    // then.
    static void press(QWidget* widget, Qt::MouseButton button)
    {
        QMouseEvent down(QEvent::MouseButtonPress, QPointF(3, 3), widget->mapToGlobal(QPointF(3, 3)), button,
                         button, Qt::NoModifier);
        QApplication::sendEvent(widget, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(3, 3), widget->mapToGlobal(QPointF(3, 3)), button,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &up);
    }
    static bool lit(const QLabel* label)
    {
        // Both marks are needed: an underlined font and a style sheet mentioning "blue". Either
        // one alone does not count as lit.
        return label->font().underline() && label->styleSheet().contains("blue");
    }
    QStringList openedUrls() const
    {
        QStringList out;
        // Requests are listed in the order they were made. The tests clear the list first, so it
        // holds only the actions under test.
        for (const auto& r : platform.shell.requests)
            out << r.target;
        return out;
    }
    // How dark a radio button's indicator is at its middle (0 black .. 255 white).
    static int indicatorDarkness(QRadioButton* radio)
    {
        // The grab renders the button as it is currently drawn, including its disabled look.
        const QImage picture = radio->grab().toImage();
        // The sample column is min(height, 20) / 2 - 1. A 20-pixel-high button is sampled at (9,
        // 10). A 40-pixel one is sampled at (9, 20), because the cap keeps x at 9 however tall the
        // button is.
        const int side = std::min(picture.height(), 20);
        // qGray turns the sampled colour into one grey level from 0 to 255.
        return qGray(picture.pixel(side / 2 - 1, picture.height() / 2));
    }
};

} // namespace

// The same 221 entries must appear in both lists. Sorting copies of both and comparing them shows
// that neither list has an entry the other lacks.
TEST(DiallingCodes, TheShippedListHasItsEntriesInBothOrders)
{
    // QV_DATA_DIR is a string literal, so the path is joined to it at compile time by adjacent
    // literals.
    const DiallingCodeLists lists = ReadDiallingCodes(QV_DATA_DIR "/Data/DIALCODES.TXT");
    ASSERT_EQ(lists.ByCode.size(), 221);
    ASSERT_EQ(lists.ByName.size(), 221);
    EXPECT_EQ(lists.ByCode.first(), "1 - Canada");
    EXPECT_EQ(lists.ByName.first(), "93 - Afghanistan");
    QStringList byCode = lists.ByCode, byName = lists.ByName;
    byCode.sort();
    byName.sort();
    EXPECT_EQ(byCode, byName);
    // Codes of ITU-T E.164 for places and regions of the list.
    const struct {
        const char* place;
        const char* code;
    } known[] = {{"USA", "1"},          {"Egypt", "20"},   {"South Africa", "27"}, {"Spain", "34"},
                 {"Ibiza", "34"},       {"Majorca", "34"}, {"Finland", "358"},     {"Italy", "39"},
                 {"Vatican City", "39"}, {"England", "44"}, {"Scotland", "44"},    {"Wales", "44"},
                 {"Northern Ireland", "44"}, {"Germany", "49"}, {"Brazil", "55"},  {"Australia", "61"},
                 {"New Zealand", "64"}, {"Russia", "7"},   {"Kazakhstan", "7"},    {"Japan", "81"},
                 {"China", "86"},       {"India", "91"},   {"Afghanistan", "93"},  {"Uzbekistan", "998"}};
    for (const auto& k : known) {
        // The pattern is anchored at the end and needs " - " before the name. So "Wales" cannot
        // match an entry such as "61 - New South Wales". The names hold no regex metacharacters,
        // so they are used unescaped. Exactly one hit is required, so a duplicate entry also
        // fails.
        const QStringList hits = lists.ByCode.filter(QRegularExpression(QStringLiteral(" - %1$").arg(k.place)));
        ASSERT_EQ(hits.size(), 1) << k.place;
        // The two helpers split a "code - place" entry. For example, "358 - Finland" yields "358"
        // and "Finland".
        EXPECT_EQ(DiallingCodeNumber(hits[0]), k.code) << k.place;
        EXPECT_EQ(DiallingCodePlace(hits[0]), k.place);
    }
    // The regions stand beside their country.
    const qsizetype uk = lists.ByCode.indexOf("44 - United Kingdom");
    ASSERT_GE(uk, 0);
    // Each region must lie within seven places of the United Kingdom entry in code order.
    for (const char* region : {"44 - England", "44 - Scotland", "44 - Wales", "44 - Northern Ireland"})
        EXPECT_LE(std::abs(lists.ByCode.indexOf(region) - uk), 7) << region;
    // Ordered: by the code's digits, then by name; by name alone.
    for (qsizetype i = 1; i < lists.ByCode.size(); ++i) {
        const QString a = lists.ByCode[i - 1], b = lists.ByCode[i];
        // The codes compare as strings, digit by digit, not as numbers. So "1" < "20" < "27" <
        // "358" < "39" < "44" < "64" < "7" < "81". Finland therefore comes before Italy, and
        // Russia after New Zealand. Entries with equal codes, such as 34 for Spain, Ibiza and
        // Majorca, must follow in name order.
        EXPECT_TRUE(DiallingCodeNumber(a) < DiallingCodeNumber(b) ||
                    (DiallingCodeNumber(a) == DiallingCodeNumber(b) && DiallingCodePlace(a) < DiallingCodePlace(b)))
            << a.toStdString() << " / " << b.toStdString();
        // The name order ignores case and allows equal neighbours (compare result of zero).
        EXPECT_LE(DiallingCodePlace(lists.ByName[i - 1]).compare(DiallingCodePlace(lists.ByName[i]), Qt::CaseInsensitive),
                  0);
    }
    // A missing file gives empty lists rather than a failure.
    EXPECT_TRUE(ReadDiallingCodes(QV_DATA_DIR "/Data/NO-SUCH-FILE.TXT").ByCode.isEmpty());
}

TEST_F(OrganiserPages, TheDiallingPanelOpensOverThePimTabAndItsLinksLightUp)
{
    TForm1 form;
    start(form);
    // The PIM page is made current before the window shows, so it is the page on screen.
    form.PageControl1->setCurrentIndex(PagePIM);
    form.show();
    ASSERT_NE(form.Label62, nullptr);
    EXPECT_EQ(form.Label62->text(), "Click here to view the international telephone dialling codes!");
    // The dialling panel starts hidden until the link is pressed.
    EXPECT_TRUE(form.Panel4->isHidden());

    // Hover: the opening link lights up, the list and the page put it out.
    moveOver(form.Label62);
    EXPECT_TRUE(lit(form.Label62));
    // The move goes to the list's viewport, the child that receives a list's mouse events. The
    // link is then dimmed back to black.
    moveOver(form.ContactsListBox->viewport());
    EXPECT_FALSE(lit(form.Label62));
    EXPECT_TRUE(form.Label62->styleSheet().contains("black"));
    moveOver(form.Label62);
    moveOver(form.ContactsTabSheet);
    EXPECT_FALSE(lit(form.Label62));

    // Pressing the link opens the panel at (-2, 0) over the tab. It fills both combo boxes with
    // the 221 shipped entries, the first one in code order and the second in name order, as the
    // file test above shows.
    press(form.Label62, Qt::LeftButton);
    EXPECT_TRUE(form.Panel4->isVisible());
    EXPECT_EQ(form.Panel4->pos(), QPoint(-2, 0));
    EXPECT_EQ(form.ComboBox11->count(), 221);
    EXPECT_EQ(form.ComboBox13->count(), 221);
    EXPECT_EQ(form.ComboBox11->itemText(0), "1 - Canada");
    EXPECT_EQ(form.ComboBox13->itemText(0), "93 - Afghanistan");
    // The return link's label at y 383 lies inside the silver strip, which spans y 373 to 407.
    EXPECT_EQ(form.Shape39->y(), 373);
    EXPECT_EQ(form.Shape39->height(), 35);
    EXPECT_TRUE(form.Shape39->styleSheet().contains("silver"));
    EXPECT_EQ(form.Label61->y(), 383);
    EXPECT_EQ(form.Label61->text(), "Click here to return to the Contacts view!");
    EXPECT_FALSE(form.Image10->pixmap().isNull());  // the world map

    // The return link follows the same hover rule. Moving over the map or the panel itself puts it
    // out.
    moveOver(form.Label61);
    EXPECT_TRUE(lit(form.Label61));
    moveOver(form.Image10);
    EXPECT_FALSE(lit(form.Label61));
    moveOver(form.Label61);
    moveOver(form.Panel4);
    EXPECT_FALSE(lit(form.Label61));

    press(form.Label61, Qt::LeftButton);
    EXPECT_TRUE(form.Panel4->isHidden());
    // A second opening reads nothing again.
    press(form.Label62, Qt::LeftButton);
    // After a second opening the combo boxes still hold 221 entries, not 442, so they are not
    // filled again.
    EXPECT_EQ(form.ComboBox11->count(), 221);
}

TEST_F(OrganiserPages, APersonalContactShowsItsTypeAfterARestart)
{
    {
        // This scope ends the first window's life before the restarts read the work folder again.
        TForm1 form;
        start(form);
        form.PersonalBut->click();
        // The same button is clicked before and after the edits. After the second click the list
        // holds one contact.
        form.NewContactButton2010->click();
        form.ContactEdits[ContactSurname]->setText("Abbott");
        form.ContactEdits[ContactChristianName]->setText("Jane");
        form.PersonalRad1->setChecked(true);
        form.NewContactButton2010->click();
        ASSERT_EQ(form.ContactsListBox->count(), 1);
    }
    // Favourite-contact settings 0 and 2 are tried in turn. The personal contact must appear, with
    // its type, under each of them.
    for (int group : {0, 2}) {
        test::ResetStartupState();
        // The program path is set again after the reset, so the next start finds the work folder.
        State().Run.ProgramPath = platform.workFolder().folder() + "QV2015";
        // The favourite filter is written into the preferences before the new start reads them.
        IniFile(platform.path("QV2003.INI")).writeInteger("Prefs 2003", "Favourite Contact: ", group);
        TForm1 again;
        start(again);
        again.PageControl1->setCurrentIndex(PagePIM);
        again.show();
        ASSERT_EQ(again.ContactsListBox->count(), 1) << group;
        EXPECT_EQ(again.ContactEdits[ContactSurname]->text(), "Abbott");
        EXPECT_TRUE(again.PersonalRad1->isChecked());
        EXPECT_FALSE(again.Businessrad1->isChecked());
        // The box is read-only while browsing, and its choice still shows:
        // the checked indicator is drawn clearly darker than the empty one.
        EXPECT_FALSE(again.GroupBox3->isEnabled());
        // Although the group box is disabled, the checked indicator must sample below 128 and the
        // unchecked one above 200.
        EXPECT_LT(indicatorDarkness(again.PersonalRad1), 128) << group;
        EXPECT_GT(indicatorDarkness(again.Businessrad1), 200) << group;
    }
}

TEST(OnThisDayLinks, AddressesOfThePickedDay)
{
    // The chronicle address uses the lower-case month name and the day without padding, appended
    // to a base that ends in a slash.
    EXPECT_EQ(ChronicleAddress("https://c.example/day/", QDate(2015, 3, 5)),
              "https://c.example/day/march/5/default.stm");
    // The birthdays address puts year, capitalised month and day into a query. The day is padded
    // to two digits: 5 becomes "05", while 31 stays "31".
    EXPECT_EQ(BirthdaysAddress("https://b.example/born", QDate(1999, 12, 31)),
              "https://b.example/born?year=1999&month=December&day=31");
    EXPECT_EQ(BirthdaysAddress("https://b.example/born", QDate(2015, 3, 5)),
              "https://b.example/born?year=2015&month=March&day=05");
    // No page named: no address, rather than the day's part alone.
    EXPECT_EQ(ChronicleAddress("", QDate(2015, 3, 5)), "");
    // A base of spaces only counts as no page.
    EXPECT_EQ(ChronicleAddress("  ", QDate(2015, 3, 5)), "");
    EXPECT_EQ(BirthdaysAddress("", QDate(2015, 3, 5)), "");
    // Index 0 gives capricorn and index 11 gives sagittarius.
    EXPECT_TRUE(HoroscopeAddress(0).endsWith("/capricorn/daily-extended/"));
    EXPECT_TRUE(HoroscopeAddress(11).endsWith("/sagittarius/daily-extended/"));
    EXPECT_TRUE(HoroscopeAddress(3).startsWith("https://"));
    // NewsAddress takes the country, whether the left button was used, and then the general and US
    // pages. "USA" opens the US page with either button. Any other country opens the general page
    // on the left and the US page on the right. The match is case-sensitive: "usa" gets the
    // general page.
    const struct {
        const char* country;
        bool left;
        const char* opens;
    } news[] = {{"USA", true, "us"}, {"USA", false, "us"}, {"UK", true, "general"}, {"UK", false, "us"},
                {"usa", true, "general"}};
    for (const auto& n : news)
        EXPECT_EQ(NewsAddress(n.country, n.left, "general", "us"), n.opens) << n.country << n.left;
}

TEST_F(OrganiserPages, TheWebButtonsOpenThePagesOfThePickedDay)
{
    TForm1 form;
    start(form);
    // A reference, so these edits change the addresses the window's online services use.
    QHash<QString, QString>& urls = form.online().Web.Urls;
    urls["Chronicle"] = "https://chronicle.example/";
    urls["Chronicle2"] = "https://chronicle2.example/";
    urls["History2"] = "https://history.example/births";
    urls["News"] = "https://news.example/";
    urls["NewsUS"] = "https://news.example/us";
    urls["TV"] = "https://tv.example/";
    urls["TVUS"] = "https://tv.example/us";
    urls["Weather"] = "https://weather.example/";
    urls["Comic3"] = "https://comics.example/garfield";
    urls["Finance"] = "file:///etc/passwd";  // refused: not a web page
    form.OnThisDayPicker->setDate(QDate(2015, 3, 5));
    // The second part of the current city is the country, which the news buttons use.
    State().Locations.CurrentCity = QStringList{"London", "UK"};
    platform.shell.requests.clear();

    // The clicks map one to one onto the expected list, in order. Chronicle left opens the dated
    // chronicle page and right opens Chronicle2. Birthdays opens History2 with the query.
    // JvImgBtn4 opens News on the left and NewsUS on the right for the UK. JvImgBtn6 on the left
    // for the USA opens TVUS. Weather on the right opens Weather. Finance adds nothing. The
    // Garfield action opens Comic3.
    press(form.ChronicleButton, Qt::LeftButton);
    press(form.ChronicleButton, Qt::RightButton);
    form.BirthdaysButton->click();
    press(form.JvImgBtn4, Qt::LeftButton);
    press(form.JvImgBtn4, Qt::RightButton);
    State().Locations.CurrentCity = QStringList{"Boston", "USA"};
    press(form.JvImgBtn6, Qt::LeftButton);
    press(form.WeatherButton, Qt::RightButton);
    press(form.FinanceButton, Qt::LeftButton);
    form.PopupMenu5->findChild<QAction*>("Garfield1")->trigger();
    EXPECT_EQ(openedUrls(), (QStringList{"https://chronicle.example/march/5/default.stm", "https://chronicle2.example/",
                                         "https://history.example/births?year=2015&month=March&day=05",
                                         "https://news.example/", "https://news.example/us", "https://tv.example/us",
                                         "https://weather.example/", "https://comics.example/garfield"}));
    // The two menus open under their buttons.
    form.show();
    // The window is shown and events are processed, so the buttons have real screen positions
    // before the menus are measured.
    form.PageControl1->setCurrentIndex(PageOnThisDay);
    QApplication::processEvents();
    for (QToolButton* button : {form.ComicStripsButton, form.WeatherButton}) {
        button->click();
        // The weather menu is found by object name; the comics menu is a member.
        QMenu* menu = button == form.WeatherButton ? form.findChild<QMenu*>("PopupMenu4") : form.PopupMenu5;
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->isVisible()) << button->objectName().toStdString();
        // Right under the button; a menu at the screen's edge moves left.
        const QRect under(button->mapToGlobal(QPoint(0, button->height())), button->size());
        EXPECT_EQ(menu->y(), under.y()) << button->objectName().toStdString();
        // The menu's left edge may move left, near the screen's edge, but the menu must still
        // overlap the space under the button.
        EXPECT_LE(menu->x(), under.x());
        EXPECT_TRUE(menu->geometry().intersects(under)) << button->objectName().toStdString();
        menu->hide();
    }
    // The comic menu holds four entries: Andy Capp first and Peanuts last.
    ASSERT_EQ(form.PopupMenu5->actions().size(), 4);
    EXPECT_EQ(form.PopupMenu5->actions()[0]->text(), "Andy Capp");
    EXPECT_EQ(form.PopupMenu5->actions()[3]->text(), "Peanuts");

    // Help shows the page's help.
    form.JvImgBtn34->click();
    ASSERT_NE(form.HelpViewer, nullptr);
    EXPECT_TRUE(form.HelpViewer->isVisible());
    EXPECT_TRUE(form.HelpViewer->CurrentPage().path().endsWith("/on-this-day.html"))
        << form.HelpViewer->CurrentPage().toString().toStdString();
    form.HelpViewer->hide();
}

// Pages the news index does not name: each day button says so, as every
// other link button does, and nothing is opened or logged as refused.
TEST_F(OrganiserPages, TheDayButtonsWithoutAnAddressSaySo)
{
    TForm1 form;
    start(form);
    QHash<QString, QString>& urls = form.online().Web.Urls;
    // Removing these three keys leaves the chronicle and birthday buttons with no address for the
    // picked day.
    for (const char* key : {"Chronicle", "Chronicle2", "History2"})
        urls.remove(QString::fromLatin1(key));
    form.OnThisDayPicker->setDate(QDate(2026, 12, 4));
    // A labelled table of actions, so each failure names the button that caused it.
    const struct {
        const char* what;
        std::function<void()> act;
    } buttons[] = {
        {"Chronicle", [&] { press(form.ChronicleButton, Qt::LeftButton); }},
        {"Chronicle, right button", [&] { press(form.ChronicleButton, Qt::RightButton); }},
        {"Birthdays", [&] { form.BirthdaysButton->click(); }},
    };
    for (const auto& b : buttons) {
        platform.shell.requests.clear();
        platform.messages.clear();
        // The error log is removed before each press. Its absence afterwards then shows that this
        // press logged nothing.
        QFile::remove(ErrorLogPath());
        b.act();
        // Each press shows exactly one message box.
        ASSERT_EQ(platform.messages.shown.size(), 1) << b.what;
        EXPECT_EQ(platform.messages.shown[0].text,
                  "No web address is known for this page: the news index (news2014a.ini) names none.")
            << b.what;
        EXPECT_TRUE(openedUrls().isEmpty()) << b.what;
        EXPECT_FALSE(QFile::exists(ErrorLogPath())) << b.what;
    }
}

TEST(FamousPortraits, APressFindsThePortraitUnderIt)
{
    struct Press {
        int x, y;
        const char* name;  // nullptr: no portrait
    };
    // The presses probe the portrait edges. Shakespeare ends at x 68, so 69 misses, and Newton
    // starts at 70. Leonardo's right edge is 570. Darwin spans y 104 to 193. Armstrong is still
    // found at (5000, 5000), beyond the picture. Negative coordinates always miss.
    const Press presses[] = {
        {0, 0, "Shakespeare"},    {68, 102, "Shakespeare"}, {69, 50, nullptr},        {70, 0, "Newton"},
        {204, 102, "Mozart"},     {205, 50, nullptr},       {364, 50, nullptr},       {365, 0, "Curie"},
        {500, 102, "Einstein"},   {502, 50, nullptr},       {570, 0, "Leonardo"},     {571, 0, nullptr},
        {503, 103, nullptr},      {503, 104, "Darwin"},     {570, 193, "Darwin"},     {503, 194, nullptr},
        {503, 195, "Lincoln"},    {10, 150, "Galileo"},     {10, 250, "Victoria"},    {10, 285, nullptr},
        {300, 200, nullptr},      {10, 306, nullptr},       {0, 307, "Napoleon"},     {110, 395, "Napoleon"},
        {112, 320, nullptr},      {113, 307, "Beethoven"},  {180, 320, "Beethoven"},  {181, 320, "Nightingale"},
        {249, 320, nullptr},      {336, 320, "Gandhi"},     {338, 320, "Gandhi"},     {339, 320, "Austen"},
        {389, 320, nullptr},      {390, 320, "Columbus"},   {458, 320, nullptr},      {459, 307, "Armstrong"},
        {5000, 5000, "Armstrong"}, {-1, 0, nullptr},        {0, -1, nullptr},
    };
    for (const Press& p : presses) {
        const int at = FamousPortraitAt(p.x, p.y);
        if (!p.name) {
            EXPECT_EQ(at, -1) << p.x << "," << p.y;
            // A miss (-1) gives an empty address.
            EXPECT_EQ(FamousPortraitAddress(at), "");
            continue;
        }
        ASSERT_GE(at, 0) << p.x << "," << p.y;
        EXPECT_STREQ(FamousPortraits[at].Name, p.name) << p.x << "," << p.y;
    }
    EXPECT_EQ(FamousPortraitAddress(FamousPortraitAt(336, 320)), "https://en.wikipedia.org/wiki/Mahatma_Gandhi");
    // Each portrait is found at its own middle, and its article is a page
    // of the encyclopaedia.
    for (int i = 0; i < FamousPortraitCount; ++i) {
        const FamousPortrait& p = FamousPortraits[i];
        // A negative Right or Bottom stands for the picture's last column or row. The middle is
        // found by integer division, so a portrait from x 0 to 68 is probed at x 34.
        const int right = p.Right < 0 ? OnThisDayPictureWidth - 1 : p.Right;
        const int bottom = p.Bottom < 0 ? OnThisDayPictureHeight - 1 : p.Bottom;
        EXPECT_EQ(FamousPortraitAt((p.Left + right) / 2, (p.Top + bottom) / 2), i) << p.Name;
        EXPECT_TRUE(FamousPortraitAddress(i).startsWith("https://en.wikipedia.org/wiki/")) << p.Name;
    }
}

TEST_F(OrganiserPages, APressOnAPortraitOpensThePersonsArticle)
{
    TForm1 form;
    start(form);
    // The picture is read when the page first shows it, and shown whole and
    // at its own size, so that a press's place on the control is its place
    // on the picture.
    EXPECT_TRUE(form.OnThisDayImg->pixmap().isNull());
    form.PageControl1->setCurrentIndex(PageOnThisDay);
    ASSERT_FALSE(form.OnThisDayImg->pixmap().isNull());
    EXPECT_EQ(form.OnThisDayImg->pixmap().size(), QSize(OnThisDayPictureWidth, OnThisDayPictureHeight));
    // The label is exactly the pixmap's size, so control coordinates equal picture coordinates.
    EXPECT_EQ(form.OnThisDayImg->size(), form.OnThisDayImg->pixmap().size());
    platform.shell.requests.clear();

    // Only a press is sent, with no release. The article must open on the press itself.
    const auto pressAt = [&](QPoint at, Qt::MouseButton button) {
        QMouseEvent down(QEvent::MouseButtonPress, QPointF(at), form.OnThisDayImg->mapToGlobal(QPointF(at)), button,
                         button, Qt::NoModifier);
        QApplication::sendEvent(form.OnThisDayImg, &down);
    };
    pressAt({336, 320}, Qt::LeftButton);
    // The right button opens the article too.
    pressAt({10, 150}, Qt::RightButton);
    // These two misses open nothing, so the expected list holds just two articles.
    pressAt({280, 50}, Qt::LeftButton);   // the title between the top portraits
    pressAt({300, 200}, Qt::LeftButton);  // under the day's text
    EXPECT_EQ(openedUrls(), (QStringList{"https://en.wikipedia.org/wiki/Mahatma_Gandhi",
                                         "https://en.wikipedia.org/wiki/Galileo_Galilei"}));

    // The pointer is a hand over a portrait only.
    const auto moveTo = [&](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), form.OnThisDayImg->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form.OnThisDayImg, &move);
        // This returns the cursor shape set in response to the move.
        return form.OnThisDayImg->cursor().shape();
    };
    EXPECT_EQ(moveTo({336, 320}), Qt::PointingHandCursor);
    EXPECT_EQ(moveTo({280, 50}), Qt::ArrowCursor);
}

TEST_F(OrganiserPages, TheDayTextAndTheButtonsLeaveEveryPortraitInSight)
{
    TForm1 form;
    start(form);
    form.show();
    form.PageControl1->setCurrentIndex(PageOnThisDay);
    QApplication::processEvents();
    QWidget* page = form.OnThisDayTabSheet;
    const QRect picture = form.OnThisDayImg->geometry();
    EXPECT_TRUE(page->rect().contains(picture)) << page->width() << "x" << page->height();
    // OnThisDayTextFrame is given in picture coordinates. Moved by the picture's top-left corner,
    // it must contain the day's text.
    EXPECT_TRUE(OnThisDayTextFrame.translated(picture.topLeft()).contains(form.Memo1->geometry()));

    const auto portraitOnPage = [&](const FamousPortrait& p) {
        // Negative edges are resolved from the label's size here, which equals the picture
        // constants because the label matches the pixmap. The two-corner QRect includes both
        // corners.
        const int right = p.Right < 0 ? picture.width() - 1 : p.Right;
        const int bottom = p.Bottom < 0 ? picture.height() - 1 : p.Bottom;
        return QRect(QPoint(p.Left, p.Top), QPoint(right, bottom)).translated(picture.topLeft());
    };
    const auto coveringControls = [&] {
        QStringList covering;
        // Only the page's visible direct children count, apart from the picture itself. The result
        // is one "name over portrait" line per overlap.
        for (QWidget* control : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (control == form.OnThisDayImg || !control->isVisibleTo(page))
                continue;
            for (const FamousPortrait& p : FamousPortraits)
                if (control->geometry().intersects(portraitOnPage(p)))
                    covering << control->objectName() + " over " + p.Name;
        }
        return covering;
    };
    // With the quotation editor hidden every portrait can be pressed.
    form.QuoteBut2010->setChecked(false);
    // setChecked does not emit clicked, so the click handler is called by hand with the button as
    // sender.
    form.QuoteBut2010Click(form.QuoteBut2010);
    EXPECT_EQ(coveringControls(), QStringList());

    // Shown, the editor takes the bottom row only: the day's text and the
    // portraits above stay free.
    form.QuoteBut2010->setChecked(true);
    form.QuoteBut2010Click(form.QuoteBut2010);
    ASSERT_TRUE(form.QuotePanel->isVisibleTo(page));
    EXPECT_FALSE(form.QuotePanel->geometry().intersects(form.Memo1->geometry()));
    EXPECT_TRUE(page->rect().contains(form.QuotePanel->geometry()));
    // The only overlaps allowed are the bottom-row portraits, the ones the press table finds at y
    // 307 and below.
    for (const QString& covering : coveringControls())
        EXPECT_TRUE(covering.contains(QRegularExpression(
            " over (Napoleon|Beethoven|Nightingale|Gandhi|Austen|Columbus|Armstrong)$")))
            << covering.toStdString();
}

TEST_F(OrganiserPages, TheNaturePageIs536Wide)
{
    TForm1 form;
    start(form);
    form.show();
    form.PageControl1->setCurrentIndex(PageNature);
    QApplication::processEvents();
    // The Nature page keeps 536 pixels of width even after the window is widened by 40.
    EXPECT_EQ(form.CatalogTabSheet->width(), 536);
    form.resize(form.width() + 40, form.height());
    QApplication::processEvents();
    EXPECT_EQ(form.CatalogTabSheet->width(), 536);
    // The catalogue picture and the month names fit the page.
    EXPECT_LE(form.CatalogImg->geometry().right(), 535);
    for (QLabel* month : form.MonthNameLabels)
        EXPECT_LE(month->geometry().right(), 535) << month->text().toStdString();
    EXPECT_EQ(form.MonthNameLabels[0]->text(), "January");
    // Other pages keep the whole width.
    form.PageControl1->setCurrentIndex(PagePIM);
    QApplication::processEvents();
    // Other pages, such as the contacts page, are not held to that width.
    EXPECT_GT(form.ContactsTabSheet->width(), 536);
}

TEST_F(OrganiserPages, OutlookCalendarAccessFollowsTheCalendarProgramFound)
{
    // The fake desktop supplies stand-alone user and system application folders for the search.
    test::FakeDesktop desktop;
    // The program's own menu entries, as its first start writes them: they
    // are in the calendar category, and are no calendar program.
    ASSERT_FALSE(WriteProgramShortcuts({desktop.userApplications(), {}}, QCoreApplication::applicationFilePath(),
                                       platform.workFolder().folder(), true)
                     .isEmpty());
    // The option is stored as on before the start, so the start has something to drop.
    IniFile(platform.path("DU2005.INI")).writeString("Location", "Outlook:", "1");
    TForm1 form;
    start(form);
    // No calendar program: the stored option is dropped and the box stays off.
    ASSERT_FALSE(form.OutlookAvailable);
    EXPECT_FALSE(State().Options.OutlookCalendarAccess);
    EXPECT_FALSE(form.OutLook_Checkbox->isChecked());
    EXPECT_EQ(form.OutLook_Checkbox->text(), "Outlook Calendar Access");
    // Ticking the box says in one box what to install, as the contacts
    // button does, and the box stays off.
    platform.messages.clear();
    // With no calendar program, one message names what is needed, separated by "\r\r", and the
    // option stays off.
    form.OutLook_Checkbox->click();
    EXPECT_FALSE(State().Options.OutlookCalendarAccess);
    EXPECT_FALSE(form.OutLook_Checkbox->isChecked());
    EXPECT_EQ(platform.messages.texts(),
              QStringList{"Calendar: no program for this is installed on this system.\r\rIt needs " +
                          CalendarProgram().need + "."});
    // One installed since the start (for all users, below the program's own
    // entries) is found when the box is ticked, and the box then switches
    // the option.
    const QString calendar = desktop.installProgram("day-planner");
    // The entry goes into the system folder and lists the Calendar category. The next click
    // searches again and finds it.
    test::FakeDesktop::writeEntry(desktop.systemApplications(), "planner.desktop",
                                  "Exec=" + calendar.toUtf8() + "\nCategories=Office;Calendar;\n");
    platform.messages.clear();
    form.OutLook_Checkbox->click();
    EXPECT_TRUE(platform.messages.shown.isEmpty());
    EXPECT_TRUE(form.OutlookAvailable);
    EXPECT_TRUE(State().Options.OutlookCalendarAccess);
    EXPECT_TRUE(form.OutLook_Checkbox->isChecked());
    // A second click switches the option back off.
    form.OutLook_Checkbox->click();
    EXPECT_FALSE(State().Options.OutlookCalendarAccess);
    // A start that finds it keeps the stored option.
    IniFile(platform.path("DU2005.INI")).writeString("Location", "Outlook:", "1");
    TForm1 again;
    start(again);
    EXPECT_TRUE(again.OutlookAvailable);
    EXPECT_TRUE(State().Options.OutlookCalendarAccess);
    EXPECT_TRUE(again.OutLook_Checkbox->isChecked());
}
