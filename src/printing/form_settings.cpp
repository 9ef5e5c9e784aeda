#include "printing/form_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QWidget>

#include "platform/services.h"
#include "shell/colours.h"
#include "shell/screen_placement.h"

namespace qv {

namespace {

// One section of the form's key, read and written as strings.
class SettingsSection {
public:
    SettingsSection(const QString& key, const char* section)
        : key_(key + QLatin1Char('\\') + QLatin1String(section))
    {
    }

    QString readString(const QString& name, const QString& fallback) const
    {
        RegistryStore* store = services().registry;
        QString value = fallback;
        if (store)
            store->readString(RegistryRoot::CurrentUser, key_, name, value);
        return value;
    }
    int readInteger(const QString& name, int fallback) const
    {
        bool ok = false;
        const int value = readString(name, QString::number(fallback)).trimmed().toInt(&ok);
        return ok ? value : fallback;
    }
    bool readBool(const QString& name, bool fallback) const
    {
        const QString text = readString(name, fallback ? QStringLiteral("1") : QStringLiteral("0")).trimmed();
        if (text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        return fallback;
    }
    void write(const QString& name, const QString& value) const
    {
        if (RegistryStore* store = services().registry)
            store->writeString(RegistryRoot::CurrentUser, key_, name, value);
    }
    void write(const QString& name, int value) const { write(name, QString::number(value)); }
    void writeBool(const QString& name, bool value) const
    {
        write(name, value ? QStringLiteral("1") : QStringLiteral("0"));
    }

private:
    QString key_;
};

} // namespace

TFormSettings::TFormSettings(QWidget* owner) : QObject(owner), owner_(owner)
{
    setObjectName(QStringLiteral("FormSettings1"));
}

QString TFormSettings::GetKeyName() const
{
    if (!KeyName.isEmpty())
        return KeyName;
    return QStringLiteral("Software\\") + QLatin1String(ApplicationTitle) + QLatin1Char('\\') +
           (owner_ ? owner_->objectName() : QString());
}

void TFormSettings::LoadFormSettings()
{
    if (!owner_)
        return;
    const QString key = GetKeyName();
    if (RegistryStore* store = services().registry)
        store->openKey(RegistryRoot::CurrentUser, key, true);
    if (SavePosition) {
        const SettingsSection position(key, "Position");
        const QRect now = owner_->geometry();
        const int left = position.readInteger(QStringLiteral("Left"), now.left());
        const int top = position.readInteger(QStringLiteral("Top"), now.top());
        const int width = position.readInteger(QStringLiteral("Width"), now.width());
        const int height = position.readInteger(QStringLiteral("Height"), now.height());
        // Whatever the store holds, the window lands on a screen that exists.
        owner_->setGeometry(PlacedOnDesktop(left, top, width, height));
        const QString state = position.readString(QStringLiteral("WindowState"), QStringLiteral("Normal")).trimmed();
        if (state.compare(QLatin1String("MAXIMIZED"), Qt::CaseInsensitive) == 0)
            owner_->setWindowState(Qt::WindowMaximized);
        else if (state.compare(QLatin1String("MINIMIZED"), Qt::CaseInsensitive) == 0)
            owner_->setWindowState(Qt::WindowMinimized);
        else
            owner_->setWindowState(Qt::WindowNoState);
    }
    if (LoadValues)
        ReadControlValues(key);
}

void TFormSettings::SaveFormSettings()
{
    if (!owner_)
        return;
    const QString key = GetKeyName();
    if (SavePosition) {
        const SettingsSection position(key, "Position");
        const Qt::WindowStates state = owner_->windowState();
        if (!(state & (Qt::WindowMaximized | Qt::WindowMinimized))) {
            const QRect now = owner_->geometry();
            position.write(QStringLiteral("Left"), now.left());
            position.write(QStringLiteral("Top"), now.top());
            position.write(QStringLiteral("Width"), now.width());
            position.write(QStringLiteral("Height"), now.height());
        }
        position.write(QStringLiteral("WindowState"), (state & Qt::WindowMaximized)   ? QStringLiteral("MAXIMIZED")
                                                      : (state & Qt::WindowMinimized) ? QStringLiteral("MINIMIZED")
                                                                                      : QStringLiteral("NORMAL"));
    }
    if (SaveValues)
        WriteControlValues(key);
}

void TFormSettings::ReadControlValues(const QString& key)
{
    const SettingsSection values(key, "Values");
    QObject* root = RootControl ? RootControl : owner_;
    const unsigned kinds = SaveValueOptions;
    for (QObject* child : root->findChildren<QObject*>()) {
        const QString name = child->objectName();
        if (name.isEmpty())
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(child); edit && (kinds & svEdit))
            edit->setText(values.readString(name, edit->text()));
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(child); memo && (kinds & svMemo))
            memo->setPlainText(values.readString(name, memo->toPlainText()));
        else if (auto* check = qobject_cast<QCheckBox*>(child); check && (kinds & svCheckBox))
            check->setChecked(values.readBool(name, check->isChecked()));
        else if (auto* radio = qobject_cast<QRadioButton*>(child); radio && (kinds & svRadioButton))
            radio->setChecked(values.readBool(name, radio->isChecked()));
        else if (auto* list = qobject_cast<QListWidget*>(child); list && (kinds & svListBox))
            list->setCurrentRow(values.readInteger(name, list->currentRow()));
        else if (auto* combo = qobject_cast<QComboBox*>(child); combo && (kinds & svComboBox))
            combo->setCurrentIndex(values.readInteger(name, combo->currentIndex()));
    }
    if (!(kinds & svFontDialog))
        return;
    for (FontDialogValue* dialog : root->findChildren<FontDialogValue*>()) {
        const QString name = dialog->objectName();
        QFont& font = dialog->font;
        font.setFamily(values.readString(name + QStringLiteral("_Name"), font.family()));
        font.setPointSize(std::max(1, values.readInteger(name + QStringLiteral("_Size"), font.pointSize())));
        dialog->colour = ColourFromBgr(
            std::uint32_t(values.readInteger(name + QStringLiteral("_Color"), int(BgrFromColour(dialog->colour)))));
        font.setBold(values.readBool(name + QStringLiteral("_Bold"), font.bold()));
        font.setItalic(values.readBool(name + QStringLiteral("_Italic"), font.italic()));
        font.setUnderline(values.readBool(name + QStringLiteral("_Underline"), font.underline()));
        font.setStrikeOut(values.readBool(name + QStringLiteral("_StrikeOut"), font.strikeOut()));
    }
}

void TFormSettings::WriteControlValues(const QString& key)
{
    const SettingsSection values(key, "Values");
    QObject* root = RootControl ? RootControl : owner_;
    const unsigned kinds = SaveValueOptions;
    for (QObject* child : root->findChildren<QObject*>()) {
        const QString name = child->objectName();
        if (name.isEmpty())
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(child); edit && (kinds & svEdit))
            values.write(name, edit->text());
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(child); memo && (kinds & svMemo))
            values.write(name, memo->toPlainText());
        else if (auto* check = qobject_cast<QCheckBox*>(child); check && (kinds & svCheckBox))
            values.writeBool(name, check->isChecked());
        else if (auto* radio = qobject_cast<QRadioButton*>(child); radio && (kinds & svRadioButton))
            values.writeBool(name, radio->isChecked());
        else if (auto* list = qobject_cast<QListWidget*>(child); list && (kinds & svListBox))
            values.write(name, list->currentRow());
        else if (auto* combo = qobject_cast<QComboBox*>(child); combo && (kinds & svComboBox))
            values.write(name, combo->currentIndex());
    }
    if (!(kinds & svFontDialog))
        return;
    for (FontDialogValue* dialog : root->findChildren<FontDialogValue*>()) {
        const QString name = dialog->objectName();
        values.write(name + QStringLiteral("_Name"), dialog->font.family());
        values.write(name + QStringLiteral("_Size"), dialog->font.pointSize());
        values.write(name + QStringLiteral("_Color"), int(BgrFromColour(dialog->colour)));
        values.writeBool(name + QStringLiteral("_Bold"), dialog->font.bold());
        values.writeBool(name + QStringLiteral("_Italic"), dialog->font.italic());
        values.writeBool(name + QStringLiteral("_Underline"), dialog->font.underline());
        values.writeBool(name + QStringLiteral("_StrikeOut"), dialog->font.strikeOut());
    }
}

} // namespace qv
