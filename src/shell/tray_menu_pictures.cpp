#include "shell/tray_menu_pictures.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include "shell/deferred_icon.h"
#include "shell/program_icon.h"

namespace qv {

std::vector<MenuPicture> TrayMenuPicturesByVersion(int v)
{
    std::vector<MenuPicture> pictures;
    auto add = [&pictures](std::initializer_list<MenuPicture> items) {
        pictures.insert(pictures.end(), items.begin(), items.end());
    };
    if (v >= 6)
        add({{"Calculator1", 0},          {"Explorer1", 1},
             {"InternetExplorer2", 3},    {"MediaPlayer1", 4},
             {"MSDOSPrompt1", 5},         {"Notepad1", 6},
             {"Paintbrush1", 7},          {"Solitaire1", 8},
             {"Wordpad1", 9},             {"ActivateScreenSaver", 10},
             {"AutorunMenu", 11},         {"EjectCD", 12},
             {"HideDesktopIconsInMenu", 13}, {"ControlPanel1", 14},
             {"Display1", 15},            {"SetDateTime1", 16},
             {"DateTimeSettings1", 17},   {"HibernateComputer1", 110},
             {"SystemRestore1", 111},     {"TaskManager1", 122},
             {"Backup1", 47},             {"CreateShortcut1", 19},
             {"Details1", 22},            {"Close1", 23},
             {"About1", 24},              {"Test2", 55},
             {"DiskCleanup1", 87},        {"InternetProperties1", 37},
             {"AddRemoveProgram1", 39},   {"AtomicClock1", 38},
             {"MicrosoftConfig1", 116}});
    add({{"DesktopAppearance1", 86}, {"RunProgram1", 132}});
    if (v >= 12)
        add({{"ScreenSaverControlPanel1", 88}, {"ChangeUserAccountUAC1", 24},
             {"LogOff1", 123},                 {"LockComputer1", 125},
             {"SwitchUser1", 134},             {"ManageUserPasswords2", 131},
             {"ManageUserAccounts2", 130},     {"NetworkConnections1", 137},
             {"Troubleshooting1", 136},        {"WindowsUpdates1", 135},
             {"ReliabilityMonitor1", 138},     {"Services1", 139},
             {"DiskManagement1", 140},         {"FileHistory1", 141},
             {"RegistryEdit1", 142}});
    if (v > 12)
        add({{"WindowsStore1", 126}, {"Windows8Apps1", 127}, {"Windows8Recovery1", 128}, {"ManageUsers1", 124}});
    return pictures;
}

namespace {

constexpr int TrayPictureSize = 16;

struct StylePicture {
    int image;
    QStyle::StandardPixmap picture;
};

// The pictures the desktop's style draws for the same ideas.
constexpr StylePicture StylePictures[] = {
    {0, QStyle::SP_FileDialogDetailedView}, {1, QStyle::SP_DirOpenIcon},
    {3, QStyle::SP_DriveNetIcon},           {4, QStyle::SP_MediaPlay},
    {5, QStyle::SP_ComputerIcon},           {6, QStyle::SP_FileIcon},
    {7, QStyle::SP_FileDialogContentsView}, {9, QStyle::SP_FileDialogInfoView},
    {10, QStyle::SP_DesktopIcon},           {11, QStyle::SP_DriveCDIcon},
    {12, QStyle::SP_ArrowUp},               {13, QStyle::SP_DesktopIcon},
    {14, QStyle::SP_ComputerIcon},          {15, QStyle::SP_DesktopIcon},
    {17, QStyle::SP_MessageBoxInformation}, {19, QStyle::SP_FileLinkIcon},
    {20, QStyle::SP_BrowserReload},         {21, QStyle::SP_TitleBarCloseButton},
    {23, QStyle::SP_MessageBoxInformation}, {24, QStyle::SP_DialogCloseButton},
    {37, QStyle::SP_DriveNetIcon},          {38, QStyle::SP_BrowserReload},
    {39, QStyle::SP_DialogApplyButton},     {47, QStyle::SP_DialogSaveButton},
    {51, QStyle::SP_DialogSaveButton},      {52, QStyle::SP_DialogCancelButton},
    {55, QStyle::SP_MediaVolume},           {86, QStyle::SP_DesktopIcon},
    {87, QStyle::SP_TrashIcon},             {88, QStyle::SP_DesktopIcon},
    {110, QStyle::SP_MediaPause},           {111, QStyle::SP_BrowserReload},
    {116, QStyle::SP_DriveHDIcon},          {122, QStyle::SP_FileDialogListView},
    {123, QStyle::SP_ArrowLeft},            {124, QStyle::SP_DirHomeIcon},
    {125, QStyle::SP_MessageBoxWarning},    {126, QStyle::SP_DirIcon},
    {127, QStyle::SP_FileDialogContentsView}, {128, QStyle::SP_BrowserReload},
    {130, QStyle::SP_DirHomeIcon},          {131, QStyle::SP_MessageBoxQuestion},
    {132, QStyle::SP_CommandLink},          {134, QStyle::SP_ArrowRight},
    {135, QStyle::SP_ArrowDown},            {136, QStyle::SP_MessageBoxQuestion},
    {137, QStyle::SP_DriveNetIcon},         {138, QStyle::SP_FileDialogDetailedView},
    {139, QStyle::SP_FileDialogListView},   {140, QStyle::SP_DriveHDIcon},
    {141, QStyle::SP_DirClosedIcon},        {142, QStyle::SP_FileDialogContentsView},
};

// A picture of our own where the style has none: a tile in a colour of its
// own for each index, framed, with a light spot, so neighbours differ.
QPixmap drawnTrayPicture(int index)
{
    QPixmap picture(TrayPictureSize, TrayPictureSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor tile = QColor::fromHsv((index * 47) % 360, 150, 200);
    painter.setPen(tile.darker(160));
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 170));
    painter.drawEllipse(QRectF(4, 4, 5, 5));
    return picture;
}

// Every picture of the list is 16 x 16: a narrower one is centred on it.
QPixmap squareTrayPicture(const QPixmap& drawn)
{
    if (drawn.size() == QSize(TrayPictureSize, TrayPictureSize))
        return drawn;
    QPixmap picture(TrayPictureSize, TrayPictureSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QSize size = drawn.deviceIndependentSize().toSize();
    painter.drawPixmap((TrayPictureSize - size.width()) / 2, (TrayPictureSize - size.height()) / 2, drawn);
    return picture;
}

} // namespace

QIcon ImageList1(int index)
{
    if (index < 0 || index >= ImageList1Count)
        return {};
    // The program's own entry in the menu shows the program's icon.
    if (index == 22)
        return QIcon(ProgramIcon().pixmap(TrayPictureSize, TrayPictureSize));
    for (const StylePicture& known : StylePictures)
        if (known.image == index) {
            const QPixmap drawn =
                QApplication::style()->standardIcon(known.picture).pixmap(TrayPictureSize, TrayPictureSize);
            if (!drawn.isNull())
                return QIcon(squareTrayPicture(drawn));
        }
    return QIcon(drawnTrayPicture(index));
}

QAction* TrayMenuItem(const QMenu& menu, const QString& name)
{
    if (auto* action = menu.findChild<QAction*>(name))
        return action;
    if (auto* submenu = menu.findChild<QMenu*>(name))
        return submenu->menuAction();
    return nullptr;
}

void ApplyTrayMenuPictures(QMenu& menu, int versionCode)
{
    for (const MenuPicture& p : TrayMenuPicturesByVersion(versionCode))
        if (QAction* action = TrayMenuItem(menu, QString::fromLatin1(p.item)))
            action->setIcon(ImageList1WhenShown(p.image));
}

QIcon ImageList1WhenShown(int index)
{
    if (index < 0 || index >= ImageList1Count)
        return {};
    // The tray menu's pictures are set at the start, but drawn only when the
    // menu first opens.
    return DeferredIcon([index] { return ImageList1(index); }, true);
}

} // namespace qv
