// A date step repaints only what it changed, and the pieces it repaints
// join up with what stayed: after day, month and year steps the window as
// painted piece by piece is the window painted afresh, and the page
// pictures are drawn as plain labels draw them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include <QApplication>
#include <QHash>
#include <QSpinBox>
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

// Counts the paints of the widgets it watches.
class PaintCount : public QObject {
public:
    explicit PaintCount(std::initializer_list<QWidget*> watched)
    {
        for (QWidget* widget : watched)
            widget->installEventFilter(this);
    }
    int of(QObject* widget) const { return counts_.value(widget); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++counts_[watched];
        return false;
    }

private:
    QHash<QObject*, int> counts_;
};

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

// The Calendar tab's year and month up-downs follow every step, and a step
// that keeps the month (and so the month picture beneath them) repaints
// only the one whose value changes.
TEST_F(StepRepaint, TheUpDownsRepaintOnlyWhenTheirValueChanges)
{
    TForm1 form;
    start(form);
    form.PageControl1->setCurrentWidget(form.CalendarTabSheet);
    form.show();
    test::SelectAndRefresh(form, 2026, 3, 6);
    QCoreApplication::processEvents();
    struct Step {
        const char* what;
        int y, m, d;
        bool keepsMonth, yearRepainted;
    };
    const Step steps[] = {
        {"a day on", 2026, 3, 7, true, false},     {"a day back", 2026, 3, 6, true, false},
        {"a year on", 2027, 3, 6, true, true},     {"a month on", 2027, 4, 6, false, false},
        {"a year back", 2026, 4, 6, true, true},   {"a day on again", 2026, 4, 7, true, false},
    };
    for (const Step& step : steps) {
        PaintCount paints{form.UpDown7, form.UpDown10};
        test::SelectAndRefresh(form, step.y, step.m, step.d);
        QCoreApplication::processEvents();
        EXPECT_EQ(form.UpDown7->value(), step.y) << step.what;
        EXPECT_EQ(form.UpDown10->value(), step.m) << step.what;
        if (!step.keepsMonth)
            continue;
        EXPECT_EQ(paints.of(form.UpDown7) > 0, step.yearRepainted) << step.what;
        EXPECT_EQ(paints.of(form.UpDown10), 0) << step.what;
    }
}
