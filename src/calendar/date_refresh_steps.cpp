// Steps of the central date refresh whose views are filled in by the
// features that own them; until then each step records that it ran and
// leaves its view as it is.
#include "shell/app_state.h"
#include "shell/main_window.h"

void TForm1::ShowDateSpanTexts()
{
    noteRefreshStep("ShowDateSpanTexts");
    // The span from the reference date, its weekday counts and the day of
    // the year are written by the selected-day texts.
}

void TForm1::ShowSunTexts()
{
    noteRefreshStep("ShowSunTexts");
    // Sunrise, transit and sunset or the sun countdown of the home location
    // are written by the selected-day texts.
}

void TForm1::ShowMoonAndMiniSunTexts()
{
    noteRefreshStep("ShowMoonAndMiniSunTexts");
    // Moonrise and moonset and the Mini tab's sun line are written by the
    // selected-day texts.
}

void TForm1::ShowTwilightText()
{
    noteRefreshStep("ShowTwilightText");
    // The home twilight of the selected day is written by the selected-day texts.
}

void TForm1::ShowSunLineByKeys()
{
    noteRefreshStep("ShowSunLineByKeys");
    // The sun line in the form chosen by the modifier keys held, and the moon
    // line, are written by the selected-day texts.
}

void TForm1::FillDiaryViews()
{
    noteRefreshStep("FillDiaryViews");
    // The daily and weekly diary views show the texts of the selected day or
    // week; the diary fills them in.
}
