// The online services' controls on the Help tab and the main window's
// operations that hand over to them.
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVariant>

#include "online/newsletter_viewer.h"
#include "online/online_services.h"
#include "shell/main_window.h"
#include "shell/mouse_press_filter.h"

namespace qv {
namespace {

// Marks a control the newsletter viewer hid.
constexpr const char* kUnderNewsletter = "qvUnderNewsletter";

QPushButton* helpButton(QWidget* parent, const char* name, const QString& caption, const QRect& place)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    return button;
}

// A flat button that serves as a line of text of the download panel.
QPushButton* panelLine(QWidget* parent, const char* name, int y)
{
    QPushButton* line = helpButton(parent, name, QString(), QRect(8, y, 524, 20));
    line->setFlat(true);
    line->setFocusPolicy(Qt::NoFocus);
    line->setStyleSheet(QStringLiteral("text-align: left; padding-left: 4px;"));
    return line;
}

// The notice line's look: a link's (blue, underlined) or plain black.
void SetNoticeLineLook(QLabel& line, bool link)
{
    if (line.font().underline() == link && !line.styleSheet().isEmpty())
        return;  // every move of the pointer asks again
    QFont font = line.font();
    font.setUnderline(link);
    line.setFont(font);
    line.setStyleSheet(link ? QStringLiteral("color: #0000ff;") : QStringLiteral("color: #000000;"));
}

// Label369MouseMove: the pointer over the notice line gives it a link's look.
void Label369MouseMove(TForm1& form)
{
    SetNoticeLineLook(*form.Label369, true);
}

// Shape31MouseMove: over the strip round the line, the plain look and the
// window's default cursor.
void Shape31MouseMove(TForm1& form)
{
    SetNoticeLineLook(*form.Label369, false);
    form.unsetCursor();
}

// The moves of the pointer over the notice line and its strip (both track
// the mouse without a button held).
class NoticeLineMoves : public QObject {
public:
    explicit NoticeLineMoves(TForm1& form) : QObject(form.Label369), form_(form)
    {
        for (QWidget* watched : {static_cast<QWidget*>(form.Label369), static_cast<QWidget*>(form.Shape31)})
            if (watched) {
                watched->setMouseTracking(true);
                watched->installEventFilter(this);
            }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove) {
            if (watched == form_.Label369)
                Label369MouseMove(form_);
            else
                Shape31MouseMove(form_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TForm1& form_;
};

} // namespace

void ShowNewsletterViewer(OnlineServices& online)
{
    QWidget* page = online.RichEdit1->parentWidget();
    for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control == online.RichEdit1 || control == online.RichEditButton || control->isHidden() ||
            !control->geometry().intersects(online.RichEdit1->geometry()))
            continue;
        control->hide();
        control->setProperty(kUnderNewsletter, true);
    }
    online.RichEdit1->show();
    online.RichEditButton->show();
    online.RichEdit1->raise();
    online.RichEditButton->raise();
}

void BringBackUnderNewsletter(OnlineServices& online)
{
    QWidget* page = online.RichEdit1->parentWidget();
    for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->property(kUnderNewsletter).toBool()) {
            control->setProperty(kUnderNewsletter, QVariant());
            control->show();
        }
}

void OnlineServices::createHelpControls()
{
    QWidget* page = form_.HelpTabSheet;
    if (!page || JvImgBtn2)
        return;
    JvImgBtn2 = helpButton(page, "JvImgBtn2", QStringLiteral("Latest Updates"), QRect(16, 16, 160, 26));
    QVNewsButton = helpButton(page, "QVNewsButton", QStringLiteral("Quen Vradik News"), QRect(184, 16, 160, 26));
    JvImgBtn1 = helpButton(page, "JvImgBtn1", QStringLiteral("Web Site"), QRect(352, 16, 200, 26));
    connect(JvImgBtn2, &QPushButton::clicked, this, [this] { JvImgBtn2Click(); });
    connect(QVNewsButton, &QPushButton::clicked, this, [this] { QVNewsButtonClick(); });
    connect(JvImgBtn1, &QPushButton::clicked, this, [this] { JvImgBtn1Click(); });
    OnMousePress(JvImgBtn1, [this](Qt::MouseButton b) { JvImgBtn1MouseDown(b); });

    Panel36 = new QFrame(page);
    Panel36->setObjectName(QStringLiteral("Panel36"));
    Panel36->setFrameShape(QFrame::Panel);
    Panel36->setFrameShadow(QFrame::Raised);
    Panel36->setGeometry(16, 52, 540, 152);
    dxfProgressBar1 = new QProgressBar(Panel36);
    dxfProgressBar1->setObjectName(QStringLiteral("dxfProgressBar1"));
    dxfProgressBar1->setGeometry(8, 8, 524, 20);
    dxfProgressBar1->setRange(0, 100);
    dxfProgressBar1->setValue(0);
    Button1 = panelLine(Panel36, "Button1", 32);
    Button5 = panelLine(Panel36, "Button5", 54);
    Button9 = panelLine(Panel36, "Button9", 76);
    Button14 = panelLine(Panel36, "Button14", 98);
    BitBtn63 = helpButton(Panel36, "BitBtn63", QStringLiteral("Install Update ..."), QRect(8, 122, 160, 24));
    BitBtn64 = helpButton(Panel36, "BitBtn64", QStringLiteral("Cancel"), QRect(176, 122, 100, 24));
    connect(BitBtn63, &QPushButton::clicked, this, [this] { BitBtn63Click(); });
    connect(BitBtn64, &QPushButton::clicked, this, [this] { BitBtn64Click(); });
    Panel36->hide();

    RichEdit1 = new QPlainTextEdit(page);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setGeometry(4, 159, 560, 247);
    RichEdit1->hide();
    RichEditButton = helpButton(page, "RichEditButton", QStringLiteral("Close Window"), QRect(452, 410, 110, 26));
    connect(RichEditButton, &QPushButton::clicked, this, [this] { RichEditButtonClick(); });
    RichEditButton->hide();

    // The hidden test buttons: never shown, they run their checks when clicked.
    JvBitBtn1 = helpButton(page, "JvBitBtn1", QStringLiteral("Test"), QRect(16, 330, 60, 24));
    JvBitBtn2 = helpButton(page, "JvBitBtn2", QStringLiteral("Test"), QRect(80, 330, 60, 24));
    Button22 = helpButton(page, "Button22", QStringLiteral("Test"), QRect(144, 330, 60, 24));
    Button12 = helpButton(page, "Button12", QStringLiteral("Test"), QRect(208, 330, 60, 24));
    connect(JvBitBtn1, &QPushButton::clicked, this, [this] { JvBitBtn1Click(); });
    connect(JvBitBtn2, &QPushButton::clicked, this, [this] { JvBitBtn2Click(); });
    connect(Button22, &QPushButton::clicked, this, [this] { Button22Click(); });
    connect(Button12, &QPushButton::clicked, this, [this] { Button12Click(); });
    if (form_.MoonTabSheet) {
        Button21 = helpButton(form_.MoonTabSheet, "Button21", QStringLiteral("Test"), QRect(16, 330, 60, 24));
        connect(Button21, &QPushButton::clicked, this, [this] { Button21Click(); });
    }
    for (QPushButton* hidden : {JvBitBtn1, JvBitBtn2, Button22, Button12, Button21})
        if (hidden)
            hidden->hide();
    createAboutTitle();

    Help526 = new QLabel(page);
    Help526->setObjectName(QStringLiteral("Help526"));
    Help526->setGeometry(16, 360, 540, 18);
    hookNoticeLine();
}

void OnlineServices::createAboutTitle()
{
    QWidget* page = form_.AboutTabSheet;
    if (!page || Label645)
        return;
    Label645 = page->findChild<QLabel*>(QStringLiteral("Label645"));
    if (!Label645) {
        Label645 = new QLabel(QStringLiteral("Quen Vradik 2015"), page);
        Label645->setObjectName(QStringLiteral("Label645"));
        QFont title = Label645->font();
        title.setPixelSize(20);
        title.setBold(true);
        Label645->setFont(title);
        Label645->setGeometry(16, 12, 300, 28);
    }
    OnMousePress(Label645, [this](Qt::MouseButton b) { Label645MouseDown(b); });
}

void OnlineServices::hookNoticeLine()
{
    // The notice line is made later in the start-up than these controls.
    if (noticeLineHooked_ || !form_.Label369)
        return;
    noticeLineHooked_ = true;
    OnMousePress(form_.Label369, [this](Qt::MouseButton b) { Label369MouseDown(b); });
    new NoticeLineMoves(form_);
}

} // namespace qv

qv::OnlineServices& TForm1::online()
{
    if (!Online) {
        Online = new qv::OnlineServices(*this);
        Online->createHelpControls();
    }
    Online->hookNoticeLine();
    return *Online;
}

bool TForm1::IsWorkOffline() { return online().IsWorkOffline(); }
void TForm1::SetWorkOffline(bool Offline) { online().SetWorkOffline(Offline); }

void TForm1::RemoveNewsTrayIcon()
{
    if (Online)
        Online->RemoveNewsTrayIcon();
    NoticeIconShown = false;
}

void TForm1::RunUpdateCheck(std::function<void(qv::UpdateCheckResult)> Done) { online().RunUpdateCheck(std::move(Done)); }
void TForm1::UpdateCheck() { online().UpdateCheck(); }
void TForm1::ShowNewsNotices() { online().ShowNewsNotices(); }
void TForm1::FetchNewsIndex(std::function<void(bool)> Done) { online().FetchNewsIndex(std::move(Done)); }
