// The Options tab's "Clock Faces": the face and hands colours of the world
// clocks, digits on the faces and white digits, applied at start and on
// every change.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include "locations/analog_clock.h"
#include "shell/app_state.h"
#include "shell/colours.h"
#include "shell/main_window.h"

void TForm1::CreateClockFaceOptions()
{
    if (ComboBox8)
        return;
    auto* group = new QGroupBox(QStringLiteral("Clock Faces"), PreferencesTabSheet);
    group->setObjectName(QStringLiteral("ClockFacesGroup"));
    group->setGeometry(300, 130, 200, 130);
    auto colourBox = [&](const char* name) {
        auto* box = new QComboBox(group);
        box->setObjectName(QLatin1String(name));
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
    layout->addWidget(new QLabel(QStringLiteral("Clock Colour"), group), 0, 0);
    layout->addWidget(ComboBox8, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Hands Colour"), group), 1, 0);
    layout->addWidget(ComboBox20, 1, 1);
    layout->addWidget(CheckBox12, 2, 0, 1, 2);
    layout->addWidget(CheckBox18, 3, 0, 1, 2);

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
    if (!Image3) {
        Image3 = new QToolButton(CalendarTabSheet);
        Image3->setObjectName(QStringLiteral("Image3"));
        Image3->setText(QStringLiteral("\u25F7"));
        Image3->setToolTip(QStringLiteral("Clock Control Panel"));
        Image3->setGeometry(530, 10, 24, 24);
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
