#include "convert/financial_calculator.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>

#include "convert/financial_modes.h"
#include "convert/ls_align_edit.h"
#include "convert/mortgage_schedule.h"
#include "convert/named_widget.h"
#include "convert/number_texts.h"
#include "core/unit_converters.h"
#include "platform/dialog_place.h"
#include "platform/message_boxes.h"
#include "platform/services.h"
#include "shell/help/help_topics.h"
#include "platform/text_file.h"
#include "shell/main_window.h"
#include "shell/typed_numbers.h"

namespace qv {
namespace {

constexpr int kScheduleHeadingHeight = 28;  // two lines of the headings
constexpr int kTopBarHeight = 50;           // Panel3, the result's bar
constexpr int kStatusBarHeight = 44;        // Panel2
constexpr int kToolBarHeight = 38;          // Panel4, at the foot of the input page

template <typename P = QFrame>
P* Panel(QWidget* parent, const char* name, const QRect& place)
{
    auto* panel = NamedWidget(new P(parent), name, place);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    return panel;
}

TLsAlignEdit* NumberEdit(QWidget* parent, const char* name, const QRect& place)
{
    auto* edit = NamedWidget(new TLsAlignEdit(parent), name, place);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->RealValueOnly = true;
    return edit;
}

// The mortgage page's boxes: a principal above 0, a rate above 0 and below
// 100 %, whole months up to 500 years (a longer term is no mortgage).
constexpr NumberBox kMortgagePrincipalBox{"Amount Borrowed", 0.01, 1e12};
constexpr NumberBox kMortgageRateBox{"Annual Interest (%)", 0.001, 99.999};
constexpr NumberBox kMortgageTermBox{"Term of Loan (Months)", 1, 6000, true};

// The failed check's own message, then the box's range.
QString MortgageBoxMessage(const char* Failed, const NumberBox& Box)
{
    return QString::fromLatin1(Failed) + QLatin1Char('\n') + NumberBoxMessage(Box);
}

} // namespace

TFc_Form1::TFc_Form1(QWidget* Parent)
    : QWidget(Parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Fc_Form1"));
    setWindowTitle(QStringLiteral("Financial Calculator"));
    resize(484, 324);

    Panel3 = Panel(this, "Panel3", QRect(0, 0, 484, kTopBarHeight));
    Labels[6] = NamedWidget(new QLabel(Panel3), "Label6", QRect(8, 10, 296, 29));
    Labels[6]->setWordWrap(true);
    ResultEdit = NumberEdit(Panel3, "ResultEdit", QRect(308, 10, 121, 29));
    ResultEdit->setColorNormal(Qt::black);
    ResultEdit->setColorFocused(Qt::black);
    ResultEdit->setStyleSheet(QStringLiteral("color: lime; font-weight: bold;"));
    ResultEdit->setFocusPolicy(Qt::ClickFocus);
    // The schedule's column headings: a strip over the schedule, each
    // heading over its two columns (laid out with the schedule).
    Panel6 = Panel(this, "Panel6", QRect(0, kTopBarHeight, 484, kScheduleHeadingHeight));
    Panel6->setAutoFillBackground(true);
    const char* const headings[] = {"Payment        Remaining\nNumber           Balance",
                                    "=====  Interest Paid  ====\nThis Time            To Date",
                                    "  ===  Capital Amortized  ===\nThis Time             To Date"};
    const char* const headingNames[] = {"Label10", "Label11", "Label12"};
    for (int k = 0; k < 3; ++k) {
        auto* heading = NamedWidget(new QLabel(QString::fromLatin1(headings[k]), Panel6), headingNames[k],
                              QRect(2 + k * 99, 1, 96, kScheduleHeadingHeight - 2));
        heading->setAlignment(Qt::AlignCenter);
        QFont small = heading->font();
        small.setPixelSize(10);
        heading->setFont(small);
        ScheduleHeadings[std::size_t(k)] = heading;
    }
    Panel6->hide();

    Panel1 = Panel(this, "Panel1", QRect(0, kTopBarHeight, 484, 324 - kTopBarHeight - kStatusBarHeight));
    const char* const labelNames[] = {"Label2", "Label3", "Label4", "Label5"};
    const char* const editNames[] = {"InputEdit1", "InputEdit2", "InputEdit3", "InputEdit4"};
    for (int k = 0; k < 4; ++k) {
        Labels[std::size_t(k + 2)] = NamedWidget(new QLabel(Panel1), labelNames[k], QRect(8, 28 + 28 * k, 296, 23));
        InputEdits[std::size_t(k)] = NumberEdit(Panel1, editNames[k], QRect(308, 28 + 28 * k, 121, 23));
    }
    InputEdits[3]->installEventFilter(this);

    Panel4 = Panel(Panel1, "Panel4", QRect(2, 190, 480, kToolBarHeight));
    const auto toolButton = [this](const char* name, const QString& caption, int x, int w) {
        return NamedWidget(new QPushButton(caption, Panel4), name, QRect(x, 6, w, 26));
    };
    CancelBtn = toolButton("CancelBtn", QStringLiteral("Cancel"), 6, 80);
    RptBtn = toolButton("RptBtn", QStringLiteral("&Retry"), 92, 80);
    CalcBtn = toolButton("CalcBtn", QStringLiteral("   &Calculate   "), 178, 110);
    HelpBtn1 = toolButton("HelpBtn1", QStringLiteral("&Help"), 294, 80);
    ExitBtn = toolButton("ExitBtn", QStringLiteral("E&xit"), 380, 80);
    setWorkButtons(false);
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    CancelBtn->installEventFilter(this);
    connect(RptBtn, &QPushButton::clicked, this, [this] { RptBtnClick(); });
    connect(CalcBtn, &QPushButton::clicked, this, [this] { CalcBtnClick(); });
    connect(HelpBtn1, &QPushButton::clicked, this, [this] { HelpBtn1Click(); });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });

    // The title page over the input captions, and the mortgage page on it.
    Panel5 = Panel(Panel1, "Panel5", QRect(2, 2, 480, 186));
    Panel5->setAutoFillBackground(true);
    Image1 = NamedWidget(new QLabel(QStringLiteral("Financial Calculator"), Panel5), "Image1", QRect(8, 40, 464, 60));
    QLabel* image = Image1;
    image->setAlignment(Qt::AlignCenter);
    QFont big = image->font();
    if (big.pixelSize() > 0)
        big.setPixelSize(big.pixelSize() * 2);
    else
        big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    image->setFont(big);
    Label7 = NamedWidget(new QLabel(QStringLiteral("Version 2.30"), Panel5), "Label7", QRect(8, 150, 464, 20));
    Label7->setAlignment(Qt::AlignCenter);
    Panel7 = Panel(Panel5, "Panel7", QRect(0, 0, 480, 186));
    Panel7->setAutoFillBackground(true);
    const char* const mortgageLabels[] = {"Amount Borrowed", "Annual Interest (%)", "Term of Loan (Months)",
                                          "Number of repayment / month"};
    const char* const mortgageLabelNames[] = {"Label14", "Label15", "Label16", "Label17"};
    for (int k = 0; k < 4; ++k) {
        QLabel* label = NamedWidget(new QLabel(QString::fromLatin1(mortgageLabels[k]), Panel7), mortgageLabelNames[k],
                              QRect(16, 40 + 28 * k, 250, 23));
        if (k == 3)
            Label17 = label;
    }
    MortgagePrincipalEdit = NumberEdit(Panel7, "MortgagePrincipalEdit", QRect(272, 40, 97, 23));
    MortgageRateEdit = NumberEdit(Panel7, "MortgageRateEdit", QRect(272, 68, 97, 23));
    MortgageTermEdit = NumberEdit(Panel7, "MortgageTermEdit", QRect(272, 96, 97, 23));
    MortgageRepaymentsEdit = NumberEdit(Panel7, "MortgageRepaymentsEdit", QRect(272, 124, 97, 23));
    MortgageRepaymentsEdit->installEventFilter(this);
    MortgageTermEdit->installEventFilter(this);
    showMortgagePage(false);

    Panel2 = Panel<QLabel>(this, "Panel2", QRect(0, 280, 484, kStatusBarHeight));
    Panel2->setTextFormat(Qt::PlainText);
    Panel2->setAlignment(Qt::AlignCenter);
    Label1 = NamedWidget(new QLabel(Panel2), "Label1", QRect(8, 4, 300, 36));
    Label1->setWordWrap(true);
    Labels[1] = Label1;
    Label1->hide();
    ClearBtn2 = NamedWidget(new QPushButton(QStringLiteral("&Close"), Panel2), "ClearBtn2", QRect(316, 8, 76, 26));
    PrintBtn = NamedWidget(new QPushButton(QStringLiteral("&Print"), Panel2), "PrintBtn", QRect(398, 8, 76, 26));
    ClearBtn2->hide();
    PrintBtn->hide();
    connect(ClearBtn2, &QPushButton::clicked, this, [this] { ClearBtn2Click(); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });

    Fc_Memo1 = NamedWidget(new QPlainTextEdit(this), "Fc_Memo1", QRect(0, kTopBarHeight, 484, 324 - kTopBarHeight - kStatusBarHeight));
    Fc_Memo1->setFont(QFont(QStringLiteral("Courier New"), 10));
    Fc_Memo1->setReadOnly(true);
    Fc_Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Fc_Memo1->hide();

    RunPrintDialog = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, this);
        return RunDialog(dialog, this) == QDialog::Accepted;
    };
    EnableEdits(false);
    Panel5->show();
}

void TFc_Form1::showMortgagePage(bool Shown)
{
    // The page covers the title page whole: the title's texts give way so
    // nothing lies hidden under it.
    Panel7->setVisible(Shown);
    Image1->setVisible(!Shown);
    Label7->setVisible(!Shown);
}

void TFc_Form1::setWorkButtons(bool Enabled)
{
    for (QPushButton* b : {CalcBtn, RptBtn, CancelBtn})
        b->setEnabled(Enabled);
}

void TFc_Form1::EnableEdits(bool Shown)
{
    for (TLsAlignEdit* edit : InputEdits)
        edit->setVisible(Shown);
    ResultEdit->setVisible(Shown);
}

void TFc_Form1::clearInputs()
{
    for (TLsAlignEdit* edit : InputEdits)
        edit->clear();
    ResultEdit->clear();
    Label1->clear();
}

void TFc_Form1::clearMortgageBoxes()
{
    for (TLsAlignEdit* edit : {MortgagePrincipalEdit, MortgageRateEdit, MortgageTermEdit, MortgageRepaymentsEdit})
        edit->clear();
}

void TFc_Form1::FormActivate()
{
    ClearMortgageInputs = true;
    Panel2->setText(QStringLiteral("Enter the amount borrowed, interest rate and term in months."));
}

void TFc_Form1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!Panel6 || !Fc_Memo1)
        return;
    // The sizeable mortgage window gives its pages and the schedule the room between the bars.
    Panel2->setGeometry(0, height() - kStatusBarHeight, width(), kStatusBarHeight);
    Panel3->resize(width(), Panel3->height());
    placeInputPage();
    placeSchedule();
}

void TFc_Form1::placeInputPage()
{
    const int pageHeight = height() - kTopBarHeight - kStatusBarHeight;
    Panel1->setGeometry(0, kTopBarHeight, width(), pageHeight);
    Panel4->setGeometry(2, pageHeight - kToolBarHeight - 2, width() - 4, kToolBarHeight);
    Panel5->setGeometry(2, 2, width() - 4, pageHeight - kToolBarHeight - 6);
    Panel7->setGeometry(0, 0, Panel5->width(), Panel5->height());
    Image1->setGeometry(8, 40, Panel5->width() - 16, 60);
    Label7->setGeometry(8, Panel5->height() - 36, Panel5->width() - 16, 20);
}

void TFc_Form1::placeSchedule()
{
    // The headings' strip, then the schedule below it.
    const int top = kTopBarHeight + (Panel6->isHidden() ? 0 : kScheduleHeadingHeight);
    Panel6->setGeometry(0, kTopBarHeight, width(), kScheduleHeadingHeight);
    Fc_Memo1->setGeometry(0, top, width(), height() - kStatusBarHeight - top);
    // Each heading over its columns of the fixed-pitch schedule lines.
    const int cell = QFontMetrics(Fc_Memo1->font()).horizontalAdvance(QLatin1Char('0'));
    const int left = Fc_Memo1->frameWidth() + Fc_Memo1->contentsMargins().left() +
                     int(Fc_Memo1->document()->documentMargin());
    for (std::size_t k = 0; k < ScheduleHeadings.size(); ++k) {
        const MortgageColumnSpan span = MortgageHeadingColumns()[k];
        ScheduleHeadings[k]->setGeometry(left + span.first * cell, 1, (span.last - span.first) * cell,
                                         kScheduleHeadingHeight - 2);
    }
}

int TFc_Form1::scheduleWidth() const
{
    // The widest line of the schedule, its frame, margins and scroll bar.
    const int cell = QFontMetrics(Fc_Memo1->font()).horizontalAdvance(QLatin1Char('0'));
    const int margins = 2 * (Fc_Memo1->frameWidth() + int(Fc_Memo1->document()->documentMargin())) +
                        Fc_Memo1->contentsMargins().left() + Fc_Memo1->contentsMargins().right();
    return MortgageLineWidth * cell + margins + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
}

bool TFc_Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == CancelBtn && event->type() == QEvent::MouseButtonPress && CancelBtn->isEnabled()) {
        // The press is the whole of Cancel: the page is left and the window
        // goes, with no release awaited on a button no longer shown.
        CancelBtnClick();
        CancelBtnMouseDown();
        return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return) {
        const bool modeInput = watched == InputEdits[3];
        if (modeInput || watched == MortgageRepaymentsEdit || watched == MortgageTermEdit) {
            CalcBtnClick();
            if (modeInput && CalcMode >= 1 && CalcMode <= 13)
                focusNextChild();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFc_Form1::openAsLoanCalculator()
{
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    setFixedSize(484, 324);
    Panel6->hide();
    Label17->hide();
    MortgageRepaymentsEdit->hide();
    show();
    raise();
    activateWindow();
    FormActivate();
    selectMode(5);
}

void TFc_Form1::openAsMortgageCalculator()
{
    setMinimumSize(484, 324);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    Label17->hide();
    MortgageRepaymentsEdit->hide();
    show();
    raise();
    activateWindow();
    FormActivate();
    Mortgage1Click();
}

void TFc_Form1::selectMode(int Mode)
{
    if (Mode < 1 || Mode > 13)
        return;
    const FinancialMode& m = FinancialModes()[std::size_t(Mode - 1)];
    CalcMode = Mode;
    clearInputs();
    setWindowTitle(QString::fromLatin1(m.caption));
    Label1->setText(QString::fromLatin1(m.description));
    for (int k = 0; k < 4; ++k)
        Labels[std::size_t(k + 2)]->setText(QString::fromLatin1(m.inputs[std::size_t(k)]));
    Labels[6]->setText(QString::fromLatin1(m.result));
    Panel1->show();
    Panel5->hide();
    Fc_Memo1->hide();
    Label1->show();
    Panel2->clear();
    setWorkButtons(true);
    CancelBtn->show();
    ClearBtn2->hide();
    PrintBtn->hide();
    EnableEdits(true);
    InputEdits[0]->setFocus();
}

void TFc_Form1::CalcBtnClick()
{
    MessageBoxes& messages = *services().messages;
    if (CalcMode >= 1 && CalcMode <= 13) {
        const FinancialMode& m = FinancialModes()[std::size_t(CalcMode - 1)];
        std::array<double, 4> in{};
        for (int k = 0; k < 4; ++k)
            if (InputEdits[std::size_t(k)]->text().trimmed().isEmpty()) {
                messages.error(QStringLiteral("Data entries incomplete!"), mbOK, this);
                return;
            }
        for (int k = 0; k < 4; ++k) {
            const std::optional<double> v = ReadNumberBox(InputEdits[std::size_t(k)]->text(), FinancialInputBox(m, k));
            if (!v) {
                InputEdits[std::size_t(k)]->setFocus();
                return;
            }
            in[std::size_t(k)] = *v;
        }
        const FinancialResult r = ComputeFinancialMode(CalcMode, in);
        ResultEdit->setText(r.text);
        if (!r.totals.isEmpty())
            Label1->setText(r.totals);
        if (!r.error.isEmpty())
            messages.error(r.error, mbOK, this);
        return;
    }
    if (CalcMode != 14)
        return;
    ClearMortgageInputs = false;
    MortgageReady = false;
    if (!TypedNumber(MortgagePrincipalEdit->text(), kMortgagePrincipalBox)) {
        messages.information(MortgageBoxMessage("Invalid Principal Value", kMortgagePrincipalBox), mbOK, this);
        mortgageCheckFailed(MortgagePrincipalEdit);
        return;
    }
    // A rate must be above 0 as well: at 0 % the payment formula has no value.
    if (!TypedNumber(MortgageRateEdit->text(), kMortgageRateBox)) {
        messages.error(MortgageBoxMessage("Invalid Interest Rate", kMortgageRateBox), mbOK, this);
        mortgageCheckFailed(MortgageRateEdit);
        return;
    }
    if (!TypedNumber(MortgageTermEdit->text(), kMortgageTermBox)) {
        messages.error(MortgageBoxMessage("Invalid Term of Loan", kMortgageTermBox), mbOK, this);
        mortgageCheckFailed(MortgageTermEdit);
        return;
    }
    MortgageCancelled = false;
    MortgageReady = true;
    ClearMortgageInputs = true;
    Panel6->show();
    ProcessMortgage();
}

void TFc_Form1::mortgageCheckFailed(TLsAlignEdit* Box)
{
    Mortgage1Click();
    Box->setFocus();
}

void TFc_Form1::Mortgage1Click()
{
    CancelBtnClick();
    CalcMode = 14;
    MortgageReady = false;
    showMortgagePage(true);
    for (TLsAlignEdit* edit : {MortgagePrincipalEdit, MortgageRateEdit, MortgageTermEdit, MortgageRepaymentsEdit})
        edit->setEnabled(true);
    setWorkButtons(true);
    setWindowTitle(QStringLiteral("Capital & Interest Mortgage Calculator"));
    if (ClearMortgageInputs)
        clearMortgageBoxes();
    MortgagePrincipalEdit->setFocus();
}

void TFc_Form1::ProcessMortgage()
{
    CalcMode = 14;
    Label1->hide();
    Panel1->hide();
    Panel2->clear();
    // The window takes the width of the schedule's lines.
    if (width() < scheduleWidth())
        resize(scheduleWidth(), height());
    placeSchedule();
    Fc_Memo1->clear();
    MortgageCancelled = false;
    Label1->setText(QStringLiteral(" MORTGAGE - Analysis of Loan Repayments"));
    if (!MortgageReady || MortgageCancelled)
        return;
    const double principal = TypedNumber(MortgagePrincipalEdit->text(), kMortgagePrincipalBox).value_or(0);
    const double rate = TypedNumber(MortgageRateEdit->text(), kMortgageRateBox).value_or(0);
    const int months = WholeBoxValue(TypedNumber(MortgageTermEdit->text(), kMortgageTermBox).value_or(0));
    const MortgageSchedule schedule = BuildMortgageSchedule(principal, rate, months);
    // The schedule is also left on disk, in the work folder.
    if (!writeTextLines(services().workFolder.path(QStringLiteral("MORTGAGE.TXT")), schedule.lines))
        services().messages->warning(QStringLiteral("MORTGAGE.TXT could not be written."), mbOK, this);
    Fc_Memo1->setPlainText(schedule.lines.join(QLatin1Char('\n')));
    Fc_Memo1->document()->setModified(false);
    Fc_Memo1->show();
    ClearBtn2->show();
    PrintBtn->show();
    Label1->show();
    Labels[6]->setText(QStringLiteral("MORTGAGE - Payment per period"));
    Labels[6]->show();
    ResultEdit->setText(GroupedNumberText(schedule.payment, 2));
    ResultEdit->show();
}

void TFc_Form1::RptBtnClick()
{
    if (CalcMode == 14) {
        clearMortgageBoxes();
        MortgagePrincipalEdit->setFocus();
    } else {
        clearInputs();
        InputEdits[0]->setFocus();
    }
    update();
}

void TFc_Form1::CancelBtnClick()
{
    const bool mortgage = CalcMode == 14;
    if (mortgage && ClearMortgageInputs)
        clearMortgageBoxes();
    for (int k = 1; k <= 6; ++k)
        Labels[std::size_t(k)]->clear();
    clearInputs();
    Panel5->show();
    Label1->hide();
    setWorkButtons(false);
    EnableEdits(false);
    if (mortgage) {
        Fc_Memo1->clear();
        Fc_Memo1->hide();
        ClearBtn2->hide();
        PrintBtn->hide();
        Panel1->show();
        Panel6->hide();
        showMortgagePage(false);
        MortgageReady = false;
        MortgageCancelled = true;
    }
    CalcMode = 0;
    setWindowTitle(QStringLiteral("Financial Calculator"));
}

void TFc_Form1::CancelBtnMouseDown()
{
    close();
}

void TFc_Form1::HelpBtn1Click()
{
    // The conversions topic of the program's help: the calculator's own page.
    if (auto* form = qobject_cast<TForm1*>(parentWidget()))
        form->Vista_HelpJump(qv::ConversionsTopic);
}

void TFc_Form1::ClearBtn2Click()
{
    Fc_Memo1->clear();
    setWindowTitle(QStringLiteral("Financial Calculator"));
    Fc_Memo1->hide();
    Label1->hide();
    Labels[6]->clear();
    ResultEdit->clear();
    Panel6->hide();
    ClearBtn2->hide();
    PrintBtn->hide();
    clearMortgageBoxes();
    showMortgagePage(false);
    Panel1->show();
    Panel5->show();
    setWorkButtons(false);
    CalcMode = 0;
    close();
}

void TFc_Form1::PrintSetup1Click()
{
    QPrinter printer;
    if (RunPrintDialog)
        RunPrintDialog(printer);
}

void TFc_Form1::PrintBtnClick()
{
    QPrinter printer;
    if (!RunPrintDialog || !RunPrintDialog(printer))
        return;
    const QString text = MortgagePrintText(Fc_Memo1->toPlainText().split(QLatin1Char('\n')));
    {
        QPainter painter(&printer);
        const QFont font(QStringLiteral("Courier New"), 10);
        painter.setFont(QFont(font, &printer));
        const int lineHeight = painter.fontMetrics().lineSpacing();
        int y = lineHeight;
        const QStringList pages = text.split(QLatin1Char('\f'));
        for (qsizetype p = 0; p < pages.size(); ++p) {
            if (p > 0) {
                printer.newPage();
                y = lineHeight;
            }
            for (const QString& line : pages[p].split(QLatin1Char('\n'))) {
                painter.drawText(0, y, QString(line).remove(QLatin1Char('\r')));
                y += lineHeight;
            }
        }
    }
    if (services().messages->confirm(
            QStringLiteral("Required data have been sent to printer.\rDo you want to close Mortgage-Calculation Form?"),
            mbYes | mbNo, this)
        == mrYes)
        CancelBtnClick();
}

} // namespace qv
