// Numbers typed into the Convert tab and its calculators: every box reads its
// text with its own range. A text outside it (a number too large, NaN or
// infinity, an empty box) is never converted, and is said in one message
// naming the box and its range: the live boxes when the user leaves them,
// the calculators when Calculate is pressed.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include "convert/conversion_calculator.h"
#include "convert/conversions.h"
#include "convert/financial_calculator.h"
#include "convert/ls_align_edit.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "converter_window_fixture.h"
#include "support/fake_platform.h"

using namespace qv;

namespace {

void PressKey(QWidget* widget, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// The user types a text key by key into an emptied box.
void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->clear();
    for (const QChar c : text)
        PressKey(edit, 0, QString(c));
}

class TypedNumberBoxes : public test::ConverterWindowFixture {
protected:

    QLineEdit* tabEdit(const char* name) const
    {
        return form.ConversionTabSheet->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    // The messages said, one after another.
    std::string texts() const
    {
        QStringList out;
        for (const auto& m : platform.messages.shown)
            out << m.text;
        return out.join(QStringLiteral(" | ")).toStdString();
    }
    std::string shown(const char* name) const { return tabEdit(name)->text().toStdString(); }

};

struct LiveCase {
    const char* box;
    const char* text;
    const char* result;   // a result box of the group that must stay empty
    const char* message;
};

// Out of range, too large for a double, NaN and infinity, and empty.
const LiveCase kConvertTabCases[] = {
    {"DistanceEdit", "1e11", "KmEdit1", "Distance must be between -10000000000 and 10000000000"},
    {"TemperatureEdit", "-2e10", "FahEdit1", "Temperature must be between -10000000000 and 10000000000"},
    {"AreaEdit", "1e400", "SqKmEdit1", "Area must be between -10000000000 and 10000000000"},
    {"WeightEdit", "nan", "GramsEdit1", "Weight must be between -10000000000 and 10000000000"},
    {"VelocityEdit", "inf", "KmhEdit1", "Velocity must be between -10000000000 and 10000000000"},
    {"VolumeEdit", "-inf", "LitresEdit1", "Volume must be between -10000000000 and 10000000000"},
    {"VolumeEdit", "", "PintsEdit1", "Volume must be between -10000000000 and 10000000000"},
    // Just past the range, typed out; a comma that parts no thousands.
    {"DistanceEdit", "10,000,000,001", "KmEdit1", "Distance must be between -10000000000 and 10000000000"},
    {"WeightEdit", "-10000000000.5", "GramsEdit1", "Weight must be between -10000000000 and 10000000000"},
    {"AreaEdit", "1,5", "SqKmEdit1", "Area must be between -10000000000 and 10000000000"},
};

TEST_F(TypedNumberBoxes, TheConvertTabSaysABoxOutOfItsRangeOnceWhenLeftAndConvertsNothing)
{
    for (const LiveCase& c : kConvertTabCases) {
        SCOPED_TRACE(std::string(c.box) + " \"" + c.text + "\"");
        QLineEdit* edit = tabEdit(c.box);
        ASSERT_NE(edit, nullptr);
        platform.messages.shown.clear();
        edit->setText(QStringLiteral("3"));
        ASSERT_FALSE(tabEdit(c.result)->text().isEmpty());
        // Typing: the mark and the empty results follow each key, no message.
        TypeInto(edit, QString::fromLatin1(c.text));
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.text));
        EXPECT_TRUE(platform.messages.shown.isEmpty());
        EXPECT_EQ(shown(c.result), "");
        EXPECT_FALSE(edit->styleSheet().isEmpty());
        // Leaving the box (Return here) says it once.
        PressKey(edit, Qt::Key_Return);
        PressKey(edit, Qt::Key_Return);
        EXPECT_EQ(texts(), c.message);
    }
}

TEST_F(TypedNumberBoxes, TheConvertTabTakesEveryNumberOfItsRange)
{
    struct Good { const char* box; const char* text; const char* result; const char* shown; };
    const Good cases[] = {
        {"DistanceEdit", "9999999999", "MilesEdit1", "9999999999.00000000"},
        {"DistanceEdit", "-1e10", "MilesEdit1", "-10000000000.00000000"},
        {"TemperatureEdit", " -40 ", "FahEdit1", "-40.00000000"},
        // The ends of the range typed out, kept whole, grouped or not.
        {"DistanceEdit", "10000000000", "MilesEdit1", "10000000000.00000000"},
        {"DistanceEdit", "10,000,000,000", "MilesEdit1", "10000000000.00000000"},
        {"DistanceEdit", "-10000000000", "MilesEdit1", "-10000000000.00000000"},
        {"DistanceEdit", "-10,000,000,000", "MilesEdit1", "-10000000000.00000000"},
        {"WeightEdit", "-9,999,999,999.125", "OuncesEdit1", "-9999999999.12500000"},
    };
    for (const Good& c : cases) {
        QLineEdit* edit = tabEdit(c.box);
        TypeInto(edit, QString::fromLatin1(c.text));
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.text)) << "every key typed is kept";
        PressKey(edit, Qt::Key_Return);
        EXPECT_EQ(shown(c.result), c.shown) << c.box << " " << c.text;
        EXPECT_TRUE(edit->styleSheet().isEmpty()) << c.text;
    }
    EXPECT_TRUE(platform.messages.shown.isEmpty());
}

TEST_F(TypedNumberBoxes, ThePrecisionTakesWholeDecimalsFromZeroToNine)
{
    Conversions& conv = form.conversions();
    QLineEdit* precision = tabEdit("PrecisionEdit");
    for (const char* text : {"10", "-1", "2.5", "99999999999", "nan", ""}) {
        platform.messages.shown.clear();
        precision->setText(QStringLiteral("8"));
        precision->setText(QString::fromLatin1(text));  // pasted whole
        EXPECT_EQ(conv.ConvertDecimals, 8) << text;
        PressKey(precision, Qt::Key_Return);
        EXPECT_EQ(texts(), "Decimals must be between 0 and 9") << text;
    }
    TypeInto(precision, QStringLiteral("3"));
    EXPECT_EQ(conv.ConvertDecimals, 3);
}

TEST_F(TypedNumberBoxes, TheConversionCalculatorSaysItsValueOnceWhenLeft)
{
    form.CurrencyConverterButtonClick(&form);
    TConvertForm1& w = *form.ConversionsPart->ConvertForm1;
    for (const char* text : {"1e13", "-1e13", "1e400", "nan", "inf", ""}) {
        platform.messages.shown.clear();
        TypeInto(w.ConvValue, QString::fromLatin1(text));
        ASSERT_EQ(w.ConvResults->count(), 1) << text;
        EXPECT_EQ(w.ConvResults->item(0)->text().toStdString(), "Cannot calculate value!") << text;
        EXPECT_TRUE(platform.messages.shown.isEmpty()) << text;
        PressKey(w.ConvValue, Qt::Key_Return);
        PressKey(w.ConvValue, Qt::Key_Return);
        EXPECT_EQ(texts(), "Value must be between -1000000000000 and 1000000000000") << text;
    }
    TypeInto(w.ConvValue, QStringLiteral("1000000000000"));
    EXPECT_EQ(w.ConvResults->count(), 23);
}

TEST_F(TypedNumberBoxes, TheFinancialCalculatorComputesNothingFromAnInputOutOfItsRange)
{
    form.conversions().LoanCalculatorButtonClick();
    TFc_Form1& w = *form.ConversionsPart->Fc_Form1;
    struct Case { int mode; std::array<const char*, 4> in; const char* message; };
    const Case cases[] = {
        {5, {"1e13", "6", "12", "12"}, "Amount Borrowed must be between 0 and 1000000000000"},
        {5, {"-10000", "6", "12", "12"}, "Amount Borrowed must be between 0 and 1000000000000"},
        {5, {"10000", "nan", "12", "12"}, "Annual Interest Rate (%) must be between 0 and 1000"},
        {5, {"10000", "6", "12.5", "12"}, "Term (Total Number of Payments) must be between 1 and 100000"},
        {5, {"10000", "6", "99999999999", "12"}, "Term (Total Number of Payments) must be between 1 and 100000"},
        {5, {"10000", "6", "12", "0"}, "Number of Payments Per Year must be between 1 and 365"},
        {1, {"1000", "5", "1e400", "12"}, "Number of compounding periods per year must be between 1 and 365"},
        {3, {"1000", "inf", "12", "120"}, "Final Value of the investment must be between 0 and 1000000000000"},
        {4, {"1000", "2000", "5", "-12"}, "Number of compounding periods per year must be between 1 and 365"},
        {8, {"100", "1e5", "12", "12"}, "Annual interest rate (in percent) must be between 0 and 1000"},
        {13, {"1000", "100", "6", "2147483648"}, "Number of withdrawals made each year must be between 1 and 365"},
    };
    for (const Case& c : cases) {
        w.selectMode(c.mode);
        for (int k = 0; k < 4; ++k)
            w.InputEdits[std::size_t(k)]->setText(QString::fromLatin1(c.in[std::size_t(k)]));
        platform.messages.shown.clear();
        w.CalcBtnClick();
        EXPECT_EQ(texts(), c.message) << "mode " << c.mode;
        EXPECT_EQ(w.ResultEdit->text().toStdString(), "") << "mode " << c.mode;
    }
}

TEST_F(TypedNumberBoxes, TheMortgageSaysTheRangeOfTheBoxItRefuses)
{
    form.conversions().MrtgageCalculatorClick();
    TFc_Form1& w = *form.ConversionsPart->Fc_Form1;
    struct Case { const char* principal; const char* rate; const char* term; const char* message; };
    const Case cases[] = {
        {"1e13", "6", "12", "Invalid Principal Value\nAmount Borrowed must be between 0.01 and 1000000000000"},
        {"nan", "6", "12", "Invalid Principal Value\nAmount Borrowed must be between 0.01 and 1000000000000"},
        {"1000", "inf", "12", "Invalid Interest Rate\nAnnual Interest (%) must be between 0.001 and 99.999"},
        {"1000", "6", "-12", "Invalid Term of Loan\nTerm of Loan (Months) must be between 1 and 6000"},
        {"1000", "6", "", "Invalid Term of Loan\nTerm of Loan (Months) must be between 1 and 6000"},
    };
    for (const Case& c : cases) {
        w.MortgagePrincipalEdit->setText(c.principal);
        w.MortgageRateEdit->setText(c.rate);
        w.MortgageTermEdit->setText(c.term);
        platform.messages.shown.clear();
        w.CalcBtnClick();
        EXPECT_EQ(texts(), c.message) << c.principal << " " << c.rate;
        EXPECT_FALSE(w.MortgageReady);
    }
}

} // namespace
