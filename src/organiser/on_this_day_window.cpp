// On This Day: the day files, split from the shipped text where none were
// made before; the date picker with its Today button and the text's undo,
// restore and save buttons.
#include <cstdio>
#include <utility>

#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextDocument>
#include <QToolButton>

#include "organiser/on_this_day.h"
#include "platform/paths.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "platform/user_file_net.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/startup_first_half.h"
#include "shell/startup_repairs.h"

void TForm1::SplitOnThisDay()
{
    const qv::WorkFolder& folder = qv::services().workFolder;
    qv::SplitOnThisDayFiles(folder.path(QStringLiteral("Data\\OTHISDAY.TXT")),
                            folder.path(QStringLiteral("On This Day")));
}

void TForm1::ShowOnThisDayText()
{
    // The day's text keeps lines of any length: a long one is no damage.
    const QString path = OnThisDayBase + QStringLiteral(".TXT");
    QStringList lines;
    qv::readLinesOfAnyLength(path, lines, &OnThisDayShownBytes);
    // A line the page shows as two is saved as two: said, and the file is
    // kept before its first write.
    qv::ReplacedValues split = qv::OnThisDayLinesSplitBySave(qv::resolvePath(path), lines);
    if (!split.empty()) {
        if (qv::State().Run.StartupInProgress) {
            for (qv::ReplacedValue& value : split)
                qv::noteReplacedValue(std::move(value));
        } else {
            qv::MarkUserFileDamaged(path);
            if (qv::services().messages)
                qv::services().messages->warning(qv::ReplacedValuesMessage(split));
        }
    }
    Memo1->setPlainText(qv::MemoText(lines));
    Memo1->document()->setModified(false);
    const qreal margin = Memo1->document()->documentMargin();
    const int width = Memo1->contentsRect().width() - 2 * int(margin);
    const int visible = qv::MemoVisibleLines(Memo1->font(), Memo1->contentsRect().height(), margin);
    const bool scroll = qv::MemoNeedsScrollBar(
        qv::MemoDisplayLines(Memo1->toPlainText(), Memo1->font(), width, visible + 1), visible);
    Memo1->setVerticalScrollBarPolicy(scroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TForm1::OnThisDayPickerChange(QObject* /*Sender*/)
{
    noteRefreshStep("OnThisDayPickerChange");
    const QDate date = OnThisDayPicker ? OnThisDayPicker->date() : DateTimePicker1->date();
    if (!date.isValid())
        return;
    {
        const QSignalBlocker quiet1(DateTimePicker1);
        const QSignalBlocker quiet3(DateTimePicker3);
        DateTimePicker1->setDate(date);
        DateTimePicker3->setDate(date);
    }
    qv::SelectedDateState& s = qv::State().Selected;
    s.SelectedYear = date.year();
    s.SelectedMonth = date.month();
    s.SelectedDay = date.day();
    if (!Memo1)
        return;
    ShowOnThisDayOf(date);
    if (QSpinBox* year = findChild<QSpinBox*>(QStringLiteral("UpDown12"))) {
        const QSignalBlocker quiet(year);
        year->setValue(date.year());
    }
}

namespace {

QString onThisDayBaseOf(const QDate& date)
{
    return qv::services().workFolder.path(QStringLiteral("On This Day\\") +
                                          qv::OnThisDayFileName(date.day(), date.month(), date.year()));
}

} // namespace

bool TForm1::ShowOnThisDayOf(const QDate& date)
{
    KeepTypedOnThisDay();
    if (Memo1->document()->isModified()) {
        // The text typed for the day shown could not be saved: the page
        // stays on that day, so nothing typed is lost and a save goes on
        // writing the day the box shows.
        if (OnThisDayPicker && OnThisDayShownDate.isValid()) {
            const QSignalBlocker quiet(OnThisDayPicker);
            OnThisDayPicker->setDate(OnThisDayShownDate);
        }
        return false;
    }
    OnThisDayBase = onThisDayBaseOf(date);
    OnThisDayShownDate = date;
    // A day file that is missing (the split of the first start did not
    // run or failed) shows no text; the program goes on.
    ShowOnThisDayText();
    return true;
}

void TForm1::OnThisDayFollowPicker()
{
    if (!Memo1 || !OnThisDayPicker)
        return;
    const QDate date = OnThisDayPicker->date();
    if (!date.isValid())
        return;
    if (onThisDayBaseOf(date) == OnThisDayBase) {
        OnThisDayShownDate = date;
        return;
    }
    ShowOnThisDayOf(date);
}

void TForm1::Button13Click(QObject* /*Sender*/)
{
    const QDate today = qv::Now().date();
    {
        const QSignalBlocker quiet(OnThisDayPicker);
        OnThisDayPicker->setDate(today);
    }
    OnThisDayPickerChange(OnThisDayPicker);
    {
        const QSignalBlocker quiet(DateTimePicker1);
        DateTimePicker1->setDate(today);
    }
    DateTimePicker1Change(DateTimePicker1);
    {
        const QSignalBlocker quiet(DateTimePicker3);
        DateTimePicker3->setDate(today);
    }
    DateTimePicker3Change(DateTimePicker3);
}

void TForm1::JvImgBtn31Click(QObject* /*Sender*/) { Memo1->undo(); }

void TForm1::JvImgBtn32Click(QObject* /*Sender*/)
{
    const QString text = OnThisDayBase + QStringLiteral(".TXT");
    const QString backup = OnThisDayBase + QStringLiteral(".BAK");
    if (!QFileInfo::exists(backup)) {
        if (OnTopCheckBox && OnTopCheckBox->isChecked()) {
            OnTopCheckBox->setChecked(false);
            OnTopCheckBoxClick(OnTopCheckBox);
        }
        if (qv::services().messages)
            qv::services().messages->error(QStringLiteral("No On This Day record to restore!"));
        return;
    }
    // The backup replaces the text in one rename, so the day always has a
    // file. The text it replaces is the user's: it is kept first, and the
    // command's box says where.
    const qv::UserFileCommand command;
    // A backup that cannot be read compares as empty: the text is kept.
    QFile from(backup);
    const QByteArray restored = from.open(QIODevice::ReadOnly) ? from.readAll() : QByteArray();
    if (qv::KeepUserFileBeforeReplacing(text, restored) == qv::KeptCopy::Failed) {
        if (qv::services().messages)
            qv::services().messages->error(QStringLiteral("The On This Day text could not be restored: ") + text +
                                           QStringLiteral(" could not be kept first, so it stays as it is."));
        return;
    }
    if (std::rename(QFile::encodeName(backup).constData(), QFile::encodeName(text).constData()) != 0)
        return;  // silent, as the day's text stays as it was
    ShowOnThisDayText();
}

void TForm1::JvImgBtn33Click(QObject* /*Sender*/)
{
    PlaySnapSound();
    SaveOnThisDayText();
}

void TForm1::KeepTypedOnThisDay()
{
    if (Memo1 && Memo1->document()->isModified())
        SaveOnThisDayText();
}

void TForm1::SaveOnThisDayText()
{
    QString error;
    const QString text = qv::MemoTextToSave(*Memo1->document());
    if (qv::SaveOnThisDayText(OnThisDayBase, text, &error, &OnThisDayShownBytes)) {
        Memo1->document()->setModified(false);
        return;
    }
    // At the end the page goes: what was typed goes into a file of its own.
    if (qv::State().Run.KeepingTypedAtEnd)
        error += QStringLiteral("\r") +
                 qv::KeepUnsavedText(QFileInfo(OnThisDayBase).fileName() + QStringLiteral(".TXT"), text.split(u'\n'));
    if (qv::services().messages)
        qv::services().messages->error(QStringLiteral("The On This Day text could not be saved to ") +
                                       OnThisDayBase + QStringLiteral(".TXT:\r") + error);
}
