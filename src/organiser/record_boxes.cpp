#include "organiser/record_boxes.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

#include "organiser/record_text.h"
#include "platform/dialog_place.h"
#include "platform/message_boxes.h"

namespace qv {

namespace {

// Refuses an edit that would give the box more than its field keeps.
class RecordFieldValidator : public QValidator {
public:
    RecordFieldValidator(KeptLength kept, QObject* parent) : QValidator(parent), kept_(std::move(kept)) {}
    // What does not fit is taken out before the cursor (the end of what was
    // just typed or pasted), so the text around it stays.
    State validate(QString& input, int& pos) const override
    {
        for (;;) {
            const qsizetype excess = input.size() - kept_(input);
            if (excess <= 0)
                return Acceptable;
            if (pos <= 0)
                return Invalid;
            qsizetype first = std::max<qsizetype>(0, pos - excess);
            if (first > 0 && input.at(first - 1).isHighSurrogate() && input.at(first).isLowSurrogate())
                --first;
            input.remove(first, pos - first);
            pos = int(first);
        }
    }

private:
    KeptLength kept_;
};

} // namespace

KeptLength KeepsCharacters(qsizetype limit)
{
    return [limit](const QString& text) { return cutRecordText(text, limit).size(); };
}

void LimitToRecord(QLineEdit* box, KeptLength kept)
{
    box->setValidator(new RecordFieldValidator(std::move(kept), box));
}

void LimitToRecord(QPlainTextEdit* box, KeptLength kept)
{
    QTextDocument* document = box->document();
    QObject::connect(document, &QTextDocument::contentsChange, box,
                     [box, kept = std::move(kept)](int position, int /*removed*/, int added) {
                         if (added <= 0)
                             return;
                         // What was just added beyond the field is taken out
                         // again, from its end, so the text around it stays.
                         int end = position + added;
                         for (;;) {
                             const QString text = box->toPlainText();
                             const qsizetype excess = text.size() - kept(text);
                             if (excess <= 0 || end <= position)
                                 return;
                             int first = std::max<int>(position, end - int(excess));
                             if (first > position && text.at(first - 1).isHighSurrogate() &&
                                 first < text.size() && text.at(first).isLowSurrogate())
                                 --first;
                             QTextCursor cursor(box->document());
                             cursor.setPosition(first);
                             cursor.setPosition(end, QTextCursor::KeepAnchor);
                             cursor.removeSelectedText();
                             end = first;
                         }
                     });
}

void PrepareRecordTextDialog(QInputDialog& dialog, const QString& title, const QString& prompt, const QString& text,
                             qsizetype limit)
{
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(text.left(limit));
    if (auto* box = dialog.findChild<QLineEdit*>())
        LimitToRecord(box, KeepsCharacters(limit));
    FitTitleBar(dialog);
}

std::optional<QString> AskRecordText(QWidget* parent, const QString& title, const QString& prompt,
                                     const QString& text, qsizetype limit)
{
    QInputDialog dialog(parent);
    PrepareRecordTextDialog(dialog, title, prompt, text, limit);
    if (RunDialog(dialog, parent) != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

} // namespace qv
