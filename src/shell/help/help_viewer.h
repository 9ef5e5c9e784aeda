#pragma once

#include <QDialog>
#include <QUrl>

class QPushButton;
class QTextBrowser;

namespace qv {

// The largest help page the viewer opens: 1 MiB.
inline constexpr qint64 HelpPageSizeLimit = 1 << 20;
// What the viewer shows in place of a larger page.
QString HelpPageTooLargeText(const QString& fileName, qint64 size);

} // namespace qv

// The window that shows the program's help pages. Links between the pages
// are followed inside it; web addresses go to the desktop's browser.
class THelpViewer : public QDialog {
public:
    explicit THelpViewer(QWidget* owner);

    // Shows the page of a topic; false (and a note in the window) when the
    // topic has no page or its page is missing.
    bool ShowTopic(const QString& Topic);
    // The page shown (a file URL), empty when none.
    QUrl CurrentPage() const;

    QTextBrowser* HelpBrowser = nullptr;
    QPushButton* ContentsButton = nullptr;
    QPushButton* BackButton = nullptr;
    QPushButton* CloseButton = nullptr;

private:
    void followLink(const QUrl& link);
};
