// Start-up steps: quotations, On This Day, contacts and the diary.
// Steps not yet filled in do nothing.
#include <QFile>
#include <QFileInfo>

#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"

namespace {
constexpr int QuotationRecordSize = 768;
}

void TForm1::RandomButtonClick(QObject* /*Sender*/) {}
void TForm1::LoadDiaryBuffersAtStart() {}
void TForm1::ShowQuotationAndContactsAtStart() {}
void TForm1::LoadOnThisDayMemoAtStart() {}
void TForm1::ShowQuoteEditorAtStart() {}

// The quotations: created empty when missing; counted in whole records.
void TForm1::OpenQuotationsAtStart()
{
    const qv::WorkFolder& folder = qv::services().workFolder;
    QFile quotes(QuotesFile.isEmpty() ? folder.path(QStringLiteral("Data\\QUOTES.DAT")) : QuotesFile);
    if (!quotes.exists() && quotes.open(QIODevice::WriteOnly))
        quotes.close();
    QuotationCount = int(QFileInfo(quotes.fileName()).size() / QuotationRecordSize);
    qv::State().Run.RefreshAll = true;
}
