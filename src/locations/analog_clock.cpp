#include "locations/analog_clock.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <QTimer>

#include "platform/clock.h"
#include "platform/services.h"
#include "shell/colours.h"

namespace {

using qv::ClockReading;

using qv::Now;

// One timer for every clock on screen, armed only while there is one, and
// fired just after each full second so that no second is skipped or shown
// twice.
class ClockTicker : public QObject {
public:
    static ClockTicker& instance()
    {
        static QPointer<ClockTicker> ticker;
        if (!ticker)
            ticker = new ClockTicker(QCoreApplication::instance());
        return *ticker;
    }

    void add(TTirnaxAnalogClock* clock)
    {
        if (std::find(clocks_.begin(), clocks_.end(), clock) == clocks_.end())
            clocks_.push_back(clock);
        arm();
    }

    void remove(TTirnaxAnalogClock* clock)
    {
        clocks_.erase(std::remove(clocks_.begin(), clocks_.end(), clock), clocks_.end());
        if (clocks_.empty())
            timer_.stop();
    }

private:
    explicit ClockTicker(QObject* parent) : QObject(parent)
    {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] {
            // A step may hide a clock (and so remove it): step over a copy.
            stepping_.assign(clocks_.begin(), clocks_.end());
            for (TTirnaxAnalogClock* clock : stepping_)
                clock->TimerStep();
            arm();
        });
        clocks_.reserve(16);
        stepping_.reserve(16);
    }

    void arm()
    {
        if (clocks_.empty() || timer_.isActive())
            return;
        timer_.start(qv::MsToNextSecond());
    }

    QTimer timer_;
    std::vector<TTirnaxAnalogClock*> clocks_;
    std::vector<TTirnaxAnalogClock*> stepping_;
};

QColor Qc(TTirnaxAnalogClock::Colour colour)
{
    return qv::ColourFromBgr(colour);
}

QPoint Qp(const qv::ClockPoint& p)
{
    return {p.X, p.Y};
}

// A filled square of half-size Half around a point with a raised frame.
void RaisedSquare(QPainter& painter, const qv::ClockPoint& at, int half, const QColor& fill, int frame)
{
    const QRect square(at.X - half, at.Y - half, 2 * half + 1, 2 * half + 1);
    painter.fillRect(square, fill);
    const QColor light(255, 255, 255);
    const QColor shadow(160, 160, 160);
    for (int i = 0; i < frame; ++i) {
        const QRect r = square.adjusted(i, i, -i, -i);
        painter.setPen(light);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(shadow);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
}

} // namespace

TTirnaxAnalogClock::TTirnaxAnalogClock(QWidget* parent) : QWidget(parent), textFont_(QStringLiteral("MS Sans Serif"))
{
    textFont_.setPixelSize(11);  // 8 points at 96 pixels a inch
    resize(150, 150);
    time_ = Now().time();
    setAttribute(Qt::WA_OpaquePaintEvent);
    measureDigitBox();
}

TTirnaxAnalogClock::~TTirnaxAnalogClock()
{
    ClockTicker::instance().remove(this);
}

void TTirnaxAnalogClock::SetTextFont(const QFont& Font)
{
    textFont_ = Font;
    measureDigitBox();
    faceDirty_ = true;
    haveShown_ = false;
    update();
}

void TTirnaxAnalogClock::SetTextFontColor(Colour Value)
{
    setFace(textColour_, Value);
}

void TTirnaxAnalogClock::measureDigitBox()
{
    const QFontMetrics metrics(textFont_);
    digitHalfWidth_ = int(std::lround(1.6 * metrics.averageCharWidth()));
    const int height = metrics.height();
    digitHalfHeight_ = int(std::lround((height + height / 3) / 2.0));
}

void TTirnaxAnalogClock::SetDifHour(int Value)
{
    setHands(difHour_, qv::StoredDifHour(Value, mode_));
}

void TTirnaxAnalogClock::SetDifMinute(int Value)
{
    setHands(difMinute_, qv::StoredDifMinute(Value));
}

void TTirnaxAnalogClock::SetShadowHour(int Value)
{
    setFace(shadowHour_, Value);
}

void TTirnaxAnalogClock::SetShadowMinute(int Value)
{
    setFace(shadowMinute_, Value);
}

void TTirnaxAnalogClock::SetImage(const QImage& Picture)
{
    image_ = Picture;
    imageFace_ = QPixmap();
    if (!Picture.isNull()) {
        QImage clear = Picture.convertToFormat(QImage::Format_ARGB32);
        const QRgb transparent = clear.pixel(0, 0);
        for (int y = 0; y < clear.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(clear.scanLine(y));
            for (int x = 0; x < clear.width(); ++x)
                if (line[x] == transparent)
                    line[x] = qRgba(0, 0, 0, 0);
        }
        imageFace_ = QPixmap::fromImage(clear);
    }
    // Taken at the next paint.
    faceDirty_ = true;
    haveShown_ = false;
}

void TTirnaxAnalogClock::SetTime(const QTime& Value)
{
    if (time_ == Value)
        return;
    time_ = Value;
    redrawHands();
}

qv::ClockGeometry TTirnaxAnalogClock::Geometry() const
{
    return qv::AnalogClockGeometry(width(), height(), showDigits_, digitHalfWidth_, largeTick_);
}

qv::ClockReading TTirnaxAnalogClock::readTime()
{
    if (useCurrentTime_)
        time_ = Now().time();
    return qv::AnalogClockReading(time_.hour(), time_.minute(), time_.second(), difHour_, difMinute_);
}

void TTirnaxAnalogClock::redrawHands()
{
    haveShown_ = false;
    handsDirty_ = true;
    TimerStep();
}

void TTirnaxAnalogClock::TimerStep()
{
    if (inStep_)
        return;
    inStep_ = true;
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{inStep_};

    if (!updateDisplay_ || !isVisible())
        return;
    // The events compare the two times drawn last.
    const QTime last = time_;
    const QTime before = previousTime_;
    previousTime_ = last;
    if (OnSecond)
        OnSecond(*this);
    if (OnMinute && before.second() > last.second())
        OnMinute(*this);
    if (OnHour && before.minute() > last.minute())
        OnHour(*this);
    const ClockReading reading = readTime();
    if (haveShown_ && reading == shown_)
        return;
    const HandBoxes boxes = handsBounds(reading);
    if (haveShown_) {
        // Only the hands that moved: where each was and where it is now
        // (the others are drawn again inside that area from the picture).
        QRegion moved;
        auto add = [&moved](const QRect& was, const QRect& now) {
            if (was != now)
                moved += QRegion(was) + QRegion(now);
        };
        add(handBoxes_.hour, boxes.hour);
        add(handBoxes_.minute, boxes.minute);
        add(handBoxes_.second, boxes.second);
        if (!moved.isEmpty())
            update(moved);
    } else {
        update();
    }
    shown_ = reading;
    haveShown_ = true;
    handBoxes_ = boxes;
    ++handRepaints_;
}

TTirnaxAnalogClock::HandBoxes TTirnaxAnalogClock::handsBounds(const ClockReading& reading) const
{
    const qv::ClockGeometry g = Geometry();
    const qv::HandAngles a = qv::ClockHandAngles(reading, mode_);
    // The polygon's corners with room for the outline and its smoothing.
    auto box = [&g](double angle, double length, double width) {
        QRect bounds;
        for (const qv::ClockPoint& p : qv::ClockHandPolygon(g, angle, length, width))
            bounds |= QRect(p.X - 2, p.Y - 2, 5, 5);
        return bounds;
    };
    HandBoxes boxes;
    boxes.hour = box(shadowHour_ == -1 ? a.Hour : qv::HourHandAngle(shadowHour_, reading.Minute, mode_), scaleHour_,
                     hourWidth_);
    boxes.minute = box(shadowMinute_ == -1 ? a.Minute : shadowMinute_ * 2 * std::numbers::pi / 60.0, scaleMinute_,
                       minuteWidth_);
    if (showSeconds_)
        boxes.second = box(a.Second, scaleSecond_, secondWidth_);
    return boxes;
}

void TTirnaxAnalogClock::resizeEvent(QResizeEvent* event)
{
    faceDirty_ = true;
    haveShown_ = false;
    QWidget::resizeEvent(event);
}

void TTirnaxAnalogClock::showEvent(QShowEvent* event)
{
    ClockTicker::instance().add(this);
    haveShown_ = false;
    QWidget::showEvent(event);
}

void TTirnaxAnalogClock::hideEvent(QHideEvent* event)
{
    ClockTicker::instance().remove(this);
    QWidget::hideEvent(event);
}

void TTirnaxAnalogClock::drawFace()
{
    const qreal ratio = devicePixelRatioF();
    if (facePicture_.size() != size() * ratio)
        facePicture_ = QPixmap(size() * ratio);
    facePicture_.setDevicePixelRatio(ratio);
    facePicture_.fill(Qc(back_));

    QPainter painter(&facePicture_);
    painter.setRenderHint(QPainter::Antialiasing);
    const qv::ClockGeometry g = Geometry();
    if (!imageFace_.isNull()) {
        const int x = imageX_ == -1 ? width() / 2 - imageFace_.width() / 2 : imageX_;
        const int y = imageY_ == -1 ? height() / 2 - imageFace_.height() / 2 : imageY_;
        painter.drawPixmap(x, y, imageFace_);
    } else {
        painter.setPen(Qc(faceOutline_));
        painter.setBrush(Qc(face_));
        painter.drawEllipse(QPoint(g.Cx, g.Cy), g.FaceRadius, g.FaceRadius);
    }

    painter.setRenderHint(QPainter::Antialiasing, false);
    if (showSecondsTick_)
        for (int v = 1; v < 60; ++v)
            if (v % 5 != 0)
                RaisedSquare(painter, qv::ClockMarkPosition(g, v), secondsTick_, Qc(secondsTickColour_), 1);

    painter.setFont(textFont_);
    const bool hours24 = mode_ == qv::ClockDialMode::Hours24;
    for (int v = 0; v < 60; v += 5) {
        const int n = v / 5;
        const bool large = v % 15 == 0;
        if (large ? !showLargeTick_ : !showSmallTick_)
            continue;
        const qv::ClockPoint at = qv::ClockMarkPosition(g, v);
        if (showDigits_) {
            const int number = hours24 ? 2 * n : (v == 0 ? 12 : n);
            painter.setPen(Qc(textColour_));
            painter.drawText(QRect(at.X - digitHalfWidth_, at.Y - digitHalfHeight_, 2 * digitHalfWidth_,
                                   2 * digitHalfHeight_),
                             Qt::AlignCenter, QString::number(number));
        } else if (large) {
            RaisedSquare(painter, at, largeTick_, Qc(largeTickColour_), 2);
        } else {
            RaisedSquare(painter, at, smallTick_, Qc(smallTickColour_), 1);
        }
    }
    faceDirty_ = false;
    handsDirty_ = true;
    // A new face starts the events' comparison afresh.
    previousTime_ = QTime(0, 0);
}

void TTirnaxAnalogClock::drawHourAndMinute(const ClockReading& reading)
{
    if (handsPicture_.size() != facePicture_.size())
        handsPicture_ = QPixmap(facePicture_.size());
    handsPicture_.setDevicePixelRatio(facePicture_.devicePixelRatio());
    QPainter painter(&handsPicture_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(0, 0, facePicture_);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing);
    drawHands(painter, reading, QRegion(rect()), HourAndMinute);
    handsReading_ = reading;
    handsDirty_ = false;
}

void TTirnaxAnalogClock::drawHands(QPainter& painter, const ClockReading& reading, const QRegion& area,
                                   int which) const
{
    const qv::ClockGeometry g = Geometry();
    const qv::HandAngles a = qv::ClockHandAngles(reading, mode_);
    const HandBoxes boxes = handsBounds(reading);
    auto hand = [&](const QRect& box, double angle, double length, double width, const QColor& fill,
                    const QColor& outline) {
        if (!area.intersects(box))
            return;
        const qv::HandPolygon points = qv::ClockHandPolygon(g, angle, length, width);
        const QPoint polygon[5] = {Qp(points[0]), Qp(points[1]), Qp(points[2]), Qp(points[3]), Qp(points[4])};
        painter.setPen(QPen(outline, 1));
        painter.setBrush(fill);
        painter.drawPolygon(polygon, 5);
    };
    const QColor grey(128, 128, 128);
    if (which & HourAndMinute) {
        if (shadowHour_ == -1)
            hand(boxes.hour, a.Hour, scaleHour_, hourWidth_, Qc(hour_), Qc(hourOutline_));
        else
            hand(boxes.hour, qv::HourHandAngle(shadowHour_, reading.Minute, mode_), scaleHour_, hourWidth_,
                 Qc(clBtnFace), grey);
        if (shadowMinute_ == -1)
            hand(boxes.minute, a.Minute, scaleMinute_, minuteWidth_, Qc(minute_), Qc(minuteOutline_));
        else
            hand(boxes.minute, shadowMinute_ * 2 * std::numbers::pi / 60.0, scaleMinute_, minuteWidth_, grey, grey);
    }
    if ((which & SecondHand) && showSeconds_)
        hand(boxes.second, a.Second, scaleSecond_, secondWidth_, Qc(second_), Qc(secondOutline_));
}

void TTirnaxAnalogClock::paintEvent(QPaintEvent* event)
{
    if (faceDirty_ || facePicture_.isNull())
        drawFace();
    if (!haveShown_) {
        // A paint with no tick before it (first showing, a new face): the
        // hands take the time now.
        shown_ = readTime();
        handBoxes_ = handsBounds(shown_);
        haveShown_ = true;
    }
    // The hour and minute hands move once a minute: a second's tick draws
    // the second hand alone over their picture.
    if (handsDirty_ || handsReading_.Hour != shown_.Hour || handsReading_.Minute != shown_.Minute)
        drawHourAndMinute(shown_);
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawPixmap(0, 0, handsPicture_);
    painter.setRenderHint(QPainter::Antialiasing);
    drawHands(painter, shown_, event->region(), SecondHand);
}
