// Bringing the favourites up to downloaded location data: asked for from
// the Location tab, or silently at a start with the argument "LOCATIONS".
#include <QCoreApplication>

#include "locations/location_sync.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "platform/user_file_net.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "shell/startup_first_half.h"
#include "shell/system_helpers.h"

namespace {

const QString LocationDataKey = QStringLiteral("Software\\Vezozor Ederozev\\");

struct LocationSyncFiles {
    QString Favourites;
    QString Database;
    QString TimeZones;
    QString News;
};

LocationSyncFiles LocationSyncPaths(const qv::WorkFolder& folder)
{
    // All four files lie in the given work folder; each caller decides which folder that is.
    return {folder.path("Data\\Memorised Locations_3.TXT"), folder.path("Data\\ALL_LOCATIONS_3.TXT"),
            folder.path("Data\\TimeZones.TXT"), folder.path("OLDNEWS9.INI")};
}

// One line in the error log for what could not be used.
void LogLocationSync(const QString& line)
{
    qv::AppendLogLine(qv::ErrorLogPath(), QStringLiteral("Location data synchronization: ") + line);
}

// The registry and OLDNEWS9.INI say which data is in use now.
void RecordLocationData(const LocationSyncFiles& files, const qv::LocationDatabaseHeader& header,
                        const QString& locationsValue)
{
    int status = 0;
    // Clears the registry's awaiting-update flag and stores the header's release date and version;
    // the run state's pending flag is cleared at the end.
    qv::RegWriteString(LocationDataKey, QStringLiteral("CRCAWAITINGUPDATE"), QStringLiteral("0"), status);
    qv::RegWriteString(LocationDataKey, QStringLiteral("CRCFILEDATE"), header.ReleaseDate, status);
    qv::RegWriteString(LocationDataKey, QStringLiteral("CRCFILEVERSION"), header.Version, status);
    qv::IniFile news(files.News);
    // The Locations value is whatever the caller passes: the raised download counter in the
    // interactive sync, the database version in the silent one.
    news.writeString(QStringLiteral("Updates"), QStringLiteral("Locations: "), locationsValue);
    news.writeString(QStringLiteral("Updates"), QStringLiteral("Released: "), header.ReleaseDate);
    qv::State().Run.LocationUpdatePending = false;
}

int ZoneCountOf(const QStringList& loaded, const QString& file)
{
    // A zone list already loaded gives its size; otherwise the zone file's line count is used.
    return int(loaded.isEmpty() ? qv::readTextLines(file).size() : loaded.size());
}

// The favourites rewritten from the database; false (with one log line and
// nothing written) when the favourites file is not one to rewrite or can't
// be written.
bool RewriteFavourites(const LocationSyncFiles& files, const QStringList& favourites, const QStringList& database,
                       int zoneCount, qv::LocationSyncResult& result)
{
    result = qv::SynchronizeFavourites(favourites, database, zoneCount);
    // Skipped database records are logged even when the rewrite then fails or is refused.
    for (const QString& line : result.Skipped)
        LogLocationSync(QStringLiteral("ALL_LOCATIONS_3.TXT skipped ") + line);
    if (!result.Ok) {
        LogLocationSync(result.Problem);
        return false;
    }
    QString error;
    if (!qv::WriteUserFileLines(files.Favourites, result.Lines, &error)) {
        // The write error replaces Problem, so the caller's warning names it.
        result.Problem = error;
        LogLocationSync(QStringLiteral("Memorised Locations_3.TXT not written: ") + error);
        return false;
    }
    return true;
}

} // namespace

void TForm1::SynchronizeLocations()
{
    const LocationSyncFiles files = LocationSyncPaths(qv::services().workFolder);
    int status = 0;
    QString lastDate;
    // When the registry read fails (status not 0), the question shows "Not Known" instead of a
    // date.
    RegRead(LocationDataKey, QStringLiteral("CRCFILEDATE"), status, lastDate);
    qv::FileError(files.Favourites);
    qv::FileError(files.Database);
    // Both files are read before asking, since the question shows the database's release date.
    const QStringList favourites = qv::readTextLines(files.Favourites);
    const QStringList database = qv::readTextLines(files.Database);
    const qv::LocationDatabaseHeader header = qv::ReadLocationDatabaseHeader(database);

    qv::MessageBoxes& boxes = *qv::services().messages;
    QString shownDate = LocationDataDate(status == 0 ? lastDate : QString());
    if (shownDate.isEmpty())
        shownDate = QStringLiteral("Not Known");
    // Any answer but Yes leaves every file and setting as it was.
    if (boxes.confirm(QStringLiteral("Last Data Synchronization: ") + shownDate + QStringLiteral("\r\r") +
                      QStringLiteral("Current Downloaded File Date: ") + header.ReleaseDate + QStringLiteral("\r\r") +
                      QStringLiteral("Do you wish to synchonize your data to this date?")) != qv::mrYes)
        return;

    qv::LocationSyncResult result;
    // The loaded zone names give the zone count; the zone file is read only when none are loaded.
    if (!RewriteFavourites(files, favourites, database, ZoneCountOf(TimeZoneNames, files.TimeZones), result)) {
        boxes.warning(QStringLiteral("Your favourite locations were left as they were:\r") + result.Problem + ".");
        return;
    }
    qv::AppState& state = qv::State();
    // The counter is raised only after a successful write, and its new value is recorded as the
    // Locations update.
    ++state.Run.DownloadedLocationsVersion;
    RecordLocationData(files, header, QString::number(state.Run.DownloadedLocationsVersion));
    // Brings the main window to the front, when it is shown, before the success message.
    if (isVisible()) {
        raise();
        activateWindow();
    }
    boxes.information(QStringLiteral("Update to Quen Vradik data files successful!\r\rRelease Date: ") +
                      header.ReleaseDate + QStringLiteral("."));
}

void TForm1::SynchronizeLocationsSilently()
{
    // The start-up has not chosen the work folder yet: the install's "Path",
    // else the program's folder.
    int status = 0;
    QString path;
    RegRead(QStringLiteral("Software\\Quen Vradik\\"), QStringLiteral("Path"), status, path);
    // The run state's program path, else the running executable's path, goes to WorkFolderFromPath
    // together with the registry status and Path.
    const QString program = qv::State().Run.ProgramPath.isEmpty() ? QCoreApplication::applicationFilePath()
                                                                  : qv::State().Run.ProgramPath;
    const LocationSyncFiles files = LocationSyncPaths(qv::WorkFolder(qv::WorkFolderFromPath(status, path, program)));
    qv::FileError(files.Favourites);
    qv::FileError(files.Database);
    const QStringList database = qv::readTextLines(files.Database);
    qv::LocationSyncResult result;
    // Failure is silent here: the lines RewriteFavourites logged are its only trace.
    if (!RewriteFavourites(files, qv::readTextLines(files.Favourites), database,
                           ZoneCountOf({}, files.TimeZones), result))
        return;
    // The header comes from the sync result, read from the same database lines; the version, not a
    // counter, is recorded as the Locations value.
    RecordLocationData(files, result.Header, result.Header.Version);
    // These two fields keep the outcome for the rest of the start.
    LocationDataReleaseDate = result.Header.ReleaseDate;
    LocationsSynchronised = true;
}
