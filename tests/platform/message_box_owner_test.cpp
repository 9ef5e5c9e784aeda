#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include "platform/message_boxes.h"

using namespace qv;

namespace {

// What a box showed of whom it belongs to, read while it is up.
struct SeenBox {
    bool found = false;
    QWidget* parent = nullptr;
    QWindow* transientParent = nullptr;
    bool onTop = false;
};

// Shows a box through the real dialogs and reads it once it is up, then
// closes it with its OK button.
SeenBox showAndRead(QtMessageBoxes& dialogs, QWidget* owner)
{
    SeenBox seen;
    std::function<void(int)> read = [&](int triesLeft) {
        QMessageBox* box = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(top); b && b->isVisible())
                box = b;
        for (QWidget* child : QApplication::allWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(child); b && b->isVisible())
                box = b;
        if (!box) {
            if (triesLeft > 0)
                QTimer::singleShot(0, [&read, triesLeft] { read(triesLeft - 1); });
            else if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();  // no box found: the check fails rather than waits
            return;
        }
        seen = {true, box->parentWidget(), box->windowHandle() ? box->windowHandle()->transientParent() : nullptr,
                box->windowFlags().testFlag(Qt::WindowStaysOnTopHint)};
        box->buttons().first()->click();
    };
    QTimer::singleShot(0, [&read] { read(100); });
    dialogs.show({"Remember to change your events list to match your country!", MessageKind::Confirmation, mbOK, {},
                  {}, owner});
    return seen;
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
        const SeenBox seen = showAndRead(dialogs, c.ownerHidden ? &hiddenOwner : nullptr);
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
    const SeenBox seen = showAndRead(dialogs, nullptr);
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.parent, nullptr);
    EXPECT_FALSE(seen.onTop);
}
