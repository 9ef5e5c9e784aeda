// The quotation editor of the On This Day tab and the Calendar tab's
// quotation lines.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QToolButton>

#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"

void TForm1::ShowCurrentQuote()
{
    qv::OrganiserState& o = Organiser;
    qv::QuotationRecord record;
    // A record that cannot be read shows empty fields.
    (void)o.Quotes.read(o.Quotes.position(), record);
    o.QuoteBuffer = record;
    Memo3->setPlainText(record.Text);
    AuthorEdit->setText(record.Author);
    CategoryEdit->setText(record.Category);
}

void TForm1::ShowQuotation()
{
    qv::OrganiserState& o = Organiser;
    ShowCurrentQuote();
    o.QuoteCount = o.Quotes.count();
    Label333->setText(qv::quotePositionText(o.Quotes.position(), o.QuoteCount));
    Label109->setText(qv::quotedText(o.QuoteBuffer.Text));
    Label102->setText(o.QuoteBuffer.Author);
}

void TForm1::RandomButtonClick(QObject* /*Sender*/)
{
    qv::OrganiserState& o = Organiser;
    o.QuoteCount = o.Quotes.count();
    // An empty file has nothing to show: the editor and the lines stay.
    if (o.Quotes.seek(qv::pickRandomQuote(o.QuoteCount, *QRandomGenerator::global())))
        ShowQuotation();
}

void TForm1::MoveToQuote(qv::QuoteMove Kind)
{
    qv::OrganiserState& o = Organiser;
    if (o.Quotes.seek(qv::quoteMoveTarget(Kind, o.Quotes.position(), o.Quotes.count()))) {
        FQuoteIsNew = false;  // a new quotation not yet saved is dropped
        ShowQuotation();
    }
}

namespace {

void FindQuote(TForm1& form, int found)
{
    qv::OrganiserState& o = form.Organiser;
    if (!o.Quotes.seek(found)) {
        if (qv::services().messages)
            qv::services().messages->warning(QStringLiteral("Record not found in database!"));
        return;
    }
    form.FQuoteIsNew = false;
    // The Calendar tab's lines keep the quotation they show.
    form.ShowCurrentQuote();
    o.QuoteCount = o.Quotes.count();
    form.Label333->setText(qv::quotePositionText(o.Quotes.position(), o.QuoteCount));
}

} // namespace

void TForm1::FindQuoteByAuthor(const QString& Text, bool FromStart)
{
    const qv::QuotationsFile& q = Organiser.Quotes;
    FindQuote(*this, q.findByAuthor(Text, FromStart ? 0 : q.position() + 1));
}

void TForm1::FindQuoteByCategory(const QString& Text, bool FromStart)
{
    const qv::QuotationsFile& q = Organiser.Quotes;
    FindQuote(*this, q.findByCategory(Text, FromStart ? 0 : q.position() + 1));
}

void TForm1::NextButtonClick(QObject* /*Sender*/)
{
    FindQuoteByAuthor(AuthorEdit->text(), false);
}

void TForm1::JvImgBtn26Click(QObject* /*Sender*/)
{
    FindQuoteByCategory(CategoryEdit->text(), false);
}

void TForm1::QuoteBut2010Click(QObject* /*Sender*/)
{
    const bool show = QuoteBut2010->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{QuotePanel, JvImgBtn24, JvImgBtn25, JvImgBtn26, JvImgBtn27,
                                                      JvImgBtn28, JvImgBtn29, JvImgBtn30, RandomButton, NextButton})
        w->setVisible(show);
    qv::State().Options.HideQuoteEditor = !show;
}
