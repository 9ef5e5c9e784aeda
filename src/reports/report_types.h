#pragma once

#include <array>

#include <QString>

#include "shell/settings.h"

// The report types of the Reports page: what each type's button chooses.
namespace qv {

// The "Starts" (start month) list when a type is chosen.
enum class ReportStartMonth { January, SelectedMonth, Unchanged };
// What a type does to the "Report Colour" list.
enum class ReportColourList { Unchanged, Enabled, Disabled };

struct ReportType {
    const char* Button;   // the button's name
    const char* Caption;
    int Number;           // the report number (FavouriteReport)
    int Slot;             // its print settings, 1..23
    int Picture;          // Backgrounds\Type-NN.bmp
    const char* Months;   // the "Months" entry chosen
    bool MonthsLocked;
    ReportStartMonth Starts;
    bool StartsLocked;
    ReportColourList Colour;
    bool ThreeYears;      // "Months" also offers "24" and "36"
};

// Every type in the order of the page's buttons. Report number 12 and
// settings slot 13 belong to none.
extern const std::array<ReportType, 22> ReportTypes;

// The type of a report number, or null (0, 12 and numbers out of range).
const ReportType* ReportTypeByNumber(int number);

// "Backgrounds\Type-NN.bmp".
QString ReportPictureFile(int picture);

// The year reports (numbers 15 to 18) print with 0.75 cm margins in Arial
// until the user chooses otherwise: fills what the slot leaves empty.
void FillYearReportDefaults(int number, ReportPrintSettings& slot);

// Whether the Italics and Centre buttons are stored for the type: the three
// gazette layouts use neither.
bool ReportKeepsStyleButtons(int number);

} // namespace qv
