#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>

#include "printing/form_settings.h"
#include "printing/page_collector.h"
#include "printing/page_setup_form.h"
#include "support/fake_platform.h"

using namespace qv;

namespace {

const QString kKey = QStringLiteral("Software\\Quen Vradik 2015\\PageSetupForm");

void saveValue(test::FakePlatform& platform, const char* section, const char* name, const char* value)
{
    platform.registry.writeString(RegistryRoot::CurrentUser, kKey + QLatin1Char('\\') + QLatin1String(section),
                                  QString::fromLatin1(name), QString::fromLatin1(value));
}

} // namespace

TEST(PageSetup, WithoutSavedDefaultsThePageCollectorKeepsItsOwn)
{
    test::FakePlatform platform;
    TPreviewPrinter printer;
    printer.Loaded();
    EXPECT_EQ(printer.Orientation, TPrinterOrientation::poPortrait);
    EXPECT_EQ(printer.Units(), TUnits::unInches);
    EXPECT_DOUBLE_EQ(printer.unitFactor(), 1.0);
    const TTextOptions& o = printer.TextOptions;
    EXPECT_DOUBLE_EQ(o.MarginLeft, 0.0);
    EXPECT_DOUBLE_EQ(o.MarginBottom, 0.0);
    EXPECT_DOUBLE_EQ(o.HeaderMargin, 0.5);
    EXPECT_DOUBLE_EQ(o.FooterMargin, 0.75);
    EXPECT_EQ(o.PageNumText, "Page %d");
    EXPECT_EQ(o.PrintPageNumber, TPrintPageNumber::pnBottom);
    EXPECT_EQ(o.PageNumAlign, TTextAlign::Right);
    EXPECT_EQ(o.HeaderAlign, TTextAlign::Centre);
    EXPECT_EQ(o.HeaderFont.family(), "Times New Roman");
    EXPECT_TRUE(o.HeaderFont.bold());
    EXPECT_TRUE(o.FooterFont.italic());
    EXPECT_TRUE(platform.registry.keyExists(RegistryRoot::CurrentUser, kKey)) << "opening the key creates it";
}

TEST(PageSetup, SavedValuesComeBackAtStart)
{
    test::FakePlatform platform;
    saveValue(platform, "Values", "LandBut", "1");
    saveValue(platform, "Values", "CmBut", "1");
    saveValue(platform, "Values", "LeftEdit", "1.5");
    saveValue(platform, "Values", "TopEdit", "not a number");
    saveValue(platform, "Values", "PageNumEdit", "- %d -");
    saveValue(platform, "Values", "HeaderFontDialog_Name", "DejaVu Serif");
    saveValue(platform, "Values", "HeaderFontDialog_Size", "14");
    saveValue(platform, "Values", "HeaderFontDialog_Bold", "0");
    TPreviewPrinter printer;
    printer.Loaded();
    EXPECT_EQ(printer.Orientation, TPrinterOrientation::poLandscape);
    EXPECT_EQ(printer.Units(), TUnits::unCentimeters);
    EXPECT_DOUBLE_EQ(printer.unitFactor(), 2.54);
    EXPECT_DOUBLE_EQ(printer.TextOptions.MarginLeft, 1.5);
    EXPECT_DOUBLE_EQ(printer.TextOptions.MarginTop, 0.0) << "an unreadable margin keeps its value";
    EXPECT_EQ(printer.TextOptions.PageNumText, "- %d -");
    EXPECT_EQ(printer.TextOptions.HeaderFont.family(), "DejaVu Serif");
    EXPECT_EQ(printer.TextOptions.HeaderFont.pointSize(), 14);
    EXPECT_FALSE(printer.TextOptions.HeaderFont.bold());
}

TEST(PageSetup, WindowStateAndValuesRoundTrip)
{
    test::FakePlatform platform;
    for (const char* state : {"MAXIMIZED", "maximized", "Maximized"}) {
        saveValue(platform, "Position", "WindowState", state);
        QWidget window;
        window.setObjectName(QStringLiteral("PageSetupForm"));
        TFormSettings settings(&window);
        settings.LoadFormSettings();
        EXPECT_TRUE(window.windowState() & Qt::WindowMaximized) << state;
    }
    saveValue(platform, "Position", "WindowState", "sideways");
    QWidget plain;
    plain.setObjectName(QStringLiteral("PageSetupForm"));
    TFormSettings plainSettings(&plain);
    plainSettings.LoadFormSettings();
    EXPECT_FALSE(plain.windowState() & Qt::WindowMaximized);

    // Values written by one form are read by the next.
    {
        TPageSetupForm form(nullptr);
        form.LeftEdit->setText(QStringLiteral("2.000"));
        form.LandBut->setChecked(true);
        form.FormSettings1->SaveValues = true;
        form.FormSettings1->SaveFormSettings();
    }
    TPageSetupForm again(nullptr);
    again.FormSettings1->LoadFormSettings();
    EXPECT_EQ(again.LeftEdit->text(), "2.000");
    EXPECT_TRUE(again.LandBut->isChecked());
    EXPECT_FALSE(again.PortBut->isChecked());
}

TEST(PageSetup, AStoredPositionLandsOnAScreenThatExists)
{
    test::FakePlatform platform;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char *left, *top, *width, *height;
    };
    const Case cases[] = {
        {"-2147483648", "-2147483648", "2147483647", "2147483647"},
        {"2147483647", "2147483647", "2147483647", "2147483647"},
        {"-2147483648", "0", "-2147483648", "-5"},
        {"99999", "-99999", "300", "200"},
        {"10", "20", "300", "200"},
    };
    for (const Case& c : cases) {
        saveValue(platform, "Position", "Left", c.left);
        saveValue(platform, "Position", "Top", c.top);
        saveValue(platform, "Position", "Width", c.width);
        saveValue(platform, "Position", "Height", c.height);
        QWidget window;
        window.setObjectName(QStringLiteral("PageSetupForm"));
        TFormSettings settings(&window);
        settings.LoadFormSettings();
        EXPECT_TRUE(screen.contains(window.geometry())) << c.left << ' ' << c.top << ' ' << c.width << ' ' << c.height;
        EXPECT_GE(window.width(), 1);
    }
}

TEST(PageSetup, AMarginTheBoxDoesNotTakeIsSaidAndTheWindowStaysOpen)
{
    test::FakePlatform platform;
    struct Case {
        const char* box;
        const char* text;
        const char* message;  // empty: taken
    };
    const Case cases[] = {
        {"LeftEdit", "99999999999", "Left must be between 0 and 50"},
        {"BotEdit", "-1", "Bottom must be between 0 and 50"},
        {"HdrMarginEdit", "1e300", "Header Margin must be between 0 and 50"},
        {"FtrMarginEdit", "x", "Footer Margin must be between 0 and 50"},
        {"TopEdit", "50", ""},
    };
    for (const Case& c : cases) {
        platform.messages.clear();
        TPreviewPrinter printer;
        TPageSetupForm form(&printer);
        form.PageSetupToControls();
        form.findChild<QLineEdit*>(QString::fromLatin1(c.box))->setText(QString::fromLatin1(c.text));
        form.OKBut->click();
        const QStringList expected = *c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{};
        EXPECT_EQ(platform.messages.texts(), expected) << c.box << ' ' << c.text;
        EXPECT_EQ(form.result(), *c.message ? QDialog::Rejected : QDialog::Accepted) << c.box;
    }
    // A stored margin out of range keeps the value it had.
    saveValue(platform, "Values", "LeftEdit", "1e300");
    TPreviewPrinter printer;
    printer.Loaded();
    EXPECT_DOUBLE_EQ(printer.TextOptions.MarginLeft, 0.0);
}
