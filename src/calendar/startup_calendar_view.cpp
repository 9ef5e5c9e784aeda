// Start-up steps: the Calendar tab's side panel shows the saved view; a
// diary view saved in an earlier year gives way to the Moon Phases.
#include <QComboBox>
#include <QPlainTextEdit>
#include <QToolButton>

#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"

void TForm1::ShowSavedCalendarViewAtStart()
{
    ConnectCalendarSideClicks();
    const int mode = qv::State().Options.CalendarViewMode;
    switch (mode) {
    case 1:
    case 2:
        JvToolButton57->setChecked(true);
        MiniCalendarBox->setCurrentIndex(mode);
        CalcMiniCalendar();
        Panel17->move(qv::SidePanelLeft, qv::SidePanelTop);
        Panel17->show();
        for (QWidget* hidden : {Panel19, static_cast<QWidget*>(Memo4_2010), static_cast<QWidget*>(TransMemo2_2010),
                                Diary_Panel_Left_2010, Diary_Panel_Right_2010, Small_Diary_Panel_2010})
            hidden->hide();
        break;
    case 3:
        JvToolButton55->setChecked(true);
        JvToolButton55Click(this);
        break;
    case 4:
        JvToolButton58->setChecked(true);
        JvToolButton58Click(this);
        break;
    default:
        PressMoonPhasesView();
        break;
    }
}

void TForm1::ShowMoonPhasesViewAfter2010AtStart()
{
    const int mode = qv::State().Options.CalendarViewMode;
    if (qv::Now().date().year() > 2010 && (mode == 3 || mode == 4))
        PressMoonPhasesView();
}
