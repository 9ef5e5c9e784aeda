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
#include "shell/program_icon.h"

namespace {

// A control that another feature of the Calendar tab owns, by its name; null
// while that feature has not made it.
QWidget* calendarControl(QWidget* page, const char* name)
{
    return page->findChild<QWidget*>(QString::fromLatin1(name));
}

// The week diary's left half stands on the tab's left half, over the globe,
// the moon picture and the sun, moon and week lines (the globe panel of the
// design). In the Weekly Diary view those are put away and the half lies on
// top, so that each day's memo takes the clicks; the other views bring them
// back and hide the half: in the Moon Phases view it would lie wholly under
// them, neither seen nor reached.
constexpr char kPutAwayForWeekDiary[] = "putAwayForWeekDiary";

void putAwayLeftHalf(QWidget* page, QWidget* half)
{
    const QRect area = half->geometry();
    for (QObject* child : page->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && w != half && !w->isHidden() && w->geometry().intersects(area)) {
            w->setProperty(kPutAwayForWeekDiary, true);
            w->hide();
        }
    }
}

void bringBackLeftHalf(QWidget* page)
{
    for (QObject* child : page->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && w->property(kPutAwayForWeekDiary).toBool()) {
            w->setProperty(kPutAwayForWeekDiary, QVariant());
            w->show();
        }
    }
}

// The half on top of the tab's left half (the Weekly Diary), or hidden.
enum class WeekHalf { OnTop, Hidden };

void placeWeekDiaryLeftHalf(QWidget* page, QWidget* half, WeekHalf place)
{
    if (place == WeekHalf::OnTop) {
        putAwayLeftHalf(page, half);
        half->show();
        half->raise();
        return;
    }
    bringBackLeftHalf(page);
    half->hide();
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
    save->setIcon(qv::StyleIcon(icon));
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
    KeepTypedDiary();
    DiaryShownDays.clear();  // no diary in this view
    Panel16->show();
    qv::State().Options.CalendarViewMode = 0;
    MoonPhaseDisplayA();
    Panel17->move(qv::SidePanelLeft, qv::SidePanelTop);
    Panel19->show();
    Panel17->hide();
    Memo4_2010->hide();
    TransMemo2_2010->hide();
    MiniCalendarBox->setCurrentIndex(0);
    placeWeekDiaryLeftHalf(CalendarTabSheet, Diary_Panel_Left_2010, WeekHalf::Hidden);
    Diary_Panel_Right_2010->hide();
    Small_Diary_Panel_2010->hide();
    enableDiarySaveButton(CalendarTabSheet);
}

void TForm1::JvToolButton57Click(QObject* /*Sender*/)
{
    KeepTypedDiary();
    DiaryShownDays.clear();  // no diary in this view
    Panel16->show();
    qv::State().Options.CalendarViewMode = 2;
    CalcMiniCalendar();
    Panel17->move(qv::SidePanelLeft, qv::SidePanelTop);
    Panel19->hide();
    Panel17->show();
    Memo4_2010->hide();
    TransMemo2_2010->hide();
    MiniCalendarBox->setCurrentIndex(2);
    placeWeekDiaryLeftHalf(CalendarTabSheet, Diary_Panel_Left_2010, WeekHalf::Hidden);
    Diary_Panel_Right_2010->hide();
    Small_Diary_Panel_2010->hide();
    enableDiarySaveButton(CalendarTabSheet);
}

void TForm1::JvToolButton55Click(QObject* /*Sender*/)
{
    KeepTypedDiary();
    if (!JvToolButton55->isChecked())
        return;
    Panel16->show();
    if (!qv::IsDiaryYear(qv::State().Selected.SelectedYear))
        return;
    qv::State().Options.CalendarViewMode = 3;
    showSaveButtonPicture(CalendarTabSheet, kSaveDiaryPicture);
    MiniCalendarBox->setCurrentIndex(3);
    placeWeekDiaryLeftHalf(CalendarTabSheet, Diary_Panel_Left_2010, WeekHalf::Hidden);
    Diary_Panel_Right_2010->hide();
    DateTimePicker1Change(this);
    Panel17->hide();
    Small_Diary_Panel_2010->show();
    TransMemo2_2010->show();
    // The day's diary lies wholly over the moon phase box: the box is put
    // away rather than left unseen beneath it.
    Panel19->hide();
}

void TForm1::JvToolButton58Click(QObject* /*Sender*/)
{
    KeepTypedDiary();
    if (!JvToolButton58->isChecked())
        return;
    if (!qv::IsDiaryYear(qv::State().Selected.SelectedYear)) {
        // No week to show: the globe panel and both halves go.
        Panel16->show();
        putAwayLeftHalf(CalendarTabSheet, Diary_Panel_Left_2010);
        Diary_Panel_Left_2010->hide();
        Diary_Panel_Right_2010->hide();
    } else {
        qv::State().Options.CalendarViewMode = 4;
        showSaveButtonPicture(CalendarTabSheet, kSaveDiaryPicture);
        MiniCalendarBox->setCurrentIndex(4);
        placeWeekDiaryLeftHalf(CalendarTabSheet, Diary_Panel_Left_2010, WeekHalf::OnTop);
        Diary_Panel_Right_2010->show();
        // Saturday and Sunday lie wholly over the side panel's other boxes.
        Panel17->hide();
        Panel19->hide();
        DateTimePicker1Change(this);
        Panel16->hide();
    }
    Small_Diary_Panel_2010->hide();
}

void TForm1::MiniCalendarBoxChange(QObject* /*Sender*/)
{
    KeepTypedDiary();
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
        DiaryShownDays.clear();
        Panel17->move(qv::SidePanelLeft, qv::SidePanelTop);
        Panel19->hide();
        Panel17->show();
        Memo4_2010->hide();
        TransMemo2_2010->hide();
        Diary_Panel_Right_2010->hide();
        Small_Diary_Panel_2010->hide();
        placeWeekDiaryLeftHalf(CalendarTabSheet, Diary_Panel_Left_2010, WeekHalf::Hidden);
        JvToolButton57->setChecked(true);
        // The refresh rebuilds the mini calendars for the new mode.
        DateTimePicker1Change(this);
        break;
    case 3:
        JvToolButton55->setChecked(true);
        JvToolButton55Click(this);
        TransMemo2_2010->show();
        placeWeekDiaryLeftHalf(CalendarTabSheet, Diary_Panel_Left_2010, WeekHalf::Hidden);
        Diary_Panel_Right_2010->hide();
        break;
    default:
        JvToolButton58->setChecked(true);
        JvToolButton58Click(this);
        break;
    }
}

bool TForm1::DailyDiaryViewDown() const { return JvToolButton55->isChecked(); }

void TForm1::PressMoonPhasesView()
{
    JvToolButton56->setChecked(true);
    JvToolButton56Click(this);
}
