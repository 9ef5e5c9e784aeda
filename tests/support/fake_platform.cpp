#include "support/fake_platform.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "platform/user_file_net.h"

namespace qv::test {
namespace {

bool copyTree(const QString& from, const QString& to)
{
    const QFileInfo source(from);
    if (source.isFile()) {
        QDir().mkpath(QFileInfo(to).path());
        QFile::remove(to);
        return QFile::copy(from, to);
    }
    if (!source.isDir())
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QDir().mkpath(to);
    bool ok = true;
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + file.mid(from.size());
        if (it.fileInfo().isDir())
            ok = QDir().mkpath(target) && ok;
        else
            ok = (QFile::remove(target), QFile::copy(file, target)) && ok;
    }
    return ok;
}

} // namespace

FakePlatform::FakePlatform() : registry(dir.filePath("registry"))
{
    QDir().mkpath(dir.filePath("work"));
    Services s{&clock, &keyboard, &windows, &messages, &sound, &shell, &system, &registry,
               WorkFolder(dir.filePath("work")), &notificationArea, &clockSetter, &network};
    s.pointer = &pointer;
    scope_ = std::make_unique<ScopedServices>(s);
    // Each test starts with no file marked and no command of an earlier one.
    EndImplicitUserFileCommand();
    ClearUserFileMarks();
}

FakePlatform::~FakePlatform()
{
    // A command the test left open is told to these doubles, not the next test's.
    EndImplicitUserFileCommand();
    ClearUserFileMarks();
}

bool FakePlatform::copyData(const QStringList& relativePaths)
{
    const QString data = QStringLiteral(QV_DATA_DIR);
    const QString work = workFolder().folder();
    if (relativePaths.isEmpty())
        return copyTree(data, work.chopped(1));
    bool ok = true;
    for (const QString& rel : relativePaths)
        ok = copyTree(data + QLatin1Char('/') + rel, work + rel) && ok;
    return ok;
}

} // namespace qv::test
