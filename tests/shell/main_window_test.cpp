/*
 * Checks the main window as it is built: its title, the twenty-two pages with their captions in
 * strip order, a few sheets' object names, and that the global Form1 points at it. The second test
 * installs recording message boxes for its scope and checks that the window is the owner of boxes
 * while it lives and is cleared from that role when destroyed.
 */
#include <gtest/gtest.h>

#include "platform/services.h"
#include "shell/main_window.h"

TEST(MainWindow, HasTheTwentyTwoPagesInOrder)
{
    TForm1 form;
    EXPECT_EQ(form.windowTitle(), "Quen Vradik 2015");
    ASSERT_EQ(form.PageControl1->count(), 22);
    const char* captions[] = {"Calendar", "Moon Phases", "Events", "Astronomy", "On This Day",
                              "Location", "Sundial", "Clocks", "Convert", "Reports",
                              "Event Editor", "PIM", "Mini", "RSS", "Planets", "Weather",
                              "Sun", "Moon", "Options", "Nature", "Help", "About"};
    for (int i = 0; i < 22; ++i)
        EXPECT_EQ(form.PageControl1->tabText(i), captions[i]) << "page " << i;
    EXPECT_EQ(form.PageControl1->widget(0)->objectName(), "CalendarTabSheet");
    EXPECT_EQ(form.PageControl1->widget(15)->objectName(), "WeatherTabSheet1");
    // Index 12 is the Mini page; the form also keeps a direct pointer to that sheet.
    EXPECT_EQ(form.QVOriginalTabSheet, form.PageControl1->widget(12));
    EXPECT_EQ(Form1, &form);
}

// The boxes that no other window asks for (the start's notices among them)
// belong to the main window.
TEST(MainWindow, OwnsTheBoxesNoOtherWindowAsksFor)
{
    qv::RecordingMessageBoxes boxes;
    // A copy of the current services, so only the message boxes differ.
    qv::Services doubles = qv::services();
    doubles.messages = &boxes;
    const qv::ScopedServices withDoubles(doubles);
    {
        TForm1 form;
        EXPECT_EQ(boxes.mainWindow(), &form);
    }
    // The inner block has destroyed the form before this check.
    EXPECT_EQ(boxes.mainWindow(), nullptr) << "a closed main window owns no box";
}
