// The decoded month pictures: kept while the file stays as it was read,
// decoded again when it changes.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "platform/text_file.h"
#include "shell/month_picture_cache.h"

namespace qv {
namespace {

// Written as the program replaces files: a new file renamed over the old.
bool writePicture(const QString& path, Qt::GlobalColor colour)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    return buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG") && writeFileAtomically(path, bytes);
}

TEST(MonthPictureCache, APictureIsDecodedOnceUntilItsFileChanges)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("March.png"));
    ASSERT_TRUE(writePicture(path, Qt::red));

    const DecodedPicture first = CachedPicture(path);
    ASSERT_FALSE(first.Image.isNull());
    EXPECT_EQ(first.Image.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(first.Pixmap.size(), QSize(8, 6));
    // Kept: the very pixmap again, not a new decoding.
    EXPECT_EQ(CachedPicture(path).Pixmap.cacheKey(), first.Pixmap.cacheKey());

    ASSERT_TRUE(writePicture(path, Qt::blue));
    const DecodedPicture changed = CachedPicture(path);
    EXPECT_EQ(changed.Image.pixelColor(2, 2), QColor(Qt::blue));
    EXPECT_NE(changed.Pixmap.cacheKey(), first.Pixmap.cacheKey());

    ForgetCachedPictures();
    const DecodedPicture again = CachedPicture(path);
    EXPECT_EQ(again.Image.pixelColor(2, 2), QColor(Qt::blue));
    EXPECT_NE(again.Pixmap.cacheKey(), changed.Pixmap.cacheKey());

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_TRUE(CachedPicture(path).Image.isNull());
    EXPECT_TRUE(CachedPicture(folder.filePath(QStringLiteral("none.png"))).Pixmap.isNull());
}

// A year's pictures stay decoded side by side: stepping through the months
// again decodes nothing.
TEST(MonthPictureCache, TwelveMonthsAreKeptTogether)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::vector<qint64> keys;
    for (int month = 1; month <= 12; ++month) {
        const QString path = folder.filePath(QString::number(month) + QStringLiteral(".png"));
        ASSERT_TRUE(writePicture(path, month % 2 ? Qt::green : Qt::yellow));
        keys.push_back(CachedPicture(path).Pixmap.cacheKey());
    }
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(CachedPicture(folder.filePath(QString::number(month) + QStringLiteral(".png"))).Pixmap.cacheKey(),
                  keys[std::size_t(month - 1)])
            << month;
}

} // namespace
} // namespace qv
