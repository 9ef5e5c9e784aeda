#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// The decoded month pictures, so that a change of month does not decode its
// picture again: a file is decoded once and kept while its stamp (identity,
// size, times) stays as it was read. A year's twelve pictures fit.
namespace qv {

struct DecodedPicture {
    QImage Image;    // null when the file is missing or not a picture
    QPixmap Pixmap;  // the same, ready to be shown
};

// The picture of a file (a path resolved in the work folder), from the cache
// while the file is unchanged.
DecodedPicture CachedPicture(const QString& ResolvedPath);

// Forgets every decoded picture: whatever writes a picture file calls it.
void ForgetCachedPictures();

} // namespace qv
