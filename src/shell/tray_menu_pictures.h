#pragma once

#include <vector>

#include <QIcon>

class QAction;
class QMenu;

// The pictures of the tray menu's items. The main window's image list
// `ImageList1` is the program's own set of small (16 x 16) pictures, indexed
// as the menu and the buttons that share it expect; which items take one
// depends on the Windows version code.
namespace qv {

struct MenuPicture {
    const char* item;  // object name of the menu item (or of its submenu)
    int image;         // index in the image list
};

// The items that take a picture on this version, with the picture's index.
std::vector<MenuPicture> TrayMenuPicturesByVersion(int versionCode);

// Picture `index` of the main window's image list; a null icon outside it.
QIcon ImageList1(int index);
// The same picture, drawn only when it is first shown (a null icon outside
// the list).
QIcon ImageList1WhenShown(int index);
inline constexpr int ImageList1Count = 143;

// The item of `menu` by its object name: an action, or the action that
// opens a submenu of that name; null when there is none.
QAction* TrayMenuItem(const QMenu& menu, const QString& name);

// Gives the items of `menu` (a submenu's items included) their pictures.
void ApplyTrayMenuPictures(QMenu& menu, int versionCode);

} // namespace qv
