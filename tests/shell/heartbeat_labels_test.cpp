// The window's heartbeat writes its captions to the labels a search by name
// finds: the first of a name in the search's order, and one made since the
// last full rebuild.
#include <gtest/gtest.h>

#include <QLabel>

#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/pages.h"
#include "support/fake_platform.h"

using namespace qv;

TEST(HeartbeatLabels, ATickWritesTheLabelASearchByNameFindsAndOneMadeSince)
{
    test::FakePlatform platform;
    platform.clock.set(QDateTime(QDate(2016, 3, 1), QTime(10, 0, 5)));
    TForm1 form;
    form.PageControl1->setCurrentIndex(PageCalendar);
    auto* page = form.findChild<QLabel*>(QStringLiteral("Label447"));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->parent(), &form) << "the day-of-year line lies on a page";
    // A label of that name right on the window comes first in a search by
    // name, before the page's own further down.
    auto* first = new QLabel(&form);
    first->setObjectName(QStringLiteral("Label447"));
    first->setGeometry(0, 0, 40, 10);
    ASSERT_EQ(form.findChild<QLabel*>(QStringLiteral("Label447")), first);
    form.show();
    const QString pageText = page->text();

    form.heartbeat().Start(platform.clock.now());
    State().Run.RefreshAll = true;
    form.Timer1Timer(&form);
    EXPECT_TRUE(first->text().contains("Day: 61-305")) << first->text().toStdString();
    EXPECT_EQ(page->text(), pageText);

    // Gone, and another of the name made: the next full rebuild finds it.
    delete first;
    auto* second = new QLabel(&form);
    second->setObjectName(QStringLiteral("Label447"));
    second->setGeometry(0, 0, 40, 10);
    second->show();
    platform.clock.set(QDateTime(QDate(2016, 3, 1), QTime(10, 0, 6)));
    State().Run.RefreshAll = true;
    form.Timer1Timer(&form);
    EXPECT_TRUE(second->text().contains("10:00:06")) << second->text().toStdString();
    EXPECT_EQ(page->text(), pageText);
}
