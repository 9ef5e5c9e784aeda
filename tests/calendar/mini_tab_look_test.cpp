// The band lines of the Mini and Calendar pages carry the appearance
// scheme's colours from the first moment the user can see them: on the very
// first start, on the starts that open a reminder box, and on any other.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>

#include "platform/ini_file.h"
#include "platform/services.h"
#include "shell/colours.h"
#include "shell/main_window.h"
#include "support/startup_fixture.h"

using namespace qv;

namespace {

// A control with a style sheet has its colours there, else in its palette.
QColor bandColour(const QWidget* w, const char* property, QPalette::ColorRole role)
{
    const QRegularExpression pattern(
        QStringLiteral("(?<![-\\w])%1\\s*:\\s*(#[0-9a-fA-F]{6})").arg(QString::fromLatin1(property)));
    if (const QRegularExpressionMatch match = pattern.match(w->styleSheet()); match.hasMatch())
        return QColor(match.captured(1));
    return w->palette().color(role);
}

// What the band controls show, against the scheme in use; empty when all agree.
QStringList bandFaults(TForm1& form)
{
    const BandColours& c = form.Appearance.InUse;
    const struct {
        const char* name;
        const char* property;
        QPalette::ColorRole role;
        std::uint32_t expected;
    } checks[] = {
        {"Panel5", "background", QPalette::Window, c.TopBack},      // the Mini page's top line
        {"Label447", "color", QPalette::WindowText, c.TopText},
        {"Panel7", "background", QPalette::Window, c.BottomBack},   // the line under its grid
        {"Label448", "color", QPalette::WindowText, c.BottomText},
        {"Label490_2010", "background", QPalette::Window, c.TopBack},  // the Calendar page's lines
        {"Label490_2010", "color", QPalette::WindowText, c.TopText},
        {"Label374", "background", QPalette::Window, c.BottomBack},
        {"Label374", "color", QPalette::WindowText, c.BottomText},
    };
    QStringList faults;
    // As drawn: the background at the left end of each Mini line, clear of its text.
    const struct {
        const char* name;
        std::uint32_t back;
    } drawn[] = {{"Panel5", c.TopBack}, {"Label447", c.TopBack}, {"Panel7", c.BottomBack}, {"Label448", c.BottomBack}};
    for (const auto& check : drawn) {
        auto* w = form.QVOriginalTabSheet->findChild<QWidget*>(QString::fromLatin1(check.name));
        if (!w)
            continue;
        const QImage picture = w->grab().toImage();
        const QColor shown = picture.pixelColor(1, picture.height() / 2);
        if (shown != ColourFromBgr(check.back))
            faults << QStringLiteral("%1 drawn on %2 instead of %3")
                          .arg(QLatin1String(check.name), shown.name(), ColourFromBgr(check.back).name());
    }
    for (const auto& check : checks) {
        const auto* w = form.findChild<QWidget*>(QString::fromLatin1(check.name));
        if (!w) {
            faults << QString::fromLatin1(check.name) + " missing";
            continue;
        }
        const QColor shown = bandColour(w, check.property, check.role);
        if (shown != ColourFromBgr(check.expected))
            faults << QStringLiteral("%1 %2 %3 instead of %4")
                          .arg(QLatin1String(check.name), QLatin1String(check.property), shown.name(),
                               ColourFromBgr(check.expected).name());
    }
    return faults;
}

// Answers as the recorder does, and notes what the bands show while each box is open.
class BandWatchingBoxes : public RecordingMessageBoxes {
public:
    QStringList faults;

protected:
    ModalResult present(const MessageRequest& request) override
    {
        if (Form1)
            for (const QString& fault : bandFaults(*Form1))
                faults << request.text.left(40) + ": " + fault;
        return RecordingMessageBoxes::present(request);
    }
};

class BandsAtStart : public test::StartupFixture {};

} // namespace

TEST_F(BandsAtStart, TheBandLinesShowTheSchemeWhileTheStartsBoxesAreOpenAndAfter)
{
    // 0: the very first start (its installation box); 1: the second, with
    // the location reminder; 12: a start with no box.
    for (const int timesUsed : {0, 1, 12}) {
        SCOPED_TRACE(timesUsed);
        // A fresh work folder for each start.
        QFile::remove(platform.path("TESSMAR_32B.DLL"));
        ASSERT_TRUE(test::PrepareStartup(platform, QDateTime(QDate(2026, 3, 5), QTime(9, 30)), timesUsed));
        BandWatchingBoxes boxes;
        MessageBoxes* recorder = services().messages;
        services().messages = &boxes;
        {
            TForm1 form;
            start(form);
            const QStringList after = bandFaults(form);
            EXPECT_TRUE(after.isEmpty()) << after.join(" | ").toStdString();
        }
        services().messages = recorder;
        if (timesUsed < 12) {
            EXPECT_FALSE(boxes.shown.isEmpty()) << "a box was expected";
        }
        EXPECT_TRUE(boxes.faults.isEmpty()) << boxes.faults.join(" | ").toStdString();
        test::ResetStartupState();
    }
}
