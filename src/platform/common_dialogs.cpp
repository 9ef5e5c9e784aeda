#include "platform/common_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>

#include "platform/dialog_place.h"
#include "platform/message_boxes.h"

// The program's own forms of these dialogs, never the desktop's: only they
// take the place every dialog of the program has, above the windows that
// stay on top.
namespace qv {

QString ChooseOpenFile(QWidget* Owner, const QString& Caption, const QString& Folder, const QString& Filter)
{
    QFileDialog dialog(nullptr, Caption, Folder, Filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (RunDialog(dialog, Owner) != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

QColor ChooseColour(QWidget* Owner, const QColor& Initial)
{
    QColorDialog dialog(Initial);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (RunDialog(dialog, Owner) != QDialog::Accepted)
        return {};
    return dialog.selectedColor();
}

std::optional<QFont> ChooseFont(QWidget* Owner, const QFont& Initial)
{
    QFontDialog dialog(Initial);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (RunDialog(dialog, Owner) != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFont();
}

std::optional<QString> AskText(QWidget* Owner, const QString& Title, const QString& Label)
{
    QInputDialog dialog;
    dialog.setWindowTitle(Title);
    dialog.setLabelText(Label);
    dialog.setInputMode(QInputDialog::TextInput);
    FitTitleBar(dialog);
    if (RunDialog(dialog, Owner) != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

} // namespace qv
