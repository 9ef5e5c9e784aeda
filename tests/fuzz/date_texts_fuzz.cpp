// The texts dates and times are read from: the short date "dd/mm/yyyy" of the
// settings, the hours and minutes of a time, the "hh:mm" of a daylight-saving
// switch, a zone line's offset and the leading numbers of record lines.
#include "fuzz_support.h"

#include "core/date_errors.h"
#include "core/date_texts.h"
#include "organiser/event_scheme.h"
#include "shell/date_format.h"
#include "shell/startup_locations.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = fuzz::linesOf(data, size);
    for (const QString& line : lines) {
        TDateTime date = -1;
        if (TryParseShortDate(line, date)) {
            // The text of a date read reads back as that date.
            TDateTime again = -1;
            fuzz::require(TryParseShortDate(ShortDateText(date), again) && again == date);
        }
        (void)SwitchHours(line);
        (void)ZoneOffsetText(line);
        int number = 0;
        (void)leadingInteger(line, number);
        (void)wholeInteger(line, number);
    }
    // Lines in pairs: the hour and minute texts of a time.
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        const std::string hour = lines[i].toStdString();
        const std::string minute = lines[i + 1].toStdString();
        for (int use24 : {0, 1}) {
            std::string text;
            try {
                TimeTextFromStrings(EnglishLocaleNames(), hour, minute, use24, text);
            } catch (const EConvertError&) {
                fuzz::require(text.empty());
            }
        }
    }
    return 0;
}
