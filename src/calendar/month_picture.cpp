// The month picture of the Calendar tab (and its thumbnail on the Options
// tab): one loader for the start-up, the central date refresh and ChangeView.
#include <QFileInfo>
#include <QLabel>

#include "platform/paths.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/covering_picture.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "shell/month_picture_cache.h"
#include "shell/month_pictures.h"

namespace {

// The picture of the month in a set, as a path of the work folder.
QString monthPicturePath(int Month, int PictureSet)
{
    QString name;
    qv::MonthPictureFileName(Month, name, 255, PictureSet, qv::State().Home.HomeLatitude);
    return qv::services().workFolder.path(name);
}

// The user's own calendar picture while it is there. A missing one (on a
// drive not mounted) is no file missing from the program: the set's picture
// of the month stands in, and the choice stays.
bool ownPictureShown(const qv::Settings& options)
{
    return options.UseOwnCalendarImage && QFileInfo::exists(qv::resolvePath(options.OwnCalendarImagePath));
}

// Loads the file into FMonthPicture and shows it on the Calendar tab and
// the Options tab's thumbnail.
void loadAndShow(TForm1& form, const QString& path)
{
    const qv::DecodedPicture picture = qv::CachedPicture(qv::resolvePath(path));
    form.FMonthPicture = picture.Image;
    qv::ShowCoveringPicture(form.StarSignImage, picture.Pixmap);
    form.ThumbNail0->setPixmap(picture.Pixmap);
}

} // namespace

void TForm1::showMonthPicture(const QString& Path)
{
    createPictureControls();
    qv::FileError(Path);
    loadAndShow(*this, Path);
}

void TForm1::LoadMonthPictureAtStart()
{
    createPictureControls();
    qv::AppState& state = qv::State();
    const QDateTime now = qv::Now();
    const int month = now.date().month();
    // A chosen set that is not installed is replaced by set 1 later in the
    // start-up; its pictures stand in for it from here on.
    const QString monthFile =
        monthPicturePath(month, qv::InstalledPictureSet(qv::services().workFolder, state.Options.PictureSet));
    state.Selected.LoadedPictureMonth = std::uint32_t(month);
    qv::FileError(monthFile);
    StartMonthPictureFile.clear();
    if (ownPictureShown(state.Options)) {
        loadAndShow(*this, state.Options.OwnCalendarImagePath);
    } else {
        showMonthPicture(monthFile);
        StartMonthPictureFile = monthFile;
    }
    Label10->setText(state.Options.UseOwnCalendarImage ? QStringLiteral("Calendar Image-Own")
                                                       : QStringLiteral("Calendar Image"));
}

void TForm1::ShowHomeMonthPictureAtStart()
{
    // The month picture is loaded before the home location, which decides
    // the hemisphere, and the refresh that follows keeps it for the month.
    const qv::AppState& state = qv::State();
    if (StartMonthPictureFile.isEmpty())
        return;
    const QString file = monthPicturePath(int(state.Selected.LoadedPictureMonth), state.Options.PictureSet);
    if (file != StartMonthPictureFile)
        showMonthPicture(file);
    StartMonthPictureFile.clear();
}

void TForm1::LoadMonthPicture(int Month)
{
    noteRefreshStep("LoadMonthPicture");
    const qv::Settings& options = qv::State().Options;
    showMonthPicture(ownPictureShown(options) ? options.OwnCalendarImagePath
                                              : monthPicturePath(Month, options.PictureSet));
    qv::State().Selected.LoadedPictureMonth = std::uint32_t(Month);
}

void TForm1::ChangeView(QObject* /*Sender*/)
{
    const qv::AppState& state = qv::State();
    showMonthPicture(monthPicturePath(state.Selected.SelectedMonth, state.Options.PictureSet));
}
