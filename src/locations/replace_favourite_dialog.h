#pragma once

#include <array>

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class TForm1;

// The Replace Favourite dialog: the eight favourites in boxes of two lines,
// the city to store below them; a click on a favourite chooses the slot
// that Replace overwrites. The most recent favourite (the home) cannot be
// chosen. Created on first use, stays on top, closing only hides it.
class TReplaceForm : public QWidget {
public:
    // RecentSlot: the favourite ranked "8" (1..8), whose labels are disabled.
    TReplaceForm(TForm1* Form, int RecentSlot);

    std::array<QFrame*, 9> Shapes{};   // Shape1 .. Shape9 (index 1..9)
    std::array<QLabel*, 21> Labels{};  // Label1 .. Label20 (index 1..20)
    QPushButton* Button1 = nullptr;    // "Cancel"
    QPushButton* Button2 = nullptr;    // "Replace"

    void SetSlotTexts(int Slot, const QString& Upper, const QString& Lower);
    void SetSlotEnabled(int Slot, bool Enabled);
    void SetCityTexts(const QString& Upper, const QString& Lower);
    // A click on either label of slot Slot: that slot is the one replaced.
    void LabelClick(int Slot);
    // Highlights the slot that Replace overwrites (ReplaceSlot).
    void ShowChosenSlot();
    void Button1Click();
    void Button2Click();
    int HighlightedSlot() const { return highlighted_; }

private:
    void highlight(int Slot);
    TForm1* form_;
    int highlighted_ = 0;
};
