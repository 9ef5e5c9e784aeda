// The Options tab's "Chime Selection" and "Alarm Clock" groups: the chime
// kind and the editor of the four alarm clocks. The handlers change the
// settings at once (the ringing checks read them on the next tick); the
// settings files get them with the next save.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QToolButton>

#include "platform/services.h"
#include "shell/alarm_time_format.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/sound_lists.h"

namespace {

template <class Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QToolButton* toolButton(const QString& caption, const char* name, QWidget* parent, bool checkable)
{
    auto* button = named(new QToolButton(parent), name);
    button->setText(caption);
    button->setCheckable(checkable);
    return button;
}

qv::AlarmRecord* selectedAlarm(int slot)
{
    if (slot < 1 || slot >= qv::AlarmSlotCount)
        return nullptr;
    return &qv::State().Options.AlarmSlots[slot];
}

// A date or time check box: the shown alarm's switch (none while no alarm is
// shown), and its picker enabled while the alarm is on.
void applyAlarmCheck(qv::AlarmRecord* alarm, bool checked, bool qv::AlarmRecord::*flag, QWidget* picker,
                     bool onButtonDown)
{
    if (alarm)
        alarm->*flag = checked;
    picker->setEnabled(checked && (alarm ? alarm->AlarmOn : onButtonDown));
}

} // namespace

void TForm1::createSoundAndAlarmControls()
{
    if (ChimeComboBox)
        return;

    // Two rows at the foot of the Options page, below the lists: the chime,
    // the alarm selectors with the sound and the start count, then the alarm's
    // date and time.
    QWidget* page = PreferencesTabSheet;
    auto place = [](QWidget* w, int x, int y, int width) { w->setGeometry(x, y, width, 22); };
    ChimeComboBox = named(new QComboBox(page), "ChimeComboBox");
    ChimeComboBox->setToolTip("Chime Selection");
    place(ChimeComboBox, 16, 400, 110);
    SoundButton = toolButton("New", "SoundButton", page, false);
    place(SoundButton, 128, 400, 40);
    connect(ChimeComboBox, &QComboBox::currentIndexChanged, this, [this] { ChimeComboBoxChange(ChimeComboBox); });
    connect(SoundButton, &QToolButton::clicked, this, [this] { SoundButtonClick(SoundButton); });

    auto* selectors = new QButtonGroup(page);
    selectors->setExclusive(true);
    QToolButton** buttons[] = {&JvAlarm1Button, &JvAlarm2Button, &JvAlarm3Button, &JvAlarm4Button};
    static const char* const buttonNames[] = {"JvAlarm1Button", "JvAlarm2Button", "JvAlarm3Button",
                                              "JvAlarm4Button"};
    for (int i = 0; i < 4; ++i) {
        QToolButton* button = toolButton(QString::number(i + 1), buttonNames[i], page, true);
        button->setToolTip("Alarm Clock");
        place(button, 180 + i * 24, 400, 22);
        *buttons[i] = button;
        selectors->addButton(button);
        // Clicked by the user only; the start-up presses the first itself.
        connect(button, &QToolButton::clicked, this, [this, slot = i + 1] { JvAlarmButtonClick(slot); });
    }
    JvToolButton54 = toolButton("On", "JvToolButton54", page, true);
    place(JvToolButton54, 278, 400, 34);
    ComboBox9 = named(new QComboBox(page), "ComboBox9");
    place(ComboBox9, 316, 400, 110);
    JvToolButton59 = toolButton("...", "JvToolButton59", page, false);
    place(JvToolButton59, 428, 400, 26);
    JvBitBtn23 = toolButton("Test", "JvBitBtn23", page, false);
    place(JvBitBtn23, 456, 400, 40);
    // The start counter belongs to the About page, hidden until a right
    // click on the system line there shows it (About348MouseDown).
    Label371 = named(new QLabel(AboutTabSheet), "Label371");
    Label371->setGeometry(470, 436, 90, 17);
    Label371->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label371->hide();

    DateCheck = named(new QCheckBox("Date", page), "DateCheck");
    place(DateCheck, 16, 426, 58);
    DateTimePicker4 = named(new QDateEdit(page), "DateTimePicker4");
    DateTimePicker4->setToolTip("Alarm Date");
    DateTimePicker4->setDisplayFormat("dd/MM/yyyy");
    place(DateTimePicker4, 76, 426, 100);
    TimeCheck = named(new QCheckBox("Time", page), "TimeCheck");
    place(TimeCheck, 180, 426, 58);
    JvDateTimePicker5 = named(new QTimeEdit(page), "JvDateTimePicker5");
    qv::ApplyClockFormatToAlarmTime(JvDateTimePicker5, qv::State().Home.Use24HourClock);
    place(JvDateTimePicker5, 240, 426, 110);
    JvImgBtn8 = toolButton("Play Chime", "JvImgBtn8", page, false);
    JvImgBtn8->setToolTip("Play The Chosen Chime");
    place(JvImgBtn8, 360, 426, 80);
    connect(JvImgBtn8, &QToolButton::clicked, this, [this] { JvImgBtn8Click(JvImgBtn8); });

    connect(DateTimePicker4, &QDateEdit::dateChanged, this, [this] { DateTimePicker4Change(DateTimePicker4); });
    connect(JvDateTimePicker5, &QTimeEdit::timeChanged, this,
            [this] { JvDateTimePicker5Change(JvDateTimePicker5); });
    connect(ComboBox9, &QComboBox::currentIndexChanged, this, [this] { ComboBox9Change(ComboBox9); });
    connect(DateCheck, &QCheckBox::toggled, this, [this] { DateCheckClick(DateCheck); });
    connect(TimeCheck, &QCheckBox::toggled, this, [this] { TimeCheckClick(TimeCheck); });
    connect(JvToolButton54, &QToolButton::toggled, this, [this] { JvToolButton54Click(JvToolButton54); });
    connect(JvBitBtn23, &QToolButton::clicked, this, [this] { JvBitBtn23Click(JvBitBtn23); });
    createAlarmEditorExtras();
}

void TForm1::ChimeComboBoxChange(QObject* /*Sender*/)
{
    const QVariant kind = ChimeComboBox->currentData();
    if (kind.isValid())
        qv::State().Options.ChimeKind = kind.toInt();
    SoundButton->setEnabled(kind.isValid() && kind.toInt() == qv::ChimeUserSound);
}

void TForm1::showAlarmInEditor(int Slot, bool On)
{
    createSoundAndAlarmControls();
    const qv::AlarmRecord& alarm = qv::State().Options.AlarmSlots[Slot];
    const QSignalBlocker b1(DateTimePicker4), b2(JvDateTimePicker5), b3(ComboBox9), b4(DateCheck), b5(TimeCheck),
        b6(JvToolButton54);
    // A stored date or time that is not one leaves the picker as it is.
    const QDate date(alarm.Year, alarm.Month, alarm.Day);
    if (date.isValid())
        DateTimePicker4->setDate(date);
    const QTime time(alarm.Hours, alarm.Minutes, alarm.Seconds);
    if (time.isValid())
        JvDateTimePicker5->setTime(time);
    ComboBox9->setCurrentIndex(ComboBox9->findData(alarm.Sound));
    DateCheck->setChecked(alarm.AlarmDate);
    TimeCheck->setChecked(alarm.AlarmTime);
    JvToolButton59->setEnabled(alarm.Sound == qv::AlarmUserSound);
    JvToolButton54->setChecked(On);
    DateTimePicker4->setEnabled(On && alarm.AlarmDate);
    JvDateTimePicker5->setEnabled(On && alarm.AlarmTime);
}

void TForm1::JvAlarmButtonClick(int Slot)
{
    SelectedAlarmSlot = Slot;
    showAlarmInEditor(Slot, qv::State().Options.AlarmSlots[Slot].AlarmOn);
}

void TForm1::DateTimePicker4Change(QObject* /*Sender*/)
{
    if (qv::AlarmRecord* alarm = selectedAlarm(SelectedAlarmSlot)) {
        const QDate date = DateTimePicker4->date();
        alarm->Year = date.year();
        alarm->Month = date.month();
        alarm->Day = date.day();
    }
}

void TForm1::JvDateTimePicker5Change(QObject* /*Sender*/)
{
    if (qv::AlarmRecord* alarm = selectedAlarm(SelectedAlarmSlot)) {
        const QTime time = JvDateTimePicker5->time();
        alarm->Hours = time.hour();
        alarm->Minutes = time.minute();
        alarm->Seconds = time.second();
    }
}

void TForm1::ComboBox9Change(QObject* /*Sender*/)
{
    const QVariant value = ComboBox9->currentData();
    JvToolButton59->setEnabled(value.isValid() && value.toInt() == qv::AlarmUserSound);
    if (!value.isValid())
        return;
    qv::State().Options.AlarmSlots[0].Sound = value.toInt();
    if (qv::AlarmRecord* alarm = selectedAlarm(SelectedAlarmSlot))
        alarm->Sound = value.toInt();
}

void TForm1::DateCheckClick(QObject* /*Sender*/)
{
    applyAlarmCheck(selectedAlarm(SelectedAlarmSlot), DateCheck->isChecked(), &qv::AlarmRecord::AlarmDate,
                    DateTimePicker4, JvToolButton54->isChecked());
}

void TForm1::TimeCheckClick(QObject* /*Sender*/)
{
    applyAlarmCheck(selectedAlarm(SelectedAlarmSlot), TimeCheck->isChecked(), &qv::AlarmRecord::AlarmTime,
                    JvDateTimePicker5, JvToolButton54->isChecked());
}

void TForm1::JvToolButton54Click(QObject* /*Sender*/)
{
    const bool on = JvToolButton54->isChecked();
    qv::State().Options.AlarmSlots[0].AlarmOn = on;
    if (qv::AlarmRecord* alarm = selectedAlarm(SelectedAlarmSlot))
        alarm->AlarmOn = on;
    DateTimePicker4->setEnabled(on && DateCheck->isChecked());
    JvDateTimePicker5->setEnabled(on && TimeCheck->isChecked());
    if (on)
        JvBitBtn23->setEnabled(true);
}

void TForm1::JvBitBtn23Click(QObject* /*Sender*/)
{
    const QVariant value = ComboBox9->currentData();
    if (!value.isValid())
        return;
    qv::Services& platform = qv::services();
    QString path;
    if (value.toInt() == qv::AlarmUserSound) {
        const qv::AlarmRecord* alarm = selectedAlarm(SelectedAlarmSlot);
        if (!alarm || alarm->Path.isEmpty())
            return;
        path = alarm->Path;
    } else {
        const QString file = qv::AlarmSoundFile(value.toInt());
        if (file.isEmpty())
            return;
        path = platform.workFolder.path(file);
    }
    if (platform.sound)
        platform.sound->play(path, qv::SoundMode::Asynchronous);
}
