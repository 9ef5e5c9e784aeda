// The On This Day tab's help button and its web buttons about the picked
// day; every page opens in the desktop's browser (http and https only).
#include <algorithm>
#include <array>

#include <QDateEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

#include "online/online_services.h"
#include "organiser/on_this_day_layout.h"
#include "organiser/on_this_day_links.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/mouse_press_filter.h"
#include "shell/web_site.h"

namespace {

QToolButton* WebDayButton(QWidget* page, const char* name, const char* caption)
{
    auto* b = new QToolButton(page);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromLatin1(caption));
    return b;
}

// The buttons share the row across the picture's width: each as wide as
// its caption needs, the room left over shared out evenly.
void LayOutWebRow(const std::array<QToolButton*, 9>& row)
{
    constexpr int gap = 2;
    std::array<int, 9> widths{};
    int used = gap * int(row.size() - 1);
    for (std::size_t i = 0; i < row.size(); ++i) {
        widths[i] = row[i]->fontMetrics().horizontalAdvance(row[i]->text()) + 14;
        used += widths[i];
    }
    const int spare = std::max(0, qv::OnThisDayPictureWidth - used);
    int x = qv::OnThisDayPictureLeft;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const int width = widths[i] + spare / int(row.size()) + (int(i) < spare % int(row.size()) ? 1 : 0);
        row[i]->setGeometry(x, qv::OnThisDayWebRowTop, width, qv::OnThisDayRowHeight);
        x += width + gap;
    }
}

QString WebUrl(TForm1& form, const char* key)
{
    return form.online().Web.Urls.value(QString::fromLatin1(key));
}

QString HomeCountryText()
{
    return qv::State().Locations.CurrentCity.value(1);
}

QDate PickedDay(const TForm1& form)
{
    return form.OnThisDayPicker->date();
}

} // namespace

void TForm1::createOnThisDayWebButtons()
{
    QWidget* page = OnThisDayTabSheet;
    JvImgBtn34 = new QToolButton(page);
    JvImgBtn34->setObjectName(QStringLiteral("JvImgBtn34"));
    JvImgBtn34->setGeometry(500, qv::OnThisDayDateRowTop, 28, qv::OnThisDayRowHeight);
    JvImgBtn34->setToolTip(QStringLiteral("Help"));
    JvImgBtn34->setText(QStringLiteral("?"));
    connect(JvImgBtn34, &QToolButton::clicked, this, [this] { JvImgBtn34Click(JvImgBtn34); });

    ChronicleButton = WebDayButton(page, "ChronicleButton", "Chronicle");
    BirthdaysButton = WebDayButton(page, "BirthdaysButton", "Birthdays");
    HoroscopeButton = WebDayButton(page, "HoroscopeButton", "Horoscope");
    ComicStripsButton = WebDayButton(page, "ComicStripsButton", "Comic Strips");
    JvImgBtn4 = WebDayButton(page, "JvImgBtn4", "News");
    JvImgBtn5 = WebDayButton(page, "JvImgBtn5", "Sport");
    JvImgBtn6 = WebDayButton(page, "JvImgBtn6", "TV");
    FinanceButton = WebDayButton(page, "FinanceButton", "Finance");
    WeatherButton = WebDayButton(page, "WeatherButton", "Weather");
    LayOutWebRow({ChronicleButton, BirthdaysButton, HoroscopeButton, ComicStripsButton, JvImgBtn4, JvImgBtn5,
                  JvImgBtn6, FinanceButton, WeatherButton});

    qv::OnMousePress(ChronicleButton, [this](Qt::MouseButton b) { ChronicleButtonMouseDown(b); });
    connect(BirthdaysButton, &QToolButton::clicked, this, [this] { BirthdaysButtonClick(BirthdaysButton); });
    qv::OnMousePress(BirthdaysButton, [this](Qt::MouseButton b) { BirthdaysButtonMouseDown(b); });
    connect(HoroscopeButton, &QToolButton::clicked, this, [this] { HoroscopeButtonClick(HoroscopeButton); });
    connect(ComicStripsButton, &QToolButton::clicked, this, [this] { ComicStripsButtonClick(ComicStripsButton); });
    qv::OnMousePress(JvImgBtn4, [this](Qt::MouseButton b) { JvImgBtn4MouseDown(b); });
    qv::OnMousePress(JvImgBtn5, [this](Qt::MouseButton b) { JvImgBtn5MouseDown(b); });
    qv::OnMousePress(JvImgBtn6, [this](Qt::MouseButton b) { JvImgBtn6MouseDown(b); });
    qv::OnMousePress(FinanceButton, [this](Qt::MouseButton b) { FinanceButtonMouseDown(b); });
    connect(WeatherButton, &QToolButton::clicked, this, [this] { WeatherButtonClick(WeatherButton); });
    qv::OnMousePress(WeatherButton, [this](Qt::MouseButton b) { WeatherButtonMouseDown(b); });

    PopupMenu5 = new QMenu(this);
    PopupMenu5->setObjectName(QStringLiteral("PopupMenu5"));
    struct Comic {
        const char* name;
        const char* caption;
        void (TForm1::*click)(QObject*);
    };
    for (const Comic& c : {Comic{"AndyCapp1", "Andy Capp", &TForm1::AndyCapp1Click},
                           Comic{"Dilbert1", "Dilbert", &TForm1::Dilbert1Click},
                           Comic{"Garfield1", "Garfield", &TForm1::Garfield1Click},
                           Comic{"Peanuts1", "Peanuts", &TForm1::Peanuts1Click}}) {
        QAction* item = PopupMenu5->addAction(QString::fromLatin1(c.caption));
        item->setObjectName(QString::fromLatin1(c.name));
        connect(item, &QAction::triggered, this, [this, item, click = c.click] { (this->*click)(item); });
    }
}

void TForm1::JvImgBtn34Click(QObject* /*Sender*/) { Vista_HelpJump(QStringLiteral("HDKOnThisDay")); }

void TForm1::ChronicleButtonMouseDown(Qt::MouseButton Button)
{
    qv::OpenWebSite(Button == Qt::LeftButton ? qv::ChronicleAddress(WebUrl(*this, "Chronicle"), PickedDay(*this))
                                             : WebUrl(*this, "Chronicle2"));
}

void TForm1::BirthdaysButtonClick(QObject* /*Sender*/)
{
    qv::OpenWebSite(qv::BirthdaysAddress(WebUrl(*this, "History2"), PickedDay(*this)));
}

void TForm1::BirthdaysButtonMouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton)
        qv::OpenWebSite(qv::AlmanacAddress());
}

void TForm1::HoroscopeButtonClick(QObject* /*Sender*/)
{
    qv::OpenWebSite(qv::HoroscopeAddress(qv::State().Options.StarSign));
}

// The menus open under their buttons in the row above the picture.
void TForm1::ComicStripsButtonClick(QObject* /*Sender*/)
{
    PopupMenu5->popup(ComicStripsButton->mapToGlobal(QPoint(0, ComicStripsButton->height())));
}

void TForm1::AndyCapp1Click(QObject* /*Sender*/) { qv::OpenWebSite(WebUrl(*this, "Comic1")); }
void TForm1::Dilbert1Click(QObject* /*Sender*/) { qv::OpenWebSite(WebUrl(*this, "Comic2")); }
void TForm1::Garfield1Click(QObject* /*Sender*/) { qv::OpenWebSite(WebUrl(*this, "Comic3")); }
void TForm1::Peanuts1Click(QObject* /*Sender*/) { qv::OpenWebSite(WebUrl(*this, "Comic4")); }

void TForm1::JvImgBtn4MouseDown(Qt::MouseButton Button)
{
    qv::OpenWebSite(qv::NewsAddress(HomeCountryText(), Button == Qt::LeftButton, WebUrl(*this, "News"),
                                    WebUrl(*this, "NewsUS")));
}

void TForm1::JvImgBtn5MouseDown(Qt::MouseButton Button)
{
    qv::OpenWebSite(qv::NewsAddress(HomeCountryText(), Button == Qt::LeftButton, WebUrl(*this, "Sports"),
                                    WebUrl(*this, "SportsUS")));
}

void TForm1::JvImgBtn6MouseDown(Qt::MouseButton Button)
{
    qv::OpenWebSite(
        qv::NewsAddress(HomeCountryText(), Button == Qt::LeftButton, WebUrl(*this, "TV"), WebUrl(*this, "TVUS")));
}

void TForm1::FinanceButtonMouseDown(Qt::MouseButton Button)
{
    qv::OpenWebSite(qv::NewsAddress(HomeCountryText(), Button == Qt::LeftButton, WebUrl(*this, "Finance"),
                                    WebUrl(*this, "FinanceUS")));
}

// The weather map menu belongs to the weather pages; it pops up here when
// they have made it.
void TForm1::WeatherButtonClick(QObject* /*Sender*/)
{
    if (auto* menu = findChild<QMenu*>(QStringLiteral("PopupMenu4")))
        menu->popup(WeatherButton->mapToGlobal(QPoint(0, WeatherButton->height())));
}

void TForm1::WeatherButtonMouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton)
        qv::OpenWebSite(WebUrl(*this, "Weather"));
}
