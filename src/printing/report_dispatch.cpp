// The Reports page's Preview and Print: the run around the chosen report's
// layout, and the "12 Month Calendar" layouts.
#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

#include "platform/locale_names.h"
#include "printing/one_year_calendar.h"
#include "shell/app_state.h"
#include "shell/colours.h"
#include "shell/main_window.h"
#include "shell/system_helpers.h"

namespace {

QIcon reportColourSwatch(std::uint32_t bgr)
{
    QPixmap swatch(18, 11);
    swatch.fill(Qt::white);
    QPainter painter(&swatch);
    painter.setPen(Qt::black);
    painter.setBrush(qv::ColourFromBgr(bgr));
    painter.drawRect(0, 0, 17, 10);
    return QIcon(swatch);
}

const qv::LocaleNames& reportLocaleNames(const qv::LocaleNames& desktop)
{
    if (!desktop.LongMonthNames[0].empty())
        return desktop;
    static const qv::LocaleNames fromQt = qv::LocaleNamesFromQLocale(QLocale());
    return fromQt;
}

} // namespace

qv::TPreviewPrinter& TForm1::previewPrinter()
{
    if (!PreviewPrinter1) {
        PreviewPrinter1 = new qv::TPreviewPrinter(this);
        PreviewPrinter1->setObjectName(QStringLiteral("PreviewPrinter1"));
        PreviewPrinter1->Loaded();
    }
    return *PreviewPrinter1;
}

void TForm1::createReportRunControls()
{
    QWidget* page = ReportsTabSheet;
    PreviewButton2010 = new QPushButton(QStringLiteral("Preview"), page);
    PreviewButton2010->setObjectName(QStringLiteral("PreviewButton2010"));
    PreviewButton2010->setToolTip(QStringLiteral("Preview Report"));
    PreviewButton2010->setGeometry(320, 416, 100, 26);
    PrintButton2010 = new QPushButton(QStringLiteral("Print"), page);
    PrintButton2010->setObjectName(QStringLiteral("PrintButton2010"));
    PrintButton2010->setToolTip(QStringLiteral("Print Report"));
    PrintButton2010->setGeometry(430, 416, 100, 26);
    connect(PreviewButton2010, &QPushButton::clicked, this, [this] { PreviewButton2010Click(PreviewButton2010); });
    connect(PrintButton2010, &QPushButton::clicked, this, [this] { PrintButton2010Click(PrintButton2010); });

    // The "Report Colour" list: the program's named colours, "Navy" chosen.
    for (std::size_t i = 0; i < qv::ColourNames.size(); ++i)
        ComboBox4->addItem(reportColourSwatch(qv::ColourBoxColour(int(i))), QString::fromLatin1(qv::ColourNames[i]));
    ComboBox4->setCurrentIndex(ComboBox4->findText(QStringLiteral("Navy")));
    ReportRun.ReportStandardColours = true;
}

qv::ReportOptions TForm1::reportOptions() const
{
    const qv::Settings& s = qv::State().Options;
    qv::ReportOptions o;
    o.Dpi = s.ReportDpi == 360 ? 360 : 300;
    o.Language = s.ReportLanguage;
    o.LanguageDefault = s.ReportLanguageDefault;
    o.WeekStartsSunday = s.WeekStartsSunday;
    // The hidden list's font, then the Report Font box's, which wins.
    if (ComboBox7 && ComboBox7->currentIndex() >= 0)
        o.FontName = ComboBox7->currentText();
    if (dxfFontBox2 && !dxfFontBox2->currentFont().family().isEmpty())
        o.FontName = dxfFontBox2->currentFont().family();
    o.Italic = ReportButtonItalics && ReportButtonItalics->isChecked();
    o.Centred = ReportButtonCentered && ReportButtonCentered->isChecked();
    o.LeftMargin = XOffset ? XOffset->text() : QString();
    o.TopMargin = YOffset ? YOffset->text() : QString();
    o.ColourItem = ComboBox4 ? ComboBox4->currentIndex() : 4;
    o.StandardColours = ReportRun.ReportStandardColours;
    o.Locale = &reportLocaleNames(DesktopLocale);
    return o;
}

void TForm1::PreviewButton2010Click(QObject* /*Sender*/)
{
    runReport(false);
}

void TForm1::PrintButton2010Click(QObject* /*Sender*/)
{
    runReport(true);
}

void TForm1::runReport(bool toPrinter)
{
    createReportControls();
    qv::AppState& state = qv::State();
    ReportRun.PrintToPrinter = toPrinter;
    // The selected month and year come back when the run ends, however it
    // ends, and the Calendar tab's spinners show them.
    const qv::ReportRunScope keep(state.Selected.SelectedMonth, state.Selected.SelectedYear, [this](int month, int year) {
        if (UpDown7) {
            const QSignalBlocker quiet(UpDown7);
            UpDown7->setValue(year);
        }
        if (UpDown10) {
            const QSignalBlocker quiet(UpDown10);
            UpDown10->setValue(month);
        }
    });
    ReportRun.ReportStandardColours = !qv::IsShiftDown();
    if (UpDown12 && UpDown12->value() != state.Selected.SelectedYear) {
        const QSignalBlocker quiet(UpDown12);
        UpDown12->setValue(state.Selected.SelectedYear);
    }
    if (toPrinter && state.Options.AlwaysOnTop && OnTopCheckBox) {
        OnTopCheckBox->setChecked(false);
        OnTopCheckBoxClick(OnTopCheckBox);
    }

    const QToolButton* chosen = ReportTypeButton(state.Options.FavouriteReport);
    if (!chosen || !chosen->isChecked())
        return;  // no type chosen: nothing is drawn
    if (runMonthlyReport(state.Options.FavouriteReport))
        return;
    switch (state.Options.FavouriteReport) {
    case 1:
        if (state.Options.ReportDpi == 360)
            OneYearCalendar360Click();
        else
            OneYearCalendarClick();
        break;
    default:
        break;  // the other layouts come with their own pages
    }
}

namespace {

void runOneYearCalendar(TForm1& form, int titleDrop, int extraDrop, int pairGap)
{
    const qv::ReportOptions options = form.reportOptions();
    qv::OneYearCalendarPage page;
    page.Year = qv::State().Selected.SelectedYear;
    page.Title = QString::number(page.Year);
    page.CentredTitle = options.Centred;
    page.Italic = options.Italic;
    page.Spacing = {options.Dpi == 300 ? 48 : 50, titleDrop, extraDrop, pairGap};
    const qv::ReportNames names = options.names();
    qv::RunReportLayout(
        form.previewPrinter(), options, form.ReportRun,
        [&](qv::PagePainter& canvas, const qv::ReportOrigin& origin) {
            qv::DrawOneYearCalendar(canvas, origin, page, names, options.WeekStartsSunday);
        },
        &form);
}

} // namespace

void TForm1::OneYearCalendarClick()
{
    const qv::OneYearCalendarSpacing& s = qv::OneYearSpacing300;
    runOneYearCalendar(*this, s.TitleDrop, s.ExtraDrop, s.PairGap);
}

void TForm1::OneYearCalendar360Click()
{
    const qv::OneYearCalendarSpacing& s = qv::OneYearSpacing360;
    runOneYearCalendar(*this, s.TitleDrop, s.ExtraDrop, s.PairGap);
}
