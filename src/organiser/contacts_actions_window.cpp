// The PIM tab's action buttons on the contact shown: web site, dialling,
// mail, the desktop's address book, the postal address to the clipboard and
// the export of the address book.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "organiser/contact_actions.h"
#include "platform/desktop_facts.h"
#include "platform/replaced_files.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "shell/main_window.h"
#include "shell/web_site.h"
#include "wintools/personal_programs.h"

namespace {

qv::MessageBoxes* contactMessages() { return qv::services().messages; }

} // namespace

qv::ContactRecord TForm1::ShownContact() const
{
    qv::ContactRecord record;
    for (int f = 0; f < qv::ContactComments; ++f)
        record.Fields[std::size_t(f)] = ContactEdits[std::size_t(f)]->text();
    record[qv::ContactComments] = MemoEdit->toPlainText();
    return record;
}

void TForm1::JvImgBtn36Click(QObject* /*Sender*/)
{
    const QString address = qv::ContactWebAddress(ContactEdits[qv::ContactWebsite]->text());
    if (!address.isEmpty())
        qv::OpenWebSite(address);
}

void TForm1::DialContactNumber(qv::ContactField Field)
{
    const QString number = ContactEdits[std::size_t(Field)]->text().trimmed();
    const QString address = qv::ContactTelephoneAddress(number);
    if (address.isEmpty())
        return;  // nothing to dial
    if (qv::DesktopSchemeHandler(QStringLiteral("tel")).isEmpty()) {
        if (contactMessages())
            contactMessages()->information(QStringLiteral("No telephone dialler is set up on this system, so ") +
                                           number + QStringLiteral(" cannot be dialled from here."));
        return;
    }
    if (qv::services().shell)
        qv::services().shell->openUrl(address, qv::UrlSource::Program);
}

void TForm1::JvImgBtn39Click(QObject* /*Sender*/) { DialContactNumber(qv::ContactHomePhone); }
void TForm1::JvImgBtn40Click(QObject* /*Sender*/) { DialContactNumber(qv::ContactMobilePhone); }
void TForm1::JvImgBtn41Click(QObject* /*Sender*/) { DialContactNumber(qv::ContactWorkPhone); }
void TForm1::JvImgBtn42Click(QObject* /*Sender*/) { DialContactNumber(qv::ContactFax); }

void TForm1::MailContact(qv::ContactField Field)
{
    if (qv::services().shell)
        qv::services().shell->openUrl(qv::ContactMailAddress(ContactEdits[std::size_t(Field)]->text()),
                                      qv::UrlSource::Data);
}

void TForm1::JvImgBtn43Click(QObject* /*Sender*/) { MailContact(qv::ContactEMail1); }
void TForm1::JvImgBtn44Click(QObject* /*Sender*/) { MailContact(qv::ContactEMail2); }

void TForm1::JvImgBtn45Click(QObject* /*Sender*/)
{
    const qv::Services& s = qv::services();
    if (s.shell && s.messages)
        qv::OpenAddressBook(qv::ApplicationFinder(), *s.shell, *s.messages);
}

void TForm1::JvImgBtn46MouseDown(Qt::MouseButton Button)
{
    QApplication::clipboard()->setText(qv::ContactAddressText(ShownContact(), Button != Qt::LeftButton));
}

void TForm1::JvImgBtn47Click(QObject* /*Sender*/)
{
    const QString path = qv::services().workFolder.path(QStringLiteral("DIAGNOSTICS\\CONTACTS.TXT"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString error;
    QString kept;
    if (!qv::WriteTextKeepingReplaced(qv::services().workFolder.folder(), qv::Now(), path,
                                      qv::ContactsExportLines(Organiser.Contacts.ContactTable), &kept, &error)) {
        if (contactMessages())
            contactMessages()->error(QStringLiteral("The contacts could not be saved to ") + path +
                                     QStringLiteral(":\r") + error);
        return;
    }
    if (!contactMessages())
        return;
    const qv::ModalResult answer = contactMessages()->information(
        QStringLiteral("Quen Vradik 2015 Contacts successfully saved!\r\rData can be found in the following "
                       "location: \r") +
            QDir::toNativeSeparators(path) +
            (kept.isEmpty() ? QString() : QStringLiteral("\r\r") + qv::ReplacedFilesNote(kept)) +
            QStringLiteral("\r\rClick the OK button below to view the Contacts file."),
        qv::mbOK | qv::mbCancel);
    if (answer == qv::mrOk && qv::services().shell)
        qv::services().shell->openFile(path);
}

void TForm1::FindOutlookPath()
{
    OutlookAvailable = qv::CalendarProgramInstalled(qv::ApplicationFinder());
}
