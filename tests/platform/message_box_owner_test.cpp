#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QApplication>
#include <QInputDialog>
#include <QMainWindow>
#include <QWindow>

#include "platform/dialog_place.h"
#include "platform/message_boxes.h"
#include "platform/services.h"
#include "support/shown_dialog.h"

using namespace qv;

namespace {

const MessageRequest kQuestion{"Remember to change your events list to match your country!",
                               MessageKind::Confirmation, mbOK, {}, {}, nullptr};

// Shows a box through the real dialogs and reads where it stands.
test::SeenDialog showAndRead(QtMessageBoxes& dialogs, QWidget* owner)
{
    MessageRequest request = kQuestion;
    request.owner = owner;
    return test::ReadShownDialog([&] { dialogs.show(request); });
}

} // namespace

// At the start the main window is up but no window is active yet: a box that
// no window asks for still belongs to the main window, transient for it and,
// when the main window stays on top of the others, on top as it is, so the
// box is never hidden under the window it blocks.
TEST(MessageBoxOwner, ABoxNoWindowAsksForBelongsToTheMainWindow)
{
    struct Case {
        const char* name;
        bool mainOnTop;
        bool ownerHidden;  // the box names an owner that is not on screen
    };
    const Case cases[] = {
        {"on top, no owner", true, false},
        {"on top, hidden owner", true, true},
        {"not on top, no owner", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMainWindow main;
        main.setWindowFlag(Qt::WindowStaysOnTopHint, c.mainOnTop);
        main.show();
        QWidget hiddenOwner;
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(nullptr);  // the start: nothing is active yet
        ASSERT_EQ(QApplication::activeWindow(), nullptr);

        QtMessageBoxes dialogs;
        dialogs.setMainWindow(&main);
        const test::SeenDialog seen = showAndRead(dialogs, c.ownerHidden ? &hiddenOwner : nullptr);
        ASSERT_TRUE(seen.found);
        EXPECT_EQ(seen.parent, &main);
        EXPECT_EQ(seen.transientParent, main.windowHandle());
        EXPECT_EQ(seen.onTop, c.mainOnTop);
    }
}

// A main window that is not on screen (hidden to the notification area) has
// no box: the box stands alone.
TEST(MessageBoxOwner, AHiddenMainWindowHasNoBox)
{
    QMainWindow main;
    main.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    QApplication::setActiveWindow(nullptr);
    QtMessageBoxes dialogs;
    dialogs.setMainWindow(&main);
    const test::SeenDialog seen = showAndRead(dialogs, nullptr);
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.parent, nullptr);
    EXPECT_FALSE(seen.onTop);
}

// With windows of the program that stay on top of the others on screen and
// no window active (as right after a box has closed, or while another
// program's window is active), a box belongs to the topmost of them, the one
// that came forward last, and stays on top itself: it stands above every
// window of the program. A window that is active keeps its box, which still
// stays on top while such a window is on screen.
TEST(MessageBoxOwner, ABoxStandsAboveEveryWindowOfTheProgramThatStaysOnTop)
{
    struct Case {
        const char* name;
        int onTopWindows;  // shown in order: the last came forward last
        bool mainActive;
        int expectedParent;  // 0: the main window, k: the k-th window on top
    };
    const Case cases[] = {
        {"one window on top, none active", 1, false, 1},
        {"two windows on top, none active", 2, false, 2},
        {"one window on top, the main window active", 1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QtMessageBoxes dialogs;
        QMainWindow main;
        dialogs.setMainWindow(&main);
        main.show();
        std::vector<std::unique_ptr<QWidget>> onTop;
        for (int k = 0; k < c.onTopWindows; ++k) {
            onTop.push_back(std::make_unique<QWidget>(&main, Qt::Window | Qt::WindowStaysOnTopHint));
            onTop.back()->show();
        }
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(c.mainActive ? &main : nullptr);

        const test::SeenDialog seen = showAndRead(dialogs, nullptr);
        ASSERT_TRUE(seen.found);
        QWidget* expected = c.expectedParent == 0 ? &main : onTop[std::size_t(c.expectedParent - 1)].get();
        EXPECT_EQ(seen.parent, expected);
        EXPECT_EQ(seen.transientParent, expected->windowHandle());
        EXPECT_TRUE(seen.onTop);
        EXPECT_TRUE(test::StandsAbove(seen, main));
        for (const auto& window : onTop)
            EXPECT_TRUE(test::StandsAbove(seen, *window));
    }
}

// Every dialog of the program, not only its message boxes, stands by the
// same rule: an input dialog run with no window active goes above the
// window on top.
TEST(MessageBoxOwner, ADialogRunsWhereABoxWouldStand)
{
    QtMessageBoxes dialogs;
    QMainWindow main;
    dialogs.setMainWindow(&main);
    Services withMain = services();
    withMain.messages = &dialogs;
    const ScopedServices scope(withMain);
    main.show();
    QWidget tool(&main, Qt::Tool | Qt::WindowStaysOnTopHint);
    tool.show();
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(nullptr);

    int result = QDialog::Accepted;
    const test::SeenDialog seen = test::ReadShownDialog([&] {
        QInputDialog dialog;
        result = RunDialog(dialog);
    });
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.parent, &tool);
    EXPECT_TRUE(seen.onTop);
    EXPECT_TRUE(test::StandsAbove(seen, tool));
    EXPECT_EQ(result, QDialog::Rejected);

    // At a session's end no one answers: no dialog, the answer that changes nothing.
    dialogs.setUnattended(true);
    QInputDialog unattended;
    EXPECT_EQ(RunDialog(unattended), QDialog::Rejected);
    EXPECT_FALSE(unattended.isVisible());
}
