#pragma once

#include <deque>

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QDialog;
class QMessageBox;
class QPushButton;
class QWidget;

// The program's message dialogs. Texts use "\r" for a line break, as the
// program writes them; the dialogs show each as a new line.
namespace qv {

enum class MessageKind {
    Plain,         // no icon; the application title as caption
    Information,   // caption "Information"
    Warning,       // caption "Warning"
    Error,         // caption "Error"
    Confirmation,  // caption "Confirm"
};

// The buttons of a dialog; a dialog shows them in this order.
enum MessageButton : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbAll = 1u << 7,
    mbNoToAll = 1u << 8,
    mbYesToAll = 1u << 9,
    mbHelp = 1u << 10,
};
using MessageButtons = unsigned;

// The answer of a dialog: the button pressed (mrCancel also for a dialog
// closed by Escape or its close box).
enum ModalResult : int {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
    mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10, mrHelp = 11,
};

struct MessageRequest {
    QString text;
    MessageKind kind = MessageKind::Plain;
    MessageButtons buttons = mbOK;
    QString caption;             // empty: the kind's own caption
    QStringList buttonCaptions;  // replace the buttons' captions in order
    // The window that asks: the dialog belongs to it and stands above it.
    // Null, or a window not on screen: the dialog goes where
    // platform/dialog_place.h puts a dialog no window asks for.
    QWidget* owner = nullptr;
};

// The buttons of a set in dialog order, and the result of each.
QList<MessageButton> buttonsInOrder(MessageButtons buttons);
ModalResult resultOf(MessageButton button);
// "\r\n" and "\r" become "\n".
QString displayText(const QString& text);

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // Shows the dialog modally and returns the answer. While unattended, no
    // dialog is shown: its text goes to the error log and the answer is the
    // one that changes nothing (Cancel, else No, else OK).
    ModalResult show(MessageRequest request);

    // Unattended from the start of a session's end on: no one is there to
    // answer, and the session waits for no box.
    void setUnattended(bool on) { unattended_ = on; }
    bool unattended() const { return unattended_; }

    // The program's main window: a dialog no other window asks for belongs
    // to it while it is on screen, unless a window is active or one of the
    // program's windows stays on top (platform/dialog_place.h).
    void setMainWindow(QWidget* window);
    QWidget* mainWindow() const { return mainWindow_; }

    // The common forms; `owner` is the window that asks (see MessageRequest).
    ModalResult showMessage(const QString& text, QWidget* owner = nullptr)
    {
        return show({text, MessageKind::Plain, mbOK, {}, {}, owner});
    }
    ModalResult information(const QString& text, MessageButtons buttons = mbOK, QWidget* owner = nullptr)
    {
        return show({text, MessageKind::Information, buttons, {}, {}, owner});
    }
    ModalResult warning(const QString& text, MessageButtons buttons = mbOK, QWidget* owner = nullptr)
    {
        return show({text, MessageKind::Warning, buttons, {}, {}, owner});
    }
    ModalResult error(const QString& text, MessageButtons buttons = mbOK, QWidget* owner = nullptr)
    {
        return show({text, MessageKind::Error, buttons, {}, {}, owner});
    }
    ModalResult confirm(const QString& text, MessageButtons buttons = mbYes | mbNo, QWidget* owner = nullptr)
    {
        return show({text, MessageKind::Confirmation, buttons, {}, {}, owner});
    }

protected:
    // `request` has its caption filled in.
    virtual ModalResult present(const MessageRequest& request) = 0;

private:
    bool unattended_ = false;
    QPointer<QWidget> mainWindow_;
};

// The width a dialog needs for its title bar to show Title whole: the title
// in the program's face, bold as title bars draw it, beside the icon and the
// three buttons a title bar holds.
int TitleBarWidth(const QString& Title);
// Widens a dialog to TitleBarWidth of its title; a message box, which sizes
// itself from its layout at every showing, through that layout.
void FitTitleBar(QDialog& Dialog);
// A message box as the dialogs show a request: caption (the request's
// caption as given), text, icon and buttons in their order (returned), wide
// enough for its caption; not yet shown.
QList<QPushButton*> PrepareMessageBox(QMessageBox& Box, const MessageRequest& Request);

class QtMessageBoxes : public MessageBoxes {
protected:
    ModalResult present(const MessageRequest& request) override;
};

// Keeps every dialog shown and answers from a script; when the script has
// run out it answers with the dialog's first button.
class RecordingMessageBoxes : public MessageBoxes {
public:
    QList<MessageRequest> shown;
    std::deque<ModalResult> answers;

    // The texts shown, in order.
    QStringList texts() const;
    void clear()
    {
        shown.clear();
        answers.clear();
    }

protected:
    ModalResult present(const MessageRequest& request) override;
};

} // namespace qv
