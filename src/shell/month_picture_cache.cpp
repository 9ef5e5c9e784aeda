/*
 * Keeps decoded month pictures in one cache that lives for the whole process, keyed by resolved
 * path. CachedPicture fills it on demand through decodePicture, and ForgetCachedPictures empties
 * it.
 */
#include "shell/month_picture_cache.h"

#include "platform/file_stamp_cache.h"

namespace qv {

namespace {

FileStampCache<DecodedPicture>& pictureCache()
{
    static FileStampCache<DecodedPicture> pictures(13);  // twelve months and the user's own picture
    return pictures;
}

std::optional<DecodedPicture> decodePicture(const QString& path)
{
    DecodedPicture picture;
    picture.Image = QImage(path);
    // A file that Qt cannot read as an image gives no value at all, not a picture with a null
    // pixmap.
    if (picture.Image.isNull())
        return std::nullopt;
    picture.Pixmap = QPixmap::fromImage(picture.Image);
    return picture;
}

} // namespace

DecodedPicture CachedPicture(const QString& ResolvedPath)
{
    return pictureCache().get(ResolvedPath, decodePicture);
}

void ForgetCachedPictures()
{
    pictureCache().clear();
}

} // namespace qv
