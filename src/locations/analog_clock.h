#pragma once

#include <cstdint>
#include <functional>

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QTime>
#include <QWidget>

#include "locations/analog_clock_geometry.h"

// The program's own analog clock: a round face with tick squares or digits
// and three hands, showing the PC clock's time of day moved by a whole hour
// and minute offset (DifHour, DifMinute). Colours are $00BBGGRR values. The
// face is drawn once into a picture and reused, and with it the hour and
// minute hands once a minute; a tick repaints only the area the hands leave
// and enter, and only when the shown second changes.
// All clocks on screen share one timer that fires just after each full
// second; a clock that is not on screen costs nothing.
class TTirnaxAnalogClock : public QWidget {
    Q_OBJECT
public:
    using Colour = std::uint32_t;
    static constexpr Colour clBtnFace = 0xF0F0F0;
    static constexpr Colour clWhite = 0xFFFFFF;
    static constexpr Colour clBlack = 0x000000;

    explicit TTirnaxAnalogClock(QWidget* parent = nullptr);
    ~TTirnaxAnalogClock() override;

    // While false, ticks draw nothing and the clock keeps its last picture.
    bool UpdateDisplay() const { return updateDisplay_; }
    void SetUpdateDisplay(bool Value) { updateDisplay_ = Value; }

    // The font of the digits and its colour.
    const QFont& TextFont() const { return textFont_; }
    void SetTextFont(const QFont& Font);
    Colour TextFontColor() const { return textColour_; }
    void SetTextFontColor(Colour Value);

    // The face: drawn anew at the next paint.
    Colour ColorBack() const { return back_; }
    void SetColorBack(Colour Value) { setFace(back_, Value); }
    Colour ColorFace() const { return face_; }
    void SetColorFace(Colour Value) { setFace(face_, Value); }
    Colour ColorFaceOutline() const { return faceOutline_; }
    void SetColorFaceOutline(Colour Value) { setFace(faceOutline_, Value); }
    Colour ColorSmallTick() const { return smallTickColour_; }
    void SetColorSmallTick(Colour Value) { setFace(smallTickColour_, Value); }
    Colour ColorLargeTick() const { return largeTickColour_; }
    void SetColorLargeTick(Colour Value) { setFace(largeTickColour_, Value); }
    Colour ColorSecondsTick() const { return secondsTickColour_; }
    void SetColorSecondsTick(Colour Value) { setFace(secondsTickColour_, Value); }
    int SecondsTick() const { return secondsTick_; }
    void SetSecondsTick(int Value) { setFace(secondsTick_, Value); }
    int SmallTick() const { return smallTick_; }
    void SetSmallTick(int Value) { setFace(smallTick_, Value); }
    int LargeTick() const { return largeTick_; }
    void SetLargeTick(int Value) { setFace(largeTick_, Value); }
    bool ShowSecondsTick() const { return showSecondsTick_; }
    void SetShowSecondsTick(bool Value) { setFace(showSecondsTick_, Value); }
    bool ShowSmallTick() const { return showSmallTick_; }
    void SetShowSmallTick(bool Value)
    {
        if (showSmallTick_ != Value)
            previousTime_ = QTime(0, 0);
        setFace(showSmallTick_, Value);
    }
    bool ShowLargeTick() const { return showLargeTick_; }
    void SetShowLargeTick(bool Value)
    {
        if (showLargeTick_ != Value)
            previousTime_ = QTime(0, 0);
        setFace(showLargeTick_, Value);
    }
    bool ShowDigitsOnClock() const { return showDigits_; }
    void SetShowDigitsOnClock(bool Value) { setFace(showDigits_, Value); }
    double ScaleSecond() const { return scaleSecond_; }
    void SetScaleSecond(double Value) { setFace(scaleSecond_, Value); }
    double ScaleMinute() const { return scaleMinute_; }
    void SetScaleMinute(double Value) { setFace(scaleMinute_, Value); }
    double ScaleHour() const { return scaleHour_; }
    void SetScaleHour(double Value) { setFace(scaleHour_, Value); }
    bool ShowSeconds() const { return showSeconds_; }
    void SetShowSeconds(bool Value)
    {
        if (showSeconds_ != Value)
            previousTime_ = QTime(0, 0);
        setFace(showSeconds_, Value);
    }

    // The hands: redrawn at once.
    Colour ColorHour() const { return hour_; }
    void SetColorHour(Colour Value) { setHands(hour_, Value); }
    Colour ColorMinute() const { return minute_; }
    void SetColorMinute(Colour Value) { setHands(minute_, Value); }
    Colour ColorSecond() const { return second_; }
    void SetColorSecond(Colour Value) { setHands(second_, Value); }
    Colour ColorHourOutline() const { return hourOutline_; }
    void SetColorHourOutline(Colour Value) { setHands(hourOutline_, Value); }
    Colour ColorMinuteOutline() const { return minuteOutline_; }
    void SetColorMinuteOutline(Colour Value) { setHands(minuteOutline_, Value); }
    Colour ColorSecondOutline() const { return secondOutline_; }
    void SetColorSecondOutline(Colour Value) { setHands(secondOutline_, Value); }
    double HourHandWidth() const { return hourWidth_; }
    void SetHourHandWidth(double Value) { setHands(hourWidth_, Value); }
    double MinuteHandWidth() const { return minuteWidth_; }
    void SetMinuteHandWidth(double Value) { setHands(minuteWidth_, Value); }
    double SecondHandWidth() const { return secondWidth_; }
    void SetSecondHandWidth(double Value) { setHands(secondWidth_, Value); }

    // The offset from the PC clock, kept modulo the dial (sign kept).
    int DifHour() const { return difHour_; }
    void SetDifHour(int Value);
    int DifMinute() const { return difMinute_; }
    void SetDifMinute(int Value);

    // Grey shadow hands in place of the real hour or minute hand (-1: none).
    int ShadowHour() const { return shadowHour_; }
    void SetShadowHour(int Value);
    int ShadowMinute() const { return shadowMinute_; }
    void SetShadowMinute(int Value);

    // The second's shadow: kept, never drawn; a change paints the clock anew.
    int ShadowSecond() const { return shadowSecond_; }
    void SetShadowSecond(int Value) { setFace(shadowSecond_, Value); }

    // A picture as the face in place of the round one, its top-left pixel's
    // colour transparent, at (ImageX, ImageY) or centred for -1. Taken at
    // the next paint.
    const QImage& Image() const { return image_; }
    void SetImage(const QImage& Picture);
    int ImageX() const { return imageX_; }
    void SetImageX(int Value) { setFace(imageX_, Value); }
    int ImageY() const { return imageY_; }
    void SetImageY(int Value) { setFace(imageY_, Value); }

    // Run at every drawing tick; OnMinute and OnHour one tick after the
    // second or the minute of the drawn time went round.
    using ClockEvent = std::function<void(TTirnaxAnalogClock&)>;
    ClockEvent OnSecond, OnMinute, OnHour;

    // With UseCurrentTime the clock follows the PC clock and Time is the
    // time of day it drew last; without, it stands still at Time.
    bool UseCurrentTime() const { return useCurrentTime_; }
    void SetUseCurrentTime(bool Value) { useCurrentTime_ = Value; }
    QTime Time() const { return time_; }
    void SetTime(const QTime& Value);

    qv::ClockDialMode Mode() const { return mode_; }
    void SetMode(qv::ClockDialMode Value) { setFace(mode_, Value); }

    static const char* Version() { return "1.43"; }

    // One step of the clock's timer: reads the time and, when the shown
    // second changed, repaints the hands.
    void TimerStep();

    // What the hands show now, the face geometry, and how many times a
    // tick asked for the hands to be repainted.
    qv::ClockReading ShownReading() const { return shown_; }
    qv::ClockGeometry Geometry() const;
    int HandRepaints() const { return handRepaints_; }

    QSize sizeHint() const override { return {150, 150}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    template <typename T>
    void setFace(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        faceDirty_ = true;
        haveShown_ = false;
        update();
    }
    template <typename T>
    void setHands(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        redrawHands();
    }
    void redrawHands();
    // The face with the hour and minute hands of Reading, kept in
    // handsPicture_ until the minute or a setting changes.
    void drawHourAndMinute(const qv::ClockReading& reading);
    void measureDigitBox();
    qv::ClockReading readTime();
    // The box round each hand as drawn for a reading.
    struct HandBoxes {
        QRect hour, minute, second;
    };
    HandBoxes handsBounds(const qv::ClockReading& reading) const;
    void drawFace();
    // Draws the hands of Which whose boxes meet Area (a hand outside it
    // would touch no pixel there).
    enum HandSet { HourAndMinute = 1, SecondHand = 2 };
    void drawHands(class QPainter& painter, const qv::ClockReading& reading, const QRegion& area, int which) const;

    bool updateDisplay_ = true;
    QFont textFont_;
    Colour textColour_ = clBlack;
    Colour hour_ = 0x808000, minute_ = 0x808000, second_ = 0;
    Colour face_ = clBtnFace, faceOutline_ = clBtnFace, back_ = clBtnFace;
    Colour hourOutline_ = 0, minuteOutline_ = 0, secondOutline_ = 0;
    Colour smallTickColour_ = clBtnFace, largeTickColour_ = clBtnFace, secondsTickColour_ = 0;
    int secondsTick_ = 1, smallTick_ = 2, largeTick_ = 4;
    double scaleSecond_ = 0.95, scaleMinute_ = 0.95, scaleHour_ = 0.73;
    int difHour_ = 0, difMinute_ = 0;
    bool showSecondsTick_ = true, showSmallTick_ = true, showLargeTick_ = true;
    double hourWidth_ = 0.09, minuteWidth_ = 0.07, secondWidth_ = 0.0;
    bool showSeconds_ = true, showDigits_ = false;
    int shadowHour_ = -1, shadowMinute_ = -1, shadowSecond_ = -1;
    QImage image_;
    QPixmap imageFace_;  // the picture with its transparent colour
    int imageX_ = -1, imageY_ = -1;
    QTime previousTime_{0, 0};  // the time drawn before the last one
    bool useCurrentTime_ = true;
    QTime time_;
    qv::ClockDialMode mode_ = qv::ClockDialMode::Hours12;

    int digitHalfWidth_ = 0, digitHalfHeight_ = 0;
    QPixmap facePicture_;
    bool faceDirty_ = true;
    QPixmap handsPicture_;  // the face with the hour and minute hands
    bool handsDirty_ = true;
    qv::ClockReading handsReading_;  // the hour and minute in handsPicture_
    qv::ClockReading shown_;
    bool haveShown_ = false;
    HandBoxes handBoxes_;
    bool inStep_ = false;
    int handRepaints_ = 0;
};
