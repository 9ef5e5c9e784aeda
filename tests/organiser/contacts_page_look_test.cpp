// The PIM tab's record view: each box of a contact has its caption beside it,
// whole and reachable, and nothing of the page lies over another control.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "shell/main_window.h"
#include "support/fake_platform.h"

namespace {

// The label whose buddy is the box.
QLabel* captionOf(QWidget* page, QWidget* box)
{
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->buddy() == box)
            return label;
    return nullptr;
}

} // namespace

TEST(ContactsPage, EveryBoxOfTheRecordHasItsCaptionBesideIt)
{
    qv::test::FakePlatform platform;
    TForm1 form;
    QWidget* page = form.ContactsTabSheet;
    const struct {
        const char* box;
        const char* caption;  // nullptr: shares the caption of the box above
    } rows[] = {
        {"TitleEdit", "Title"},
        {"SurnameEdit", "Surname"},
        {"ChristianNameEdit", "Christian Name"},
        {"CompanyEdit", "Company Name"},
        {"JobTitleEdit", "Job Title"},
        {"WebsiteEdit", "Website Address"},
        {"Address1Edit", "Address"},
        {"Address2Edit", nullptr},
        {"Address6Edit", nullptr},
        {"HomeEdit", "Home Telephone Number"},
        {"MobileEdit", "Mobile Phone Number"},
        {"WorkEdit", "Work Telephone Number"},
        {"ExtensionEdit", "Extension"},
        {"FaxEdit", "Fax Number"},
        {"EMail1Edit", "@E-Mail Addresses"},
        {"EMail2Edit", nullptr},
        {"MemoEdit", "Comments"},
    };
    for (const auto& row : rows) {
        auto* box = page->findChild<QWidget*>(QString::fromLatin1(row.box));
        ASSERT_NE(box, nullptr) << row.box;
        QLabel* caption = captionOf(page, box);
        if (!row.caption) {
            EXPECT_EQ(caption, nullptr) << row.box;
            continue;
        }
        ASSERT_NE(caption, nullptr) << row.box;
        EXPECT_EQ(caption->text(), QString::fromLatin1(row.caption));
        // Left of its box on the box's first line, whole, and covered by nothing.
        EXPECT_LE(caption->geometry().right(), box->x()) << row.box;
        EXPECT_EQ(caption->y(), box->y()) << row.box;
        EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->width()) << row.caption;
    }
    // No two of the page's controls overlap (the dialling codes' panel, shown
    // alone over the page, aside).
    QList<QWidget*> controls;
    for (QObject* child : page->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && w != form.Panel4 && !w->isHidden())
            controls << w;
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                << controls[i]->objectName().toStdString() << " and " << controls[j]->objectName().toStdString();
}
