#pragma once

#include <QDialog>

#include "printing/form_settings.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QFrame;

// The page setup dialog of the page collector: margins and their unit,
// orientation, header, footer and page number options. At start-up it loads
// the saved defaults into the page collector without being shown.
namespace qv {

class TPreviewPrinter;

class TPageSetupForm : public QDialog {
    Q_OBJECT
public:
    explicit TPageSetupForm(TPreviewPrinter* printer, QWidget* parent = nullptr);

    // Controls from the page collector, the saved values over them, then the
    // page collector from the controls.
    void LoadPageDefaults();
    void PageSetupToControls();
    void PageSetupFromControls();
    // Every margin box holds a margin it takes; else false, after the one
    // message naming the box and its range, with the box focused.
    bool MarginsTaken();
    void PortButClick();

    TPreviewPrinter* Printer;
    TFormSettings* FormSettings1 = nullptr;
    FontDialogValue* HeaderFontDialog = nullptr;
    FontDialogValue* FooterFontDialog = nullptr;
    FontDialogValue* PageNumFontDialog = nullptr;

    QRadioButton *InchBut = nullptr, *CmBut = nullptr;
    QLineEdit *LeftEdit = nullptr, *RightEdit = nullptr, *TopEdit = nullptr, *BotEdit = nullptr;
    QRadioButton *PortBut = nullptr, *LandBut = nullptr;
    QFrame *PortraitShape = nullptr, *LandscapeShape = nullptr;
    QLineEdit *HeaderEdit = nullptr, *HdrMarginEdit = nullptr;
    QRadioButton *HdrLeftBut = nullptr, *HdrCenterBut = nullptr, *HdrRightBut = nullptr;
    QPushButton* HeaderFontBut = nullptr;
    QLineEdit *FooterEdit = nullptr, *FtrMarginEdit = nullptr;
    QRadioButton *FtrLeftBut = nullptr, *FtrCenterBut = nullptr, *FtrRightBut = nullptr;
    QPushButton* FooterFontBut = nullptr;
    QRadioButton *PnBottomBut = nullptr, *PnTopBut = nullptr, *PnNoneBut = nullptr;
    QRadioButton *PnLeftBut = nullptr, *PnCenterBut = nullptr, *PnRightBut = nullptr;
    QLineEdit* PageNumEdit = nullptr;
    QPushButton* PageNumFontBut = nullptr;
    QPushButton *PrinterSetupBut = nullptr, *OKBut = nullptr, *CancelBut = nullptr, *SetDefaultBut = nullptr;

private:
    void chooseFont(FontDialogValue* dialog, QPushButton* button);
    void SetDefaultButClick();
};

} // namespace qv
