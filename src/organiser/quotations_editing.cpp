// The quotation editor's changes: New, Save, Insert and Delete, the two
// searches that ask for a text and the dump of every quotation.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "organiser/record_text.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "shell/main_window.h"

namespace {

void reportQuotesNotSaved(const QString& path, const QString& error)
{
    if (qv::services().messages)
        qv::services().messages->error(QStringLiteral("The quotation could not be saved to ") + path +
                                       QStringLiteral(":\r") + error +
                                       QStringLiteral("\rThe file keeps the quotations it held before."));
}

void enableQuoteCommands(TForm1& form, bool enabled)
{
    for (QPushButton* b : {form.Button6, form.Button15, form.Button18})
        b->setEnabled(enabled);
}

} // namespace

void TForm1::ReadQuoteControls()
{
    Organiser.QuoteBuffer = {qv::cutRecordText(Memo3->toPlainText()), qv::cutRecordText(AuthorEdit->text()),
                             qv::cutRecordText(CategoryEdit->text())};
}

void TForm1::CreateNewRec()
{
    FQuoteIsNew = true;
    Memo3->clear();
    AuthorEdit->clear();
    CategoryEdit->clear();
}

void TForm1::Button18Click(QObject* /*Sender*/)
{
    enableQuoteCommands(*this, false);
    CreateNewRec();
    // The counter shows the place the new quotation takes when saved: the
    // last, with the count it makes.
    const int count = Organiser.Quotes.count();
    Label333->setText(qv::quotePositionText(count, count + 1));
    Memo3->setFocus();
}

bool TForm1::UpdateRec()
{
    qv::OrganiserState& o = Organiser;
    ReadQuoteControls();
    QString error;
    const bool saved = FQuoteIsNew ? o.Quotes.append(o.QuoteBuffer, &error)
                                   : o.Quotes.update(o.Quotes.position(), o.QuoteBuffer, &error);
    if (!saved) {
        reportQuotesNotSaved(qv::services().workFolder.path(QStringLiteral("Data\\QUOTES.DAT")), error);
        return false;
    }
    FQuoteIsNew = false;
    o.QuoteBuffer = qv::storedQuotation(o.QuoteBuffer);
    Label109->setText(qv::quotedText(o.QuoteBuffer.Text));
    Label102->setText(o.QuoteBuffer.Author);
    return true;
}

void TForm1::Button20Click(QObject* /*Sender*/)
{
    if (Button18->isEnabled())
        FQuoteIsNew = false;
    PlaySnapSound();
    // A failed save keeps the editor as it is, the new quotation included.
    if (!UpdateRec())
        return;
    qv::OrganiserState& o = Organiser;
    o.QuoteCount = o.Quotes.count();
    Label333->setText(qv::quotePositionText(o.Quotes.position(), o.QuoteCount));
    enableQuoteCommands(*this, true);
}

void TForm1::InsertRec()
{
    qv::OrganiserState& o = Organiser;
    ReadQuoteControls();
    QString error;
    if (!o.Quotes.insert(o.Quotes.position(), o.QuoteBuffer, &error)) {
        reportQuotesNotSaved(qv::services().workFolder.path(QStringLiteral("Data\\QUOTES.DAT")), error);
        return;
    }
    ShowCurrentQuote();
}

void TForm1::Button15Click(QObject* /*Sender*/) { InsertRec(); }

void TForm1::DeleteRec()
{
    qv::OrganiserState& o = Organiser;
    if (qv::services().messages &&
        qv::services().messages->confirm(QStringLiteral("Are you sure you want to delete this quotation?")) == qv::mrNo)
        return;
    if (FQuoteIsNew) {
        // The new quotation is dropped: the editor and its counter show the
        // current one again.
        ShowCurrentQuote();
        FQuoteIsNew = false;
        o.QuoteCount = o.Quotes.count();
        Label333->setText(qv::quotePositionText(o.Quotes.position(), o.QuoteCount));
        return;
    }
    QString error;
    if (!o.Quotes.remove(o.Quotes.position(), &error)) {
        reportQuotesNotSaved(qv::services().workFolder.path(QStringLiteral("Data\\QUOTES.DAT")), error);
        return;
    }
    ShowQuotation();
}

void TForm1::Button6Click(QObject* /*Sender*/)
{
    if (Organiser.QuoteCount < 2) {
        if (qv::services().messages)
            qv::services().messages->error(QStringLiteral("You cannot delete the only remaining quotation"));
        return;
    }
    DeleteRec();
}

void TForm1::SearchQuotes(const QString& Title, const QString& Prompt, bool ByAuthor)
{
    if (!SchemeNameInput)
        return;
    const std::optional<QString> text = SchemeNameInput(Title, Prompt, QString());
    if (!text || text->isEmpty())
        return;
    if (FQuoteIsNew)
        Button20Click(Button20);
    if (ByAuthor)
        FindQuoteByAuthor(*text, true);
    else
        FindQuoteByCategory(*text, true);
}

void TForm1::JvImgBtn24Click(QObject* /*Sender*/)
{
    SearchQuotes(QStringLiteral("Search Quotations By Author"), QStringLiteral("Please enter your author name."), true);
}

void TForm1::JvImgBtn25Click(QObject* /*Sender*/)
{
    SearchQuotes(QStringLiteral("Search Quotations By Type"), QStringLiteral("Please enter the type name."), false);
}

void TForm1::Button20MouseDown(Qt::MouseButton Button)
{
    qv::OrganiserState& o = Organiser;
    o.QuoteCount = o.Quotes.count();
    if (Button != Qt::RightButton || o.QuoteCount == 0)
        return;
    QStringList lines;
    lines.reserve(qsizetype(o.QuoteCount) * 4);
    qv::QuotationRecord record;
    for (int i = 0; i < o.QuoteCount; ++i) {
        if (!o.Quotes.read(i, record))
            record = {};
        lines << qv::quotePositionText(i, o.QuoteCount) << qv::quotedText(record.Text) << record.Author << QString();
    }
    // The editor shows the last quotation afterwards.
    o.Quotes.seek(o.QuoteCount - 1);
    ShowCurrentQuote();
    const QString path = qv::services().workFolder.path(QStringLiteral("Diagnostics\\QUOTES.TXT"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    (void)qv::writeTextLines(path, lines);  // a diagnostic dump: nothing is reported
}
