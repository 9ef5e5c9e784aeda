// The PIM tab's panel of international dialling codes: a link label opens
// it over the tab, another closes it; both light up under the mouse.
#include <functional>

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

#include "organiser/dialling_codes.h"
#include "platform/services.h"
#include "shell/main_window.h"
#include "shell/mouse_press_filter.h"

namespace {

// Hands every mouse move over a control (no button needed) to the form. A
// link keeps its moves: passed on, they would reach the control under it,
// which puts the link out again.
class DiallingMoveFilter : public QObject {
public:
    enum Passing { PassOn, Keep };
    DiallingMoveFilter(QWidget* watched, std::function<void()> moved, Passing passing = PassOn)
        : QObject(watched), moved_(std::move(moved)), keep_(passing == Keep)
    {
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseMove)
            return QObject::eventFilter(watched, event);
        moved_();
        return keep_;
    }

private:
    std::function<void()> moved_;
    bool keep_;
};

// A link label: blue and underlined under the mouse, black and plain off it.
void ShowLinkLit(QLabel* label, bool lit)
{
    QFont font = label->font();
    if (font.underline() == lit && label->property("lit").toBool() == lit)
        return;
    font.setUnderline(lit);
    label->setFont(font);
    label->setStyleSheet(lit ? QStringLiteral("color: blue;") : QStringLiteral("color: black;"));
    label->setProperty("lit", lit);
}

QLabel* DiallingLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

QComboBox* DiallingList(QWidget* parent, const char* name, const char* heading, int x)
{
    auto* caption = new QLabel(QString::fromLatin1(heading), parent);
    caption->setGeometry(x, 300, 240, 18);
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(x, 320, 240, 24);
    box->setMaxVisibleItems(20);
    return box;
}

} // namespace

void TForm1::createDiallingCodePanel()
{
    QWidget* page = ContactsTabSheet;
    Label62 = DiallingLabel(page, "Label62",
                            QStringLiteral("Click here to view the international telephone dialling codes!"),
                            QRect(8, 400, 192, 48));  // under the contact list's buttons
    Label62->setWordWrap(true);

    Panel4 = new QFrame(page);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setGeometry(-2, 0, 580, 456);
    Panel4->setAutoFillBackground(true);
    Panel4->hide();
    Image10 = new QLabel(Panel4);
    Image10->setObjectName(QStringLiteral("Image10"));
    Image10->setGeometry(2, 0, 576, 288);
    Image10->setScaledContents(true);
    ComboBox11 = DiallingList(Panel4, "ComboBox11", "Sorted By Dialling Code ...", 40);
    ComboBox13 = DiallingList(Panel4, "ComboBox13", "Sorted By Country Name ...", 300);
    Shape39 = new QFrame(Panel4);
    Shape39->setObjectName(QStringLiteral("Shape39"));
    Shape39->setGeometry(2, 373, 576, 35);
    Label61 = DiallingLabel(Panel4, "Label61", QStringLiteral("Click here to return to the Contacts view!"),
                            QRect(40, 383, 500, 18));
    Label61->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    qv::OnMousePress(Label62, [this](Qt::MouseButton b) { Label62MouseDown(b); });
    qv::OnMousePress(Label61, [this](Qt::MouseButton b) { Label61MouseDown(b); });
    new DiallingMoveFilter(Label62, [this] { Label62MouseMove(Label62); }, DiallingMoveFilter::Keep);
    new DiallingMoveFilter(Label61, [this] { Label61MouseMove(Label61); }, DiallingMoveFilter::Keep);
    new DiallingMoveFilter(ContactsListBox->viewport(), [this] { ContactsListBoxMouseMove(ContactsListBox); });
    new DiallingMoveFilter(page, [this] { ContactsTabSheetMouseMove(ContactsTabSheet); });
    new DiallingMoveFilter(Panel4, [this] { Panel4MouseMove(Panel4); });
    new DiallingMoveFilter(Image10, [this] { Image10MouseMove(Image10); });
}

namespace {

// Both presses set the closing strip the same way.
void PlaceClosingStrip(TForm1& form)
{
    form.Shape39->setGeometry(form.Shape39->x(), 373, form.Shape39->width(), 35);
    form.Shape39->setStyleSheet(QStringLiteral("background-color: silver;"));
    form.Label61->move(form.Label61->x(), 383);
}

} // namespace

void TForm1::Label62MouseDown(Qt::MouseButton /*Button*/)
{
    // The codes and the map are read the first time the panel opens.
    if (ComboBox11->count() == 0) {
        const qv::WorkFolder& folder = qv::services().workFolder;
        const qv::DiallingCodeLists lists = qv::ReadDiallingCodes(folder.path(QStringLiteral("Data\\DIALCODES.TXT")));
        ComboBox11->addItems(lists.ByCode);
        ComboBox13->addItems(lists.ByName);
        Image10->setPixmap(QPixmap(folder.path(QStringLiteral("Backgrounds\\NewWorldZone5.bmp"))));
    }
    Panel4->move(-2, 0);
    Panel4->show();
    Panel4->raise();
    PlaceClosingStrip(*this);
}

void TForm1::Label61MouseDown(Qt::MouseButton /*Button*/)
{
    Panel4->hide();
    PlaceClosingStrip(*this);
}

void TForm1::Label62MouseMove(QObject* /*Sender*/) { ShowLinkLit(Label62, true); }
void TForm1::Label61MouseMove(QObject* /*Sender*/) { ShowLinkLit(Label61, true); }
void TForm1::ContactsListBoxMouseMove(QObject* /*Sender*/) { ShowLinkLit(Label62, false); }
void TForm1::ContactsTabSheetMouseMove(QObject* /*Sender*/) { ShowLinkLit(Label62, false); }
void TForm1::Panel4MouseMove(QObject* /*Sender*/) { ShowLinkLit(Label61, false); }
void TForm1::Image10MouseMove(QObject* /*Sender*/) { ShowLinkLit(Label61, false); }
