#pragma once

#include <array>

#include <QIcon>

#include "organiser/event_list.h"

class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QSpinBox;
class QToolButton;
class TForm2;

// The controls of the Events and Event Editor tabs and the scheme menu, made
// with the main window (the main window derives from this).
struct TEventPageControls {
    // Events tab: the year with its arrows, the scheme line and its picture,
    // and the 50 rows of the year's list (name, weekday, date labels).
    QLabel* Label103 = nullptr;   // "Year:"
    QLabel* Label195 = nullptr;   // the year shown
    QSpinBox* UpDown5 = nullptr;  // "Change Event Year", 1753..2150
    QLabel* EventLabel100 = nullptr;
    QLabel* Image15 = nullptr;    // opens the scheme menu
    QMenu* PopupMenu7 = nullptr;  // one item per scheme, tag = slot
    std::array<QLabel*, qv::EventListSize> EventRowNames{};
    std::array<QLabel*, qv::EventListSize> EventRowWeekdays{};
    std::array<QLabel*, qv::EventListSize> EventRowDates{};

    // Event Editor tab.
    QListWidget* EventEditorListBox = nullptr;  // every event, checked when active
    QListWidget* CopyEventListBox = nullptr;    // the year's active events
    QLabel* Label257 = nullptr;                 // counts
    QLabel* Label207 = nullptr;                 // details of the selected event
    QComboBox* EventCombo1 = nullptr;           // hidden: "Last", "1st" .. "31st"
    QComboBox* EventCombo2 = nullptr;           // hidden: weekday names, "N/A"
    QComboBox* EventCombo3 = nullptr;           // hidden: month names, "N/A"
    QPushButton* NewEventButton2010 = nullptr;
    QPushButton* EditEventButton2010 = nullptr;
    QPushButton* DeleteEventButton2010 = nullptr;
    QPushButton* SortByDateButton2010 = nullptr;
    QPushButton* SortByNameButton2010 = nullptr;
    QComboBox* SchemeBox = nullptr;
    QPushButton* JvImgBtn50 = nullptr;  // "New Scheme"
    QPushButton* JvImgBtn51 = nullptr;  // "Rename"
    QPushButton* JvImgBtn52 = nullptr;  // "Delete Scheme"
    QPushButton* Button26 = nullptr;    // "Event Conv", outside the visible part

    // The category icons of the year list (red is transparent), made when
    // first needed.
    std::array<QIcon, 20> CategoryIcons{};
    bool CategoryIconsMade = false;
    // The check list is being filled: its check changes are not the user's.
    bool EventListFilling = false;
    // The year list is filled by the caller of the read right after it (the
    // date-sorted list): the read leaves it alone.
    bool YearListFilledByCaller = false;
    // The last read took in the whole scheme file; when not, writing it
    // would lose the events it could not hold, and is refused.
    bool SchemeReadWhole = true;

    // The New Event dialog, made on first use and kept.
    TForm2* Form2 = nullptr;
    bool Form2Pending = true;
};
