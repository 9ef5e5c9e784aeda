#pragma once

#include <array>

#include <QDialog>

#include "organiser/event_edits.h"

class QCalendarWidget;
class QDate;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The New Event dialog: creates an event of the chosen scheme or changes
// one. Modeless and on top; closing it only hides it. Its caption is its
// mode: "Edit Existing Event" changes EditedEventNumber, any other adds.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    // Icons: the 20 category pictures (red is transparent).
    TForm2(QWidget* parent, const std::array<QIcon, 20>& CategoryIcons);

    QLineEdit* Event = nullptr;
    QComboBox* EventDay = nullptr;
    QComboBox* EventWeekDay = nullptr;
    QComboBox* EventMonth = nullptr;
    std::array<QRadioButton*, 6> EventPlusMinusButtons{};  // EventPlusMinus0Button .. 5
    QCheckBox* CheckBox1 = nullptr;  // "Exclude Saturday"
    QCheckBox* CheckBox2 = nullptr;  // "Exclude Sunday"
    QComboBox* CategoryComboBox = nullptr;
    QRadioButton* PerpetualButton = nullptr;
    QRadioButton* OneOffButton = nullptr;
    QLineEdit* MaskEdit1 = nullptr;
    QSpinBox* UpDown1 = nullptr;
    QCalendarWidget* MonthCalendar1 = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* CalendarButton = nullptr;
    QPushButton* SaveButton = nullptr;
    int EditedEventNumber = 0;

    // Empty for a new event of the year.
    void resetForNewEvent(int Year);
    // The controls from an event's choices.
    void showChoice(const qv::EventChoice& Choice);
    // The controls' choices.
    qv::EventChoice choice() const;

    void EventDayChange();
    void EventWeekDayChange();
    void CalendarButtonClick();
    // A day picked in the month calendar becomes the event's fixed date: its
    // day and month, no weekday, and its year when the event is one-off.
    void MonthCalendar1Click(const QDate& Date);
    // Runs the main window's Save.
    std::function<void()> onSave;

private:
    void moveButtonChosen(int Index);
    void oneOffChosen(bool OneOff);
};
