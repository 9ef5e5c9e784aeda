#include "shell/help/help_viewer.h"

#include <QFileInfo>
#include <QTextDocument>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/services.h"
#include "shell/help/help_topics.h"
#include "shell/web_site.h"

namespace {

// The help browser loads a page of the help folder only up to a size that
// opens at once; a larger file is named in a short page instead, since
// laying out megabytes of text takes many seconds.
class HelpPageBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type == QTextDocument::HtmlResource && name.isLocalFile()) {
            const QFileInfo file(name.toLocalFile());
            if (file.isFile() && file.size() > qv::HelpPageSizeLimit)
                return qv::HelpPageTooLargeText(file.fileName(), file.size());
        }
        return QTextBrowser::loadResource(type, name);
    }
};

} // namespace

namespace qv {

QString HelpPageTooLargeText(const QString& fileName, qint64 size)
{
    // Plain words in the page's markup; the file name is escaped.
    return QStringLiteral("<p>The help page %1 is too large to show (%2 bytes); the help viewer opens pages of up "
                          "to %3 bytes.</p>")
        .arg(fileName.toHtmlEscaped())
        .arg(size)
        .arg(HelpPageSizeLimit);
}

} // namespace qv

THelpViewer::THelpViewer(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Quen Vradik Help"));
    resize(560, 440);
    auto* layout = new QVBoxLayout(this);
    HelpBrowser = new HelpPageBrowser(this);
    HelpBrowser->setObjectName(QStringLiteral("HelpBrowser"));
    HelpBrowser->setOpenLinks(false);
    layout->addWidget(HelpBrowser);
    auto* buttons = new QHBoxLayout;
    ContentsButton = new QPushButton(QStringLiteral("Contents"), this);
    BackButton = new QPushButton(QStringLiteral("Back"), this);
    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    buttons->addWidget(ContentsButton);
    buttons->addWidget(BackButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);
    connect(ContentsButton, &QPushButton::clicked, this, [this] { ShowTopic(qv::ManualContentsTopic); });
    connect(BackButton, &QPushButton::clicked, HelpBrowser, &QTextBrowser::backward);
    connect(HelpBrowser, &QTextBrowser::backwardAvailable, BackButton, &QPushButton::setEnabled);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::hide);
    connect(HelpBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { followLink(link); });
    BackButton->setEnabled(false);
}

bool THelpViewer::ShowTopic(const QString& Topic)
{
    const QString file = qv::HelpPageFile(Topic);
    const QString path =
        qv::services().workFolder.path(qv::HelpFolder + QLatin1Char('\\') + (file.isEmpty() ? Topic : file));
    if (file.isEmpty() || !QFileInfo(path).isFile()) {
        HelpBrowser->setPlainText(QStringLiteral("The help page of this topic (%1) is missing from the work folder.")
                                      .arg(Topic));
        return false;
    }
    HelpBrowser->setSource(QUrl::fromLocalFile(path));
    return true;
}

QUrl THelpViewer::CurrentPage() const { return HelpBrowser->source(); }

void THelpViewer::followLink(const QUrl& link)
{
    const QString scheme = link.scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        qv::OpenWebSite(link.toString());
        return;
    }
    if (scheme == QLatin1String("mailto")) {
        if (qv::services().shell)
            qv::services().shell->openUrl(link.toString(), qv::UrlSource::Data);
        return;
    }
    // A page of the help folder, relative to the page shown.
    const QUrl target = HelpBrowser->source().resolved(link);
    if (target.isLocalFile() && QFileInfo(target.toLocalFile()).isFile())
        HelpBrowser->setSource(target);
}
