// The Options tab's "Clock Faces": the face and hands colours of the world
// clocks, digits on the faces and white digits, applied at start and on
// every change.
#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include "locations/analog_clock.h"
#include "shell/app_state.h"
#include "shell/colours.h"
#include "shell/elided_label.h"
#include "shell/main_window.h"

namespace {

// The first place, row by row, where a widget of this size covers none of
// the page's other controls (a check box counts at its natural size); the
// page's foot when there is none.
QPoint FreePlaceOnPage(QWidget* page, const QSize& size, const QWidget* self)
{
    QList<QRect> taken;
    for (QWidget* other : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != self && !other->isHidden())
            taken.append(qobject_cast<QCheckBox*>(other) ? QRect(other->pos(), other->sizeHint()) : other->geometry());
    const QSize area = TForm1::PageClientSize(PageClocks, false);
    for (int y = 4; y + size.height() <= area.height(); y += 4)
        for (int x = 4; x + size.width() <= area.width();) {
            const QRect place(QPoint(x, y), size);
            const auto covered = std::find_if(taken.begin(), taken.end(), [&](const QRect& r) { return r.intersects(place); });
            if (covered == taken.end())
                return place.topLeft();
            // The places further along the row up to that control's right
            // edge cover it as well: the next one to try lies beyond it.
            x += 4 * ((covered->right() + 1 - x + 3) / 4);
        }
    return {4, area.height() - size.height()};
}

} // namespace

void TForm1::CreateClockFaceOptions()
{
    if (ComboBox8)
        return;
    // Below the clocks they style: the Options page has no room left.
    auto* group = new QGroupBox(QStringLiteral("Clock Faces"), ClockFacesTabSheet);
    group->setObjectName(QStringLiteral("ClockFacesGroup"));
    auto colourBox = [&](const char* name) {
        auto* box = new qv::WholeItemsComboBox(group);
        box->setObjectName(QLatin1String(name));
        // Room for the longest name ("Pale Blue") beside its swatch.
        box->setMinimumContentsLength(10);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setToolTip(QLatin1String(name) == QLatin1String("ComboBox8") ? QStringLiteral("Clock Colour")
                                                                          : QStringLiteral("Hands Colour"));
        for (std::size_t i = 0; i < qv::ColourNames.size(); ++i) {
            box->addItem(QString::fromLatin1(qv::ColourNames[i]));
            box->setItemData(int(i), qv::ColourFromBgr(qv::ColourBoxColour(int(i))), Qt::DecorationRole);
        }
        return box;
    };
    ComboBox8 = colourBox("ComboBox8");
    ComboBox20 = colourBox("ComboBox20");
    CheckBox12 = new QCheckBox(QStringLiteral("Show Digits"), group);
    CheckBox12->setObjectName(QStringLiteral("CheckBox12"));
    CheckBox18 = new QCheckBox(QStringLiteral("White Text"), group);
    CheckBox18->setObjectName(QStringLiteral("CheckBox18"));
    auto* layout = new QGridLayout(group);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    layout->addWidget(ComboBox8, 0, 0);
    layout->addWidget(ComboBox20, 0, 1);
    layout->addWidget(CheckBox12, 1, 0);
    layout->addWidget(CheckBox18, 1, 1);
    group->setGeometry(QRect(FreePlaceOnPage(ClockFacesTabSheet, group->sizeHint(), group), group->sizeHint()));

    // A choice in a list runs its handler; setting the item in code does not.
    // A check box runs its handler whenever its state changes.
    connect(ComboBox8, &QComboBox::activated, this, [this] { ComboBox8Change(ComboBox8); });
    connect(ComboBox20, &QComboBox::activated, this, [this] { ComboBox20Change(ComboBox20); });
    connect(CheckBox12, &QCheckBox::toggled, this, [this] { CheckBox12Click(CheckBox12); });
    connect(CheckBox18, &QCheckBox::toggled, this, [this] { CheckBox18Click(CheckBox18); });
}

void TForm1::ComboBox8Change(QObject* /*Sender*/)
{
    CreateClockFaceOptions();
    const int item = ComboBox8->currentIndex();
    qv::State().Options.ClockFace = item;
    const std::uint32_t colour = qv::ColourBoxColour(item);
    // The face colour is the world clocks' own: the Compare Locations
    // window keeps its clocks' faces.
    for (TTirnaxAnalogClock* clock : FaceOptionClocks(false)) {
        clock->SetColorBack(colour);
        clock->SetColorFace(colour);
        clock->SetColorFaceOutline(colour);
    }
}

void TForm1::ComboBox20Change(QObject* /*Sender*/)
{
    CreateClockFaceOptions();
    const int item = ComboBox20->currentIndex();
    qv::State().Options.ClockHands = item;
    const std::uint32_t colour = qv::ColourBoxColour(item);
    for (TTirnaxAnalogClock* clock : FaceOptionClocks(false)) {
        clock->SetColorHour(colour);
        clock->SetColorMinute(colour);
    }
}

void TForm1::CheckBox12Click(QObject* /*Sender*/)
{
    CreateClockFaceOptions();
    const bool digits = CheckBox12->isChecked();
    qv::State().Options.ClockShowDigits = digits;
    for (TTirnaxAnalogClock* clock : FaceOptionClocks(true))
        clock->SetShowDigitsOnClock(digits);
}

void TForm1::CheckBox18Click(QObject* /*Sender*/)
{
    CreateClockFaceOptions();
    const bool white = CheckBox18->isChecked();
    qv::State().Options.ClockWhiteText = white;
    for (TTirnaxAnalogClock* clock : FaceOptionClocks(true))
        clock->SetTextFontColor(white ? TTirnaxAnalogClock::clWhite : TTirnaxAnalogClock::clBlack);
}

void TForm1::ApplyClockStylesAtStart()
{
    CreateWorldClocks();
    CreateClockFaceOptions();
    CreateTimeServerControls();
    CreateLocationTabCommands();
    if (!Image3) {
        Image3 = new QToolButton(CalendarTabSheet);
        Image3->setObjectName(QStringLiteral("Image3"));
        Image3->setText(QStringLiteral("\u25F7"));
        Image3->setToolTip(QStringLiteral("Clock Control Panel"));
        // Left of the Calendar tab's view buttons.
        Image3->setGeometry(qv::SidePanelLeft - 27, 10, 24, 24);
        connect(Image3, &QToolButton::clicked, this, [this] { Image3Click(Image3); });
    }
    const qv::Settings& options = qv::State().Options;
    auto item = [](int value) { return value >= 0 && value < int(qv::ColourNames.size()) ? value : -1; };
    ComboBox8->setCurrentIndex(item(options.ClockFace));
    ComboBox20->setCurrentIndex(item(options.ClockHands));
    // Read both before the first box runs its handler, which writes the setting.
    const bool digits = options.ClockShowDigits;
    const bool white = options.ClockWhiteText;
    CheckBox12->setChecked(digits);
    CheckBox18->setChecked(white);
    ComboBox8Change(ComboBox8);
    ComboBox20Change(ComboBox20);
    CheckBox12Click(CheckBox12);
    CheckBox18Click(CheckBox18);
}
