// A date step repaints only what it changed, and the pieces it repaints
// join up with what stayed: after day, month and year steps the window as
// painted piece by piece is the window painted afresh, and the page
// pictures are drawn as plain labels draw them.
#include <gtest/gtest.h>

#include <vector>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>

#include "calendar/select_date.h"
#include "shell/app_state.h"
#include "shell/covering_picture.h"
#include "shell/main_window.h"
#include "support/startup_fixture.h"

using namespace qv;

namespace {

class StepRepaint : public test::StartupFixture {};

// What the window shows now, as its backing store holds it.
QImage windowShown(TForm1& form)
{
    return form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The page picture `picture` as a plain label of its size draws it.
QImage plainPicture(const QLabel* picture)
{
    QLabel twin;
    twin.resize(picture->size());
    twin.setScaledContents(picture->hasScaledContents());
    twin.setAlignment(picture->alignment());
    twin.setPixmap(picture->pixmap());
    return twin.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The whole window painted afresh.
QImage windowAfresh(TForm1& form)
{
    return form.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where two pictures of the window differ: the pixels' bounds and count.
std::string difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return "sizes differ";
    QRect bounds;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                bounds |= QRect(x, y, 1, 1);
                ++count;
            }
    return QStringLiteral("%1 pixels in %2,%3 %4x%5")
        .arg(count)
        .arg(bounds.x())
        .arg(bounds.y())
        .arg(bounds.width())
        .arg(bounds.height())
        .toStdString();
}

} // namespace

TEST_F(StepRepaint, TheWindowAfterDayMonthAndYearStepsIsTheWindowPaintedAfresh)
{
    TForm1 form;
    start(form);
    form.DesktopLocale = EnglishLocaleNames();
    form.PageControl1->setCurrentWidget(form.CalendarTabSheet);
    form.show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(form.findChildren<PagePictureLabel*>().isEmpty());
    struct Step {
        const char* what;
        int y, m, d;
    };
    const Step steps[] = {
        {"a day on", 2026, 3, 6},     {"a month on", 2026, 4, 6},   {"a year on", 2027, 4, 6},
        {"another year on", 2028, 4, 6}, {"a month back", 2028, 3, 6}, {"a day back", 2028, 3, 5},
        {"the year of the changeover", 1753, 2, 28},
    };
    for (const Step& step : steps) {
        test::SelectAndRefresh(form, step.y, step.m, step.d);
        QCoreApplication::processEvents();
        const QImage stepped = windowShown(form);
        ASSERT_FALSE(stepped.isNull()) << step.what;
        const QImage afresh = windowAfresh(form);
        EXPECT_TRUE(stepped == afresh) << step.what << ": " << difference(stepped, afresh);
        for (PagePictureLabel* picture : form.findChildren<PagePictureLabel*>()) {
            const QImage own = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage plain = plainPicture(picture);
            EXPECT_TRUE(own == plain) << step.what << ", " << picture->objectName().toStdString() << ": "
                                      << difference(own, plain);
        }
    }
}
