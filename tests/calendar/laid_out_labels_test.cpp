// The Calendar page's month grid draws its labels from the lines kept
// between paints: after a month step and a year step the whole window shows
// exactly the pixels it shows with plain labels in their place.
#include <gtest/gtest.h>

#include <vector>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTabWidget>

#include "calendar/select_date.h"
#include "shell/app_state.h"
#include "shell/elided_label.h"
#include "shell/main_window.h"
#include "support/startup_fixture.h"

using namespace qv;

namespace {

class LaidOutCalendarLabels : public test::StartupFixture {};

// A plain label in the place of `label`: the same parent, stacking, area,
// look and text (a cut line cut as the label shows it).
QLabel* plainTwin(LaidOutLabel* label)
{
    auto* twin = new QLabel(label->parentWidget());
    twin->setGeometry(label->geometry());
    twin->setFont(label->font());
    twin->setPalette(label->palette());
    twin->setAlignment(label->alignment());
    twin->setMargin(label->margin());
    twin->setIndent(label->indent());
    twin->setFrameStyle(label->frameStyle());
    twin->setContentsMargins(label->contentsMargins());
    twin->setAttribute(Qt::WA_TranslucentBackground, label->testAttribute(Qt::WA_TranslucentBackground));
    twin->setAutoFillBackground(label->autoFillBackground());
    twin->setTextFormat(label->textFormat());
    QString shown = label->text();
    if (qobject_cast<ElidedLabel*>(label) != nullptr)
        shown = label->fontMetrics().elidedText(shown, Qt::ElideRight,
                                                label->contentsRect().width() - 2 * label->margin());
    twin->setText(shown);
    twin->stackUnder(label);
    twin->show();
    return twin;
}

// The window as shown, with its laid-out labels, and with plain twins in
// their place; the number of labels swapped.
int compareWithPlainLabels(TForm1& form, QImage& laidOut, QImage& plain)
{
    QCoreApplication::processEvents();
    laidOut = form.grab().toImage();
    std::vector<std::pair<LaidOutLabel*, QLabel*>> swapped;
    for (LaidOutLabel* label : form.findChildren<LaidOutLabel*>()) {
        if (!label->isVisibleTo(&form))
            continue;
        swapped.emplace_back(label, plainTwin(label));
        label->hide();
    }
    QCoreApplication::processEvents();
    plain = form.grab().toImage();
    for (auto& [label, twin] : swapped) {
        delete twin;
        label->show();
    }
    return int(swapped.size());
}

} // namespace

TEST_F(LaidOutCalendarLabels, TheWindowAfterMonthAndYearStepsIsThatOfPlainLabels)
{
    TForm1 form;
    start(form);
    form.DesktopLocale = EnglishLocaleNames();
    form.PageControl1->setCurrentWidget(form.CalendarTabSheet);
    form.show();
    struct Step {
        const char* what;
        int y, m, d;
    };
    const Step steps[] = {
        {"a month on", 2026, 4, 5},
        {"another month on", 2026, 5, 5},
        {"a year on", 2027, 5, 5},
        {"the year of the changeover", 1753, 2, 28},
    };
    for (const Step& step : steps) {
        test::SelectAndRefresh(form, step.y, step.m, step.d);
        QImage laidOut;
        QImage plain;
        EXPECT_GE(compareWithPlainLabels(form, laidOut, plain), 55) << step.what;
        EXPECT_EQ(laidOut, plain) << step.what;
    }
}
