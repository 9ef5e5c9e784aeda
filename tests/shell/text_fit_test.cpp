// Every page of the main window at its own size after the whole start-up,
// and the desk clock in each of its layouts: no caption wider or taller than
// its control, no control outside its page or cut by the panel it sits on.
//
// A caption is measured with the control's own font against the part of
// the control the style draws text into: a label's contents rectangle less
// its margin and indent, a push button's contents, a check box's or radio
// button's rectangle beside the indicator, a tool button's face inside its
// frame (and beside its icon). The caption's text must not lie under a
// control stacked above it that paints its own ground (a button, a box, a
// clock face, a filled panel). A one-line caption's height is its ink as
// the control places it (a large clock face may overhang its line box, not
// its label). Word-wrapped labels are laid out at their width and only
// their height is compared: they wrap on purpose. Left out: hidden
// controls, the parts of compound controls (the edit of a date picker, the
// viewport of a list), labels that show a picture, and the labels that cut
// their texts with an ellipsis on purpose (qv::ElidedLabel: event names and
// quotations from files of any length) are measured only up to their width.
// No two captions of one panel may overlap.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

#include "locations/desk_clock.h"
#include "organiser/contacts.h"
#include "organiser/event_scheme.h"
#include "organiser/record_boxes.h"
#include "platform/message_boxes.h"
#include "shell/elided_label.h"
#include "shell/page_placement.h"
#include "support/startup_fixture.h"
#include "whole_window.h"

using namespace qv;

namespace {

// What a button draws of its text: "&&" is an ampersand, a single "&" only
// marks the shortcut letter.
QString DrawnText(const QString& text)
{
    QString drawn;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        drawn += text[i];
    }
    return drawn;
}

// The width and height of a plain text of one or more lines.
QSize PlainTextSize(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    const QStringList lines = text.split(u'\n');
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return {width, int(lines.size()) * metrics.height()};
}

bool IsRichText(const QLabel& label)
{
    return label.textFormat() == Qt::RichText ||
           (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

// The rectangle a label draws its text into.
QRect LabelTextArea(const QLabel& label)
{
    QRect area = label.contentsRect();
    const int margin = label.margin();
    area.adjust(margin, margin, -margin, -margin);
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0)
        indent = QFontMetrics(label.font()).horizontalAdvance(u'x') / 2;
    if (indent > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + indent);
        if (align & Qt::AlignRight)
            area.setRight(area.right() - indent);
        if (align & Qt::AlignTop)
            area.setTop(area.top() + indent);
        if (align & Qt::AlignBottom)
            area.setBottom(area.bottom() - indent);
    }
    return area;
}

// The size the label's text needs in its area.
QSize LabelTextSize(const QLabel& label, const QRect& area)
{
    if (IsRichText(label)) {
        QTextDocument document;
        document.setDefaultFont(label.font());
        document.setDocumentMargin(0);
        document.setHtml(label.text());
        if (label.wordWrap())
            document.setTextWidth(area.width());
        else
            document.setTextWidth(-1);
        return {int(std::ceil(label.wordWrap() ? document.textWidth() : document.idealWidth())),
                int(std::ceil(document.size().height()))};
    }
    if (label.wordWrap()) {
        const QFontMetrics metrics(label.font());
        const QRect needed = metrics.boundingRect(QRect(0, 0, area.width(), 100000),
                                                  int(label.alignment()) | Qt::TextWordWrap, label.text());
        return {area.width(), needed.height()};
    }
    if (label.text().contains(u'\n'))
        return PlainTextSize(label.font(), label.text());
    // One line: the line box placed as the label aligns it, and within it
    // the ink of the text; the height needed reaches from the area's top
    // (or the ink's, if higher) to the ink's bottom, mirrored for the top.
    const QFontMetrics metrics(label.font());
    const QRect ink = metrics.tightBoundingRect(label.text());
    const Qt::Alignment align = label.alignment();
    int lineTop = 0;
    if (align & Qt::AlignBottom)
        lineTop = area.height() - metrics.height();
    else if (align & Qt::AlignVCenter)
        lineTop = (area.height() - metrics.height()) / 2;
    const int inkTop = lineTop + metrics.ascent() + ink.top();
    const int inkBottom = lineTop + metrics.ascent() + ink.bottom() + 1;
    const int overTop = std::max(0, -inkTop);
    const int overBottom = std::max(0, inkBottom - area.height());
    return {metrics.horizontalAdvance(label.text()), area.height() + 2 * std::max(overTop, overBottom)};
}

struct Caption {
    QRect area;   // where the control draws it
    QSize needed; // what it needs
    Qt::Alignment alignment = Qt::AlignCenter;
};

// The caption of a control the test measures, or none.
std::optional<Caption> CaptionOf(QWidget& widget)
{
    QStyle* style = widget.style();
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return std::nullopt;
        const QRect area = LabelTextArea(*label);
        QSize needed = LabelTextSize(*label, area);
        if (qobject_cast<ElidedLabel*>(label))
            needed.setWidth(std::min(needed.width(), area.width()));
        return Caption{area, needed, label->alignment()};
    }
    auto* button = qobject_cast<QAbstractButton*>(&widget);
    if (!button || button->text().isEmpty())
        return std::nullopt;
    const QString text = DrawnText(button->text());
    QSize needed = PlainTextSize(button->font(), text);
    const auto withIcon = [&](const QIcon& icon, const QSize& iconSize, int gap) {
        if (!icon.isNull())
            needed.rwidth() += iconSize.width() + gap;
    };
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const bool check = qobject_cast<QCheckBox*>(button) != nullptr;
        const QRect area = style->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                                 &option, button);
        withIcon(button->icon(), button->iconSize(), 4);
        return Caption{area, needed, Qt::AlignLeft | Qt::AlignVCenter};
    }
    if (auto* push = qobject_cast<QPushButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (push->menu())
            option.features |= QStyleOptionButton::HasMenu;
        QRect area = style->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        if (push->menu())
            area.setRight(area.right() - style->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, push));
        withIcon(push->icon(), push->iconSize(), 4);
        return Caption{area, needed};
    }
    if (auto* tool = qobject_cast<QToolButton*>(button)) {
        // The text shows beside or under an icon, or alone when there is
        // no icon or the button is text only.
        const bool iconShown = !tool->icon().isNull() && tool->toolButtonStyle() != Qt::ToolButtonTextOnly;
        if (iconShown && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return std::nullopt;
        QStyleOptionToolButton option;
        option.initFrom(tool);
        option.text = tool->text();
        option.icon = tool->icon();
        option.iconSize = tool->iconSize();
        option.toolButtonStyle = tool->toolButtonStyle();
        option.subControls = QStyle::SC_ToolButton;
        if (tool->popupMode() == QToolButton::MenuButtonPopup) {
            option.subControls |= QStyle::SC_ToolButtonMenu;
            option.features |= QStyleOptionToolButton::MenuButtonPopup;
        }
        const QRect face = style->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, tool);
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, tool);
        const QRect area = face.adjusted(frame, frame, -frame, -frame);
        if (iconShown && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            withIcon(tool->icon(), tool->iconSize(), 4);
        if (iconShown && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
            needed.rheight() += tool->iconSize().height();
        return Caption{area, needed};
    }
    return std::nullopt;
}

// A control that paints its whole ground, hiding what lies below it.
bool IsOpaque(const QWidget& widget)
{
    return widget.autoFillBackground() || widget.testAttribute(Qt::WA_OpaquePaintEvent) ||
           qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QAbstractScrollArea*>(&widget) ||
           qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QComboBox*>(&widget);
}

// Controls made of parts: the parts are theirs, not the page's.
bool IsCompound(const QWidget& widget)
{
    return qobject_cast<const QAbstractScrollArea*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget) ||
           qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QTabBar*>(&widget) ||
           qobject_cast<const QAbstractButton*>(&widget);
}

QString Describe(const QWidget& widget)
{
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(&widget))
        text = label->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(&widget))
        text = button->text();
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(widget.metaObject()->className()), widget.objectName(), text.left(60));
}

// An item of an opened list box (a menu-like list in the program's style):
// the picture's column before the name and the border after it.
constexpr int PopupItemFurniture = 49;

// The texts a control holds beside its caption: an edit's or result box's
// value, a spin box's number, every item of a combo box (each shows in its
// field when chosen) and of a list; each with the width it is drawn in.
QStringList ContentsMisfits(QWidget& widget)
{
    QStringList misfits;
    QStyle* style = widget.style();
    const auto wider = [&](const QString& text, int width, const QString& what) {
        const int needed = QFontMetrics(widget.font()).horizontalAdvance(text);
        if (needed > width)
            misfits << QStringLiteral("%1 \"%2\" needs %3, has %4").arg(what, text).arg(needed).arg(width);
    };
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        if (edit->echoMode() != QLineEdit::Normal || edit->text().isEmpty())
            return misfits;
        // A display box that cuts a long line with an ellipsis (the whole
        // line its hint), as an elided label does.
        if (qobject_cast<ElidedLineEdit*>(edit) && edit->isReadOnly())
            return misfits;
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        QRect area = style->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        const QMargins margins = edit->textMargins();
        area.adjust(margins.left(), 0, -margins.right(), 0);
        wider(edit->text(), area.width() - 2 * 2, QStringLiteral("the value"));
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(&widget)) {
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        option.frame = spin->hasFrame();
        option.buttonSymbols = spin->buttonSymbols();
        option.subControls = QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxFrame;
        if (spin->buttonSymbols() != QAbstractSpinBox::NoButtons)
            option.subControls |= QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        const QRect area = style->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, spin);
        if (area.width() < 8)
            return misfits;  // an up-down of arrows only, beside the edit it steps
        wider(spin->text(), area.width() - 2 * 2, QStringLiteral("the number"));
    } else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        // A display box that cuts its chosen line with an ellipsis, the
        // whole line its hint and every line whole in its opened list.
        if (qobject_cast<ElidedComboBox*>(combo))
            return misfits;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        option.subControls = QStyle::SC_All;
        const QRect area = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        // A font box lists the desktop's fonts, not the program's texts:
        // only the chosen one is measured.
        const bool fonts = combo->inherits("QFontComboBox");
        const int first = fonts ? std::max(0, combo->currentIndex()) : 0;
        const int end = fonts ? std::min(combo->count(), first + 1) : combo->count();
        bool pictures = false;
        for (int i = first; i < end; ++i) {
            int width = area.width() - (combo->isEditable() ? 2 * 2 : 0);
            // A picture, or a colour swatch in its place.
            if (combo->itemData(i, Qt::DecorationRole).isValid()) {
                width -= combo->iconSize().width() + 4;
                pictures = true;
            }
            wider(combo->itemText(i), width, QStringLiteral("the item"));
        }
        // The opened list of pictures and names (the colour boxes): as wide
        // as the box unless the box widens it; its items as the list's own
        // delegate lays them out.
        if (pictures && !qobject_cast<WholeItemsComboBox*>(combo)) {
            QAbstractItemView* list = combo->view();
            const int room = std::max(combo->width(), list->minimumWidth()) - 2 * list->frameWidth();
            const QFontMetrics names(list->font());
            for (int i = first; i < end; ++i) {
                const int needed = names.horizontalAdvance(combo->itemText(i)) + PopupItemFurniture;
                if (needed > room)
                    misfits << QStringLiteral("the opened list's item \"%1\" needs %2, has %3")
                                   .arg(combo->itemText(i)).arg(needed).arg(room);
            }
        }
    } else if (auto* list = qobject_cast<QListWidget*>(&widget)) {
        const int width = list->viewport()->width() - 2 * style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list);
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem* item = list->item(i);
            int needed = QFontMetrics(item->font()).horizontalAdvance(item->text());
            if (!item->icon().isNull())
                needed += list->iconSize().width() + 4;
            if (needed > width)
                misfits << QStringLiteral("the item \"%1\" needs %2, has %3").arg(item->text()).arg(needed).arg(width);
        }
    }
    return misfits;
}

// Walks the controls of one page (or window): every shown control lies in
// the part of the page its panels leave visible, every caption fits.
class FitCheck {
public:
    explicit FitCheck(QString where) : where_(std::move(where)) {}

    void walk(QWidget& page)
    {
        page_ = &page;
        visit(page, page.rect());
    }

    const QStringList& misfits() const { return misfits_; }

private:
    void visit(QWidget& parent, const QRect& visible)
    {
        // In stacking order: a later sibling lies above an earlier one.
        const QList<QWidget*> children = parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QList<std::pair<QRect, const QWidget*>> texts;  // the captions drawn so far
        for (qsizetype k = 0; k < children.size(); ++k) {
            QWidget* child = children[k];
            if (child->isHidden() || child->isWindow())
                continue;
            const qsizetype before = misfits_.size();
            const QRect onPage(child->mapTo(page_, QPoint(0, 0)), child->size());
            if (!visible.contains(onPage))
                misfits_ << QStringLiteral("%1: %2 at (%3,%4 %5x%6) lies outside (%7,%8 %9x%10)")
                                .arg(where_, Describe(*child))
                                .arg(onPage.x()).arg(onPage.y()).arg(onPage.width()).arg(onPage.height())
                                .arg(visible.x()).arg(visible.y()).arg(visible.width()).arg(visible.height());
            if (const auto caption = CaptionOf(*child)) {
                if (caption->needed.width() > caption->area.width() ||
                    caption->needed.height() > caption->area.height())
                    misfits_ << QStringLiteral("%1: %2 needs %3x%4, has %5x%6")
                                    .arg(where_, Describe(*child))
                                    .arg(caption->needed.width()).arg(caption->needed.height())
                                    .arg(caption->area.width()).arg(caption->area.height());
                const QSize drawn = caption->needed.boundedTo(caption->area.size());
                const QRect text = QStyle::alignedRect(child->layoutDirection(), caption->alignment, drawn,
                                                       caption->area)
                                       .translated(child->pos());
                for (const auto& [earlier, owner] : texts)
                    if (earlier.intersects(text))
                        misfits_ << QStringLiteral("%1: %2 overlaps %3")
                                        .arg(where_, Describe(*child), Describe(*owner));
                texts.append({text, child});
                for (qsizetype above = k + 1; above < children.size(); ++above) {
                    const QWidget* cover = children[above];
                    if (!cover->isHidden() && !cover->isWindow() && IsOpaque(*cover) &&
                        cover->geometry().intersects(text))
                        misfits_ << QStringLiteral("%1: %2 lies under %3")
                                        .arg(where_, Describe(*child), Describe(*cover));
                }
            }
            for (const QString& misfit : ContentsMisfits(*child))
                misfits_ << QStringLiteral("%1: %2: %3").arg(where_, Describe(*child), misfit);
            // A fault another branch fixes, or one still open, is listed.
            if (misfits_.size() > before && test::IsPendingFix(child->objectName(), "fits"))
                misfits_.resize(before);
            if (!IsCompound(*child))
                visit(*child, visible & onPage);
        }
    }

    QString where_;
    QWidget* page_ = nullptr;
    QStringList misfits_;
};

// The title of a window of its own fits its title bar: the caption in the
// program's face beside the icon and the three buttons a title bar holds.
constexpr int TitleBarFurniture = 110;

// A dialog as it is shown, measured against its title: empty when the title
// fits its title bar. A desktop draws a dialog's title bold and larger than
// the program's face (13 pixels here), beside the icon and three buttons.
QString DialogTitleMisfit(QDialog& dialog)
{
    dialog.show();
    QApplication::processEvents();
    // QV_SCREENSHOT_DIR=folder: the dialog, to look at.
    if (const QString shots = qEnvironmentVariable("QV_SCREENSHOT_DIR"); !shots.isEmpty())
        dialog.grab().save(shots + "/dialog-" + dialog.windowTitle() + ".png");
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    titleFont.setPixelSize(13);
    const int needed = QFontMetrics(titleFont).horizontalAdvance(dialog.windowTitle()) + TitleBarFurniture;
    const int width = dialog.width();
    dialog.hide();
    if (needed <= width)
        return {};
    return QStringLiteral("the dialog \"%1\" needs %2 for its caption, is %3 wide")
        .arg(dialog.windowTitle())
        .arg(needed)
        .arg(width);
}

// Every message box a test recorded, built as the dialogs show it.
QStringList MessageTitleMisfits(const QList<MessageRequest>& shown)
{
    QStringList misfits;
    for (const MessageRequest& request : shown) {
        QMessageBox box;
        PrepareMessageBox(box, request);
        if (const QString misfit = DialogTitleMisfit(box); !misfit.isEmpty())
            misfits << misfit;
    }
    return misfits;
}

class TextFitTest : public test::StartupFixture {};

// Today is a Wednesday in September, the longest weekday and month names:
// every line that shows today's date is measured at its longest.
const QDate LongestDateOfTheYear(2026, 9, 30);

TEST_F(TextFitTest, EveryPageAtItsSizeShowsEveryCaptionWhole)
{
    platform.clock.set(QDateTime(LongestDateOfTheYear, QTime(9, 30)));
    TForm1 form;
    start(form);
    ASSERT_FALSE(HasFatalFailure());
    // The program's own face at its own size, not the desktop's.
    EXPECT_EQ(QApplication::font().pixelSize(), 11);
    EXPECT_EQ(QFontInfo(QApplication::font()).family().toLower(), "liberation sans");

    QStringList misfits;
    form.show();
    QApplication::processEvents();  // the program font reaches every control
    for (int page = 0; page < PageCount; ++page) {
        form.PageControl1->setCurrentIndex(page);
        QApplication::processEvents();
        QWidget* sheet = form.PageControl1->currentWidget();
        // The Nature page is narrower than the client area.
        QSize expected = TForm1::PageClientSize(page, form.Panel11->isVisibleTo(&form));
        if (page == PageNature)
            expected.setWidth(qv::CatalogPageWidth);
        EXPECT_EQ(sheet->size(), expected) << kPages[page].objectName;
        FitCheck check(QString::fromLatin1(kPages[page].caption.data(), qsizetype(kPages[page].caption.size())));
        check.walk(*sheet);
        misfits << check.misfits();
    }

    // The Mini page in its Julian view, and both views without the toolbar.
    form.PageControl1->setCurrentIndex(PageMini);
    for (bool toolbar : {true, false}) {
        for (bool julian : {true, false}) {
            form.Mini.ToolButton9->setChecked(julian);
            form.ToolButton9Click(&form);
            QApplication::processEvents();
            QWidget* sheet = form.PageControl1->currentWidget();
            EXPECT_EQ(sheet->size(), TForm1::PageClientSize(PageMini, toolbar));
            FitCheck check(QStringLiteral("Mini%1%2").arg(julian ? ", Julian" : "", toolbar ? "" : ", no toolbar"));
            check.walk(*sheet);
            misfits << check.misfits();
        }
        form.Label447MouseDown(Qt::LeftButton);
        QApplication::processEvents();
    }
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join(u'\n').toStdString();
}

// The Options page's date line is the program's own text, not a file's: it
// shows the longest date whole rather than cut with an ellipsis.
TEST_F(TextFitTest, TheOptionsDateLineShowsTheLongestDateWhole)
{
    platform.clock.set(QDateTime(LongestDateOfTheYear, QTime(9, 30)));
    TForm1 form;
    start(form);
    ASSERT_FALSE(HasFatalFailure());
    form.show();
    form.PageControl1->setCurrentIndex(PageOptions);
    QApplication::processEvents();
    const QString text = form.Label70->text().trimmed();
    ASSERT_EQ(text, QStringLiteral("Wednesday, 30 September 2026"));
    const QRect area = LabelTextArea(*form.Label70);
    EXPECT_LE(form.Label70->fontMetrics().horizontalAdvance(text), area.width())
        << "the line is " << area.width() << " pixels wide";
    EXPECT_EQ(qobject_cast<ElidedLabel*>(form.Label70), nullptr) << "a cut would go unseen by the fit check";
}

// The dialogs' titles fit their title bars: a message box and a name
// question whose text is shorter than their title are as wide as the title
// needs (they showed "Delet...ntact" and "New E... heme").
TEST_F(TextFitTest, EveryDialogTitleFitsItsTitleBar)
{
    TForm1 form;
    start(form);
    ASSERT_FALSE(HasFatalFailure());
    form.show();
    QStringList misfits;

    // Delete Contact, on a contact of the book.
    form.PageControl1->setCurrentIndex(PagePIM);
    QApplication::processEvents();
    form.AllBut->click();
    form.NewContactButton2010->click();
    form.ContactEdits[ContactSurname]->setText(QStringLiteral("Brown"));
    form.ContactEdits[ContactChristianName]->setText(QStringLiteral("Ann"));
    form.NewContactButton2010->click();
    platform.messages.clear();
    platform.messages.answers = {mrNo};
    form.DeleteContactButton2010->click();
    ASSERT_FALSE(platform.messages.shown.isEmpty());
    EXPECT_EQ(platform.messages.shown.last().caption, "Delete Contact");

    // New Event Scheme: its name question as the program builds it.
    int asked = 0;
    form.SchemeNameInput = [&](const QString& title, const QString& prompt, const QString& text) {
        ++asked;
        QInputDialog dialog(&form);
        PrepareRecordTextDialog(dialog, title, prompt, text, EventTextLimit);
        if (const QString misfit = DialogTitleMisfit(dialog); !misfit.isEmpty())
            misfits << misfit;
        return std::optional<QString>();
    };
    form.JvImgBtn50Click(&form);
    EXPECT_EQ(asked, 1);

    misfits << MessageTitleMisfits(platform.messages.shown);
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join(u'\n').toStdString();
}

TEST_F(TextFitTest, TheDeskClockInEveryLayoutAndWithItsPanel)
{
    TForm1 form;
    start(form);
    ASSERT_FALSE(HasFatalFailure());
    form.Image3Click(&form);
    ASSERT_NE(form.Form6, nullptr);
    TForm6& clock = *form.Form6;
    clock.show();

    QStringList misfits;
    for (int layout = 0; layout < DeskLayoutCount; ++layout) {
        clock.SelectLayout(layout);
        clock.Image2Click();
        QApplication::processEvents();
        EXPECT_EQ(clock.size(), DeskClockCompactSize(layout, 0, false)) << layout;
        FitCheck check(QStringLiteral("desk clock, layout %1").arg(layout));
        check.walk(clock);
        misfits << check.misfits();
    }
    clock.Image1Click();
    QApplication::processEvents();
    // QV_WINDOW_SHOTS=folder: the panel's picture too, to look at.
    if (const QString shots = qEnvironmentVariable("QV_WINDOW_SHOTS"); !shots.isEmpty())
        clock.grab().save(shots + QStringLiteral("/desk-clock-panel.png"));
    FitCheck panel(QStringLiteral("desk clock's panel"));
    panel.walk(clock);
    misfits << panel.misfits();
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join(u'\n').toStdString();
}

class TextFitViews : public test::WholeWindowFixture {};

// Every page in every view mode, the calculators, at both starts; then the
// pages again with the 12-hour clock; and the captions of the windows the
// walk opened.
TEST_F(TextFitViews, EveryViewModeAndThe12HourClockShowEveryTextWhole)
{
    QStringList misfits;
    walkBothStarts([&](const QString& start, const test::Scene& scene) {
        FitCheck check(start + QStringLiteral(", ") + scene.where);
        check.walk(*scene.root);
        misfits << check.misfits();
    });
    ASSERT_NE(form, nullptr);
    if (form->Hour24CheckBox && form->Hour24CheckBox->isChecked())
        form->Hour24CheckBox->click();
    ASSERT_FALSE(State().Home.Use24HourClock);
    for (int page = 0; page < PageCount; ++page) {
        form->PageControl1->setCurrentIndex(page);
        QApplication::processEvents();
        FitCheck check(QStringLiteral("12-hour clock, ") + QLatin1StringView(kPages[page].caption));
        check.walk(*form->PageControl1->currentWidget());
        misfits << check.misfits();
    }
    const QFontMetrics title(QApplication::font());
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == form.get() || window->windowTitle().isEmpty() || window->inherits("QMenu") ||
            window->minimumSize() != window->maximumSize())
            continue;
        const int needed = title.horizontalAdvance(window->windowTitle()) + TitleBarFurniture;
        if (needed > window->width() && !test::IsPendingFix(window->objectName(), "fits"))
            misfits << QStringLiteral("the window %1 \"%2\" needs %3 for its caption, is %4 wide")
                           .arg(window->objectName(), window->windowTitle())
                           .arg(needed)
                           .arg(window->width());
    }
    // The message boxes the walk raised.
    misfits << MessageTitleMisfits(platform.messages.shown);
    misfits.removeDuplicates();
    // The "fits" lines are met across this file's three tests (the desk
    // clock's only in its own), so no one of them can tell a stale line.
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join(u'\n').toStdString();
}

} // namespace
