// The alarm clocks ringing: checked at the end of every heartbeat tick.
#include <QDateEdit>
#include <QTimeEdit>
#include <QToolButton>

#include "platform/services.h"
#include "shell/alarm_clocks.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/sound_lists.h"

namespace {

constexpr int LoopingAlarmSound = 4;
constexpr int FirstComputerAction = 8;

bool isComputerAction(int Sound)
{
    return Sound >= FirstComputerAction && Sound <= FirstComputerAction + 2;
}

void playAlarmSound(const qv::AlarmRecord& Alarm)
{
    qv::Services& platform = qv::services();
    if (!platform.sound)
        return;
    if (Alarm.Sound == qv::AlarmUserSound) {
        platform.sound->play(Alarm.Path, qv::SoundMode::Asynchronous);
        return;
    }
    const QString file = qv::AlarmSoundFile(Alarm.Sound);
    if (file.isEmpty())
        return;
    platform.sound->play(platform.workFolder.path(file),
                         Alarm.Sound == LoopingAlarmSound ? qv::SoundMode::Loop : qv::SoundMode::Asynchronous);
}

void endLoopingSound(const qv::AlarmRecord& Alarm)
{
    if (Alarm.Sound == LoopingAlarmSound && qv::services().sound)
        qv::services().sound->stop();
}

} // namespace

void TForm1::CheckAlarms(const QDateTime& TickStart)
{
    qv::Settings& options = qv::State().Options;
    // A slot not checked before in this run is checked from the second before
    // the tick began: an alarm whose moment passes while a box of the tick is
    // open (an earlier slot's too) rings when that box closes, at the first
    // tick too, and nothing from before the run rings.
    const QDateTime runFrom = (TickStart.isValid() ? TickStart : qv::Now()).addSecs(-1);
    for (int slot = 1; slot < qv::AlarmSlotCount; ++slot) {
        qv::AlarmRecord& alarm = options.AlarmSlots[std::size_t(slot)];
        QDateTime& checkedTo = AlarmsCheckedTo[std::size_t(slot)];
        if (!alarm.AlarmOn) {
            // Switched on again, it is checked from then: a moment while it
            // was off never rings.
            checkedTo = QDateTime();
            continue;
        }
        // Each slot keeps the moment up to which it was checked, so a tick run
        // while another alarm's dialog is open never rings a slot twice.
        const QDateTime now = qv::Now();
        const QDateTime from = checkedTo.isValid() ? checkedTo : runFrom;
        checkedTo = now;
        if (!qv::AlarmDue(alarm, from, now))
            continue;

        if (isComputerAction(alarm.Sound)) {
            AlarmComputerAction(alarm.Sound);
            return;
        }
        playAlarmSound(alarm);
        if (alarm.Note.isEmpty())
            alarm.Note = QString::fromLatin1(qv::DefaultAlarmNote);
        raise();

        const bool dateOnly = alarm.AlarmDate && !alarm.AlarmTime;
        if (dateOnly) {
            alarm.AlarmOn = false;
            if (slot == SelectedAlarmSlot && JvToolButton54)
                JvToolButton54->setChecked(false);
            qv::services().messages->information(alarm.Note);
            endLoopingSound(alarm);
            continue;
        }
        const qv::ModalResult answer = MessageDialogWithCaptions(
            alarm.Note, qv::MessageKind::Information, qv::mbAbort | qv::mbRetry | qv::mbIgnore,
            {QStringLiteral("Cancel"), QStringLiteral("Snooze 5"), QStringLiteral("Snooze 10")});
        endLoopingSound(alarm);
        if (answer == qv::mrAbort)
            continue;
        qv::SnoozeAlarm(alarm, answer == qv::mrRetry ? 5 : 10);
        if (slot == SelectedAlarmSlot && JvDateTimePicker5)
            JvDateTimePicker5->setTime(QTime(alarm.Hours, alarm.Minutes, alarm.Seconds));
    }
}

qv::ModalResult TForm1::MessageDialogWithCaptions(const QString& Message, qv::MessageKind Kind,
                                                   qv::MessageButtons Buttons, const QStringList& Captions)
{
    return qv::services().messages->show({Message, Kind, Buttons, {}, Captions});
}
