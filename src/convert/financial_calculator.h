#pragma once

#include <array>
#include <functional>

#include <QWidget>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QToolBar;

namespace qv {

class TLsAlignEdit;

// The "Financial Calculator" window: thirteen loan, investment and annuity
// calculations from four inputs, and the month-by-month schedule of a
// capital-and-interest mortgage shown, kept in MORTGAGE.TXT and printed.
// Made once and only hidden afterwards.
class TFc_Form1 : public QWidget {
public:
    explicit TFc_Form1(QWidget* Parent);

    void openAsLoanCalculator();      // LoanCalculatorButtonClick
    void openAsMortgageCalculator();  // MrtgageCalculatorClick

    // Modes 1..13 (the mode handlers FinalValue1Click .. NumberofWithdrawals1Click).
    void selectMode(int Mode);
    void FinalValue1Click() { selectMode(1); }
    void InitialPrincipal1Click() { selectMode(2); }
    void InterestRate1Click() { selectMode(3); }
    void Investmentterm1Click() { selectMode(4); }
    void Payment1Click() { selectMode(5); }
    void Principal1Click() { selectMode(6); }
    void LoanTerm1Click() { selectMode(7); }
    void FinalValue2Click() { selectMode(8); }
    void RegularDeposit1Click() { selectMode(9); }
    void AnnuityTerm1Click() { selectMode(10); }
    void Principal2Click() { selectMode(11); }
    void WithdrawalAmount1Click() { selectMode(12); }
    void NumberofWithdrawals1Click() { selectMode(13); }
    // The window's menu commands (the window shows no menu).
    void Exit1Click() { close(); }
    void Print1Click() { PrintBtnClick(); }
    void Contents1Click() { HelpBtn1Click(); }
    void PrintSetup1Click();
    void Mortgage1Click();
    void CalcBtnClick();
    void RptBtnClick();
    void CancelBtnClick();
    void CancelBtnMouseDown();
    void HelpBtn1Click();
    void ExitBtnClick() { close(); }
    void ClearBtn2Click();
    void PrintBtnClick();
    void ProcessMortgage();
    void EnableEdits(bool Shown);

    // Shows the print dialog on the printer; true when confirmed (tests
    // answer for it).
    std::function<bool(QPrinter&)> RunPrintDialog;

    int CalcMode = 0;
    bool ClearMortgageInputs = true;
    bool MortgageReady = false;
    bool MortgageCancelled = false;

    QFrame* Panel1 = nullptr;
    QLabel* Panel2 = nullptr;  // the status bar: its own text in the middle
    QFrame* Panel3 = nullptr;
    QFrame* Panel5 = nullptr;
    QFrame* Panel6 = nullptr;
    std::array<QLabel*, 3> ScheduleHeadings{};  // Label10, Label11, Label12
    QFrame* Panel7 = nullptr;
    QLabel* Image1 = nullptr;  // the title page's name and version, which the
    QLabel* Label7 = nullptr;  // mortgage page takes the place of
    QLabel* Label1 = nullptr;
    std::array<QLabel*, 7> Labels{};  // Label1 .. Label6 at 1..6
    QLabel* Label17 = nullptr;
    std::array<TLsAlignEdit*, 4> InputEdits{};
    TLsAlignEdit* ResultEdit = nullptr;
    TLsAlignEdit* MortgagePrincipalEdit = nullptr;
    TLsAlignEdit* MortgageRateEdit = nullptr;
    TLsAlignEdit* MortgageTermEdit = nullptr;
    TLsAlignEdit* MortgageRepaymentsEdit = nullptr;
    QFrame* Panel4 = nullptr;  // the tool bar
    QPushButton* CancelBtn = nullptr;
    QPushButton* RptBtn = nullptr;
    QPushButton* CalcBtn = nullptr;
    QPushButton* HelpBtn1 = nullptr;
    QPushButton* ExitBtn = nullptr;
    QPushButton* ClearBtn2 = nullptr;
    QPushButton* PrintBtn = nullptr;
    QPlainTextEdit* Fc_Memo1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The schedule's headings and lines under the top bar, the headings over their columns.
    void placeSchedule();
    int scheduleWidth() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window brought forward by an opening: the mortgage entries go at
    // the next setting up, and the status bar says what to enter.
    void FormActivate();
    // The input page, its title page and tool bar over the window's width
    // and the room between the bars.
    void placeInputPage();
    void setWorkButtons(bool Enabled);
    // The mortgage input page in place of the title page's texts, or not.
    void showMortgagePage(bool Shown);
    void clearInputs();
    void clearMortgageBoxes();
    void mortgageCheckFailed(TLsAlignEdit* Box);
};

} // namespace qv
