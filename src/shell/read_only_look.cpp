#include "shell/read_only_look.h"

#include <QEvent>
#include <QPlainTextEdit>

namespace qv {

namespace {

class ReadOnlyLook : public QObject {
public:
    explicit ReadOnlyLook(QPlainTextEdit* memo)
        : QObject(memo), memo_(memo), editablePalette_(memo->palette()), editableFocus_(memo->focusPolicy()),
          editableFlags_(memo->isReadOnly() ? Qt::TextEditorInteraction : memo->textInteractionFlags())
    {
        setObjectName(QStringLiteral("ReadOnlyLook"));
        // Without a palette of its own the memo follows its parent's.
        if (!memo->testAttribute(Qt::WA_SetPalette))
            editablePalette_ = QPalette();
        memo->installEventFilter(this);
        apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == memo_ && event->type() == QEvent::ReadOnlyChange)
            apply();
        return QObject::eventFilter(watched, event);
    }

private:
    // Each time: making a read-only memo read-only again gives it back the
    // mouse's selection, and with it a text cursor.
    void apply()
    {
        if (memo_->isReadOnly()) {
            QPalette palette = memo_->palette();
            palette.setColor(QPalette::Base, palette.color(QPalette::Window));
            memo_->setPalette(palette);
            memo_->setTextInteractionFlags(Qt::NoTextInteraction);
            if (memo_->hasFocus())
                memo_->clearFocus();
            memo_->setFocusPolicy(Qt::NoFocus);
            memo_->viewport()->setCursor(Qt::ArrowCursor);
        } else {
            memo_->setPalette(editablePalette_);
            memo_->setTextInteractionFlags(editableFlags_);
            memo_->setFocusPolicy(editableFocus_);
            memo_->viewport()->setCursor(Qt::IBeamCursor);
        }
    }

    QPlainTextEdit* memo_;
    QPalette editablePalette_;
    Qt::FocusPolicy editableFocus_;
    Qt::TextInteractionFlags editableFlags_;
};

} // namespace

void KeepReadOnlyLook(QPlainTextEdit* memo)
{
    if (memo && !memo->findChild<QObject*>(QStringLiteral("ReadOnlyLook"), Qt::FindDirectChildrenOnly))
        new ReadOnlyLook(memo);
}

} // namespace qv
