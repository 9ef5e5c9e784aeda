// Every text stands out from what lies beneath it by a contrast of at least
// 3:1 (the WCAG ratio), whatever paints that ground: the control's palette
// or style sheet, a band, shape or picture under a transparent label.
//
// The text is measured as drawn: the window's pixels in the control's text
// area with the text and again with the text taken away; the pixels that
// change are the ink, the second picture the ground beneath. The ratio of
// the ink's core (its most contrasting tenth, the anti-aliased edges left
// out) must reach 3. A text that changes no pixel is not seen at all.
// Edit boxes and lists compare their text colour with their base colour.
// The checks run with the scheme the program ships and again with each
// scheme of the ring of saved schemes on the pages that take its colours.
#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextEdit>

#include "online/text_fader.h"
#include "online/weather_feeds.h"
#include "shell/main_window.h"
#include "whole_window.h"

using namespace qv::test;

namespace {

constexpr double kLeastContrast = 3.0;

// Takes a control's text away and puts it back.
class TextAway {
public:
    explicit TextAway(QWidget& control) : control_(control), quiet_(&control)
    {
        if (auto* label = qobject_cast<QLabel*>(&control_)) {
            text_ = label->text();
            label->setText(QString());
        } else if (auto* button = qobject_cast<QAbstractButton*>(&control_)) {
            text_ = button->text();
            button->setText(QString());
        } else if (auto* edit = qobject_cast<QLineEdit*>(&control_)) {
            text_ = edit->text();
            edit->setText(QString());
        } else if (auto* fader = dynamic_cast<qv::TextFader*>(&control_)) {
            index_ = fader->shownLine();
            fader->showLine(-1);
        } else if (auto* combo = qobject_cast<QComboBox*>(&control_)) {
            index_ = combo->currentIndex();
            text_ = combo->currentText();
            if (combo->isEditable())
                combo->lineEdit()->setText(QString());
            else
                combo->setItemText(index_, QString());
        }
    }
    ~TextAway()
    {
        if (auto* label = qobject_cast<QLabel*>(&control_))
            label->setText(text_);
        else if (auto* button = qobject_cast<QAbstractButton*>(&control_))
            button->setText(text_);
        else if (auto* edit = qobject_cast<QLineEdit*>(&control_))
            edit->setText(text_);
        else if (auto* fader = dynamic_cast<qv::TextFader*>(&control_))
            fader->showLine(index_);
        else if (auto* combo = qobject_cast<QComboBox*>(&control_)) {
            if (combo->isEditable())
                combo->lineEdit()->setText(text_);
            else
                combo->setItemText(index_, text_);
        }
    }

private:
    QWidget& control_;
    QSignalBlocker quiet_;
    QString text_;
    int index_ = -1;
};

// The text a control draws, or none.
QString DrawnTextOf(const QWidget& control)
{
    if (auto* label = qobject_cast<const QLabel*>(&control))
        return label->pixmap().isNull() ? label->text() : QString();
    if (auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(&control))
        return edit->echoMode() == QLineEdit::Normal ? edit->text() : QString();
    if (auto* combo = qobject_cast<const QComboBox*>(&control))
        return combo->currentText();
    if (auto* fader = dynamic_cast<const qv::TextFader*>(&control))
        return fader->shownLine() >= 0 ? fader->Lines.value(fader->shownLine()) : QString();
    return {};
}

// The contrast of the drawn text's ink on its ground; 0 when no pixel shows it.
double InkContrast(QWidget& control)
{
    QWidget* window = control.window();
    const QRect area = VisiblePartOf(control);
    if (area.isEmpty())
        return -1;
    const QImage with = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    QImage without;
    {
        TextAway away(control);
        without = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    }
    std::vector<double> ratios;
    const int w = std::min(with.width(), without.width());
    const int h = std::min(with.height(), without.height());
    for (int y = 0; y < h; ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(with.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(without.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (a[x] != b[x])
                ratios.push_back(ContrastRatio(a[x], b[x]));
    }
    if (ratios.empty())
        return 0;
    const size_t core = ratios.size() - 1 - ratios.size() / 10;
    std::nth_element(ratios.begin(), ratios.begin() + qsizetype(core), ratios.end());
    return ratios[core];
}

QStringList UnreadableIn(const QString& where, QWidget& root)
{
    QStringList faults;
    for (QWidget* control : ShownControls(root)) {
        // A disabled control may be greyed: it is not read, only passed by.
        if (!control->isVisible() || !control->isEnabled())
            continue;
        double contrast = -1;
        if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
            if (view->model() && view->model()->rowCount() > 0)
                contrast = ContrastRatio(view->palette().color(QPalette::Text).rgb(),
                                         view->palette().color(QPalette::Base).rgb());
        } else if (qobject_cast<QPlainTextEdit*>(control) || qobject_cast<QTextEdit*>(control)) {
            contrast = ContrastRatio(control->palette().color(QPalette::Text).rgb(),
                                     control->palette().color(QPalette::Base).rgb());
        } else if (!DrawnTextOf(*control).trimmed().isEmpty()) {
            contrast = InkContrast(*control);
        }
        if (contrast < 0 || contrast >= kLeastContrast)
            continue;
        if (IsPendingFix(control->objectName(), "readable"))
            continue;
        faults << (contrast == 0 ? QStringLiteral("%1: %2 shows no text").arg(where, DescribeControl(*control))
                                 : QStringLiteral("%1: %2 has a contrast of %3")
                                       .arg(where, DescribeControl(*control))
                                       .arg(contrast, 0, 'f', 2));
    }
    return faults;
}

class WholeWindowReadable : public WholeWindowFixture {};

TEST_F(WholeWindowReadable, EveryTextStandsOutFromItsGround)
{
    QStringList faults;
    walkBothStarts([&](const QString& start, const Scene& scene) {
        faults << UnreadableIn(start + QStringLiteral(", ") + scene.where, *scene.root);
    });
    // The scheme in use and the saved schemes of the ring on the pages that take their
    // colours, with the Calendar page's fader showing a line as after a feed is read (it
    // stays on that line: no fading while the pages are looked at).
    auto* fader = form->findChild<qv::TextFader*>(QStringLiteral("TextFader1"));
    ASSERT_NE(fader, nullptr);
    fader->LineDelayMs = std::numeric_limits<int>::max();
    fader->Lines[1] = QStringLiteral("Total Solar Eclipse: Wednesday, 12 August 2026 at 18:46 (240 days)");
    form->weatherFeeds().ShowFader();
    fader->showLine(1);
    const qv::BandColours shipped = form->Appearance.InUse;
    for (int slot = 0; slot <= qv::SchemeRingSize; ++slot) {
        qv::BandColours colours = shipped;
        if (slot > 0) {
            const qv::AppearanceScheme& scheme = form->Appearance.Schemes[slot];
            if (scheme.Name.isEmpty())
                continue;
            colours = {scheme.TopText, scheme.TopBack, scheme.BottomText, scheme.BottomBack};
        }
        form->ApplyBandColours(colours);
        for (int page : {PageCalendar, PageMini, PageOptions, PageSun}) {
            form->PageControl1->setCurrentIndex(page);
            QApplication::processEvents();
            if (page == PageCalendar) {
                EXPECT_TRUE(fader->isVisible() && fader->shownLine() == 1) << "the fader's line is looked at";
            }
            const QString scheme = slot == 0 ? QStringLiteral("the scheme in use") : QStringLiteral("scheme %1").arg(slot);
            faults << UnreadableIn(scheme + QStringLiteral(", ") + QLatin1StringView(kPages[page].caption),
                                   *form->PageControl1->currentWidget());
        }
    }
    form->ApplyBandColours(shipped);
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_TRUE(UnmetPendingFixes("readable").isEmpty())
        << "fixed, remove from the pending list: " << UnmetPendingFixes("readable").join(u' ').toStdString();
}

} // namespace
