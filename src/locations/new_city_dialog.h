#pragma once

#include <array>

#include <QWidget>

#include "locations/new_city_entry.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class TForm1;

// The New Location dialog: a user-defined location made or amended. Save
// checks the entries, writes the record into Data\User Defined_3.TXT,
// refreshes the Location tab and, for a new location, offers to store it
// among the favourites. Created on first use, stays on top, closing only
// hides it.
class TNewCityForm : public QWidget {
public:
    explicit TNewCityForm(TForm1* Form);

    QLineEdit* NewCityEdit = nullptr;
    QLineEdit* NewCountryEdit = nullptr;
    QLineEdit* LatitudeEdit = nullptr;
    QLineEdit* LongitudeEdit = nullptr;
    QComboBox* BearingNSCombo = nullptr;
    QComboBox* BearingWECombo = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // "D°M'"
    QLineEdit* LatDegEdit = nullptr;
    QLineEdit* LatMinEdit = nullptr;
    QLineEdit* LonDegEdit = nullptr;
    QLineEdit* LonMinEdit = nullptr;
    QComboBox* NewTimeZoneCombo = nullptr;
    QRadioButton* DSTNoRadio = nullptr;
    QRadioButton* DSTRuleRadio = nullptr;
    QRadioButton* DSTPermanentRadio = nullptr;
    QComboBox* DSTStartDayCombo = nullptr;
    QComboBox* DSTStartWeekDayCombo = nullptr;
    QComboBox* DSTStartMonthCombo = nullptr;
    QTimeEdit* DSTStartTimeCombo = nullptr;
    QComboBox* DSTEndDayCombo = nullptr;
    QComboBox* DSTEndWeekDayCombo = nullptr;
    QComboBox* DSTEndMonthCombo = nullptr;
    QTimeEdit* DSTEndTimeCombo = nullptr;
    std::array<QLabel*, 8> PresetLabels{};  // Label3, Label9, Label16, Label17, Label10, Label11, Label12, Label13
    QPushButton* Button1 = nullptr;  // "Cancel"
    QPushButton* Button2 = nullptr;  // "Save"

    void DSTNoRadioClick();
    void DSTRuleRadioClick();
    void DSTPermanentRadioClick();
    void CheckBox1Click();
    // A preset label pair (0 UK, 1 EU, 2 US/CAN, 3 Aus) fills the rule while
    // "Daylight Saving As Per Rule" is checked.
    void PresetClick(int Preset);
    void Button1Click();
    void Button2Click();

    // The entries as values, and the fields of a record shown for editing.
    qv::NewCityEntry Entry() const;
    void ShowRecord(const QStringList& City);

private:
    void enableRule(bool Enabled);
    TForm1* form_;
};
