#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

class QWidget;

// A form's position and the values of its controls kept in the user's part
// of the registry, under "Software\<application title>\<form name>": section
// "Position" (Left, Top, Width, Height, WindowState) and section "Values"
// (one value per control, named after it).
namespace qv {

inline constexpr const char* ApplicationTitle = "Quen Vradik 2015";

// The value a font dialog of a form keeps: the chosen font and its colour.
// Handled by TFormSettings like a control.
class FontDialogValue : public QObject {
    Q_OBJECT
public:
    FontDialogValue(const QString& name, QObject* parent) : QObject(parent) { setObjectName(name); }
    QFont font;
    QColor colour = Qt::black;
};

enum TSaveValOpt : unsigned {
    svEdit = 1u << 0,
    svMemo = 1u << 1,
    svCheckBox = 1u << 2,
    svRadioButton = 1u << 3,
    svListBox = 1u << 4,
    svComboBox = 1u << 5,
    svFontDialog = 1u << 6,
};
using TSaveValSet = unsigned;
inline constexpr TSaveValSet AllSaveValueOptions = 0x7F;

class TFormSettings : public QObject {
    Q_OBJECT
public:
    explicit TFormSettings(QWidget* owner);

    bool SavePosition = true;
    bool SaveValues = false;
    bool LoadValues = false;
    TSaveValSet SaveValueOptions = AllSaveValueOptions;
    QString KeyName;              // empty: the default key
    QWidget* RootControl = nullptr;  // null: the owner form

    // KeyName, or "Software\<application title>\<owner's name>".
    QString GetKeyName() const;
    void LoadFormSettings();
    void SaveFormSettings();

private:
    void ReadControlValues(const QString& key);
    void WriteControlValues(const QString& key);
    QWidget* owner_;
};

} // namespace qv
