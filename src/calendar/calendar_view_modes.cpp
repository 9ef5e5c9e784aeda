// The Calendar tab's side panel by CalendarViewMode: Moon Phases (0), the
// mini calendars of the months around the selected one (1) or after it (2),
// the Daily Diary (3) and the Weekly Diary (4); the view buttons, the
// Options page's box and the start-up's choice of the saved view.
#include <QComboBox>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

#include "shell/app_state.h"
#include "shell/main_window.h"

namespace {

// A control that another feature of the Calendar tab owns, by its name; null
// while that feature has not made it.
QWidget* calendarControl(QWidget* page, const char* name)
{
    return page->findChild<QWidget*>(QString::fromLatin1(name));
}

void setVisibleIfThere(QWidget* widget, bool visible)
{
    if (widget)
        widget->setVisible(visible);
}

// The diary's Save button shows picture 35 of its list in the diary views
// and picture 89 in the others, where it is enabled as well.
constexpr int kSaveDiaryPicture = 35;
constexpr int kSaveOtherPicture = 89;

void showSaveButtonPicture(QWidget* page, int picture)
{
    auto* save = qobject_cast<QToolButton*>(calendarControl(page, "JvToolButton53A"));
    if (!save)
        return;
    save->setProperty("ImageIndex", picture);
    const QStyle::StandardPixmap icon =
        picture == kSaveDiaryPicture ? QStyle::SP_DialogSaveButton : QStyle::SP_FileDialogContentsView;
    save->setIcon(save->style()->standardIcon(icon));
}

void enableDiarySaveButton(QWidget* page)
{
    if (QWidget* save = calendarControl(page, "JvToolButton53A"))
        save->setEnabled(true);
    showSaveButtonPicture(page, kSaveOtherPicture);
}

} // namespace

void TForm1::JvToolButton56Click(QObject* /*Sender*/)
{
    setVisibleIfThere(calendarControl(CalendarTabSheet, "Panel13"), true);
    Panel16->show();
    qv::State().Options.CalendarViewMode = 0;
    MoonPhaseDisplayA();
    Panel17->move(qv::SidePanelLeft, qv::SidePanelTop);
    Panel19->show();
    Panel17->hide();
    Memo4_2010->hide();
    TransMemo2_2010->hide();
    MiniCalendarBox->setCurrentIndex(0);
    // The week diary's left half stays under the globe panel; without the
    // globe it would cover the day's texts, so it is shown only beneath it.
    QWidget* globe = calendarControl(CalendarTabSheet, "Panel13");
    Diary_Panel_Left_2010->setVisible(globe != nullptr);
    if (globe)
        globe->raise();
    Diary_Panel_Right_2010->hide();
    Small_Diary_Panel_2010->hide();
    enableDiarySaveButton(CalendarTabSheet);
}

void TForm1::JvToolButton57Click(QObject* /*Sender*/)
{
    Panel16->show();
    qv::State().Options.CalendarViewMode = 2;
    CalcMiniCalendar();
    Panel17->move(qv::SidePanelLeft, qv::SidePanelTop);
    Panel19->hide();
    Panel17->show();
    Memo4_2010->hide();
    TransMemo2_2010->hide();
    MiniCalendarBox->setCurrentIndex(2);
    Diary_Panel_Left_2010->hide();
    Diary_Panel_Right_2010->hide();
    Small_Diary_Panel_2010->hide();
    enableDiarySaveButton(CalendarTabSheet);
}

void TForm1::JvToolButton55Click(QObject* /*Sender*/)
{
    if (!JvToolButton55->isChecked())
        return;
    Panel16->show();
    if (!qv::IsDiaryYear(qv::State().Selected.SelectedYear))
        return;
    qv::State().Options.CalendarViewMode = 3;
    showSaveButtonPicture(CalendarTabSheet, kSaveDiaryPicture);
    MiniCalendarBox->setCurrentIndex(3);
    Diary_Panel_Left_2010->hide();
    Diary_Panel_Right_2010->hide();
    DateTimePicker1Change(this);
    Panel17->hide();
    Small_Diary_Panel_2010->show();
    TransMemo2_2010->show();
    Panel19->show();
}

void TForm1::JvToolButton58Click(QObject* /*Sender*/)
{
    if (!JvToolButton58->isChecked())
        return;
    QWidget* globe = calendarControl(CalendarTabSheet, "Panel13");
    if (!qv::IsDiaryYear(qv::State().Selected.SelectedYear)) {
        Panel16->show();
        setVisibleIfThere(globe, false);
        Diary_Panel_Left_2010->hide();
        Diary_Panel_Right_2010->hide();
    } else {
        qv::State().Options.CalendarViewMode = 4;
        showSaveButtonPicture(CalendarTabSheet, kSaveDiaryPicture);
        MiniCalendarBox->setCurrentIndex(4);
        Diary_Panel_Left_2010->show();
        Diary_Panel_Right_2010->show();
        DateTimePicker1Change(this);
        Panel16->hide();
        setVisibleIfThere(globe, false);
    }
    Small_Diary_Panel_2010->hide();
}

void TForm1::MiniCalendarBoxChange(QObject* /*Sender*/)
{
    const int item = MiniCalendarBox->currentIndex();
    if (item < 0)
        return;
    qv::State().Options.CalendarViewMode = item;
    switch (item) {
    case 0:
        JvToolButton56Click(this);
        Panel17->move(qv::SidePanelLeft, qv::SidePanelTop);
        Panel19->show();
        Panel17->hide();
        Memo4_2010->hide();
        TransMemo2_2010->hide();
        JvToolButton56->setChecked(true);
        break;
    case 1:
    case 2:
        Panel17->move(qv::SidePanelLeft, qv::SidePanelTop);
        Panel19->hide();
        Panel17->show();
        Memo4_2010->hide();
        TransMemo2_2010->hide();
        Diary_Panel_Left_2010->hide();
        Diary_Panel_Right_2010->hide();
        Small_Diary_Panel_2010->hide();
        JvToolButton57->setChecked(true);
        // The refresh rebuilds the mini calendars for the new mode.
        DateTimePicker1Change(this);
        break;
    case 3:
        JvToolButton55->setChecked(true);
        JvToolButton55Click(this);
        TransMemo2_2010->show();
        Diary_Panel_Left_2010->hide();
        Diary_Panel_Right_2010->hide();
        break;
    default:
        JvToolButton58->setChecked(true);
        JvToolButton58Click(this);
        Diary_Panel_Left_2010->show();
        Diary_Panel_Right_2010->show();
        break;
    }
}

bool TForm1::DailyDiaryViewDown() const { return JvToolButton55->isChecked(); }

void TForm1::PressMoonPhasesView()
{
    JvToolButton56->setChecked(true);
    JvToolButton56Click(this);
}
