// Every control the user can work with is what a click at the centre of its
// visible part reaches: no later sibling, panel or picture lies over it.
#include <gtest/gtest.h>

#include <QApplication>

#include "whole_window.h"

using namespace qv::test;

namespace {

// Controls whose middle another control takes on purpose, each with why.
struct CoveredByDesign {
    const char* control;
    const char* reason;
};
const CoveredByDesign kCoveredByDesign[] = {
    {"OnThisDayImg", "the portraits round the picture are its click regions; the day's text lies on its free middle"},
    {"Shape5", "the selected day's marker lies under the day's number, whose press selects the same day"},
};

bool IsCoveredByDesign(const QString& control)
{
    for (const CoveredByDesign& entry : kCoveredByDesign)
        if (control == QLatin1StringView(entry.control))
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
        if (hit == control || (hit && control->isAncestorOf(hit)))
            continue;
        if (IsCoveredByDesign(control->objectName()) || IsPendingFix(control->objectName(), "reachable"))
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
