// A long session with every kind of window open at its end, ended by SIGTERM,
// SIGINT and the Exit command: the program ends with code 0 and frees
// nothing twice (the sanitizer build checks the frees).
#include <csignal>
#include <cstdlib>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "locations/desk_clock.h"
#include "locations/new_city_dialog.h"
#include "locations/replace_favourite_dialog.h"
#include "organiser/new_event_dialog.h"
#include "shell/application.h"
#include "shell/pages.h"
#include "support/startup_fixture.h"

using namespace qv;

namespace {

enum class End { Term, Interrupt, ExitCommand };

class LongSessionExit : public test::StartupFixture, public ::testing::WithParamInterface<End> {
protected:
    // The session; it never returns: the end comes from inside the warning
    // box's own event loop.
    [[noreturn]] void runSession(End end)
    {
        SetExitFunction(nullptr);  // the program's own way out
        WatchTerminationSignals(QCoreApplication::instance());
        auto* form = new TForm1;
        AdoptMainWindow(form);
        start(*form);

        // A new event, saved.
        form->PageControl1->setCurrentIndex(PageEventEditor);
        form->NewEventButton2010Click(form);
        form->Form2->Event->setText(QStringLiteral("Session event"));
        form->Form2->EventDay->setCurrentIndex(10);
        form->Form2->EventWeekDay->setCurrentIndex(7);
        form->Form2->EventMonth->setCurrentIndex(4);
        form->Form2->SaveButton->click();

        // A new location, stored as a favourite: the Replace dialog stays open.
        form->PageControl1->setCurrentIndex(PageLocation);
        platform.messages.answers = {mrYes};
        form->NewButtonClick(form->NewButton);
        TNewCityForm& city = *form->NewCityForm;
        city.NewCityEdit->setText(QStringLiteral("Bergen"));
        city.NewCountryEdit->setText(QStringLiteral("Norway"));
        city.LatitudeEdit->setText(QStringLiteral("60.39"));
        city.LongitudeEdit->setText(QStringLiteral("5.32"));
        city.Button2Click();

        // The desk clock in its eight-in-a-row layout, minimised.
        form->Image3Click(form);
        form->Form6->SelectLayout(DeskEightInRow);
        form->Form6->showMinimized();

        // The Options page, and the dialogs opened again and left open.
        form->PageControl1->setCurrentIndex(PageOptions);
        form->NewEventButton2010Click(form);
        form->NewButtonClick(form->NewButton);
        QCoreApplication::processEvents();
        // Every window of the session is open at its end; one that is not
        // ends the run with a code of its own.
        const bool allOpen = form->Form2 && form->Form2->isVisible() && form->NewCityForm->isVisible() &&
                             form->ReplaceForm && form->ReplaceForm->isVisible() && form->Form6->isVisible() &&
                             form->Form6->isMinimized() && form->PageControl1->currentIndex() == PageOptions;
        if (!allOpen)
            std::_Exit(5);

        // A warning box on the stack under the main window, as the program's
        // message boxes are, left open; the end comes inside its loop.
        QMessageBox box(form);
        box.setIcon(QMessageBox::Warning);
        box.setText(QStringLiteral("There is no Internet connection."));
        QTimer::singleShot(0, [form, end] {
            switch (end) {
            case End::Term: std::raise(SIGTERM); break;
            case End::Interrupt: std::raise(SIGINT); break;
            case End::ExitCommand: form->About1Click(nullptr); break;
            }
        });
        QTimer::singleShot(60000, [] { std::_Exit(3); });  // no end came
        box.exec();
        std::_Exit(4);  // the box was closed, but the program did not end
    }
};

} // namespace

TEST_P(LongSessionExit, EndsWithZeroWhateverIsOpen)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(runSession(GetParam()), ::testing::ExitedWithCode(ExitOrdered), "");
}

INSTANTIATE_TEST_SUITE_P(Ends, LongSessionExit, ::testing::Values(End::Term, End::Interrupt, End::ExitCommand),
                         [](const ::testing::TestParamInfo<End>& info) {
                             return info.param == End::Term        ? std::string("SIGTERM")
                                    : info.param == End::Interrupt ? std::string("SIGINT")
                                                                   : std::string("Exit");
                         });
