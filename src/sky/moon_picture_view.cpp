// The moon picture on the Calendar tab (103 pixels) and the Moon tab (412 pixels), the moon
// box's handlers, the information box and the moon window.
#include <cmath>

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QTimeEdit>
#include <QToolButton>

#include "core/astro_library_abi.h"
#include "core/daylight_saving.h"
#include "core/rise_set_texts.h"
#include "platform/message_boxes.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/web_site.h"
#include "sky/moon_age.h"
#include "sky/moon_pages.h"
#include "sky/moon_picture.h"
#include "sky/sky_refresh.h"

namespace {

// A picture of the Moons folder at 24 bits a pixel, as the start-up loads them; a null image
// when the file is missing or unreadable (the picture is then left as it was: the per-minute
// update must not end the program).
QImage loadMoonPicture(const char* relative)
{
    const QString path = qv::services().workFolder.path(QString::fromLatin1(relative));
    return QImage(path).convertToFormat(QImage::Format_RGB888);
}

} // namespace

void TForm1::UpdateMoonImage(int Waxing, double IlluminatedPercent, double TurnAngle, double)
{
    MoonPages& pages = moonPages();
    pages.PictureStale = false;
    const qv::HeartbeatState& beat = qv::State().Beat;
    int sky = pages.JvSwitch1->isChecked() ? beat.SkyStateMoonTime : beat.SkyStateNow;
    if (sky < 0 || sky > 2)
        sky = 0;
    // The pictures are the window's, one pair: the sky's lit and unlit discs (the start-up
    // loads the dark blue sky's), read again only when the sky changes, and the two masks,
    // read once. Each update draws on a copy of the mask, FMoonWork1, and composes the turned
    // picture into FMoonWork2 (at 32 bits, so the Moon tab's picture shares its pixels).
    if (sky != FMoonPictureSky || FMoonBrightPicture.isNull() || FMoonDarkPicture.isNull()) {
        FMoonBrightPicture = loadMoonPicture(qv::MoonLitPictureFile(sky));
        FMoonDarkPicture = loadMoonPicture(qv::MoonDarkPictureFile(sky));
        FMoonPictureSky = sky;
    }
    const MoonPages::PictureInputs inputs{sky, Waxing, qv::RoundHalfEven(IlluminatedPercent), TurnAngle};
    if (inputs == pages.DrawnInputs && !pages.Image6->pixmap().isNull())
        return;
    QImage& mask = Waxing == 1 ? FMoonLeftMask : FMoonRightMask;
    if (mask.isNull())
        mask = loadMoonPicture(Waxing == 1 ? qv::MoonWaxingMaskFile : qv::MoonWaningMaskFile);
    if (mask.isNull() || FMoonBrightPicture.isNull() || FMoonDarkPicture.isNull())
        return;
    FMoonWork1 = mask.copy();
    qv::DrawPhaseOnMask(FMoonWork1, IlluminatedPercent);
    const QRgb skyColour = qv::MoonSkyColour(sky);
    qv::ComposeMoonPicture(FMoonBrightPicture, FMoonDarkPicture, FMoonWork1, TurnAngle, skyColour, FMoonWork2);
    pages.Shape13->setStyleSheet(QStringLiteral("background:%1;").arg(QColor(skyColour).name()));
    pages.Image6->setPixmap(QPixmap::fromImage(FMoonWork2));
    QImage small = FMoonWork2;
    qv::ResizeGraphicByPercent(small, -75);  // 412 to 103 pixels
    pages.Image1->setPixmap(QPixmap::fromImage(small));
    pages.DrawnInputs = inputs;
}

void TForm1::Image1MouseDown(Qt::MouseButton Button)
{
    if (Button != Qt::LeftButton) {
        qv::OpenWebSite(WebUrls.Sky + QStringLiteral("moon_phases_calendar.phtml"));
        return;
    }
    qv::MessageBoxes* messages = qv::services().messages;
    if (!messages)
        return;
    const MoonFigureTexts& f = moonPages().Figures;
    messages->information(QStringLiteral("Fraction: ") + f.MoonFractionText + QStringLiteral("\r\r") +
                          f.AgeOfMoonText + QStringLiteral("\r\rMoon Angle: ") + f.MoonAngleText +
                          QStringLiteral("°\rParallactic Angle: ") + f.ParallacticAngleText +
                          QStringLiteral("°\r\rCusp 1: ") + f.Cusp1Text + QStringLiteral("°, Cusp 2: ") + f.Cusp2Text +
                          QStringLiteral("°\r\rTilt: ") + f.MoonTiltText);
}

void TForm1::JvMoonImageBoxClick(QObject*)
{
    MoonPages& pages = moonPages();
    if (pages.JvMoonImageBox->isChecked()) {
        pages.MoonRealTime = true;
        qv::State().Run.RefreshAll = true;
    } else {
        pages.MoonRealTime = false;
    }
}

void TForm1::JvMoonImageBoxMouseDown(Qt::MouseButton Button)
{
    if (Button != Qt::RightButton)
        return;
    moonPages().PickersToNow();
    qv::State().Run.RefreshAll = true;
}

void TForm1::DateTimePicker9Change(QObject*)
{
    MoonPages& pages = moonPages();
    {
        const QSignalBlocker block(pages.DateTimePicker5);
        pages.DateTimePicker5->setDate(pages.DateTimePicker9->date());
    }
    qv::State().Run.RefreshAll = true;
}

void TForm1::DateTimePicker10Change(QObject*)
{
    MoonPages& pages = moonPages();
    if (pages.JvMoonImageBox->isChecked())
        pages.MoonRealTime = true;
    qv::State().Run.RefreshAll = true;
}

void TForm1::BitBtn1Click(QObject*)
{
    MoonPages& pages = moonPages();
    if (pages.MoonFormPending) {
        pages.MoonForm = new TMoonForm(this);
        pages.MoonFormPending = false;
    }
    pages.MoonForm->Image1->setPixmap(pages.Image6->pixmap());
    pages.MoonForm->show();
}

QDateTime TForm1::MoonBoxMoment()
{
    MoonPages& pages = moonPages();
    if (!pages.JvMoonImageBox->isChecked())
        return {};
    return QDateTime(pages.DateTimePicker9->date(), pages.DateTimePicker10->time());
}

void TForm1::ShowMoonFigures(const QDateTime& Moment, bool OnlyShown)
{
    MoonPages& pages = moonPages();
    qv::AppState& state = qv::State();
    // The sky refresh's figures of the moment: the Astronomy tab's lines of the same minute
    // show the very same numbers.
    const qv::SkyMoonFigures& f = skyTexts().MoonAt(Moment);
    const QDate date = Moment.date();
    const QTime time = Moment.time();
    const qv::LocalMoment moment{date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
    MoonFigureTexts& texts = pages.Figures;
    texts.MoonFractionText = QString::fromStdString(f.FractionText);
    texts.MoonTiltText = QString::fromStdString(f.TiltText);
    texts.MoonAngleText = QString::fromStdString(f.MoonAngleText);
    texts.ParallacticAngleText = QString::fromStdString(f.ParallacticAngleText);
    texts.Cusp1Text = QString::fromStdString(f.Cusp1Text);
    texts.Cusp2Text = QString::fromStdString(f.Cusp2Text);
    texts.MazText_2010 = QString::number(f.Azimuth, 'f', 1) + QStringLiteral("°");
    texts.MaltText_2010 = QString::number(f.Altitude, 'f', 1) + QStringLiteral("°");
    int days = 0, hours = 0, minutes = 0;
    qv::CalcMoonAge(state.Home, state.AstroLib, moment, days, hours, minutes);
    texts.AgeOfMoonText = QStringLiteral("Age of Moon: ") + QString::fromStdString(qv::MoonAgeUnitsText(days, hours, minutes));
    if (!OnlyShown || pages.Image1->isVisible() || pages.Image6->isVisible()) {
        UpdateMoonImage(f.Waxing ? 1 : 0, f.IlluminatedPercent, f.PictureTurn, f.Altitude);
    } else {
        pages.PictureStale = true;
        pages.StaleWaxing = f.Waxing ? 1 : 0;
        pages.StalePercent = f.IlluminatedPercent;
        pages.StaleTurn = f.PictureTurn;
    }
}

void TForm1::RefreshMoonViews(bool OnlyShown, const QDateTime& TickTime)
{
    MoonPages& pages = moonPages();
    const QDateTime now = TickTime.isValid() ? TickTime : qv::Now();
    const QDateTime chosen = MoonBoxMoment();
    ShowMoonFigures(chosen.isValid() ? chosen : now, OnlyShown);
    if (!pages.JvSwitch1->isChecked()) {
        const QSignalBlocker b5(pages.DateTimePicker5), b11(pages.DateTimePicker11);
        pages.DateTimePicker5->setDate(now.date());
        pages.DateTimePicker11->setTime(now.time());
        // The Moon tab fills its texts itself when it comes on screen.
        if (!OnlyShown || !PageRefreshesOn || !MoonViewTabSheet || MoonViewTabSheet->isVisible())
            UpdateMoonWindow();
    }
    pages.MoonRealTime = false;
}
