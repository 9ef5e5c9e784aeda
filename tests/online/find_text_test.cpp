/*
 * Checks FindTextInFile, which returns the byte offset of a text in a file or -1, matching case
 * when its third argument is true. The tests place matches across the 32768 and 65536 byte marks
 * and after a zero byte, and pass an empty file, an empty needle, an empty path and a missing
 * file.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "online/online_services.h"

using namespace qv;

namespace {

// Returns the path even when opening fails, so a failed write shows up as a search that finds
// nothing.
QString writeFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

} // namespace

TEST(FindTextInFile, AcrossTheBlockBoundary)
{
    QTemporaryDir dir;
    QByteArray bytes(70000, 'x');
    bytes.replace(32766, 6, "NEEDLE");  // straddles 32768
    const QString path = writeFile(dir, "a.txt", bytes);
    EXPECT_EQ(FindTextInFile(path, "NEEDLE", true), 32766);
    EXPECT_EQ(FindTextInFile(path, "needle", false), 32766);
    EXPECT_EQ(FindTextInFile(path, "needle", true), -1);
    // The same in the second overlap.
    bytes.replace(32766, 6, "xxxxxx");
    // Bytes 65530 to 65537 straddle 65536, the end of the second 32768-byte block.
    bytes.replace(65530, 8, "<marker>");
    const QString second = writeFile(dir, "b.txt", bytes);
    EXPECT_EQ(FindTextInFile(second, "<marker>", true), 65530);
}

TEST(FindTextInFile, ZeroBytesSplitMatches)
{
    QTemporaryDir dir;
    QByteArray bytes("abc");
    bytes.append('\0');
    bytes.append("def wanted");
    const QString path = writeFile(dir, "z.bin", bytes);
    EXPECT_EQ(FindTextInFile(path, "cdef", true), -1);
    // The offset counts the zero byte: "abc", the zero, "def" and a space put "wanted" at 8.
    EXPECT_EQ(FindTextInFile(path, "WANTED", false), 8);
}

TEST(FindTextInFile, NothingToSearch)
{
    QTemporaryDir dir;
    const QString empty = writeFile(dir, "empty.txt", {});
    const QString some = writeFile(dir, "some.txt", "some text");
    // Each kind of input with nothing to search in or for gives -1, not an error.
    EXPECT_EQ(FindTextInFile(empty, "a", true), -1);
    EXPECT_EQ(FindTextInFile(some, "", true), -1);
    EXPECT_EQ(FindTextInFile("", "some", true), -1);
    EXPECT_EQ(FindTextInFile(dir.filePath("missing.txt"), "some", true), -1);
    // Without case matching, "TEXT" is found at offset 5 of "some text".
    EXPECT_EQ(FindTextInFile(some, "TEXT", false), 5);
}
