// The conversion calculator and the financial calculator windows driven
// through their controls.
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTextDocument>

#include <QTimer>
#include <QWindow>

#include <functional>

#include <gtest/gtest.h>

#include "convert/conversion_calculator.h"
#include "convert/conversions.h"
#include "convert/financial_calculator.h"
#include "convert/ls_align_edit.h"
#include "convert/mortgage_schedule.h"
#include "convert/up_down.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "converter_window_fixture.h"
#include "support/fake_platform.h"

using namespace qv;

namespace {

class CalculatorWindowsTest : public test::ConverterWindowFixture {
protected:
    TConvertForm1& openConverter()
    {
        form.CurrencyConverterButtonClick(&form);
        return *form.ConversionsPart->ConvertForm1;
    }
    TFc_Form1& openLoan()
    {
        form.conversions().LoanCalculatorButtonClick();
        return *form.ConversionsPart->Fc_Form1;
    }
    // The mortgage calculator, opened and with the schedule of these entries.
    TFc_Form1& mortgageSchedule(const char* principal, const char* rate, const char* term)
    {
        form.conversions().MrtgageCalculatorClick();
        TFc_Form1& w = *form.ConversionsPart->Fc_Form1;
        w.MortgagePrincipalEdit->setText(principal);
        w.MortgageRateEdit->setText(rate);
        w.MortgageTermEdit->setText(term);
        w.CalcBtnClick();
        return w;
    }
    QStringList lines(const QListWidget* list)
    {
        QStringList out;
        for (int k = 0; k < list->count(); ++k)
            out << list->item(k)->text();
        return out;
    }

};

TEST_F(CalculatorWindowsTest, FirstOpeningShowsPoundsOnTheCurrencyTab)
{
    TConvertForm1& w = openConverter();
    EXPECT_EQ(w.windowTitle(), "Conversion Calculator");
    EXPECT_EQ(w.Label1->text(), "XCh Rates: 19/07/2018");
    EXPECT_EQ(w.ConvFamilies->tabText(2), "Euro");
    EXPECT_EQ(w.ConvFamilies->currentIndex(), 2);
    EXPECT_EQ(w.ConvTypes->currentItem()->text(), "British Pounds");
    const QStringList results = lines(w.ConvResults);
    ASSERT_EQ(results.size(), 23);
    // 1 pound = 1/0.89298 euro = 1.5804/0.89298 Australian dollars.
    EXPECT_EQ(results[0], "1.7698 Australian Dollars");
    EXPECT_EQ(results[1], "1.0000 British Pounds");
    EXPECT_EQ(results[2], "2.1902 Bulgarian Lev");
    EXPECT_TRUE(w.RxSlider1->isVisible());
}

TEST_F(CalculatorWindowsTest, CommissionLowersEveryCurrencyResult)
{
    TConvertForm1& w = openConverter();
    w.RxSlider1->setValue(5);
    EXPECT_EQ(w.Label5->text(), "2.5%");
    EXPECT_EQ(State().Options.ConverterCommission, 5);
    const QStringList results = lines(w.ConvResults);
    EXPECT_EQ(results[1], "0.9750 British Pounds");
    EXPECT_EQ(results[0], "1.7256 Australian Dollars");
    // Another family: plain conversions, no commission controls.
    w.ConvFamilies->setCurrentIndex(1);
    EXPECT_EQ(w.ConvFamilies->tabText(1), "Distance");
    EXPECT_FALSE(w.RxSlider1->isVisible());
    EXPECT_FALSE(w.Panel1->isVisible());
    EXPECT_EQ(w.ConvValue->geometry().right(), w.ConvValueIncDec->x() - 1);
    EXPECT_EQ(w.ConvResults->geometry().right(), w.ConvValueIncDec->geometry().right());
    const int self = w.ConvTypes->currentRow();
    EXPECT_EQ(lines(w.ConvResults)[self], "1.0000 " + w.ConvTypes->currentItem()->text());
}

TEST_F(CalculatorWindowsTest, ResultLinesCopyAndNonNumbersAreSaid)
{
    TConvertForm1& w = openConverter();
    w.ConvValue->setText("1000");
    w.ConvResults->setCurrentRow(0);
    w.ConvResultsClick();
    EXPECT_EQ(w.MaskEdit1->text(), "1769.8045 Australian Dollars");
    EXPECT_EQ(w.RxCalcEdit1->text(), "1,769.8045");
    w.BitBtn1Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1,769.8045");
    w.ConvValueIncDecMouseDown(Qt::RightButton);
    EXPECT_EQ(w.ConvValue->text(), "0");
    EXPECT_EQ(lines(w.ConvResults)[0], "0.0000 Australian Dollars");
    w.ConvValue->setText("12,5");
    EXPECT_EQ(lines(w.ConvResults), QStringList{"Cannot calculate value!"});
}

TEST_F(CalculatorWindowsTest, LoanPaymentWithTotals)
{
    TFc_Form1& w = openLoan();
    EXPECT_EQ(w.windowTitle(), "Loan Payment Calculator");
    EXPECT_EQ(w.CalcMode, 5);
    const char* inputs[] = {"10000", "6", "12", "12"};
    for (int k = 0; k < 4; ++k)
        w.InputEdits[std::size_t(k)]->setText(inputs[k]);
    w.CalcBtnClick();
    EXPECT_EQ(w.ResultEdit->text(), "860.66");
    EXPECT_EQ(w.Label1->text(), "Total Amount Payable: 10,327.97, Interest Charged: 327.97");
    EXPECT_TRUE(platform.messages.shown.isEmpty());
}

TEST_F(CalculatorWindowsTest, EmptyAndFaultyInputsAreSaidNeverComputed)
{
    TFc_Form1& w = openLoan();
    w.InputEdits[0]->setText("10000");
    w.CalcBtnClick();
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_EQ(platform.messages.shown[0].text, "Data entries incomplete!");
    w.InputEdits[1]->setText("6");
    w.InputEdits[2]->setText("12.5");  // a count with a point
    w.InputEdits[3]->setText("12");
    w.CalcBtnClick();
    ASSERT_EQ(platform.messages.shown.size(), 2);
    EXPECT_EQ(platform.messages.shown[1].text, "Term (Total Number of Payments) must be between 1 and 100000");
    w.InputEdits[2]->setText("12");
    w.InputEdits[1]->setText("0");  // no rate: no value
    w.CalcBtnClick();
    EXPECT_EQ(w.ResultEdit->text(), "Error!");
    w.selectMode(7);
    const char* never[] = {"10000", "50", "6", "12"};
    for (int k = 0; k < 4; ++k)
        w.InputEdits[std::size_t(k)]->setText(never[k]);
    w.CalcBtnClick();
    EXPECT_EQ(w.ResultEdit->text(), "Error!");
    EXPECT_EQ(platform.messages.shown.last().text, "Your loan payments are too small to achieve amortization");
}

TEST_F(CalculatorWindowsTest, EveryModeComputesItsFormula)
{
    TFc_Form1& w = openLoan();
    struct Case { int mode; std::array<const char*, 4> in; const char* result; };
    const Case cases[] = {
        {1, {"1000", "5", "12", "12"}, "1,051.16"},   {3, {"1000", "2000", "12", "120"}, "6.951529"},
        {4, {"1000", "2000", "5", "12"}, "       167"}, {6, {"500", "8", "240", "12"}, "59,777.15"},
        {8, {"1000", "12", "12", "12"}, "12,682.50"},  {9, {"50000", "6", "216", "12"}, "129.08"},
        {13, {"1000", "100", "6", "12"}, "11"},
    };
    for (const Case& c : cases) {
        w.selectMode(c.mode);
        for (int k = 0; k < 4; ++k)
            w.InputEdits[std::size_t(k)]->setText(c.in[std::size_t(k)]);
        w.CalcBtnClick();
        EXPECT_EQ(w.ResultEdit->text(), c.result) << "mode " << c.mode;
    }
}

TEST_F(CalculatorWindowsTest, MortgageScheduleIsShownAndKept)
{
    form.conversions().MrtgageCalculatorClick();
    TFc_Form1& w = *form.ConversionsPart->Fc_Form1;
    EXPECT_EQ(w.CalcMode, 14);
    EXPECT_EQ(w.windowTitle(), "Capital & Interest Mortgage Calculator");
    w.MortgagePrincipalEdit->setText("10000");
    w.MortgageRateEdit->setText("6");
    w.MortgageTermEdit->setText("12");
    w.CalcBtnClick();
    EXPECT_EQ(w.ResultEdit->text(), "860.66");
    const QStringList memo = w.Fc_Memo1->toPlainText().split('\n');
    ASSERT_EQ(memo.size(), 27);
    EXPECT_EQ(memo[21], "   12          0.00       4.28     327.96     856.42    10000.00");
    EXPECT_EQ(memo[24], " Last payment      =      860.70");
    EXPECT_EQ(memo[25], " Total payments    =    10327.96");
    EXPECT_EQ(memo[26], " Cost of borrowing =      327.96");
    EXPECT_EQ(readTextLines(platform.path("MORTGAGE.TXT")), memo);

    // Printed (to a PDF file here), then asked whether to close.
    const QString pdf = platform.path("schedule.pdf");
    w.RunPrintDialog = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    platform.messages.answers.push_back(mrYes);
    w.PrintBtnClick();
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    EXPECT_EQ(platform.messages.shown.last().text,
              "Required data have been sent to printer.\rDo you want to close Mortgage-Calculation Form?");
    EXPECT_EQ(w.CalcMode, 0);
    EXPECT_FALSE(w.Fc_Memo1->isVisible());
}

// The print question belongs to the calculator, which stays on top of the
// other windows: the box is its child, transient for it and kept on top as
// it is, also when no window is active after the print dialog has closed.
TEST_F(CalculatorWindowsTest, ThePrintQuestionStandsAboveTheCalculator)
{
    TFc_Form1& w = mortgageSchedule("10000", "6", "12");
    ASSERT_TRUE(w.isVisible());
    ASSERT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    QtMessageBoxes dialogs;
    Services real = services();
    real.messages = &dialogs;
    const ScopedServices withDialogs(real);
    w.RunPrintDialog = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(platform.path("schedule.pdf"));
        QApplication::setActiveWindow(nullptr);  // the dialog has gone, nothing is active yet
        return true;
    };
    struct Seen {
        bool found = false;
        QString text;
        QWidget* parent = nullptr;
        QWindow* transientParent = nullptr;
        bool onTop = false;
    } seen;
    // Looks at the box once it is up, then answers No (the calculator stays).
    std::function<void(int)> answer = [&](int triesLeft) {
        QMessageBox* box = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(top); b && b->isVisible())
                box = b;
        if (!box) {
            if (triesLeft > 0)
                QTimer::singleShot(0, [&answer, triesLeft] { answer(triesLeft - 1); });
            return;
        }
        seen = {true, box->text(), box->parentWidget(), box->windowHandle()->transientParent(),
                box->windowFlags().testFlag(Qt::WindowStaysOnTopHint)};
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == QMessageBox::NoRole)
                button->click();
    };
    QTimer::singleShot(0, [&answer] { answer(100); });
    w.PrintBtnClick();

    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.text, "Required data have been sent to printer.\nDo you want to close Mortgage-Calculation Form?");
    EXPECT_EQ(seen.parent, &w);
    EXPECT_EQ(seen.transientParent, w.windowHandle());
    EXPECT_TRUE(seen.onTop);
    EXPECT_EQ(w.CalcMode, 14);  // No keeps the calculator open
    EXPECT_TRUE(w.isVisible());
}

TEST_F(CalculatorWindowsTest, MortgageChecksKeepTheEntries)
{
    form.conversions().MrtgageCalculatorClick();
    TFc_Form1& w = *form.ConversionsPart->Fc_Form1;
    struct Case { const char* principal; const char* rate; const char* term; const char* message; };
    const char* const principal = "Invalid Principal Value\nAmount Borrowed must be between 0.01 and 1000000000000";
    const char* const rate = "Invalid Interest Rate\nAnnual Interest (%) must be between 0.001 and 99.999";
    const char* const term = "Invalid Term of Loan\nTerm of Loan (Months) must be between 1 and 6000";
    const Case cases[] = {
        {"", "6", "12", principal},      {"0", "6", "12", principal},    {"1000", "100", "12", rate},
        {"1000", "", "12", rate},        {"1000", "0", "12", rate},      {"1000", "6", "0", term},
        {"1000", "6", "12.5", term},     {"1000", "6", "9999999", term}, {"1.2.3", "6", "12", principal},
    };
    for (const Case& c : cases) {
        w.MortgagePrincipalEdit->setText(c.principal);
        w.MortgageRateEdit->setText(c.rate);
        w.MortgageTermEdit->setText(c.term);
        w.CalcBtnClick();
        ASSERT_FALSE(platform.messages.shown.isEmpty());
        EXPECT_EQ(platform.messages.shown.last().text, c.message) << c.principal << " " << c.rate << " " << c.term;
        EXPECT_EQ(platform.messages.shown.last().owner, &w);  // asked by the calculator
        EXPECT_EQ(w.MortgageRateEdit->text(), c.rate);  // the entries survive
        EXPECT_FALSE(w.MortgageReady);
    }
    w.MortgagePrincipalEdit->setText("1000");
    w.MortgageRateEdit->setText("99.9");
    w.MortgageTermEdit->setText("12");
    w.CalcBtnClick();
    EXPECT_TRUE(w.MortgageReady);
}

namespace {

// A control's rectangle in its window.
QRect InWindow(const QWidget* control)
{
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

} // namespace

TEST_F(CalculatorWindowsTest, TheCommissionStandsBesideTheResultsScrollBar)
{
    form.move(300, 200);
    form.show();
    TConvertForm1& w = openConverter();
    ASSERT_TRUE(w.currencyTab());
    QApplication::processEvents();
    QScrollBar* scroll = w.ConvResults->verticalScrollBar();
    ASSERT_TRUE(scroll->isVisible()) << "23 currencies need the scroll bar";
    const std::vector<QWidget*> controls{w.ConvResults, w.ConvValue, w.ConvValueIncDec, w.Panel1, w.RxSlider1,
                                         w.ConvTypes};
    for (QWidget* a : controls) {
        // What the pointer finds at the middle of each control is that control (or a part of it).
        QWidget* found = w.childAt(InWindow(a).center());
        EXPECT_TRUE(found == a || a->isAncestorOf(found)) << a->objectName().toStdString();
        for (QWidget* b : controls) {
            if (a != b) {
                EXPECT_FALSE(InWindow(a).intersects(InWindow(b)))
                    << a->objectName().toStdString() << " and " << b->objectName().toStdString();
            }
        }
    }
    for (QWidget* beside : {static_cast<QWidget*>(w.Panel1), static_cast<QWidget*>(w.RxSlider1)})
        EXPECT_FALSE(InWindow(scroll).intersects(InWindow(beside))) << beside->objectName().toStdString();
    EXPECT_EQ(w.childAt(InWindow(scroll).center()), scroll);
    // Every result line is whole in the list beside its scroll bar.
    w.ConvValue->setText("1000");
    for (int row = 0; row < w.ConvResults->count(); ++row) {
        const QString line = w.ConvResults->item(row)->text();
        EXPECT_LE(w.ConvResults->fontMetrics().horizontalAdvance(line) + 4, w.ConvResults->viewport()->width())
            << line.toStdString();
    }
}

TEST_F(CalculatorWindowsTest, TheCalculatorsOpenOverTheMainWindow)
{
    form.move(100, 20);  // whole on the 800 x 600 screen of the tests
    form.show();
    QApplication::processEvents();  // the window takes its page's size
    const QPoint middle = form.frameGeometry().center();
    // Within the window frame's width, which is known only once a window has been shown.
    TConvertForm1& converter = openConverter();
    EXPECT_LE((converter.frameGeometry().center() - middle).manhattanLength(), 4);
    form.conversions().LoanCalculatorButtonClick();
    TFc_Form1& loan = *form.ConversionsPart->Fc_Form1;
    EXPECT_LE((loan.frameGeometry().center() - middle).manhattanLength(), 4);
    loan.close();
    form.move(60, 40);
    QApplication::processEvents();
    form.conversions().MrtgageCalculatorClick();
    EXPECT_LE((loan.frameGeometry().center() - form.frameGeometry().center()).manhattanLength(), 2);
}

TEST_F(CalculatorWindowsTest, TheScheduleHeadingsStandOverTheirColumnsAndTheLinesFitTheWindow)
{
    TFc_Form1& w = mortgageSchedule("250000", "4.5", "300");
    QApplication::processEvents();
    ASSERT_TRUE(w.Fc_Memo1->isVisible());
    ASSERT_TRUE(w.Panel6->isVisible());
    // The lines are whole in the window: no line wider than the schedule's text area.
    const QFontMetrics memo(w.Fc_Memo1->font());
    int widest = 0;
    for (const QString& line : w.Fc_Memo1->toPlainText().split('\n'))
        widest = std::max(widest, memo.horizontalAdvance(line));
    EXPECT_LE(widest, w.Fc_Memo1->viewport()->width() - 2 * int(w.Fc_Memo1->document()->documentMargin()));
    EXPECT_LE(InWindow(w.Fc_Memo1).right(), w.width() - 1);
    // Each heading in two lines over its two columns; the headings do not overlap.
    const QString row = w.Fc_Memo1->toPlainText().split('\n')[12];  // the first month
    ASSERT_EQ(row.size(), MortgageLineWidth) << row.toStdString();
    const int cell = memo.horizontalAdvance(QLatin1Char('0'));
    const int textLeft = InWindow(w.Fc_Memo1->viewport()).left() + int(w.Fc_Memo1->document()->documentMargin());
    QLabel* headings[] = {w.findChild<QLabel*>("Label10"), w.findChild<QLabel*>("Label11"),
                          w.findChild<QLabel*>("Label12")};
    for (std::size_t k = 0; k < 3; ++k) {
        QLabel* heading = headings[k];
        ASSERT_NE(heading, nullptr);
        const QStringList lines = heading->text().split('\n');
        EXPECT_EQ(lines.size(), 2) << heading->objectName().toStdString();
        const QRect area = InWindow(heading);
        EXPECT_GE(area.height(), 2 * heading->fontMetrics().height()) << heading->objectName().toStdString();
        for (const QString& line : lines)
            EXPECT_LE(heading->fontMetrics().horizontalAdvance(line), area.width()) << line.toStdString();
        // Over its columns: from the first character of its first column to the last of its second.
        const MortgageColumnSpan span = MortgageHeadingColumns()[k];
        EXPECT_NEAR(area.left(), textLeft + span.first * cell, 1) << heading->objectName().toStdString();
        EXPECT_NEAR(area.right() + 1, textLeft + span.last * cell, 1) << heading->objectName().toStdString();
        EXPECT_LE(area.bottom(), InWindow(w.Fc_Memo1).top()) << "above the lines";
        if (k > 0) {
            EXPECT_FALSE(area.intersects(InWindow(headings[k - 1])));
        }
    }
}

// A press on Cancel closes the calculator, from the loan page and from the
// mortgage page, and the next opening finds its page again.
TEST_F(CalculatorWindowsTest, APressOnCancelClosesTheCalculator)
{
    const auto pressCancel = [](TFc_Form1& w) {
        const QPointF middle = QRectF(w.CancelBtn->rect()).center();
        QMouseEvent press(QEvent::MouseButtonPress, middle, w.CancelBtn->mapToGlobal(middle), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.CancelBtn, &press);
    };
    TFc_Form1& loan = openLoan();
    ASSERT_TRUE(loan.isVisible());
    ASSERT_TRUE(loan.CancelBtn->isEnabled());
    pressCancel(loan);
    EXPECT_FALSE(loan.isVisible());
    EXPECT_EQ(loan.CalcMode, 0);

    form.conversions().MrtgageCalculatorClick();
    TFc_Form1& w = *form.ConversionsPart->Fc_Form1;
    ASSERT_TRUE(w.isVisible());
    ASSERT_EQ(w.CalcMode, 14);
    pressCancel(w);
    EXPECT_FALSE(w.isVisible());
    form.conversions().MrtgageCalculatorClick();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.CalcMode, 14);
    EXPECT_TRUE(w.Panel7->isVisible());
}

// The opening prompt stands on the status bar of the mortgage page, and the
// loan page shows its description there instead.
TEST_F(CalculatorWindowsTest, TheMortgagePageOpensWithItsPromptOnTheStatusBar)
{
    const QString prompt = "Enter the amount borrowed, interest rate and term in months.";
    const auto promptShown = [&](TFc_Form1& w) {
        for (QLabel* label : w.findChildren<QLabel*>())
            if (label->isVisible() && label->text() == prompt)
                return InWindow(w.Panel2).contains(InWindow(label));
        return false;
    };
    form.conversions().MrtgageCalculatorClick();
    TFc_Form1& w = *form.ConversionsPart->Fc_Form1;
    EXPECT_TRUE(promptShown(w));
    // Cancel leaves it; a schedule takes its place.
    w.CancelBtnClick();
    EXPECT_TRUE(promptShown(w));
    form.conversions().MrtgageCalculatorClick();
    w.MortgagePrincipalEdit->setText("10000");
    w.MortgageRateEdit->setText("6");
    w.MortgageTermEdit->setText("12");
    w.CalcBtnClick();
    EXPECT_FALSE(promptShown(w));
    EXPECT_TRUE(w.Label1->isVisible());
    w.hide();
    form.conversions().MrtgageCalculatorClick();
    EXPECT_TRUE(promptShown(w)) << "each opening";

    openLoan();
    EXPECT_FALSE(promptShown(w));
    EXPECT_TRUE(w.Label1->isVisible());
    EXPECT_EQ(w.Label1->text(), "Calculate the amount of each payment required to payback a loan");
}

// After a schedule has widened the window, the input page, the title page
// and the tool bar take the window's width when the mortgage page opens again.
TEST_F(CalculatorWindowsTest, TheInputPageTakesTheWidthOfTheWidenedWindow)
{
    TFc_Form1& w = mortgageSchedule("250000", "4.5", "300");
    QApplication::processEvents();
    ASSERT_GT(w.width(), 484);
    for (int opening = 0; opening < 2; ++opening) {
        if (opening == 0)
            w.CancelBtnClick();
        else
            form.conversions().MrtgageCalculatorClick();
        QApplication::processEvents();
        const auto* panel4 = w.findChild<QWidget*>("Panel4");
        ASSERT_NE(panel4, nullptr);
        for (const QWidget* page : {static_cast<const QWidget*>(w.Panel1), panel4,
                                    static_cast<const QWidget*>(w.Panel5), static_cast<const QWidget*>(w.Panel7)}) {
            if (!page->isVisible())
                continue;
            EXPECT_GE(InWindow(page).right(), w.width() - 3) << page->objectName().toStdString() << " at " << opening;
            EXPECT_LE(InWindow(page).right(), w.width() - 1) << page->objectName().toStdString();
        }
        EXPECT_LE(InWindow(w.Panel1).bottom(), InWindow(w.Panel2).top());
    }
    // The loan page is its own size again.
    TFc_Form1& loan = openLoan();
    EXPECT_EQ(loan.size(), QSize(484, 324));
    EXPECT_EQ(InWindow(loan.Panel1).right(), 483);
}

TEST(MortgageSchedule, OneHundredTwentyMonthsPrintWithPageBreaks)
{
    const MortgageSchedule s = BuildMortgageSchedule(100000, 5, 120);
    EXPECT_EQ(s.lines.size(), 135);
    const QString print = MortgagePrintText(s.lines);
    EXPECT_EQ(print.count(QLatin1Char('\f')), 2);
    EXPECT_TRUE(print.startsWith("\n\n\n\n\r          "));
    // The schedule title is not printed; the column headings are.
    EXPECT_FALSE(print.contains("Repayment Schedule"));
    EXPECT_TRUE(print.contains("           Payment  Remaining   ---Interest Paid---   -- Capital Paid--\n"));
    // A break after memo line 55: the line with index 55 is the 46th schedule line.
    const qsizetype firstBreak = print.indexOf(QLatin1Char('\f'));
    EXPECT_TRUE(print.left(firstBreak).endsWith(s.lines[55] + "\n"));
}

TEST(LsAlignEdit, OnlyTheCharactersOfANumberPass)
{
    for (QChar c : QString("0123456789+-.Ee"))
        EXPECT_TRUE(TLsAlignEdit::NumberKey(c)) << c.toLatin1();
    for (QChar c : QString("aZ,/ x"))
        EXPECT_FALSE(TLsAlignEdit::NumberKey(c)) << c.toLatin1();
}

} // namespace
