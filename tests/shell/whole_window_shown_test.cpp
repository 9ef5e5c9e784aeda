// Every control made on a page is shown with it or hidden on purpose: a
// control made after its page was shown and never shown itself stays
// invisible, with nothing to say so.
#include <gtest/gtest.h>

#include "whole_window.h"

using namespace qv::test;

namespace {

bool IsCompoundForShown(const QWidget& widget);

void NeverShownBelow(QWidget& parent, const QString& where, QStringList& faults)
{
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        // Hidden without a hide(): made on a shown parent, never shown.
        if (child->isHidden() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
            if (!IsPendingFix(child->objectName(), "shown"))
                faults << QStringLiteral("%1: %2 was never shown").arg(where, DescribeControl(*child));
            continue;
        }
        if (!child->isHidden() && !IsCompoundForShown(*child))
            NeverShownBelow(*child, where, faults);
    }
}

bool IsCompoundForShown(const QWidget& widget)
{
    // Their parts are shown by their own code.
    const char* const compounds[] = {"QAbstractScrollArea", "QAbstractSpinBox", "QComboBox", "QTabBar", "QCalendarWidget"};
    for (const char* name : compounds)
        if (widget.inherits(name))
            return true;
    return false;
}

class WholeWindowShown : public WholeWindowFixture {};

TEST_F(WholeWindowShown, NoControlOfAShownPageIsLeftUnshown)
{
    QStringList faults;
    walkBothStarts([&](const QString& start, const Scene& scene) {
        NeverShownBelow(*scene.root, start + QStringLiteral(", ") + scene.where, faults);
    });
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_TRUE(UnmetPendingFixes("shown").isEmpty())
        << "fixed, remove from the pending list: " << UnmetPendingFixes("shown").join(u' ').toStdString();
}

} // namespace
