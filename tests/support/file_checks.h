#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace qv::test {

// The inode of a file (0 when missing). A file replaced through a temporary
// file and a rename gets a new inode; one rewritten in place keeps it.
inline ino_t inodeOf(const QString& path)
{
    struct stat st{};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file below a folder (hidden ones and links included), by its path
// relative to the folder.
inline QMap<QString, QByteArray> filesBelow(const QString& folder)
{
    const QString base = QDir(folder).absolutePath() + QLatin1Char('/');
    QMap<QString, QByteArray> files;
    QDirIterator it(base, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path.mid(base.size()), fileBytes(path));
    }
    return files;
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Keeps a second (hard-linked) name for the file as it is now, so that a test can show the
// old contents survive (the file was replaced, not overwritten in place).
class OldVersionLink {
public:
    explicit OldVersionLink(const QString& path) : link_(path + QStringLiteral(".old-link"))
    {
        QFile::remove(link_);
        ok_ = ::link(QFile::encodeName(path).constData(), QFile::encodeName(link_).constData()) == 0;
    }
    ~OldVersionLink() { QFile::remove(link_); }
    bool ok() const { return ok_; }
    QByteArray bytes() const { return fileBytes(link_); }

private:
    QString link_;
    bool ok_ = false;
};

// Runs `change` and checks that it replaced the file through a temporary file
// and a rename: the file has a new inode, the old one still holds the old
// contents, and the contents changed.
inline void expectReplacedByRename(const QString& path, const std::function<void()>& change)
{
    const QByteArray before = fileBytes(path);
    const auto inode = inodeOf(path);
    OldVersionLink old(path);
    ASSERT_TRUE(old.ok()) << path.toStdString();
    change();
    EXPECT_NE(inodeOf(path), inode) << path.toStdString();
    EXPECT_EQ(old.bytes(), before) << path.toStdString();
    EXPECT_NE(fileBytes(path), before) << path.toStdString();
}

// Runs `change` and checks that it left the file as it was: the same inode,
// contents and modification and change times (to the nanosecond), so nothing
// was written to it or put in its place.
inline void expectLeftAsItIs(const QString& path, const std::function<void()>& change)
{
    struct stat before{};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0) << path.toStdString();
    const QByteArray bytes = fileBytes(path);
    change();
    struct stat after{};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0) << path.toStdString();
    EXPECT_EQ(after.st_ino, before.st_ino) << path.toStdString();
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec) << path.toStdString();
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec) << path.toStdString();
    EXPECT_EQ(after.st_ctim.tv_sec, before.st_ctim.tv_sec) << path.toStdString();
    EXPECT_EQ(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec) << path.toStdString();
    EXPECT_EQ(fileBytes(path), bytes) << path.toStdString();
}

// The folders of kept copies a message names (its "The files it replaced are
// kept in:" note), with '/' separators and a trailing '/'.
// The ".TXT" file below `folder` a message (or a line of the error log)
// names; empty when it names none.
inline QString textFileNamedBelow(const QString& message, const QString& folder)
{
    const qsizetype at = message.indexOf(QDir::toNativeSeparators(folder));
    const qsizetype end = at < 0 ? -1 : message.indexOf(QStringLiteral(".TXT"), at);
    return end < 0 ? QString() : QDir::fromNativeSeparators(message.mid(at, end + 4 - at));
}

inline QStringList keptFoldersNamed(const QString& message)
{
    static const QRegularExpression note(QStringLiteral("The files it replaced are kept in:\r([^\r]+)"));
    QStringList folders;
    for (auto it = note.globalMatch(message); it.hasNext();)
        folders << QDir::fromNativeSeparators(it.next().captured(1));
    return folders;
}

} // namespace qv::test
