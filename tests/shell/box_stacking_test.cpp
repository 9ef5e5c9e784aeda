// Boxes the program brings while one of its windows that stay on top of the
// others is open: each box stands above that window, never hidden under it.
#include <functional>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "convert/conversion_calculator.h"
#include "convert/converter_window_fixture.h"
#include "convert/conversions.h"
#include "convert/financial_calculator.h"
#include "online/weather_forecast_window.h"
#include "platform/services.h"
#include "platform/user_file_net.h"
#include "shell/main_window.h"
#include "support/file_checks.h"
#include "support/shown_dialog.h"
#include "wintools/autorun_editor.h"
#include "wintools/magnifier.h"
#include "wintools/startup_entries.h"

using namespace qv;

namespace {

class BoxStackingTest : public test::ConverterWindowFixture {
protected:
    void SetUp() override
    {
        ConverterWindowFixture::SetUp();
        dialogs.setMainWindow(&form);
        Services real = services();
        real.messages = &dialogs;
        withDialogs = std::make_unique<ScopedServices>(real);
        form.show();
    }
    void TearDown() override
    {
        withDialogs.reset();
        ConverterWindowFixture::TearDown();
    }

    QtMessageBoxes dialogs;
    std::unique_ptr<ScopedServices> withDialogs;
};

} // namespace

// Each window of the program that stays on top, opened as the user opens it;
// then no window is active (another program's is, or a box has just closed)
// and a box comes that no window asks for, as the heartbeat's boxes do. The
// box stands above that window and above the main window.
TEST_F(BoxStackingTest, ABoxStandsAboveEachWindowThatStaysOnTop)
{
    struct Case {
        const char* name;
        std::function<QWidget*()> open;
    };
    const Case cases[] = {
        {"the AutoRun editor",
         [this]() -> QWidget* {
             StartupFolders folders;
             folders.user = platform.path("autostart");
             form.NewAutoRunForm = new TNewAutoRunForm(folders, &form);
             form.NewAutoRunForm->show();
             return form.NewAutoRunForm;
         }},
        {"the conversion calculator",
         [this]() -> QWidget* {
             form.CurrencyConverterButtonClick(&form);
             return form.ConversionsPart->ConvertForm1;
         }},
        {"the financial calculator",
         [this]() -> QWidget* {
             form.conversions().LoanCalculatorButtonClick();
             return form.ConversionsPart->Fc_Form1;
         }},
        {"the weather forecast window",
         [this]() -> QWidget* {
             auto* weather = new TWeatherForm(&form);
             weather->show();
             return weather;
         }},
        {"the magnifier",
         [this]() -> QWidget* {
             form.SpeedButton15Click(&form);
             return form.Form11;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* window = c.open();
        ASSERT_TRUE(window && window->isVisible());
        ASSERT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(nullptr);

        const test::SeenDialog seen =
            test::ReadShownDialog([] { services().messages->warning("QV2011.INI was damaged."); });
        ASSERT_TRUE(seen.found);
        EXPECT_EQ(seen.parent, window);
        EXPECT_EQ(seen.transientParent, window->windowHandle());
        EXPECT_TRUE(seen.onTop);
        EXPECT_TRUE(test::StandsAbove(seen, *window));
        EXPECT_TRUE(test::StandsAbove(seen, form));
        window->hide();
    }
}

// The AutoRun editor switches off a user's entry whose CRLF line ends it
// would not write back as read: the entry is kept first, and after the
// confirmation has closed (no window is active then) the box that says where
// stands above the editor, not under it with the editor and the main window
// dead to every click.
TEST_F(BoxStackingTest, TheAutoRunEditorsKeptFileBoxStandsAboveIt)
{
    StartupFolders folders;
    folders.user = platform.path("autostart");
    ASSERT_TRUE(QDir().mkpath(folders.user));
    ASSERT_TRUE(test::writeBytes(folders.user + "/mine.desktop",
                                 "[Desktop Entry]\r\nType=Application\r\nName=Mine\r\nExec=mine\r\n"));
    form.NewAutoRunForm = new TNewAutoRunForm(folders, &form);
    TNewAutoRunForm& editor = *form.NewAutoRunForm;
    editor.show();
    ASSERT_EQ(editor.ListView1->topLevelItemCount(), 1);
    editor.ListView1->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    QCoreApplication::processEvents();

    const test::SeenDialog confirmation = test::ReadShownDialog([&] { editor.Button6Click(); });  // Yes
    ASSERT_TRUE(confirmation.found);
    EXPECT_TRUE(test::StandsAbove(confirmation, editor));
    QApplication::setActiveWindow(nullptr);  // the confirmation has just closed
    const test::SeenDialog kept = test::ReadShownDialog([] { EndImplicitUserFileCommand(); });
    ASSERT_TRUE(kept.found);
    EXPECT_TRUE(kept.text.startsWith("Before this change, these files were kept as they were:")) << kept.text.toStdString();
    EXPECT_EQ(kept.parent, &editor);
    EXPECT_TRUE(kept.onTop);
    EXPECT_TRUE(test::StandsAbove(kept, editor));
    EXPECT_TRUE(test::StandsAbove(kept, form));
}
