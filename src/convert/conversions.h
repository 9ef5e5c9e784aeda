#pragma once

#include <array>
#include <functional>
#include <vector>

#include <QObject>
#include <QString>

#include "convert/exchange_rates.h"
#include "core/conversion_registry.h"
#include "core/unit_converters.h"

class TForm1;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace qv {

class TConvertForm1;
class TFc_Form1;
class TUpDown;

// Conversions and calculator: the Convert tab's unit groups and buttons, the
// euro reference rates with their banner on the RSS tab and their base
// currency menu, and the two calculator windows (made on first use).
class Conversions : public QObject {
public:
    explicit Conversions(TForm1& Form);
    ~Conversions() override;

    // --- The euro reference rates ---
    ExchangeRates Rates;
    ConversionRegistry Registry;
    int EuroFamily = -1;
    // Reads EURORATE2.INI of the work folder; a missing file ends the program.
    void ReadExchangeRates();
    // Downloads the day's rates; only a complete document with the day's
    // rates replaces the rates file. True when stored.
    // Starts the download of the day's rates; Done(true) once a rates
    // document that passed its checks is stored.
    void DownloadExchangeRates(std::function<void(bool)> Done = {});
    void HomeCurrencyClick(int Home);  // GBP1Click .. JPY1Click
    void Label64MouseDown(Qt::MouseButton Button);
    void createRatesBanner();
    QLabel* Label64 = nullptr;
    QMenu* PopupMenu6 = nullptr;
    QToolButton* Image9 = nullptr;  // the banner's currency button: pops the menu up
    std::array<QAction*, 4> HomeCurrencyItems{};  // GBP1, EURO1, USD1, JPY1

    // --- The Convert tab ---
    struct GroupControls {
        QGroupBox* box = nullptr;
        QLineEdit* value = nullptr;
        TUpDown* upDown = nullptr;
        std::vector<QRadioButton*> units;
        std::vector<QLineEdit*> results;
        std::vector<QLabel*> labels;
    };
    std::array<GroupControls, 6> Groups;  // in the order of kUnitGroups
    GroupControls& group(UnitGroup Group);
    int ConvertDecimals = 8;
    QLineEdit* PrecisionEdit = nullptr;
    TUpDown* UpDown11 = nullptr;
    QPushButton* CurrencyConverterButton = nullptr;
    QPushButton* LoanCalculatorButton = nullptr;
    QPushButton* MrtgageCalculator = nullptr;
    void createConvertTab();
    // The recomputation of one group (TemperatureEditChange ... AreaEditChange).
    void GroupEditChange(UnitGroup Group);
    // A right press on a group's up-down resets its value to 0.
    void GroupUpDownMouseDown(UnitGroup Group, Qt::MouseButton Button);
    void PrecisionEditChange();
    void UpDown11MouseDown();
    void JvImgBtn20Click();
    void JvImgBtn22Click();
    void JvImgBtn23Click();

    // --- The calculator windows ---
    TConvertForm1* ConvertForm1 = nullptr;
    TFc_Form1* Fc_Form1 = nullptr;
    void CurrencyConverterButtonClick();
    void LoanCalculatorButtonClick();
    void MrtgageCalculatorClick();

private:
    // A hidden calculator window moved so that it opens centred over the main window.
    void PlaceOverMainWindow(QWidget* Window) const;
    void showRatesBanner(const QString& Stamp);
    QString ratesPath() const;
    // Stores a downloaded rates document that passes its checks, else says
    // on the banner that the held rates stay; true when stored.
    bool applyRatesDocument(bool Downloaded, const QString& Address, const QByteArray& Document);
    TForm1& form_;
    bool ratesDownloading_ = false;
    std::vector<std::function<void(bool)>> ratesWaiting_;
};

} // namespace qv
