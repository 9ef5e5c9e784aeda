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

namespace {

// A picture of the Moons folder at 24 bits a pixel, as the start-up loads them; a null image
// when the file is missing or unreadable (the picture is then left as it was: the per-minute
// update must not end the program).
QImage loadMoonPicture(const char* relative)
{
    const QString path = qv::services().workFolder.path(QString::fromLatin1(relative));
    return QImage(path).convertToFormat(QImage::Format_RGB888);
}

QString twoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

double normalisedDegrees(double value)
{
    value = std::fmod(value, 360.0);
    return value < 0 ? value + 360.0 : value;
}

} // namespace

void TForm1::UpdateMoonImage(int Waxing, double IlluminatedPercent, double TiltAngle, double)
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
    const MoonPages::PictureInputs inputs{sky, Waxing, qv::RoundHalfEven(IlluminatedPercent), TiltAngle};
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
    qv::ComposeMoonPicture(FMoonBrightPicture, FMoonDarkPicture, FMoonWork1, TiltAngle, skyColour, FMoonWork2);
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

namespace qv {

// The moon's figures seen from home at a local date and clock time.
MoonFigures MoonFiguresAt(const HomeState& Home, const AstroLibrary& Library, const LocalMoment& Moment)
{
    MoonFigures figures;
    LibrarySkyNow sky;
    MoonLitFraction lit;
    const HomeState home = HomeAtMoment(Home, Moment);
    const double day = Moment.Day + (Moment.Hour + (Moment.Minute + Moment.Second / 60.0) / 60.0) / 24.0;
    if (!HomeNowTimes(home, Library, Moment.Month, Moment.Year, day, sky).Ok() ||
        !HomeMoonFraction(home, Library, Moment, lit).Ok())
        return figures;
    auto* angle = Library.Find<Moons_AngleFn>("Moons_Angle");
    if (!angle)
        return figures;
    double limb = 0;
    angle(&limb, sky.SunRA, sky.SunDec, sky.MoonRA, sky.MoonDec);
    figures.IlluminatedPercent = lit.Now * 100.0;
    figures.BrightLimbAngle = limb;
    figures.Waxing = limb > 180.0; // the bright limb towards the west
    figures.ParallacticAngle = sky.MoonParallacticAngle;
    figures.Tilt = MoonPictureTilt(figures.Waxing, limb, sky.MoonParallacticAngle);
    figures.Cusp1 = normalisedDegrees(limb - 90.0);
    figures.Cusp2 = normalisedDegrees(limb + 90.0);
    figures.Azimuth = sky.MoonAzimuth;
    figures.Altitude = sky.MoonAltitude;
    return figures;
}

} // namespace qv

QDateTime TForm1::MoonBoxMoment()
{
    MoonPages& pages = moonPages();
    if (!pages.JvMoonImageBox->isChecked())
        return {};
    return QDateTime(pages.DateTimePicker9->date(), pages.DateTimePicker10->time());
}

void TForm1::RefreshMoonViews(bool OnlyShown)
{
    MoonPages& pages = moonPages();
    qv::AppState& state = qv::State();
    const QDateTime now = qv::Now();
    const QDateTime chosen = MoonBoxMoment();
    const QDate date = chosen.isValid() ? chosen.date() : now.date();
    const QTime time = chosen.isValid() ? chosen.time() : now.time();
    const qv::LocalMoment moment{date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
    const qv::MoonFigures f = qv::MoonFiguresAt(state.Home, state.AstroLib, moment);
    MoonFigureTexts& texts = pages.Figures;
    texts.MoonFractionText = twoDecimals(f.IlluminatedPercent) + QStringLiteral("%");
    texts.MoonTiltText = twoDecimals(f.Tilt) + QStringLiteral("°");
    texts.MoonAngleText = twoDecimals(f.BrightLimbAngle);
    texts.ParallacticAngleText = twoDecimals(f.ParallacticAngle);
    texts.Cusp1Text = twoDecimals(f.Cusp1);
    texts.Cusp2Text = twoDecimals(f.Cusp2);
    texts.MazText_2010 = QString::number(f.Azimuth, 'f', 1) + QStringLiteral("°");
    texts.MaltText_2010 = QString::number(f.Altitude, 'f', 1) + QStringLiteral("°");
    int days = 0, hours = 0, minutes = 0;
    qv::CalcMoonAge(state.Home, state.AstroLib, moment, days, hours, minutes);
    texts.AgeOfMoonText = QStringLiteral("Age of Moon: ") + QString::fromStdString(qv::MoonAgeUnitsText(days, hours, minutes));
    if (!OnlyShown || pages.Image1->isVisible() || pages.Image6->isVisible()) {
        UpdateMoonImage(f.Waxing ? 1 : 0, f.IlluminatedPercent, f.Tilt, f.Altitude);
    } else {
        pages.PictureStale = true;
        pages.StaleWaxing = f.Waxing ? 1 : 0;
        pages.StalePercent = f.IlluminatedPercent;
        pages.StaleTilt = f.Tilt;
    }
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
