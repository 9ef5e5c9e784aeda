#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTimer>

#include "convert/conversions.h"
#include "convert/financial_calculator.h"
#include "online/newsletter_viewer.h"
#include "online/online_services.h"
#include "platform/ini_file.h"
#include "printing/page_collector.h"
#include "platform/text_file.h"
#include "shell/app_state.h"
#include "shell/benchmark.h"
#include "shell/diagnose/diagnose_report.h"
#include "shell/help/help_topics.h"
#include "shell/help/help_viewer.h"
#include "shell/help/tips_window.h"
#include "shell/system_helpers.h"
#include "support/file_checks.h"
#include "support/local_http_server.h"
#include "support/proxy_environment.h"
#include "support/startup_fixture.h"
#include "support/user_input.h"
#include "wintools/system_queries.h"

using namespace qv;

namespace {

const QString HelpPages = QStringLiteral(QV_DATA_DIR "/Help/");

// The links of a help page.
QStringList linksOf(const QString& page)
{
    QStringList links;
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    for (auto it = href.globalMatch(QString::fromUtf8(test::fileBytes(page))); it.hasNext();)
        links.append(it.next().captured(1));
    return links;
}

// The quantisation tables of a JPEG file (marker DQT), each entry as read;
// a picture saved at quality 100 has only 1s in them.
QList<int> jpegQuantisationValues(const QByteArray& jpeg)
{
    QList<int> values;
    for (qsizetype i = 0; i + 4 < jpeg.size(); ++i) {
        if (uchar(jpeg[i]) != 0xFF || uchar(jpeg[i + 1]) != 0xDB)
            continue;
        const qsizetype length = (uchar(jpeg[i + 2]) << 8) | uchar(jpeg[i + 3]);
        qsizetype at = i + 4;
        const qsizetype end = std::min(i + 2 + length, jpeg.size());
        while (at < end) {
            const bool wide = (uchar(jpeg[at]) >> 4) != 0;
            ++at;
            for (int k = 0; k < 64 && at < end; ++k) {
                values.append(wide ? (uchar(jpeg[at]) << 8 | uchar(jpeg[at + 1])) : uchar(jpeg[at]));
                at += wide ? 2 : 1;
            }
        }
        i = end - 1;
    }
    return values;
}

} // namespace

TEST(HelpPages, EveryTopicHasAPageAndNoPageLinksNowhere)
{
    ASSERT_EQ(AllHelpTopics().size(), 29);
    for (const QString& topic : AllHelpTopics()) {
        const QString file = HelpPageFile(topic);
        ASSERT_FALSE(file.isEmpty()) << topic.toStdString();
        EXPECT_TRUE(QFileInfo(HelpPages + file).isFile()) << file.toStdString();
    }
    const QStringList pages = QDir(HelpPages).entryList({"*.html"}, QDir::Files);
    ASSERT_GE(pages.size(), 26);
    for (const QString& page : pages) {
        const QStringList links = linksOf(HelpPages + page);
        if (page != "index.html") {
            EXPECT_TRUE(links.contains("index.html")) << page.toStdString() << " has no way back to the contents";
        }
        for (const QString& link : links)
            EXPECT_TRUE(QFileInfo(HelpPages + link).isFile()) << page.toStdString() << " -> " << link.toStdString();
    }
    // The contents reach every page.
    const QStringList fromContents = linksOf(HelpPages + "index.html");
    for (const QString& page : pages)
        if (page != "index.html") {
            EXPECT_TRUE(fromContents.contains(page)) << page.toStdString();
        }
}

TEST(HelpPages, EachTabPageHasItsOwnTopic)
{
    const struct {
        int page;
        const char* topic;
        const char* file;
    } cases[] = {{0, "HDK3B9ACA1D", "calendar.html"}, {12, "HDK3B9ACA28", "mini.html"},
                 {15, "HDK3B9ACACA", "weather.html"}, {21, "HDK3B9ACA2D", "about.html"}};
    for (const auto& c : cases) {
        EXPECT_EQ(PageHelpTopic(c.page), c.topic);
        EXPECT_EQ(HelpPageFile(c.topic), c.file);
    }
    EXPECT_EQ(PageHelpTopic(22), "");
    QStringList files;
    for (int page = 0; page < PageCount; ++page)
        files.append(HelpPageFile(PageHelpTopic(page)));
    files.removeDuplicates();
    EXPECT_EQ(files.size(), int(PageCount));
}

TEST(TipsWindow, TheOpeningTipIsNeverTheSecondOfThreeLines)
{
    const QStringList lines{"one", "two", "three"};
    EXPECT_EQ(TipOnOpening(lines, 0), "three");
    EXPECT_EQ(TipOnOpening(lines, 1), "three");
    EXPECT_EQ(TipOnOpening(lines, 2), "one");
    EXPECT_EQ(NextTip(lines, 0), "one");
    EXPECT_EQ(NextTip(lines, 1), "two");
    EXPECT_EQ(NextTip(lines, 2), "three");
    EXPECT_EQ(TipOnOpening({""}, 0), "");
}

TEST(DiagnoseReport, ListingLinesPadTheNameToFortyCharacters)
{
    QTemporaryDir dir;
    const QString exact = dir.filePath(QString(36, 'a') + ".txt");  // 40 characters
    const QString longer = dir.filePath(QString(41, 'b') + ".txt");
    ASSERT_TRUE(test::writeBytes(exact, "12345"));
    ASSERT_TRUE(test::writeBytes(longer, ""));
    const QString stamp = QFileInfo(exact).lastModified().toString("dd/MM/yyyy hh:mm");
    EXPECT_EQ(DirectoryListingLine(exact), stamp + QString(36, 'a') + ".txt - 5");
    EXPECT_EQ(DirectoryListingLine(longer).mid(16), QString(41, 'b') + ".txt - 0");
    const QString shortName = dir.filePath("x.ini");
    ASSERT_TRUE(test::writeBytes(shortName, "ab"));
    EXPECT_EQ(DirectoryListingLine(shortName).mid(16), QString(35, ' ') + "x.ini - 2");
}

TEST(DiagnoseReport, AThirtyTwoBitDisplayCountsItsColoursInFull)
{
    DiagnoseFacts facts;
    facts.ColourDepth = 32;
    facts.ScreenWidth = 1920;
    facts.ScreenHeight = 1080;
    const QString text = DiagnoseReportText(facts, "/nonexistent/", "/nonexistent/");
    EXPECT_TRUE(text.contains("\r\nVideo Mode: 32 bit, 1920 x 1080, 4294967296\r\n"));
    EXPECT_TRUE(text.contains("\r\n>>> QV2002.INI MISSING <<<\r\n" + QString(26, '=') + "\r\n"));
    EXPECT_TRUE(text.contains("\r\n>>> USER DEFINED.TXT MISSING <<<\r\n"));
    EXPECT_TRUE(text.contains("\r\n>>> Internet not responding !! Firewall blocking QV ?? <<<\r\n"));
}

TEST(Benchmark, ModesAndTheirClosingMessages)
{
    EXPECT_EQ(BenchmarkModeOf(0).FirstYear, 2000);
    EXPECT_EQ(BenchmarkModeOf(1).Years, 20);
    EXPECT_EQ(BenchmarkModeOf(2).FirstYear, 1950);
    EXPECT_EQ(BenchmarkModeOf(2).Years, 60);
    EXPECT_EQ(BenchmarkResultText(1, 0.25),
              "20 years of Sun and Moon rise times calculated ...\r\rTime elapsed for computations: 0.250 Seconds.");
}

namespace {
class HelpAndAbout : public test::StartupFixture {
protected:
    QString work() const { return platform.workFolder().folder(); }
};
} // namespace

TEST_F(HelpAndAbout, EveryHelpButtonAndPageJumpOpensAnExistingPage)
{
    TForm1 form;
    start(form);
    struct Jump {
        const char* what;
        std::function<void()> run;
        const char* page;
    };
    std::vector<Jump> jumps{
        {"Index", [&] { form.Button8->click(); }, "index.html"},
        {"Manual", [&] { form.JvImgBtn3->click(); }, "manual.html"},
        {"Latest Features", [&] { form.Button10->click(); }, "latest-features.html"},
        {"Latest Bug Fixes", [&] { form.Button11->click(); }, "latest-fixes.html"},
        {"On This Day's ?", [&] { form.JvImgBtn34->click(); }, "on-this-day.html"},
        {"financial calculator's Help",
         [&] {
             form.PageControl1->setCurrentIndex(PageConvert);
             form.conversions().LoanCalculatorButton->click();
             ASSERT_NE(form.conversions().Fc_Form1, nullptr);
             form.conversions().Fc_Form1->HelpBtn1->click();
         },
         "calculator.html"},
    };
    // F1 opens the page whose title names the tab in view ("The Moon Phases tab").
    std::vector<QString> tabNames(jumps.size());
    for (int page = 0; page < PageCount; ++page) {
        jumps.push_back({"caption help", [&form, page] {
                             form.PageControl1->setCurrentIndex(page);
                             form.FormKeyDown(Qt::Key_F1, Qt::NoModifier);
                         },
                         nullptr});
        tabNames.push_back(form.PageControl1->tabText(page).remove(u'&'));
    }
    int n = 0;
    for (const Jump& jump : jumps) {
        SCOPED_TRACE(std::string(jump.what) + " " + std::to_string(n));
        jump.run();
        ASSERT_NE(form.HelpViewer, nullptr);
        EXPECT_TRUE(form.HelpViewer->isVisible());
        const QString shown = form.HelpViewer->CurrentPage().toLocalFile();
        EXPECT_TRUE(QFileInfo(shown).isFile()) << shown.toStdString();
        EXPECT_TRUE(shown.startsWith(work() + "Help/")) << shown.toStdString();
        if (jump.page) {
            EXPECT_EQ(QFileInfo(shown).fileName().toStdString(), jump.page);
        }
        EXPECT_FALSE(form.HelpViewer->HelpBrowser->toPlainText().startsWith("The help page of this topic"));
        const QString& tab = tabNames[size_t(n)];
        if (!tab.isEmpty()) {
            const QString title = form.HelpViewer->HelpBrowser->documentTitle();
            EXPECT_TRUE(title.startsWith("The " + tab + ' ')) << title.toStdString() << " for the tab " << tab.toStdString();
        }
        ++n;
    }
    // A link inside a page is followed inside the window.
    form.Button8->click();
    emit form.HelpViewer->HelpBrowser->anchorClicked(QUrl("help.html"));
    EXPECT_EQ(QFileInfo(form.HelpViewer->CurrentPage().toLocalFile()).fileName(), "help.html");
    EXPECT_TRUE(platform.shell.requests.isEmpty()) << "no web page opened while the notes are present";
}

// A help page too large to open at once is named instead of being laid out.
TEST_F(HelpAndAbout, AHelpPageOverTheLimitIsNamedNotLoaded)
{
    const QString page = work() + "Help/help.html";
    QByteArray huge = "<html><body>";
    while (huge.size() < 10'000'000)
        huge += "<p>A paragraph of a help page that grows far beyond any real page.</p>\n";
    huge += "</body></html>";
    ASSERT_TRUE(test::writeBytes(page, huge));
    TForm1 form;
    start(form);
    form.Button8->click();
    QElapsedTimer clock;
    clock.start();
    emit form.HelpViewer->HelpBrowser->anchorClicked(QUrl("help.html"));
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(QFileInfo(form.HelpViewer->CurrentPage().toLocalFile()).fileName(), "help.html");
    EXPECT_EQ(form.HelpViewer->HelpBrowser->toPlainText(),
              QStringLiteral("The help page help.html is too large to show (%1 bytes); the help viewer opens pages "
                             "of up to 1048576 bytes.")
                  .arg(huge.size()));
    // A page under the limit opens as it is.
    ASSERT_TRUE(test::writeBytes(page, "<html><body><p>" + QByteArray(100000, 'a') + "</p></body></html>"));
    form.Button8->click();
    emit form.HelpViewer->HelpBrowser->anchorClicked(QUrl("help.html"));
    EXPECT_TRUE(form.HelpViewer->HelpBrowser->toPlainText().startsWith("aaaa"));
}

TEST_F(HelpAndAbout, WithoutTheNotesTheNotesButtonsOpenTheWebPages)
{
    ASSERT_TRUE(QFile::remove(work() + "Help/latest-features.html"));
    ASSERT_TRUE(QFile::remove(work() + "Help/latest-fixes.html"));
    IniFile news(work() + "news2014a.ini");
    news.writeString("Web", "Revisions", "https://example.org/revisions");
    news.writeString("Web", "Bugs", "https://example.org/bugs");
    TForm1 form;
    start(form);
    form.Button10->click();
    form.Button11->click();
    ASSERT_EQ(platform.shell.requests.size(), 2);
    EXPECT_EQ(platform.shell.requests[0].target, "https://example.org/revisions");
    EXPECT_EQ(platform.shell.requests[1].target, "https://example.org/bugs");
}

TEST_F(HelpAndAbout, TheTipsButtonShowsALineOfTheTipsFile)
{
    TForm1 form;
    start(form);
    const QStringList tips = readTextLines(work() + "TIPS.TXT");
    ASSERT_GE(tips.size(), 3);
    form.Button23MouseDown(Qt::LeftButton);
    ASSERT_NE(form.NewTipForm, nullptr);
    EXPECT_TRUE(form.NewTipForm->isVisible());
    EXPECT_EQ(form.NewTipForm->windowTitle(), "Quen Vradik Tips");
    EXPECT_TRUE(tips.contains(form.NewTipForm->Memo1->toPlainText()));
    form.NewTipForm->Button4->click();
    EXPECT_TRUE(tips.contains(form.NewTipForm->Memo1->toPlainText()));
    TNewTipForm* first = form.NewTipForm;
    form.Button23MouseDown(Qt::LeftButton);
    EXPECT_EQ(form.NewTipForm, first) << "made once and kept";
}

TEST_F(HelpAndAbout, SnapshotsArePicturesOfTheWindowsSize)
{
    TForm1 form;
    start(form);
    form.resize(576, 454);
    platform.messages.answers = {mrCancel, mrOk};
    EXPECT_TRUE(form.FormKeyDown(Qt::Key_F1, Qt::ShiftModifier));
    EXPECT_TRUE(form.FormKeyDown(Qt::Key_Escape, Qt::ShiftModifier));
    const QStringList files = QDir(work() + "Snapshots").entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files, (QStringList{"QVSNAP_050326_093000.BMP", "QVSNAP_050326_093000.JPG"}));
    const QString jpegPath = work() + "Snapshots/" + files[1];
    const QImage jpeg(jpegPath, "JPEG");
    const QImage bmp(work() + "Snapshots/" + files[0], "BMP");
    EXPECT_EQ(jpeg.size(), form.size());
    EXPECT_EQ(bmp.size(), form.size());
    // Shift+F1 saves a JPEG picture of the best quality.
    const QList<int> quantisation = jpegQuantisationValues(test::fileBytes(jpegPath));
    ASSERT_FALSE(quantisation.isEmpty());
    EXPECT_TRUE(std::all_of(quantisation.begin(), quantisation.end(), [](int q) { return q == 1; }));
    EXPECT_EQ(QApplication::clipboard()->image().size(), form.size());
    ASSERT_EQ(platform.messages.shown.size(), 2);
    EXPECT_TRUE(platform.messages.shown[0].text.startsWith("Snapshot successfully taken in JPEG format!\r\r"));
    EXPECT_TRUE(platform.messages.shown[0].text.contains(QDir::toNativeSeparators(jpegPath)));
    EXPECT_TRUE(platform.messages.shown[1].text.startsWith("Snapshot successfully taken in BITMAP format!\r\r"));
    // OK on the second opens the picture; Cancel on the first doesn't.
    ASSERT_EQ(platform.shell.requests.size(), 1);
    EXPECT_EQ(platform.shell.requests[0].target, work() + "Snapshots/" + files[0]);

    // Esc on its own takes none.
    form.FormKeyDown(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(QDir(work() + "Snapshots").entryList(QDir::Files).size(), 2);
}

// The diagnosis of this computer says once that the shipped news index
// names no site to ask (no network setting is at fault), saves its report,
// and says when nothing here can show the report.
TEST_F(HelpAndAbout, TheDiagnoseSaysWhatItAskedOnceAndWhenTheReportCannotBeShown)
{
    TForm1 form;
    start(form);
    ASSERT_TRUE(form.online().Web.Site.isEmpty()) << "the shipped index names no site";
    platform.shell.result = false;
    platform.messages.clear();
    form.JvImgBtn53Click(form.JvImgBtn53);
    const QStringList texts = platform.messages.texts();
    ASSERT_EQ(texts.size(), 3) << texts.join("\n---\n").toStdString();
    EXPECT_EQ(texts[0], "Quen Vradik has no web address to ask !!\r\rThe news index (news2014a.ini) names no web site "
                        "for this, so nothing was asked.\r\rYour network connection is not at fault.");
    EXPECT_TRUE(texts[1].startsWith("Quen Vradik diagnostics successfully saved!"));
    EXPECT_TRUE(texts[2].startsWith("No program is set up on this system to open files ("));
    EXPECT_TRUE(texts[2].endsWith("DIAGNOSE.TXT).")) << texts[2].toStdString();
}

TEST_F(HelpAndAbout, TheDiagnoseReportHoldsThisMachinesFacts)
{
    TForm1 form;
    start(form);
    ASSERT_TRUE(QFile::remove(work() + "QV2011.INI"));
    form.JvImgBtn53Click(form.JvImgBtn53);
    const QString path = work() + "DIAGNOSTICS/DIAGNOSE.TXT";
    ASSERT_TRUE(QFileInfo(path).isFile());
    const QString text = QString::fromUtf8(test::fileBytes(path));
    const QStringList lines = text.split("\r\n");
    ASSERT_GT(lines.size(), 60);
    EXPECT_EQ(lines[0], WindowsVersionText() + " (64 bit)");
    EXPECT_EQ(lines[1], TotalMemoryText(platform.system.totalMemory));
    EXPECT_EQ(lines.mid(3, 3), (QStringList{"v1.02", "Build 1", "1st June 2015"}));
    EXPECT_EQ(lines[7], work());
    EXPECT_EQ(lines[8], GetTempFolder());
    EXPECT_TRUE(lines.contains("User Account Control Disabled"));
    // The drives of this machine, with their real sizes.
    const QStringList roots = FixedDriveRoots();
    ASSERT_FALSE(roots.isEmpty());
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) {
        return l.startsWith(roots[0] + " Size: ") && l.contains(" MB, Free: ") && !l.contains("Size: 0 MB");
    }));
    EXPECT_TRUE(lines.contains("Internet Explorer not installed!"));
    // The shipped index names no site: nothing was asked, as the box said.
    EXPECT_TRUE(lines.contains(">>> Quen Vradik has no web address to ask !! <<<"));
    EXPECT_TRUE(lines.contains(HasMouse() ? "Mouse located." : "Mouse not found!"));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const QString& l) { return l.startsWith("Video Mode: ") && l.contains(" bit, "); }));
    EXPECT_TRUE(lines.contains("LanguageID        = English"));
    EXPECT_TRUE(lines.contains("DecimalSeparator  = ."));
    QString pathValue;
    int status = -1;
    RegReadString("Software\\Quen Vradik\\", "Path", pathValue, status);
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(lines.contains("34: " + pathValue));
    // The settings files dumped whole, a missing one marked.
    EXPECT_TRUE(text.contains(">>> " + work() + "DI600.INI <<<\r\n\r\n" + QString::fromUtf8(test::fileBytes(work() + "DI600.INI"))));
    EXPECT_TRUE(text.contains("\r\n>>> QV2011.INI MISSING <<<\r\n" + QString(26, '=') + "\r\n\r\n"));
    // The folder listings.
    EXPECT_TRUE(lines.contains(work() + "Data"));
    EXPECT_TRUE(lines.contains(DirectoryListingLine(work() + "Data/SCHEMES.INI")));
    EXPECT_TRUE(lines.contains(work() + "On This Day\\336 - 366 December"));
    // Two messages: the connection, then where the report is.
    EXPECT_TRUE(platform.messages.texts().last().startsWith("Quen Vradik diagnostics successfully saved!"));
    EXPECT_EQ(platform.shell.requests.last().target, path);
}

// The report says what the connection box said: nothing asked (no site
// named) is no firewall; a site that gave no answer is; a site that
// answered is named with its reply.
TEST_F(HelpAndAbout, TheDiagnoseReportSaysWhatItsBoxSays)
{
    TForm1 form;
    start(form);
    test::LocalHttpServer server;
    platform.network.icmpAllowed = false;
    const test::ProxyEnvironment noProxy;
    const QString silent = test::LocalHttpServer::refusingAddress();
    ASSERT_FALSE(silent.isEmpty());
    const struct {
        const char* what;
        QString site;
        bool reached;
        bool firewall;  // the report's firewall line
    } cases[] = {
        {"no site named", "", false, false},
        {"a site that does not answer", silent, false, true},
        {"a site that answers", server.url(), true, false},
    };
    for (const auto& c : cases) {
        form.online().Web.Site = c.site;
        platform.messages.clear();
        form.JvImgBtn53Click(form.JvImgBtn53);
        ASSERT_FALSE(platform.messages.texts().isEmpty()) << c.what;
        const QStringList box = platform.messages.texts().first().split('\r', Qt::SkipEmptyParts);
        const QString report = QString::fromUtf8(test::fileBytes(work() + "DIAGNOSTICS/DIAGNOSE.TXT"));
        const QStringList lines = report.split("\r\n");
        ASSERT_GE(box.size(), 3) << c.what;
        EXPECT_EQ(report.contains("Firewall blocking QV"), c.firewall) << c.what;
        if (c.reached) {
            EXPECT_EQ(box[0], "Quen Vradik Internet connection okay !!") << c.what;
            EXPECT_TRUE(lines.contains("Internet connection okay !! : " + box[1])) << c.what << ": " << box[1].toStdString();
            continue;
        }
        EXPECT_FALSE(report.contains("Internet connection okay")) << c.what;
        if (!c.firewall) {
            EXPECT_TRUE(lines.contains(">>> " + box[0] + " <<<")) << c.what << ": " << box[0].toStdString();
        }
        for (qsizetype i = 1; i < box.size(); ++i) {
            EXPECT_TRUE(lines.contains(box[i])) << c.what << ": " << box[i].toStdString();
        }
    }
}

TEST_F(HelpAndAbout, TheBenchmarkComputesEveryDayAndKeepsTheWindowAnswering)
{
    TForm1 form;
    start(form);
    HomeState home = State().Home;
    int days = 0;
    for (int year = 2000; year <= 2009; ++year)
        days += BenchmarkYear(home, State().AstroLib, form.DesktopLocale, year, 0);
    EXPECT_EQ(days, 3653);

    bool answeredWhileRunning = false;
    form.About651MouseDown(Qt::LeftButton);
    ASSERT_TRUE(form.BenchmarkRunning);
    EXPECT_TRUE(form.ProgressBar2->isVisibleTo(form.AboutTabSheet));
    EXPECT_EQ(form.ProgressBar2->maximum(), 10);
    QTimer::singleShot(0, &form, [&] { answeredWhileRunning = form.BenchmarkRunning; });
    const QDeadlineTimer deadline(60000);
    while (form.BenchmarkRunning && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_FALSE(form.BenchmarkRunning);
    EXPECT_TRUE(answeredWhileRunning) << "other events ran while the benchmark worked";
    EXPECT_FALSE(form.ProgressBar2->isVisibleTo(form.AboutTabSheet));
    EXPECT_EQ(form.ProgressBar2->value(), 10);
    static const QRegularExpression result(
        "^10 years of Sun and Moon rise times calculated \\.\\.\\.\r\rTime elapsed for computations: "
        "\\d+\\.\\d{3} Seconds\\.$");
    EXPECT_TRUE(result.match(platform.messages.texts().last()).hasMatch())
        << platform.messages.texts().last().toStdString();
}

TEST_F(HelpAndAbout, TheAboutLabelsAndTheDateSurprise)
{
    TForm1 form;
    start(form);
    form.About83MouseDown(Qt::RightButton);
    EXPECT_EQ(form.About274->text(), "v1.02 - Monday 1st June 2015 (Release 1), 8.1/7/Vista/XP");
    form.About83MouseDown(Qt::LeftButton);
    EXPECT_EQ(form.About274->text(), "");
    EXPECT_TRUE(platform.messages.texts().last().startsWith("Data Files Release Date: "));

    platform.messages.clear();
    platform.sound.played.clear();
    form.DateSurpriseClick(form.About274);
    EXPECT_TRUE(platform.messages.shown.isEmpty()) << "nothing on another day";
    EXPECT_TRUE(platform.sound.played.isEmpty());
    State().Selected.SelectedDay = 23;
    State().Selected.SelectedMonth = 1;
    State().Selected.SelectedYear = 1971;
    form.DateSurpriseClick(form.About274);
    ASSERT_EQ(platform.sound.played.size(), 1);
    EXPECT_EQ(QFileInfo(platform.sound.played[0].path).fileName(), "Italy.Mid");
    ASSERT_TRUE(QFile::remove(work() + "On This Day/Italy.Mid"));
    form.DateSurpriseClick(form.About274);
    EXPECT_EQ(platform.messages.shown.size(), 1) << "a message in place of the missing tune";

    ASSERT_NE(form.Register1, nullptr);
    EXPECT_EQ(form.Register1->text(), "Print Form");
}

// A right press on any part of the About title "Quen Vradik 2015", given where
// the window gives it (to the control under the pointer), brings the
// connection report: no other control of the page lies over the title, and
// no control with a press of its own lies over another.
TEST_F(HelpAndAbout, ARightPressAnywhereOnTheAboutTitleGivesTheConnectionReport)
{
    TForm1 form;
    start(form);
    ASSERT_FALSE(HasFatalFailure());
    form.show();
    form.PageControl1->setCurrentIndex(PageAbout);
    QApplication::processEvents();
    QWidget* page = form.AboutTabSheet;
    auto* title = page->findChild<QLabel*>("Label645");
    ASSERT_NE(title, nullptr);
    ASSERT_EQ(title->text(), "Quen Vradik 2015");
    ASSERT_TRUE(form.online().Site().isEmpty());  // the shipped index: the report needs no network

    const int textWidth = title->fontMetrics().horizontalAdvance(title->text());
    ASSERT_LE(textWidth, title->width());
    int presses = 0;
    for (int x = 1; x < textWidth; x += 6) {
        const QPoint at = title->geometry().topLeft() + QPoint(x, title->height() / 2);
        const QWidget* under = page->childAt(at);
        EXPECT_EQ(under, title) << "x " << x << " lies under " << (under ? under->objectName().toStdString() : "the page");
        test::Click(page, Qt::RightButton, at);
        ++presses;
    }
    const QStringList texts = platform.messages.texts();
    EXPECT_EQ(texts.size(), presses);
    for (const QString& text : texts)
        EXPECT_TRUE(text.startsWith("No web site to ask for updates and news !!")) << text.toStdString();

    // The page's controls that take a press: none lies over another.
    QList<QWidget*> pressed;
    for (const char* name : {"Label645", "About274", "About83", "About348", "About209", "About651", "About273", "Label371"})
        if (auto* control = page->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly))
            pressed << control;
    EXPECT_GE(pressed.size(), 7);
    for (QWidget* control : pressed)
        for (QWidget* other : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != control && other != form.AboutImg && !other->isHidden()) {
                EXPECT_FALSE(other->geometry().intersects(control->geometry()))
                    << other->objectName().toStdString() << " covers " << control->objectName().toStdString();
            }
        }
}

TEST_F(HelpAndAbout, PrintFormPrintsTheWindowOnOnePage)
{
    TForm1 form;
    start(form);
    const bool keptReference = TPreviewPrinter::useScreenAsReference();
    const PrintDialogRunner keptDialog = TPreviewPrinter::printDialog();
    TPreviewPrinter::useScreenAsReference() = true;
    const QString pdf = work() + "form.pdf";
    int pages = 0;
    TPreviewPrinter::printDialog() = [&](QPrinter& target, int pageCount, PrintChoice&) {
        pages = pageCount;
        target.setOutputFormat(QPrinter::PdfFormat);
        target.setOutputFileName(pdf);
        return true;
    };
    form.Register1->trigger();
    TPreviewPrinter::printDialog() = keptDialog;
    TPreviewPrinter::useScreenAsReference() = keptReference;
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(test::fileBytes(pdf).startsWith("%PDF"));
    EXPECT_GT(QFileInfo(pdf).size(), 2000) << "the window's picture is on the page";
    EXPECT_TRUE(platform.messages.shown.isEmpty());
}

namespace {

class HelpTabNotices : public test::StartupFixture {};

// The notice of a newer version is a line of the Help tab with a link's look
// under the pointer; the newsletter viewer lies over the tab's buttons and
// lines while it shows, and closing it brings them back.
TEST_F(HelpTabNotices, TheNoticeLineAndTheNewsletterViewerLieOnTheHelpTab)
{
    TForm1 form;
    start(form);
    ASSERT_FALSE(HasFatalFailure());
    form.show();
    form.PageControl1->setCurrentIndex(PageHelp);
    OnlineServices& online = form.online();
    form.LatestNews.LatestVersion = "1.03";
    form.LatestNews.LatestBuild = "1";
    form.LatestNews.LatestDate = "1st March 2027";
    online.ShowVersionNotice();
    QApplication::processEvents();
    EXPECT_EQ(form.Label369->parentWidget(), form.HelpTabSheet);
    EXPECT_EQ(form.Shape31->parentWidget(), form.HelpTabSheet);
    EXPECT_TRUE(form.Label369->isVisible());
    EXPECT_TRUE(form.Shape31->geometry().contains(form.Label369->geometry()));

    const auto move = [](QWidget* over) {
        const QPointF at(over->width() / 2.0, over->height() / 2.0);
        QMouseEvent moved(QEvent::MouseMove, at, over->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(over, &moved);
    };
    move(form.Label369);
    EXPECT_TRUE(form.Label369->font().underline());
    EXPECT_EQ(form.Label369->palette().color(QPalette::WindowText), QColor(Qt::blue));
    move(form.Shape31);
    EXPECT_FALSE(form.Label369->font().underline());
    EXPECT_EQ(form.Label369->palette().color(QPalette::WindowText), QColor(Qt::black));

    // The viewer over the buttons: they are out of sight, not under it.
    online.RichEdit1->setPlainText("News");
    ShowNewsletterViewer(online);
    QApplication::processEvents();
    const QRect viewer = online.RichEdit1->geometry();
    QList<QWidget*> covered;
    for (QWidget* control : form.HelpTabSheet->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != online.RichEdit1 && control->isVisible() && control->geometry().intersects(viewer))
            covered << control;
    EXPECT_TRUE(covered.isEmpty()) << covered.first()->objectName().toStdString();
    EXPECT_FALSE(form.Button8->isVisible());
    EXPECT_FALSE(online.RichEditButton->geometry().intersects(online.Panel36->geometry()));
    EXPECT_TRUE(form.HelpTabSheet->rect().contains(online.RichEditButton->geometry()));
    online.RichEditButton->click();
    QApplication::processEvents();
    EXPECT_FALSE(online.RichEdit1->isVisible());
    EXPECT_TRUE(form.Button8->isVisible());
    EXPECT_TRUE(form.Label369->isVisible());
}

} // namespace
