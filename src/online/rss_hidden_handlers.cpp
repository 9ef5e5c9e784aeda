// Controls of the RSS tab that the user does not reach: the list-source
// speed buttons in their hidden group, the second feed box outside the
// tab's width; and the base-currency menu of the rates banner.
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QToolButton>

#include "online/weather_feeds.h"
#include "shell/app_state.h"
#include "shell/main_window.h"

namespace qv {

void WeatherFeeds::createHiddenRssControls()
{
    QWidget* tab = form_.RSSTabSheet;
    GroupBox7 = new QGroupBox(tab);
    GroupBox7->setObjectName(QStringLiteral("GroupBox7"));
    GroupBox7->setGeometry(8, 392, 90, 30);
    auto* group = new QButtonGroup(GroupBox7);
    group->setExclusive(true);
    for (int k = 0; k < 3; ++k) {
        auto* button = new QToolButton(GroupBox7);
        button->setObjectName(QStringLiteral("JvSpeedButton%1").arg(k + 1));
        button->setText(QString::number(k + 1));
        button->setCheckable(true);
        button->setGeometry(4 + 28 * k, 4, 24, 22);
        group->addButton(button);
        JvSpeedButtons[std::size_t(k)] = button;
    }
    connect(JvSpeedButtons[0], &QToolButton::clicked, this, [this] { JvSpeedButton1Click(); });
    connect(JvSpeedButtons[1], &QToolButton::clicked, this, [this] { JvSpeedButton2Click(); });
    connect(JvSpeedButtons[2], &QToolButton::clicked, this, [this] { JvSpeedButton3Click(); });
    GroupBox7->hide();

    // Beyond the right edge of the tab, never filled.
    ComboBox10X = new QComboBox(tab);
    ComboBox10X->setObjectName(QStringLiteral("ComboBox10X"));
    ComboBox10X->setGeometry(tab->width() + 600, 48, 145, 24);
    ComboBox10X->setToolTip(QStringLiteral("Seelct Your RSS News Feed"));
    ComboBox10X->hide();
    connect(ComboBox10X, &QComboBox::activated, this, [this](int) { ComboBox10XChange(); });
}

void WeatherFeeds::putDownSourceButton()
{
    const int source = State().Options.RssFeedIndex;
    JvSpeedButtons[std::size_t(source == 1 || source == 2 ? source - 1 : 2)]->setChecked(true);
}

void WeatherFeeds::ComboBox10XChange()
{
    ComboBox10Change();
}

void WeatherFeeds::speedButtonClick(int Number)
{
    if (JvSpeedButtons[std::size_t(Number - 1)]->isChecked())
        State().Options.RssFeedIndex = Number;
    DownloadFeedsClick();
}

void WeatherFeeds::JvSpeedButton1Click() { speedButtonClick(1); }
void WeatherFeeds::JvSpeedButton2Click() { speedButtonClick(2); }
void WeatherFeeds::JvSpeedButton3Click() { speedButtonClick(3); }

void WeatherFeeds::Image9MouseDown(const QPoint& CursorPosition)
{
    // The menu belongs to the rates banner, which may be made after this tab.
    if (auto* menu = form_.findChild<QMenu*>(QStringLiteral("PopupMenu6")))
        menu->popup(CursorPosition + QPoint(-60, 10));
}

} // namespace qv
