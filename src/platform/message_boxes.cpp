#include "platform/message_boxes.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include "platform/dialog_place.h"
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

} // namespace

void MessageBoxes::setMainWindow(QWidget* window)
{
    mainWindow_ = window;
    WatchWindowOrder();
}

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

int TitleBarWidth(const QString& Title)
{
    // A desktop draws titles bold and larger than the program's 11 pixels;
    // beside them the window's icon and its three buttons, with the gaps.
    constexpr int TitleFontPixels = 14;
    constexpr int TitleBarFurniture = 130;
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPixelSize(std::max(TitleFontPixels, font.pixelSize()));
    return QFontMetrics(font).horizontalAdvance(Title) + TitleBarFurniture;
}

namespace {

// Makes a layout at least Width wide: a row of no height that wide.
void addTitleRoom(QLayout& layout, int width)
{
    const QMargins margins = layout.contentsMargins();
    auto* room = new QSpacerItem(std::max(0, width - margins.left() - margins.right()), 0, QSizePolicy::Minimum,
                                 QSizePolicy::Minimum);
    if (auto* grid = qobject_cast<QGridLayout*>(&layout))
        grid->addItem(room, grid->rowCount(), 0, 1, grid->columnCount());
    else
        layout.addItem(room);
    layout.invalidate();
}

// A dialog that builds its layout only when it is shown (an input dialog)
// gets the title's room then, before it is first drawn.
class TitleRoomAtShow : public QObject {
public:
    TitleRoomAtShow(QDialog& dialog, int width) : QObject(&dialog), width_(width) { dialog.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* dialog = static_cast<QDialog*>(watched);
        dialog->removeEventFilter(this);
        if (QLayout* layout = dialog->layout()) {
            addTitleRoom(*layout, width_);
            layout->activate();
        }
        dialog->setMinimumWidth(std::max(dialog->minimumWidth(), width_));
        if (dialog->width() < width_)
            dialog->resize(width_, dialog->height());
        deleteLater();
        return false;
    }

private:
    int width_;
};

} // namespace

void FitTitleBar(QDialog& Dialog)
{
    const int needed = TitleBarWidth(Dialog.windowTitle());
    // A message box sizes itself from its layout at every showing: the room
    // goes into that layout.
    if (qobject_cast<QMessageBox*>(&Dialog) && Dialog.layout()) {
        addTitleRoom(*Dialog.layout(), needed);
        return;
    }
    Dialog.setMinimumWidth(std::max(Dialog.minimumWidth(), needed));
    new TitleRoomAtShow(Dialog, needed);
}

QList<QPushButton*> PrepareMessageBox(QMessageBox& box, const MessageRequest& request)
{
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
    FitTitleBar(box);
    return pushButtons;
}

ModalResult QtMessageBoxes::present(const MessageRequest& request)
{
    QMessageBox box;
    PlaceDialog(box, request.owner, mainWindow());
    const QList<QPushButton*> pushButtons = PrepareMessageBox(box, request);
    box.exec();
    const QList<MessageButton> order = buttonsInOrder(request.buttons);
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
