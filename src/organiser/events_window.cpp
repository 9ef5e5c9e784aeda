// The main window's event scheme operations: reading the chosen scheme and
// showing the selected day's event, the next event and the saint.
#include <QLabel>

#include "organiser/event_reader.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/elided_label.h"
#include "shell/main_window.h"

// Each label runs across its page with an equal margin x on both sides, so its width is the
// Calendar page width minus 2x; for example, x = 8 leaves the width minus 16. RXEventlabel368 is
// created here at the top of the Events page, and createEventPages later moves it below the rows.
void TForm1::createEventTexts()
{
    // Across the page, a margin each side; a long event name is cut.
    auto make = [](const char* name, QWidget* page, int x, int y) {
        auto* label = new qv::ElidedLabel(page);
        label->setObjectName(name);
        label->setGeometry(x, y, PageClientSize(PageCalendar, false).width() - 2 * x, 18);
        return label;
    };
    Label374 = make("Label374", CalendarTabSheet, 8, 418);
    Label279 = make("Label279", CalendarTabSheet, 8, 436);
    RXEventlabel368 = make("RXEventlabel368", EventsTabSheet, 8, 8);
    // Options: beside the window switches, clear of the check boxes' captions.
    Label71 = make("Label71", PreferencesTabSheet, qv::OptionsPreviewLineLeft, 64);
    // Label71 keeps the left position from make but takes the fixed Options preview width in place
    // of the page-wide one.
    Label71->resize(qv::OptionsPreviewLineWidth, 18);
}

void TForm1::ReadEvents(bool fillEditorList)
{
    qv::EventSchemeState& s = EventScheme;
    const qv::EventSchemeRead& read =
        qv::readSchemeForYear(s, qv::State().Selected.SelectedYear, qv::State().Home, &qv::State().AstroLib);
    // SchemeReadWhole is true only when the file exists and its problems report nothing lost.
    SchemeReadWhole = !read.FileMissing && read.Problems.readWhole();
    showEventEditorLists(fillEditorList);

    QString faults;
    if (read.FileMissing)
        faults = QStringLiteral("Quen Vradik file missing! ") + s.SchemeFilePath;
    else
        faults = read.Problems.message(s.SchemeFilePath);
    // A failed write-back is appended to any read faults, separated by "\r", so that one warning
    // carries both.
    if (!read.WriteError.isEmpty())
        faults += (faults.isEmpty() ? QString() : QStringLiteral("\r")) +
                  QStringLiteral("The event scheme file could not be updated: ") + read.WriteError;
    // A warning appears only when the text differs from the last one shown, so rereading the same
    // faulty file does not warn again. An empty result leaves FaultsShown unchanged, so the same
    // fault returning after a clean read stays silent.
    if (!faults.isEmpty() && faults != s.FaultsShown) {
        s.FaultsShown = faults;
        if (qv::services().messages)
            qv::services().messages->warning(faults);
    }
}

// The three flags choose independent steps: reread and sort the scheme, refresh the selected day's
// texts, and refill the Events rows. The window title is checked on every call.
void TForm1::EventDisplay2(bool reloadAndSort, bool showDayTexts, bool fillEventsTab)
{
    qv::EventSchemeState& s = EventScheme;
    const qv::SelectedDateState& selected = qv::State().Selected;
    if (reloadAndSort) {
        ReadEvents(true);
        // Sorting covers only the first ActiveEventCount entries.
        qv::sortEventList(s.List, s.Table.ActiveEventCount);
    }
    if (showDayTexts) {
        const qv::DayEventTexts texts = qv::dayEventTexts(s.List, s.Table.ActiveEventCount, selected.SelectedYear,
                                                          selected.SelectedMonth, selected.SelectedDay, qv::State().Options.ShowSaints,
                                                          s.Locale);
        Label374->setText(texts.DayEvent);
        RXEventlabel368->setText(texts.NextEvent);
        // The next-event text is shown both on the Events tab and on the Calendar page.
        Label279->setText(texts.NextEvent);
        Label71->setText(texts.Saint);
    }
    if (fillEventsTab)
        FillEventsTabRows();
    // The caption shows the selected date only while the Events page is current.
    if (PageControl1->currentIndex() == PageEvents)
        setWindowTitle(qv::eventsTabCaption(selected.SelectedYear, selected.SelectedMonth, selected.SelectedDay));
}
