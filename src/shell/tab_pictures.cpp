// The pictures of the Events, Moon Phases and Astronomy tabs with their
// brightness sliders and value labels, the month picture controls of the
// Calendar tab, the thumbnails and picture-set box of the Options tab and
// the Nature tab.
#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>

#include "core/date_texts.h"
#include "shell/app_state.h"
#include "shell/covering_picture.h"
#include "shell/main_window.h"
#include "shell/month_pictures.h"
#include "shell/page_placement.h"
#include "shell/picture_brightness.h"
#include "shell/text_look.h"
#include "shell/when_shown.h"

namespace {

constexpr QSize kPageImageSize(570, 408);
constexpr QSize kThumbnailSize(96, 69);

// A label that runs its handler when it is clicked.
class ClickLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> Clicked;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (Clicked)
            Clicked();
        else
            QLabel::mousePressEvent(event);
    }
};

QLabel* makePicture(QWidget* page, const char* name, const QRect& geometry)
{
    auto* image = new qv::PagePictureLabel(page);
    image->setObjectName(QString::fromLatin1(name));
    image->setGeometry(geometry);
    image->setScaledContents(true);
    image->lower();  // the page's texts lie above its picture
    return image;
}

ClickLabel* makeValueLabel(QWidget* page, const char* name)
{
    auto* label = new ClickLabel(QStringLiteral("[0]"), page);
    label->setObjectName(QString::fromLatin1(name));
    qv::SetTextLook(label, Qt::white, 9);
    label->setGeometry(2, 2, 40, 14);
    label->setCursor(Qt::PointingHandCursor);
    label->hide();
    return label;
}

QSlider* makeSlider(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QString::fromLatin1(name));
    slider->setRange(qv::MinimumBrightnessShift, qv::MaximumBrightnessShift);
    slider->setPageStep(1);
    slider->setSingleStep(1);
    slider->setTickInterval(5);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setGeometry(geometry);
    slider->hide();
    return slider;
}

// A page picture at its brightness shift, from the picture and its 24-bit
// source copy. Unshifted, an opaque 32-bit picture (a JPEG or a true-colour
// bitmap) is shown as it is: the same pixels as its source's, without a
// converted copy of its own beside the picture.
void showPicture(QLabel* label, const QImage& picture, const QImage& source, int shift)
{
    // Nothing read yet: nothing to show (the page shows its picture when it is read).
    if (picture.isNull() && source.isNull()) {
        if (!label->pixmap().isNull())
            label->clear();
        return;
    }
    if (shift == 0 && picture.format() == QImage::Format_RGB32 && picture.size() == source.size())
        label->setPixmap(QPixmap::fromImage(picture));
    else
        label->setPixmap(QPixmap::fromImage(qv::ShiftedBrightness(source, shift)));
}

QString bracketed(int value)
{
    return QLatin1Char('[') + QString::number(value) + QLatin1Char(']');
}

} // namespace

void TForm1::createPictureControls()
{
    if (EventsImage)
        return;
    const QRect pageImage(QPoint(0, 0), kPageImageSize);
    MoonPhaseImage = makePicture(MoonTabSheet, "MoonPhaseImage", QRect(0, 0, 568, 408));
    EventsImage = makePicture(EventsTabSheet, "EventsImage", pageImage);
    SunAndMoonImage = makePicture(AstronomyTabSheet, "SunAndMoonImage", pageImage);
    StarSignImage = makePicture(CalendarTabSheet, "StarSignImage", QRect(0, 0, 568, 408));
    // The Nature page is 536 wide: the catalogue picture (twelve month
    // pictures in four columns and three rows, a strip under each for its
    // month's name) scaled to that width, the set's name below it.
    constexpr int kCatalogWidth = qv::CatalogPageWidth;
    constexpr double kCatalogScale = double(kCatalogWidth) / 568.0;
    CatalogImg = makePicture(CatalogTabSheet, "CatalogImg", QRect(0, 0, kCatalogWidth, int(408 * kCatalogScale)));
    qv::OnShow(CatalogImg, [this] { ShowNaturePicture(); });

    dxfLabel14 = new QLabel(CatalogTabSheet);
    dxfLabel14->setObjectName(QStringLiteral("dxfLabel14"));
    dxfLabel14->setGeometry(8, CatalogImg->height() + 8, 200, 20);
    for (int m = 0; m < 12; ++m) {
        const QString month = QString::fromStdString(qv::EnglishLocaleNames().LongMonthNames[std::size_t(m)]);
        auto* label = new QLabel(month, CatalogTabSheet);
        label->setObjectName(month.left(3) + QStringLiteral("Label"));
        const int column = m % 4;
        const int row = m / 4;
        label->setGeometry(int(column * 142 * kCatalogScale) + 4, int((row * 136 + 118) * kCatalogScale), 126, 17);
        label->setAlignment(Qt::AlignCenter);
        qv::SetTextLook(label, Qt::white);
        MonthNameLabels[std::size_t(m)] = label;
    }

    // The thumbnails, the month picture's caption, the picture-set box and
    // the value labels' switch on the Options tab.
    struct Thumb {
        QLabel** label;
        const char* name;
        void (TForm1::*click)(QObject*);
    };
    const Thumb thumbs[] = {{&ThumbNail0, "ThumbNail0", &TForm1::ThumbNail0Click},
                            {&ThumbNail1, "ThumbNail1", &TForm1::ThumbNail1Click},
                            {&Thumbnail2, "Thumbnail2", &TForm1::Thumbnail2Click},
                            {&Thumbnail3, "Thumbnail3", &TForm1::Thumbnail3Click}};
    for (int i = 0; i < 4; ++i) {
        auto* thumbnail = new ClickLabel(PreferencesTabSheet);
        thumbnail->setObjectName(QString::fromLatin1(thumbs[i].name));
        thumbnail->setGeometry(QRect(QPoint(16 + i * 104, 250), kThumbnailSize));
        thumbnail->setScaledContents(true);
        thumbnail->setCursor(Qt::PointingHandCursor);
        thumbnail->Clicked = [this, thumbnail, click = thumbs[i].click] { (this->*click)(thumbnail); };
        *thumbs[i].label = thumbnail;
    }
    Label10 = new QLabel(QStringLiteral("Calendar Image"), PreferencesTabSheet);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label10->setGeometry(16, 322, 120, 16);
    ComboBox6 = new QComboBox(PreferencesTabSheet);
    ComboBox6->setObjectName(QStringLiteral("ComboBox6"));
    ComboBox6->setToolTip(QStringLiteral("Change Nature Pack"));
    for (int set = 1; set <= qv::PictureSetCount; ++set)
        ComboBox6->addItem(qv::PictureSetName(set));
    ComboBox6->setGeometry(436, 250, 110, 22);
    connect(ComboBox6, &QComboBox::activated, this, [this] { ComboBox6Change(ComboBox6); });
    CheckBox11 = new QCheckBox(QStringLiteral("View Brightness Controls"), PreferencesTabSheet);
    CheckBox11->setObjectName(QStringLiteral("CheckBox11"));
    CheckBox11->move(16, 342);
    connect(CheckBox11, &QCheckBox::toggled, this, [this] { CheckBox11Click(CheckBox11); });

    // The sliders and their value labels.
    // Under the "Next event" line, clear of it.
    TrackBar1 = makeSlider(EventsTabSheet, "TrackBar1", QRect(150, 398, 280, 24));
    TrackBar3 = makeSlider(this, "TrackBar3", QRect(150, 420, 280, 24));
    TrackBar4 = makeSlider(this, "TrackBar4", QRect(150, 420, 280, 24));
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(TrackBar1); });
    connect(TrackBar3, &QSlider::valueChanged, this, [this] { TrackBar3Change(TrackBar3); });
    connect(TrackBar4, &QSlider::valueChanged, this, [this] { TrackBar4Change(TrackBar4); });
    auto* events = makeValueLabel(EventsTabSheet, "dxfLabel15");
    auto* moon = makeValueLabel(MoonTabSheet, "dxfLabel16");
    auto* astronomy = makeValueLabel(AstronomyTabSheet, "dxfLabel17");
    events->Clicked = [this] { dxfLabel15Click(dxfLabel15); };
    moon->Clicked = [this] { dxfLabel16Click(dxfLabel16); };
    astronomy->Clicked = [this] { dxfLabel17Click(dxfLabel17); };
    dxfLabel15 = events;
    dxfLabel16 = moon;
    dxfLabel17 = astronomy;
}

void TForm1::ApplyEventsImageBrightness()
{
    createPictureControls();
    // A picture not read yet is shown with the slider's value when it is.
    if (TabPicturePending[std::size_t(TabPicture::Events)])
        return;
    showPicture(EventsImage, FEventsPicture, FEventsSource, TrackBar1->value());
}

void TForm1::ApplyMoonPhasesImageBrightness()
{
    createPictureControls();
    if (TabPicturePending[std::size_t(TabPicture::MoonPhases)])
        return;
    showPicture(MoonPhaseImage, FMoonPhasePicture, FMoonPhaseSource, TrackBar3->value());
}

void TForm1::ApplyAstronomyImageBrightness()
{
    createPictureControls();
    if (TabPicturePending[std::size_t(TabPicture::Astronomy)])
        return;
    showPicture(SunAndMoonImage, FAstronomyPicture, FSunAndMoonSource, TrackBar4->value());
}

void TForm1::TrackBar1Change(QObject* /*Sender*/)
{
    ApplyEventsImageBrightness();
    dxfLabel15->setText(bracketed(TrackBar1->value()));
    qv::State().Options.EventsBrightness = TrackBar1->value();
}

void TForm1::TrackBar3Change(QObject* /*Sender*/)
{
    ApplyMoonPhasesImageBrightness();
    dxfLabel16->setText(bracketed(TrackBar3->value()));
    qv::State().Options.MoonPhasesBrightness = TrackBar3->value();
}

void TForm1::TrackBar4Change(QObject* /*Sender*/)
{
    ApplyAstronomyImageBrightness();
    dxfLabel17->setText(bracketed(TrackBar4->value()));
    qv::State().Options.AstronomyBrightness = TrackBar4->value();
}

void TForm1::dxfLabel15Click(QObject* /*Sender*/)
{
    TrackBar1->setVisible(TrackBar1->isHidden());
    TrackBar3->hide();
}

void TForm1::dxfLabel16Click(QObject* /*Sender*/)
{
    TrackBar3->setVisible(TrackBar3->isHidden());
    TrackBar3->raise();
    TrackBar1->hide();
}

void TForm1::dxfLabel17Click(QObject* /*Sender*/)
{
    TrackBar4->setVisible(TrackBar4->isHidden());
    TrackBar4->raise();
    TrackBar1->hide();
    TrackBar3->hide();
}

void TForm1::CheckBox11Click(QObject* /*Sender*/)
{
    const bool shown = CheckBox11->isChecked();
    for (QLabel* label : {dxfLabel15, dxfLabel16, dxfLabel17})
        label->setVisible(shown);
    qv::State().Options.ShowBrightnessControls = shown;
}
