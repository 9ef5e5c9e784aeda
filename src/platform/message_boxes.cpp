#include "platform/message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/error_log.h"

namespace qv {
namespace {

struct ButtonInfo {
    MessageButton button;
    ModalResult result;
    const char* caption;
    QMessageBox::ButtonRole role;
};

constexpr ButtonInfo kButtons[] = {
    {mbYes, mrYes, "&Yes", QMessageBox::YesRole},
    {mbNo, mrNo, "&No", QMessageBox::NoRole},
    {mbOK, mrOk, "OK", QMessageBox::AcceptRole},
    {mbCancel, mrCancel, "Cancel", QMessageBox::RejectRole},
    {mbAbort, mrAbort, "&Abort", QMessageBox::RejectRole},
    {mbRetry, mrRetry, "&Retry", QMessageBox::AcceptRole},
    {mbIgnore, mrIgnore, "&Ignore", QMessageBox::AcceptRole},
    {mbAll, mrAll, "&All", QMessageBox::AcceptRole},
    {mbNoToAll, mrNoToAll, "N&o to All", QMessageBox::NoRole},
    {mbYesToAll, mrYesToAll, "Yes to &All", QMessageBox::YesRole},
    {mbHelp, mrHelp, "&Help", QMessageBox::HelpRole},
};

const ButtonInfo& infoOf(MessageButton b)
{
    for (const auto& info : kButtons) {
        if (info.button == b)
            return info;
    }
    return kButtons[2];
}

QString defaultCaption(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information: return QStringLiteral("Information");
    case MessageKind::Warning: return QStringLiteral("Warning");
    case MessageKind::Error: return QStringLiteral("Error");
    case MessageKind::Confirmation: return QStringLiteral("Confirm");
    case MessageKind::Plain: break;
    }
    const QString title = QGuiApplication::applicationDisplayName();
    return title.isEmpty() ? QStringLiteral("Quen Vradik 2015") : title;
}

// The window a dialog belongs to: the one that asks while it is on screen,
// else the active window (none: the dialog stands alone).
QWidget* askingWindow(QWidget* owner)
{
    if (owner && owner->window()->isVisible())
        return owner->window();
    return QApplication::activeWindow();
}

} // namespace

QList<MessageButton> buttonsInOrder(MessageButtons buttons)
{
    QList<MessageButton> order;
    for (const auto& info : kButtons) {
        if (buttons & info.button)
            order.append(info.button);
    }
    if (order.isEmpty())
        order.append(mbOK);
    return order;
}

ModalResult resultOf(MessageButton button)
{
    return infoOf(button).result;
}

QString displayText(const QString& text)
{
    QString s = text;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

ModalResult MessageBoxes::show(MessageRequest request)
{
    if (request.caption.isEmpty())
        request.caption = defaultCaption(request.kind);
    if (unattended_) {
        QString line = request.caption + QStringLiteral(": ") + request.text;
        line.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
        appendErrorLogLine(line);
        const MessageButtons buttons = request.buttons;
        return (buttons & mbCancel) ? mrCancel : (buttons & mbNo) ? mrNo : mrOk;
    }
    return present(request);
}

ModalResult QtMessageBoxes::present(const MessageRequest& request)
{
    QWidget* window = askingWindow(request.owner);
    QMessageBox box(window);
    // Above its window also when that window stays on top of the others.
    if (window && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.setWindowTitle(request.caption);
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(request.text));
    switch (request.kind) {
    case MessageKind::Plain: box.setIcon(QMessageBox::NoIcon); break;
    case MessageKind::Information: box.setIcon(QMessageBox::Information); break;
    case MessageKind::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageKind::Error: box.setIcon(QMessageBox::Critical); break;
    case MessageKind::Confirmation: box.setIcon(QMessageBox::Question); break;
    }
    const QList<MessageButton> order = buttonsInOrder(request.buttons);
    QList<QPushButton*> pushButtons;
    for (int i = 0; i < order.size(); ++i) {
        const ButtonInfo& info = infoOf(order[i]);
        const QString caption = i < request.buttonCaptions.size() ? request.buttonCaptions[i]
                                                                  : QString::fromLatin1(info.caption);
        pushButtons.append(box.addButton(caption, info.role));
    }
    box.setDefaultButton(pushButtons.first());
    for (MessageButton escape : {mbCancel, mbNo, mbOK}) {
        const qsizetype i = order.indexOf(escape);
        if (i >= 0) {
            box.setEscapeButton(pushButtons[i]);
            break;
        }
    }
    box.exec();
    const qsizetype pressed = pushButtons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    return pressed >= 0 ? resultOf(order[pressed]) : mrCancel;
}

QStringList RecordingMessageBoxes::texts() const
{
    QStringList list;
    for (const auto& r : shown)
        list.append(r.text);
    return list;
}

ModalResult RecordingMessageBoxes::present(const MessageRequest& request)
{
    shown.append(request);
    if (!answers.empty()) {
        const ModalResult answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return resultOf(buttonsInOrder(request.buttons).first());
}

} // namespace qv
