// The Reports page's Preview and Print: the run around the chosen report's
// layout by report number.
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
    // A year still being typed into the year box is taken first: the box
    // and the pages show one year.
    ReportYearEditChange(UpDown12);
    // A margin the boxes do not take is said, and nothing is drawn.
    if (!qv::ReportMarginsTaken(XOffset ? XOffset->text() : QString(), YOffset ? YOffset->text() : QString()))
        return;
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
    const bool shift = qv::IsShiftDown();
    ReportRun.ReportStandardColours = !shift;
    if (UpDown12 && UpDown12->value() != state.Selected.SelectedYear) {
        const QSignalBlocker quiet(UpDown12);
        UpDown12->setValue(state.Selected.SelectedYear);
    }
    if (toPrinter && state.Options.AlwaysOnTop && OnTopCheckBox) {
        OnTopCheckBox->setChecked(false);
        OnTopCheckBoxClick(OnTopCheckBox);
    }

    const int report = state.Options.FavouriteReport;
    const QToolButton* chosen = ReportTypeButton(report);
    if (!chosen || !chosen->isChecked())
        return;  // no type chosen: nothing is drawn
    const bool at300 = state.Options.ReportDpi == 300;
    // Shift + Print on the two month-with-events types prints the year page.
    if (toPrinter && shift && (report == 2 || report == 3)) {
        if (report == 2)
            TwoYearCalendarBClick3();
        else
            TwoYearCalendarBClick4();
        return;
    }
    if (runMonthlyReport(report))
        return;
    switch (report) {
    case 1:
        at300 ? OneYearCalendarClick() : OneYearCalendar360Click();
        break;
    case 4:
        shift ? MoonPhaseCalendarClick3() : MoonPhaseCalendarClick();
        break;
    case 7:
        OneMonthWithViewClick();
        break;
    case 8:
    case 9: {
        // The three-month pages show the previous and next month (mode 1) or
        // the next two (mode 2, for any other mode during the run).
        qv::ReportRunScope keepView(state.Selected.SelectedMonth, state.Selected.SelectedYear);
        keepView.forceThreeMonthView(state.Options.CalendarViewMode);
        report == 8 ? ThreeMonthNoViewClick() : ThreeMonthWithViewBClick();
        break;
    }
    case 10:
        toPrinter && shift ? TwoYearCalendarBClick2() : TwoYearCalendarBClick();
        break;
    case 11:
        ThreeYearVerticalClick();
        break;
    case 13:
        at300 ? ViewPlanner() : ViewPlanner360();
        break;
    case 15:
        TwoYearCalendarBClick3();
        break;
    case 16:
        TwoYearCalendarBClick4();
        break;
    case 17:
        TwoYearCalendarBClick2();
        break;
    case 18:
        ThreeYearHorizontalClick();
        break;
    default:
        break;  // no layout of its own
    }
}
