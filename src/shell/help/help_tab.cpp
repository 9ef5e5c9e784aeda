// The Help tab's buttons and the help dispatch: the program's own help
// pages shown in the help window, the tips window, mail to support.
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include "online/online_services.h"
#include "platform/message_boxes.h"
#include "platform/services.h"
#include "shell/help/help_topics.h"
#include "shell/help/help_viewer.h"
#include "shell/help/tips_window.h"
#include "shell/main_window.h"
#include "shell/mouse_press_filter.h"
#include "shell/system_helpers.h"
#include "shell/web_site.h"
#include "wintools/tool_launcher.h"

namespace {

QPushButton* HelpTabButton(QWidget* page, const char* name, const char* caption, int column, int row)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), page);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(16 + column * 136, 214 + row * 34, 128, 26);
    return button;
}

// The notes on new features and fixes are pages of their own; without them
// the notes on the web site stand in.
bool HelpNotesPresent(const QString& topic)
{
    return QFileInfo(qv::services().workFolder.path(qv::HelpFolder + QLatin1Char('\\') + qv::HelpPageFile(topic)))
        .isFile();
}

} // namespace

void TForm1::createHelpTabControls()
{
    if (Button8 || !HelpTabSheet)
        return;
    QWidget* page = HelpTabSheet;
    Button8 = HelpTabButton(page, "Button8", "Index", 0, 0);
    JvImgBtn3 = HelpTabButton(page, "JvImgBtn3", "Manual", 1, 0);
    Button10 = HelpTabButton(page, "Button10", "Latest Features", 2, 0);
    Button11 = HelpTabButton(page, "Button11", "Latest Bug Fixes", 3, 0);
    Button30 = HelpTabButton(page, "Button30", "Email Support", 0, 1);
    Button23 = HelpTabButton(page, "Button23", "Tips", 1, 1);
    JvImgBtn53 = HelpTabButton(page, "JvImgBtn53", "Diagnose", 2, 1);
    JvImgBtn54 = HelpTabButton(page, "JvImgBtn54", "Backup", 3, 1);
    JvBitBtn31 = HelpTabButton(page, "JvBitBtn31", "QV Work Folder", 0, 2);
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(Button8); });
    connect(JvImgBtn3, &QPushButton::clicked, this, [this] { JvImgBtn3Click(JvImgBtn3); });
    connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(Button10); });
    connect(Button11, &QPushButton::clicked, this, [this] { Button11Click(Button11); });
    connect(Button30, &QPushButton::clicked, this, [this] { Button30Click(Button30); });
    connect(JvImgBtn53, &QPushButton::clicked, this, [this] { JvImgBtn53Click(JvImgBtn53); });
    // These act on the press, by the mouse button.
    qv::OnMousePress(Button23, [this](Qt::MouseButton b) { Button23MouseDown(b); });
    qv::OnMousePress(JvImgBtn54, [this](Qt::MouseButton b) { JvImgBtn54MouseDown(b); });
    qv::OnMousePress(JvBitBtn31, [this](Qt::MouseButton b) { JvBitBtn31MouseDown(b); });
    // The revision notes' button: its right button asks about the desktop
    // icons' shortcut arrow.
    qv::OnMousePressKeepingRight(Button10, [this](Qt::MouseButton b) { RevisionButtonMouseDown(b); });
    // The right button starts the system-information program.
    qv::OnMousePress(JvImgBtn53, [](Qt::MouseButton b) {
        if (b == Qt::RightButton) {
            qv::Services& s = qv::services();
            qv::RunSystemInformationProgram(qv::ApplicationFinder(), *s.shell, *s.messages);
        }
    });
    if (Help19)
        qv::OnMousePress(Help19, [this](Qt::MouseButton b) { Help19MouseDown(b); });
    Button30->setToolTip(online().Web.Urls.value(QStringLiteral("Query")));
}

void TForm1::Vista_HelpJump(const QString& Topic)
{
    raise();
    if (!HelpViewer)
        HelpViewer = new THelpViewer(this);
    HelpViewer->ShowTopic(Topic);
    HelpViewer->show();
    HelpViewer->raise();
}

// The notes have their own pages in the same help folder.
void TForm1::Vista_HelpJump2(const QString& Topic) { Vista_HelpJump(Topic); }

void TForm1::CaptionHelpClick() { Vista_HelpJump(qv::PageHelpTopic(PageControl1->currentIndex())); }

void TForm1::Button8Click(QObject*) { Vista_HelpJump(qv::ManualContentsTopic); }

void TForm1::JvImgBtn3Click(QObject*)
{
    raise();
    Vista_HelpJump(qv::ManualGuideTopic);
}

void TForm1::Button10Click(QObject*)
{
    if (!HelpNotesPresent(qv::LatestFeaturesTopic)) {
        qv::OpenWebSite(online().Web.Urls.value(QStringLiteral("Revisions")));
        return;
    }
    Vista_HelpJump2(qv::LatestFeaturesTopic);
}

void TForm1::Button11Click(QObject*)
{
    if (!HelpNotesPresent(qv::LatestBugFixesTopic)) {
        qv::OpenWebSite(online().Web.Urls.value(QStringLiteral("Bugs")));
        return;
    }
    raise();
    Vista_HelpJump2(qv::LatestBugFixesTopic);
}

void TForm1::Button30Click(QObject*)
{
    raise();
    // The address comes from the news index: only ever a mail address.
    const QString address = online().Web.Urls.value(QStringLiteral("Query")).trimmed();
    if (address.isEmpty()) {
        qv::services().messages->information(QStringLiteral("No support address is known: the news index names none."));
        return;
    }
    if (qv::services().shell)  // says so when nothing opens mail addresses
        qv::services().shell->openUrl(QStringLiteral("mailto:") + address, qv::UrlSource::Data);
}

void TForm1::Button23MouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::LeftButton) {
        if (!NewTipForm)
            NewTipForm = new TNewTipForm(this);
        NewTipForm->FormShow();
        return;
    }
    if (qv::services().messages->confirm(QStringLiteral("Do you wish to adjust your desktop horizontal/vertical "
                                                        "spacing?\r\rHorizontal: -930, Vertical: -1125")) == qv::mrYes)
        qv::services().messages->warning(
            QStringLiteral("The desktop icon spacing can not be set by Quen Vradik on this system."));
}

void TForm1::Help19MouseDown(Qt::MouseButton)
{
    if (qv::IsCtrlDown())
        qv::services().messages->information(
            QStringLiteral("Upgrade to Quen Vradik 2015, v1.02 successful.\rBuild 1, Monday 1st June 2015."));
    else if (qv::IsShiftDown())
        qv::services().messages->information(
            QStringLiteral("Quen Vradik 2015, v1.02 successfully installed!\rBuild 1, Monday 1st June 2015."));
}
