// The conversion calculator and the financial calculator windows driven
// through their controls.
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>

#include <QTimer>

#include <gtest/gtest.h>

#include "convert/conversion_calculator.h"
#include "convert/conversions.h"
#include "convert/financial_calculator.h"
#include "convert/ls_align_edit.h"
#include "convert/mortgage_schedule.h"
#include "platform/text_file.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "support/fake_platform.h"

using namespace qv;

namespace {

class CalculatorWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(platform.copyData({"EURORATE2.INI"}));
        if (form.Timer1)
            form.Timer1->stop();
        State().Options.ConverterCommission = 0;
        form.conversions().ReadExchangeRates();
    }
    void TearDown() override { State().Options = Settings{}; }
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
    QStringList lines(const QListWidget* list)
    {
        QStringList out;
        for (int k = 0; k < list->count(); ++k)
            out << list->item(k)->text();
        return out;
    }

    test::FakePlatform platform;
    TForm1 form;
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
    EXPECT_EQ(w.ConvValue->width(), 225);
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
    EXPECT_EQ(platform.messages.shown[1].text, "Not a valid number: Term (Total Number of Payments)");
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

TEST_F(CalculatorWindowsTest, MortgageChecksKeepTheEntries)
{
    form.conversions().MrtgageCalculatorClick();
    TFc_Form1& w = *form.ConversionsPart->Fc_Form1;
    struct Case { const char* principal; const char* rate; const char* term; const char* message; };
    const Case cases[] = {
        {"", "6", "12", "Invalid Principal Value"},      {"0", "6", "12", "Invalid Principal Value"},
        {"1000", "100", "12", "Invalid Interest Rate"},  {"1000", "", "12", "Invalid Interest Rate"},
        {"1000", "0", "12", "Invalid Interest Rate"},    {"1000", "6", "0", "Invalid Term of Loan"},
        {"1000", "6", "12.5", "Invalid Term of Loan"},   {"1000", "6", "9999999", "Invalid Term of Loan"},
        {"1.2.3", "6", "12", "Invalid Principal Value"},
    };
    for (const Case& c : cases) {
        w.MortgagePrincipalEdit->setText(c.principal);
        w.MortgageRateEdit->setText(c.rate);
        w.MortgageTermEdit->setText(c.term);
        w.CalcBtnClick();
        ASSERT_FALSE(platform.messages.shown.isEmpty());
        EXPECT_EQ(platform.messages.shown.last().text, c.message) << c.principal << " " << c.rate << " " << c.term;
        EXPECT_EQ(w.MortgageRateEdit->text(), c.rate);  // the entries survive
        EXPECT_FALSE(w.MortgageReady);
    }
    w.MortgagePrincipalEdit->setText("1000");
    w.MortgageRateEdit->setText("99.9");
    w.MortgageTermEdit->setText("12");
    w.CalcBtnClick();
    EXPECT_TRUE(w.MortgageReady);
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
