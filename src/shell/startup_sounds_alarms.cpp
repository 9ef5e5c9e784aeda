// Start-up steps: the sound lists, the chime and the alarm clocks.
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>

#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/sound_lists.h"

namespace {

void fill(QComboBox* box, const QList<qv::SoundItem>& items)
{
    const QSignalBlocker quiet(box);
    box->clear();
    for (const qv::SoundItem& item : items)
        box->addItem(item.Caption, item.Value);
}

} // namespace

void TForm1::FillSoundLists()
{
    createSoundAndAlarmControls();
    const qv::WorkFolder& folder = qv::services().workFolder;
    fill(ChimeComboBox, qv::ChimeSoundItems(folder));
    fill(ComboBox9, qv::AlarmSoundItems(folder));
}

void TForm1::ApplyChimeSettingAtStart()
{
    createSoundAndAlarmControls();
    const int kind = qv::State().Options.ChimeKind;
    {
        const QSignalBlocker quiet(ChimeComboBox);
        ChimeComboBox->setCurrentIndex(ChimeComboBox->findData(kind));
    }
    SoundButton->setEnabled(kind == qv::ChimeUserSound);
}

void TForm1::ShowMainAlarmAtStart()
{
    // The older single alarm fills the editor; the on button follows alarm 1.
    showAlarmInEditor(0, qv::State().Options.AlarmSlots[1].AlarmOn);
}

void TForm1::ShowAlarmOneAtStart()
{
    createSoundAndAlarmControls();
    Label371->setText(QString::number(qv::State().Options.TimesUsed));
    JvAlarm1Button->setChecked(true);
    JvAlarm1ButtonClick(JvAlarm1Button);
}
