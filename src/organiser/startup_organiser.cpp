// Start-up steps: quotations, On This Day, contacts and the diary.
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QToolButton>

#include "organiser/on_this_day.h"
#include "organiser/record_text.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "platform/user_file_net.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"

// The quotations file stays open while the program runs; a missing file is
// created empty. The first quotation is shown in the editor.
void TForm1::OpenQuotationsAtStart()
{
    qv::OrganiserState& o = Organiser;
    const QString path =
        QuotesFile.isEmpty() ? qv::services().workFolder.path(QStringLiteral("Data\\QUOTES.DAT")) : QuotesFile;
    o.Quotes.open(path);
    // A quotation of a byte too few or too many is said once; it stays in
    // the file as read until it is changed or deleted.
    for (const auto& [index, span] : o.Quotes.damaged())
        qv::State().Run.RecordsKeptAsRead.push_back(
            {path, 0, QStringLiteral("quotation %1, %2 bytes where a quotation has %3")
                          .arg(index + 1)
                          .arg(span.size)
                          .arg(qv::QuotationRecordSize),
             {}, 0, o.Quotes.bytesOf(span)});
    // Text past a field's length byte is not shown, and an edit of the
    // quotation does not keep it: said once, the file kept before its first
    // change.
    static const char* const fieldNames[] = {"text", "author", "category"};
    for (const auto& [index, span] : o.Quotes.textPastLength()) {
        const QByteArray bytes = o.Quotes.bytesOf(span);
        const qv::FieldPastLength past = qv::quotationFieldPastLength(bytes);
        if (past.Field < 0)
            continue;
        qv::State().Run.ReplacedValues.push_back(
            {path, QStringLiteral("quotation %1, its %2").arg(index + 1).arg(QLatin1String(fieldNames[past.Field])),
             qv::lineShownWithoutControls(past.Whole),
             QStringLiteral("\"%1\", as far as its length byte reaches").arg(qv::lineShownWithoutControls(past.Shown)),
             QStringLiteral("Text stands past the length byte of a quotation's field: the quotation shows the field "
                            "as far as its length byte reaches, and the file keeps the rest until the quotation is "
                            "edited:"),
             bytes});
    }
    // Bytes after the last quotation, too few for one, stay at the end of
    // the file as they are.
    if (const qint64 tail = o.Quotes.tailSize(); tail > 0)
        qv::State().Run.ReplacedValues.push_back(
            {path,
             QStringLiteral("the last %1 of the file")
                 .arg(tail == 1 ? QStringLiteral("byte") : QStringLiteral("%1 bytes").arg(tail)),
             QStringLiteral("too few for a quotation (%1 bytes)").arg(qv::QuotationRecordSize),
             QStringLiteral("kept there as they are"),
             QStringLiteral("Bytes at the end of a file that make no whole record are kept as they are:"),
             o.Quotes.tailBytes()});
    QuotationCount = o.Quotes.count();
    o.QuoteCount = QuotationCount;
    if (o.Quotes.seek(0))
        ShowCurrentQuote();
    Label333->setText(QStringLiteral("1/") + QString::number(QuotationCount));
    // The editor's switch follows the setting until the last step applies it.
    QuoteBut2010->setChecked(!qv::State().Options.HideQuoteEditor);
    qv::State().Run.RefreshAll = true;
}

// The decade and 2010 diaries, the three year buffers around the selected
// year and the seed of the diary tool bar's buffer.
void TForm1::LoadDiaryBuffersAtStart()
{
    qv::DiaryStore& diary = Organiser.Diary;
    const qv::WorkFolder& folder = qv::services().workFolder;
    const QString decade = folder.path(QStringLiteral("DATA\\DIARY.TXT"));
    // Lines longer than a day's text keeps are said in the start's notice.
    qv::ReplacedValues cut;
    diary.DecadeUnreadable =
        !qv::ReadDiaryDecade(decade, diary.DiaryDecade, &cut, &diary.DecadeMisshapen) && QFileInfo::exists(decade);
    const QString path2010 = folder.path(QStringLiteral("DATA\\DIARY_2010.TXT"));
    qv::FileError(path2010);
    diary.Diary2010Unreadable =
        !qv::ReadDiaryYearFile(path2010, diary.Diary2010, 2010, &cut, &diary.Diary2010Misshapen);
    for (qv::ReplacedValue& value : cut)
        qv::noteReplacedValue(std::move(value));
    const struct {
        const QString& path;
        int days;
        bool& held;
        qsizetype misshapen;
    } files[] = {{decade, qv::DiaryDays * qv::DiaryDecadeYears, diary.DecadeUnreadable, diary.DecadeMisshapen},
                 {path2010, qv::DiaryDays, diary.Diary2010Unreadable, diary.Diary2010Misshapen}};
    for (const auto& file : files) {
        if (file.misshapen > 0) {
            file.held = true;
            qv::MarkUserFileDamaged(file.path);
            if (qv::services().messages)
                qv::services().messages->warning(qv::MisshapenDiaryMessage(file.path, file.misshapen, file.days));
        }
    }
    for (qv::ReplacedValue& value : diary.loadYearBuffers(qv::State().Selected.SelectedYear))
        qv::noteReplacedValue(std::move(value));

    qv::SeedDiaryToolBarBuffer(diary.DiaryDecade, diary.ToolBarBuffer);
}

void TForm1::ShowQuotationAndContactsAtStart()
{
    if (qv::State().Options.ShowQuotations) {
        Label109->setText(qv::quotedText(Memo3->toPlainText()));
        Label102->setText(AuthorEdit->text());
    }
    switch (qv::State().Options.FavouriteContactGroup) {
    case 0: PersonalBut->setChecked(true); break;
    case 1: BusinessBut->setChecked(true); break;
    case 2: AllBut->setChecked(true); break;
    default: break;
    }
    ReadContacts();
    // A count other than the contacts held, an empty line missing after a
    // contact and a field cut are said once; the next save writes the number
    // of contacts it writes and every empty line.
    const qv::ContactsRead& contacts = Organiser.Contacts;
    const QString path = qv::services().workFolder.path(QStringLiteral("Data\\CONTACTS.TXT"));
    for (qv::ReplacedValue& note : qv::ContactsReadNotes(contacts, path))
        qv::State().Run.ReplacedValues.push_back(std::move(note));
    // A contact of a line too few or too many is said once, with its first line.
    for (const qv::ContactKeptAsRead& kept : contacts.KeptAsRead)
        qv::State().Run.RecordsKeptAsRead.push_back(
            {path, kept.Line, qv::ContactKeptAsReadText(contacts.ContactTable[std::size_t(kept.Slot - 1)]), {}, 0,
             qv::ContactDamageKeptAsRead(contacts.ContactTable[std::size_t(kept.Slot - 1)])});
    {
        const QSignalBlocker quiet(ContactsListBox);
        ContactsListBox->setCurrentRow(0);
    }
    ContactsListBoxClick(ContactsListBox);
}

// Today's text of On This Day; a day file that is missing shows no text.
void TForm1::LoadOnThisDayMemoAtStart()
{
    OnThisDayBase = qv::services().workFolder.path(QStringLiteral("On This Day\\") + OnThisDayFileName);
    const qv::SelectedDateState& s = qv::State().Selected;
    OnThisDayShownDate = QDate(s.SelectedYear, s.SelectedMonth, s.SelectedDay);
    ShowOnThisDayText();
}

void TForm1::ShowQuoteEditorAtStart()
{
    QuoteBut2010Click(QuoteBut2010);
}
