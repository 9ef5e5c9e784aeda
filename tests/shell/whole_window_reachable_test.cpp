// Every control the user can work with is what a click at the centre of its
// visible part reaches: no later sibling, panel or picture lies over it.
#include <gtest/gtest.h>

#include <QApplication>

#include "whole_window.h"

using namespace qv::test;

namespace {

// Controls whose middle another control takes on purpose, each with why.
// A picture among them must still take a click somewhere it shows.
struct CoveredByDesign {
    const char* control;
    bool reachedElsewhere;  // a click at some other point of it must reach it
    const char* reason;
};
const CoveredByDesign kCoveredByDesign[] = {
    {"OnThisDayImg", true, "the portraits round the picture are its click regions; the day's text lies on its free middle"},
    {"Shape5", false, "the selected day's marker lies under the day's number, whose press selects the same day"},
    {"StarSignImage", true, "the Calendar tab's picture lies under the tab's controls; it takes its right click wherever it shows"},
    {"EventsImage", true, "the Events tab's picture lies under the event rows; it takes its right click wherever it shows"},
};

const CoveredByDesign* CoveredByDesignEntry(const QString& control)
{
    for (const CoveredByDesign& entry : kCoveredByDesign)
        if (control == QLatin1StringView(entry.control))
            return &entry;
    return nullptr;
}

bool Reaches(QWidget* hit, const QWidget& control) { return hit == &control || (hit && control.isAncestorOf(hit)); }

// Whether a click at some point of `area` (on a grid of 4 pixels) reaches `control`.
bool ReachedSomewhere(QWidget& window, const QWidget& control, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); y += 4)
        for (int x = area.left(); x <= area.right(); x += 4)
            if (Reaches(window.childAt(QPoint(x, y)), control))
                return true;
    return false;
}

QStringList UnreachableIn(const QString& start, const Scene& scene)
{
    QStringList faults;
    QWidget* window = scene.root->window();
    for (QWidget* control : ShownControls(*scene.root)) {
        if (!control->isVisible() || !control->isEnabled() || !IsInteractive(*control))
            continue;
        const QRect area = VisiblePartOf(*control);
        if (area.isEmpty()) {
            if (!IsPendingFix(control->objectName(), "reachable"))
                faults << QStringLiteral("%1, %2: %3 has no visible part").arg(start, scene.where, DescribeControl(*control));
            continue;
        }
        QWidget* hit = window->childAt(area.center());
        if (Reaches(hit, *control))
            continue;
        if (const CoveredByDesign* design = CoveredByDesignEntry(control->objectName());
            design && (!design->reachedElsewhere || ReachedSomewhere(*window, *control, area)))
            continue;
        if (IsPendingFix(control->objectName(), "reachable"))
            continue;
        faults << QStringLiteral("%1, %2: %3 lies under %4")
                      .arg(start, scene.where, DescribeControl(*control), hit ? DescribeControl(*hit) : QStringLiteral("nothing"));
    }
    return faults;
}

class WholeWindowReachable : public WholeWindowFixture {};

TEST_F(WholeWindowReachable, EveryControlIsWhatAClickAtItsCentreReaches)
{
    QStringList faults;
    walkBothStarts([&](const QString& start, const Scene& scene) { faults << UnreachableIn(start, scene); });
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_TRUE(UnmetPendingFixes("reachable").isEmpty())
        << "fixed, remove from the pending list: " << UnmetPendingFixes("reachable").join(u' ').toStdString();
}

} // namespace
