#pragma once

#include <optional>

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// The desktop's common dialogs, each placed and run as every dialog of the
// program is (platform/dialog_place.h); Owner is the window that asks.
namespace qv {

// The file chosen to open in Folder; empty when cancelled.
QString ChooseOpenFile(QWidget* Owner, const QString& Caption, const QString& Folder, const QString& Filter);
// The colour chosen; invalid when cancelled.
QColor ChooseColour(QWidget* Owner, const QColor& Initial);
// The font chosen; none when cancelled.
std::optional<QFont> ChooseFont(QWidget* Owner, const QFont& Initial);
// A line of text typed under Label; none when cancelled.
std::optional<QString> AskText(QWidget* Owner, const QString& Title, const QString& Label);

} // namespace qv
