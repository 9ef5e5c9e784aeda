// Clicks on the Calendar tab's side panel: the title line above the mini
// calendars cycles their modes or returns to the moon phases, the sun line
// shows the next phases or opens the Astronomy tab, and a right click on
// the Moon Phases button shows or hides the moon box's date and time
// pickers.
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>

#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/mouse_press_filter.h"

void TForm1::Label3NewMouseDown(Qt::MouseButton Button)
{
    int& mode = qv::State().Options.CalendarViewMode;
    if (Button == Qt::RightButton || (Button == Qt::LeftButton && mode != 0)) {
        // Both leave the diary views.
        KeepTypedDiary();
        DiaryShownDays.clear();
    }
    if (Button == Qt::RightButton) {
        mode = mode == 0 || mode == 1 ? 2 : 1;
        MiniCalendarBox->setCurrentIndex(mode);
        CalcMiniCalendar();
        Panel17->move(qv::SidePanelLeft, qv::SidePanelTop);
        Panel19->hide();
        Panel17->show();
        JvToolButton57->setChecked(true);
    } else if (Button == Qt::LeftButton && mode != 0) {
        mode = 0;
        Panel17->move(qv::SidePanelLeft, qv::SidePanelTop);
        Panel19->show();
        Panel17->hide();
        Small_Diary_Panel_2010->hide();
        MiniCalendarBox->setCurrentIndex(0);
        MoonPhaseDisplayA();
        JvToolButton56->setChecked(true);
    } else {
        return;
    }
    Memo4_2010->hide();
    TransMemo2_2010->hide();
}

void TForm1::Label487MouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::LeftButton) {
        // The next phases, as the Moon Phases tab's line shows them.
        if (auto* phases = findChild<QLabel*>(QStringLiteral("RXMoonLabel198")))
            Label3New->setText(phases->text());
        return;
    }
    PageControl1->setCurrentIndex(PageAstronomy);
}

void TForm1::JvToolButton56MouseDown(Qt::MouseButton Button)
{
    if (Button != Qt::RightButton || !JvToolButton56->isChecked())
        return;
    bool& realTime = qv::State().Selected.MoonRealTime;
    realTime = !realTime;
    auto* date = findChild<QDateEdit*>(QStringLiteral("DateTimePicker9"));
    auto* time = findChild<QDateTimeEdit*>(QStringLiteral("DateTimePicker10"));
    auto* box = findChild<QWidget*>(QStringLiteral("JvMoonImageBox"));
    for (QWidget* control : {static_cast<QWidget*>(date), static_cast<QWidget*>(time), box})
        if (control)
            control->setVisible(realTime);
    if (!realTime)
        return;
    const QDateTime now = qv::Now();
    if (time)
        time->setTime(now.time());
    if (date)
        date->setDate(now.date());
    if (auto* moonDate = findChild<QDateTimeEdit*>(QStringLiteral("DateTimePicker5")))
        moonDate->setDate(now.date());
    if (auto* moonTime = findChild<QDateTimeEdit*>(QStringLiteral("DateTimePicker11")))
        moonTime->setTime(now.time());
}

void TForm1::ListBox1Click(QObject* /*Sender*/)
{
    // The drive list only shows the drives; choosing a line changes nothing.
}

void TForm1::ConnectCalendarSideClicks()
{
    // The sun line and the drive list belong to other features of the tab,
    // made by the time the start-up shows the saved view.
    if (auto* sunLine = findChild<QLabel*>(QStringLiteral("Label487")))
        new qv::MousePressFilter(sunLine, [this](const QMouseEvent& press) { Label487MouseDown(press.button()); });
    if (auto* drives = findChild<QListWidget*>(QStringLiteral("ListBox1")))
        connect(drives, &QListWidget::itemClicked, this, [this, drives] { ListBox1Click(drives); });
}
