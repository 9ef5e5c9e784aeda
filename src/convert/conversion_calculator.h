#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QTabBar;
class QFrame;

namespace qv {

class Conversions;
class TUpDown;

// The "Conversion Calculator" window: one value converted from the chosen
// unit into every unit of a conversion family, the currencies of the euro
// family with a commission taken off. Made once and only hidden afterwards.
class TConvertForm1 : public QWidget {
public:
    TConvertForm1(Conversions& Owner, QWidget* Parent);

    void showRatesDate(const QString& RatesDate);  // Label1
    void ConvFamiliesChange();
    void ConvTypesClick();
    void ConvValueChange();
    void ConvValueIncDecMouseDown(Qt::MouseButton Button);
    void ConvResultsClick();
    void RxSlider1Change();
    void BitBtn1Click();
    void BitBtn2Click();
    // The tab of the euro family.
    bool currencyTab() const;

    QTabBar* ConvFamilies = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* ConvTypes = nullptr;
    QLineEdit* ConvValue = nullptr;
    TUpDown* ConvValueIncDec = nullptr;
    QListWidget* ConvResults = nullptr;
    QSlider* RxSlider1 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* MaskEdit1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QLineEdit* RxCalcEdit1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    double CommissionFactor = 100.0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    Conversions& owner_;
    bool filling_ = false;
};

// The number of a result line as the calculator edit shows it: thousands
// separated by ",", up to four decimals ("1,234.5"); empty for no number.
QString CalcEditText(const QString& NumberText);

} // namespace qv
