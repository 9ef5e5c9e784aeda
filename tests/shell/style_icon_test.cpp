// The style's standard pictures are read once and shared, and read again
// from a new style.
#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>

#include "shell/program_icon.h"

namespace {

// A style whose every standard picture is a square of its own colour.
class OneColourStyle : public QProxyStyle {
public:
    explicit OneColourStyle(QColor colour) : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), colour_(colour) {}

    QIcon standardIcon(StandardPixmap, const QStyleOption*, const QWidget*) const override
    {
        QPixmap square(16, 16);
        square.fill(colour_);
        return QIcon(square);
    }

private:
    QColor colour_;
};

QRgb centreOf(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().pixel(8, 8);
}

} // namespace

TEST(StyleIcon, IsTheApplicationStylesPicture)
{
    for (QStyle::StandardPixmap picture : {QStyle::SP_DialogSaveButton, QStyle::SP_DirOpenIcon, QStyle::SP_MediaPlay}) {
        const QImage expected = QApplication::style()->standardIcon(picture).pixmap(16, 16).toImage();
        EXPECT_EQ(qv::StyleIcon(picture).pixmap(16, 16).toImage(), expected) << picture;
        // Asked again: the same picture, shared.
        EXPECT_EQ(qv::StyleIcon(picture).cacheKey(), qv::StyleIcon(picture).cacheKey()) << picture;
    }
}

TEST(StyleIcon, IsReadAgainFromAnotherStyleAndFromANewStyleAtADeletedOnesPlace)
{
    const QStyle::StandardPixmap save = QStyle::SP_DialogSaveButton;
    OneColourStyle blue(Qt::blue);
    auto red = std::make_unique<OneColourStyle>(Qt::red);
    EXPECT_EQ(centreOf(qv::StyleIcon(*red, save)), QColor(Qt::red).rgb());
    EXPECT_EQ(centreOf(qv::StyleIcon(blue, save)), QColor(Qt::blue).rgb());
    EXPECT_EQ(centreOf(qv::StyleIcon(*red, save)), QColor(Qt::red).rgb());
    // A style made where a deleted one was (the allocator often gives the
    // same address back) shows its own pictures.
    for (QColor colour : {QColor(Qt::green), QColor(Qt::yellow), QColor(Qt::cyan)}) {
        red.reset();
        red = std::make_unique<OneColourStyle>(colour);
        EXPECT_EQ(centreOf(qv::StyleIcon(*red, save)), colour.rgb());
    }
    EXPECT_EQ(qv::StyleIcon(save).pixmap(16, 16).toImage(),
              QApplication::style()->standardIcon(save).pixmap(16, 16).toImage());
}
