#include "shell/factory_restore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/replaced_files.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "platform/user_file_net.h"

namespace qv {

QString RestoreFolder(const QString& programPath)
{
    QString path;
    int status = RegKeyNotOpened;
    if (RegistryStore* registry = services().registry)
        status = registry->readString(RegistryRoot::LocalMachine, QStringLiteral("Software\\Quen Vradik\\"),
                                      QStringLiteral("Path"), path);
    if (status != RegDone)
        path = programPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

FactoryRestore::FactoryRestore(const QString& folder, const QDateTime& when)
    : folder_(folder), command_(folder, when)
{
    if (!folder_.endsWith(QLatin1Char('/')))
        folder_ += QLatin1Char('/');
}

QString FactoryRestore::keptFolder() const
{
    return command_.keptFolder();
}

QString FactoryRestore::keptNote() const
{
    // The note names every copy of the command, the net's among them; a
    // second message of the same restore names the folder again.
    const QString note = TakeKeptFilesNote();
    return note.isEmpty() && !keptFiles().isEmpty() ? QStringLiteral("\r\r") + ReplacedFilesNote(keptFolder()) : note;
}

bool FactoryRestore::keepCopy(const QString& target, const QByteArray& newBytes)
{
    return KeepUserFileBeforeReplacing(target, newBytes) != KeptCopy::Failed;
}

void FactoryRestore::copyOver(const QString& source, const QString& target)
{
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = from.readAll();
    if (from.error() != QFileDevice::NoError)
        return;
    // A file that can't be kept is not replaced.
    if (!keepCopy(target, bytes))
        return;
    (void)WriteUserFile(target, bytes, nullptr);
}

void FactoryRestore::planFile(RestorePlan& plan, const QString& source, const QString& target,
                              bool emptyIsDamage) const
{
    const QFileInfo info(source);
    if (!info.isFile()) {
        plan.Damaged.append(source);
        return;
    }
    if (emptyIsDamage && info.size() == 0)
        plan.Damaged.append(source);
    plan.Copies.append({source, target});
}

void FactoryRestore::requireFilled(RestorePlan& plan, const QString& fromFolder, const QStringList& names) const
{
    for (const QString& name : names) {
        const QString path = resolvePath(fromFolder + QLatin1Char('/') + name);
        const QFileInfo info(path);
        if ((!info.isFile() || info.size() == 0) && !plan.Damaged.contains(path))
            plan.Damaged.append(info.isFile() ? path : fromFolder + QLatin1Char('/') + name);
    }
}

void FactoryRestore::planMatching(RestorePlan& plan, const QString& fromFolder, const QString& pattern,
                                  const QString& toFolder, bool required, bool emptyIsDamage) const
{
    const QDir from(resolvePath(fromFolder));
    // Name patterns match without regard to case, as the system's did.
    const QStringList names =
        from.exists() ? from.entryList({pattern}, QDir::Files, QDir::Name) : QStringList();
    if (names.isEmpty() && required)
        plan.Damaged.append(fromFolder + QLatin1Char('/') + pattern);
    const QString to = resolvePath(toFolder);
    for (const QString& name : names)
        planFile(plan, from.filePath(name), resolvePath(to + QLatin1Char('/') + name), emptyIsDamage);
}

void FactoryRestore::apply(const RestorePlan& plan)
{
    for (const RestoreCopy& copy : plan.Copies) {
        QDir().mkpath(QFileInfo(copy.Target).absolutePath());
        copyOver(copy.Source, copy.Target);
    }
}

RestorePlan FactoryRestore::planSettings() const
{
    RestorePlan plan;
    const QString data = folder_ + QStringLiteral("Backups/Data");
    const QString ini = folder_ + QStringLiteral("Backups/INI");
    // Some settings files are shipped empty; the main ones never are.
    planMatching(plan, data, QStringLiteral("*.txt"), folder_ + QStringLiteral("Data"), true, false);
    planMatching(plan, data, QStringLiteral("*.ini"), folder_ + QStringLiteral("Data"), true, false);
    planMatching(plan, data, QStringLiteral("*.dat"), folder_ + QStringLiteral("Data"), false, false);
    planMatching(plan, ini, QStringLiteral("*.ini"), folder_, true, false);
    requireFilled(plan, ini, {QStringLiteral("DI600.INI"), QStringLiteral("QV2002.INI"), QStringLiteral("QV2003.INI"),
                              QStringLiteral("QV2004.INI")});
    requireFilled(plan, data, {QStringLiteral("SCHEMES.INI"), QStringLiteral("Scheme600.TXT"),
                               QStringLiteral("Memorised Locations_3.TXT"), QStringLiteral("User Defined_3.TXT")});
    return plan;
}

RestorePlan FactoryRestore::planLocations() const
{
    RestorePlan plan;
    for (const char* name : {"Memorised Locations_3.TXT", "User Defined_3.TXT"}) {
        const QString file = QString::fromLatin1(name);
        planFile(plan, resolvePath(folder_ + QStringLiteral("Backups/Data/") + file),
                 resolvePath(folder_ + QStringLiteral("Data/") + file));
    }
    return plan;
}

RestorePlan FactoryRestore::planEventSchemes() const
{
    RestorePlan plan;
    const QString data = folder_ + QStringLiteral("Backups/Data");
    planMatching(plan, data, QStringLiteral("Scheme*.txt"), folder_ + QStringLiteral("Data"), true);
    planMatching(plan, data, QStringLiteral("SCHEMES*.ini"), folder_ + QStringLiteral("Data"), true);
    requireFilled(plan, data, {QStringLiteral("SCHEMES.INI"), QStringLiteral("Scheme600.TXT")});
    return plan;
}

RestorePlan FactoryRestore::planDiaries(const QString& backupFolder) const
{
    RestorePlan plan;
    const QString data = backupFolder + QStringLiteral("/Data");
    planMatching(plan, data, QStringLiteral("DIARY*.txt"), folder_ + QStringLiteral("Data"), true);
    planMatching(plan, data + QStringLiteral("/DIARIES"), QStringLiteral("DIARY*.txt"),
                 folder_ + QStringLiteral("Data/DIARIES"), false);
    // The two diary files every backup holds.
    requireFilled(plan, data, {QStringLiteral("DIARY.TXT"), QStringLiteral("DIARY_2010.TXT")});
    return plan;
}

void FactoryRestore::restoreDiaries(const RestorePlan& plan)
{
    apply(plan);
    QDir().mkpath(resolvePath(folder_ + QStringLiteral("Data/DIARIES")));
}

QString FactoryRestore::diaryRecoveryMessage(const QString& backupFolder) const
{
    const auto shown = [](const QString& path) { return QDir::toNativeSeparators(resolvePath(path)); };
    const QString from = backupFolder + QStringLiteral("/Data");
    const QString to = folder_ + QStringLiteral("Data");
    const QString diaries = QStringLiteral("/DIARIES");
    const QString separator = QDir::toNativeSeparators(QStringLiteral("/"));
    return QStringLiteral("Diary files recovered from: \r\r") + shown(from) + separator + QLatin1Char('\r') +
           shown(from + diaries) + separator + QStringLiteral("\r\rRecovered to: \r\r") + shown(to) +
           QLatin1Char('\r') + shown(to + diaries) + keptNote();
}

QString DamagedBackupMessage(const RestorePlan& plan)
{
    constexpr int Shown = 8;
    QStringList lines;
    for (int i = 0; i < plan.Damaged.size() && i < Shown; ++i)
        lines.append(QDir::toNativeSeparators(plan.Damaged[i]));
    if (plan.Damaged.size() > Shown)
        lines.append(QStringLiteral("... and %1 more").arg(plan.Damaged.size() - Shown));
    return QStringLiteral("The backup can not be used: these files are missing or empty:\r\r") +
           lines.join(QLatin1Char('\r')) + QStringLiteral("\r\rNothing has been restored.");
}

void FactoryRestore::restoreSettings()
{
    apply(planSettings());
    if (RegistryStore* registry = services().registry) {
        registry->deleteKey(RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Quen Vradik"));
        registry->deleteKey(RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Vezozor Ederozev"));
    }
}

void FactoryRestore::restoreLocations()
{
    restoreLocations(planLocations());
}

void FactoryRestore::restoreLocations(const RestorePlan& plan)
{
    // The home keys name a record of the location files: they go first, to
    // the first memorised location, which the files hold before and after,
    // so the home is never a record the new files lack.
    writeHomeLocationKeys();
    apply(plan);
}

void FactoryRestore::restoreEventSchemes(const RestorePlan& plan, const QStringList& names, int count, int chosen)
{
    // The scheme files first, then the settings that name them.
    apply(plan);
    writeSchemeKeys(names, count, chosen);
}

void FactoryRestore::writeHomeLocationKeys()
{
    struct Home {
        const char* file;
        const char* section;
        int code, continent, slot, slotContinent;
    };
    // 10 is the continent index of the memorised-locations list; the two
    // files have always had these different values.
    for (const Home& h : {Home{"DI600.INI", "Settings", 0, 10, 1, 10},
                          Home{"Data/SCHEMES.INI", "Location", 1, 10, 2, 10}}) {
        const QString path = resolvePath(folder_ + QString::fromLatin1(h.file));
        if (!keepCopy(path))
            continue;
        IniFile ini(path);
        const QString section = QString::fromLatin1(h.section);
        try {
            ini.beginUpdate();
            ini.writeInteger(section, QStringLiteral("Location Code: "), h.code);
            ini.writeInteger(section, QStringLiteral("Continent: "), h.continent);
            ini.writeInteger(section, QStringLiteral("Mem Location: "), h.slot);
            ini.writeInteger(section, QStringLiteral("Mem Continent: "), h.slotContinent);
            ini.commit();
        } catch (const std::exception&) {
            // Failures of the restore are not reported; its closing message says
            // what to do next either way.
        }
    }
}

void FactoryRestore::writeSchemeKeys(const QStringList& names, int count, int chosen)
{
    const QString path = resolvePath(folder_ + QStringLiteral("DI600.INI"));
    if (!keepCopy(path))
        return;
    IniFile ini(path);
    try {
        ini.beginUpdate();
        ini.writeInteger(QStringLiteral("Settings"), QStringLiteral("Scheme Count:"), count);
        ini.writeInteger(QStringLiteral("Settings"), QStringLiteral("Scheme Chosen:"), chosen);
        for (int n = 1; n <= names.size(); ++n)
            ini.writeString(QStringLiteral("Events"), QStringLiteral("Scheme Name: ") + QString::number(n),
                            names[n - 1]);
        ini.commit();
    } catch (const std::exception&) {
    }
}

} // namespace qv
