// The alarm editor's user sound file, its note, and the "Date" and "Time"
// labels that set the pickers to today and now.
//
// The dialogs are children of the main window, so they stay above it also
// when the window is kept on top; the window needs no re-ordering around them.
#include <QCheckBox>
#include <QDateEdit>
#include <QInputDialog>
#include <QLabel>
#include <QTimeEdit>
#include <QToolButton>

#include "organiser/record_boxes.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/mouse_press_filter.h"
#include "shell/sound_lists.h"

namespace {

qv::AlarmRecord* alarmBeingEdited(int slot)
{
    if (slot < 1 || slot >= qv::AlarmSlotCount)
        return nullptr;
    return &qv::State().Options.AlarmSlots[std::size_t(slot)];
}

} // namespace

void TForm1::createAlarmEditorExtras()
{
    if (JvBitBtn22)
        return;
    QWidget* page = PreferencesTabSheet;
    // The check boxes keep only their boxes; their captions are the labels
    // beside them.
    auto captionLabel = [page](QCheckBox* box, const char* name, const QString& caption) {
        box->setText(QString());
        box->resize(20, box->height());
        auto* label = new QLabel(caption, page);
        label->setObjectName(QString::fromLatin1(name));
        label->setGeometry(box->x() + 20, box->y() + 2, 36, 18);
        label->setCursor(Qt::PointingHandCursor);
        return label;
    };
    Label345 = captionLabel(DateCheck, "Label345", QStringLiteral("Date"));
    Label344 = captionLabel(TimeCheck, "Label344", QStringLiteral("Time"));
    qv::OnMousePress(Label345, [this](Qt::MouseButton b) { Label345MouseDown(b); });
    qv::OnMousePress(Label344, [this](Qt::MouseButton b) { Label344MouseDown(b); });

    JvBitBtn22 = new QToolButton(page);
    JvBitBtn22->setObjectName(QStringLiteral("JvBitBtn22"));
    JvBitBtn22->setText(QStringLiteral("Note"));
    JvBitBtn22->setToolTip(QStringLiteral("Alarm Note"));
    JvBitBtn22->setGeometry(446, 426, 50, 22);
    connect(JvBitBtn22, &QToolButton::clicked, this, [this] { JvBitBtn22Click(JvBitBtn22); });
    connect(JvToolButton59, &QToolButton::clicked, this, [this] { JvToolButton59Click(JvToolButton59); });
}

void TForm1::JvToolButton59Click(QObject* /*Sender*/)
{
    const QString file = chooseSoundFile();
    if (file.isEmpty())
        return;
    if (qv::AlarmRecord* alarm = alarmBeingEdited(SelectedAlarmSlot)) {
        const QVariant sound = ComboBox9->currentData();
        if (sound.isValid())
            alarm->Sound = sound.toInt();
        alarm->Path = file;
    }
}

void TForm1::JvBitBtn22Click(QObject* /*Sender*/)
{
    qv::AlarmRecord* alarm = alarmBeingEdited(SelectedAlarmSlot);
    if (!alarm)
        alarm = &qv::State().Options.AlarmSlots[0];
    if (!AlarmNoteInput)
        AlarmNoteInput = [this](const QString& title, const QString& prompt, const QString& text) {
            return qv::AskRecordText(this, title, prompt, text, qv::AlarmNoteLimit);
        };
    if (const std::optional<QString> note =
            AlarmNoteInput(QStringLiteral("Alarm Note"), QStringLiteral("Please enter your alarm note."), alarm->Note))
        alarm->Note = note->left(qv::AlarmNoteLimit);
}

void TForm1::Label345MouseDown(Qt::MouseButton /*Button*/)
{
    DateTimePicker4->setDate(qv::Now().date());
}

void TForm1::Label344MouseDown(Qt::MouseButton /*Button*/)
{
    JvDateTimePicker5->setTime(qv::Now().time());
}
