/*
 * Checks qv::TrayMenuPicturesByVersion, which gives the tray menu's items and their picture
 * indices for a version number, and the two ways an index becomes an icon: ImageList1 right away
 * and ImageList1WhenShown on first showing. The first test looks items up per version; the second
 * draws every index used at version 100, and the third requires the late icons to match the
 * immediate ones pixel for pixel.
 */
#include <gtest/gtest.h>

#include <set>

#include <QImage>
#include <QString>

#include "shell/tray_menu_pictures.h"

using namespace qv;

namespace {

// Linear search comparing names as Latin-1 strings; the first matching entry wins, and -1 comes
// back when no entry names the item, which is how the cases below write "no picture".
int pictureOf(const std::vector<MenuPicture>& pictures, const char* item)
{
    for (const MenuPicture& p : pictures)
        if (QString::fromLatin1(p.item) == QString::fromLatin1(item))
            return p.image;
    return -1;
}

} // namespace

TEST(TrayMenuPictures, ItemsAndPicturesByVersion)
{
    struct Case {
        int version;
        const char* item;
        int image;  // -1: no picture on this version
    };
    // One item can move between versions: Calculator1 has no picture at 2 but index 0 from 6 on,
    // and LogOff1 has none at 6 but 123 at 12.
    const Case cases[] = {
        {2, "Calculator1", -1},     {2, "DesktopAppearance1", 86}, {2, "RunProgram1", 132},
        {6, "Calculator1", 0},      {6, "Details1", 22},           {6, "About1", 24},
        {6, "HibernateComputer1", 110}, {6, "MicrosoftConfig1", 116}, {6, "LogOff1", -1},
        {11, "ScreenSaverControlPanel1", -1},
        {12, "LogOff1", 123},       {12, "ChangeUserAccountUAC1", 24}, {12, "RegistryEdit1", 142},
        {12, "WindowsStore1", -1},  {12, "ManageUsers1", -1},
        {13, "WindowsStore1", 126}, {13, "Windows8Apps1", 127},    {13, "Windows8Recovery1", 128},
        {13, "ManageUsers1", 124},  {100, "Calculator1", 0},       {100, "SwitchUser1", 134},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pictureOf(TrayMenuPicturesByVersion(c.version), c.item), c.image) << c.version << " " << c.item;
    // Before the NT family only the two items every version shows.
    EXPECT_EQ(TrayMenuPicturesByVersion(3).size(), 2u);
}

TEST(TrayMenuPictures, EveryPictureUsedIsSmallAndPresent)
{
    // A set, so an index shared by several items is drawn only once.
    std::set<int> used;
    for (const MenuPicture& p : TrayMenuPicturesByVersion(100))
        used.insert(p.image);
    for (int image : used) {
        const QIcon icon = ImageList1(image);
        ASSERT_FALSE(icon.isNull()) << image;
        EXPECT_EQ(icon.pixmap(16, 16).size(), QSize(16, 16)) << image;
    }
    EXPECT_TRUE(ImageList1(-1).isNull());
    // ImageList1Count is the first index past the list, so it must give a null icon like -1.
    EXPECT_TRUE(ImageList1(ImageList1Count).isNull());
    // Pictures of our own differ from index to index.
    EXPECT_NE(ImageList1(8).pixmap(16, 16).toImage(), ImageList1(16).pixmap(16, 16).toImage());
}

// The menu's pictures are drawn when first shown, and then are the list's
// own pictures, in every size and state a menu asks for.
TEST(TrayMenuPictures, PicturesDrawnWhenShownAreTheListsPictures)
{
    std::set<int> used;
    for (const MenuPicture& p : TrayMenuPicturesByVersion(100))
        used.insert(p.image);
    // Indices 39 and 52 are checked as well as the ones the version-100 menu uses.
    used.insert(39);
    used.insert(52);
    for (int image : used) {
        const QIcon late = ImageList1WhenShown(image);
        const QIcon now = ImageList1(image);
        ASSERT_FALSE(late.isNull()) << image;
        EXPECT_EQ(late.pixmap(16, 16).toImage(), now.pixmap(16, 16).toImage()) << image;
        EXPECT_EQ(late.pixmap(16, 16, QIcon::Disabled).toImage(), now.pixmap(16, 16, QIcon::Disabled).toImage())
            << image;
        // A 32 by 32 request checks that both icons report the same size beyond 16 by 16.
        EXPECT_EQ(late.actualSize(QSize(32, 32)), now.actualSize(QSize(32, 32))) << image;
        // A copy keeps the picture.
        const QIcon copy = late;
        EXPECT_EQ(copy.pixmap(16, 16).toImage(), now.pixmap(16, 16).toImage()) << image;
    }
    EXPECT_TRUE(ImageList1WhenShown(-1).isNull());
    EXPECT_TRUE(ImageList1WhenShown(ImageList1Count).isNull());
}
