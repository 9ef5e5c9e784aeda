// The hourly chime of the Options tab: its sound, the preview and the user's
// own file.
#include <QComboBox>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QToolButton>

#include "platform/common_dialogs.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/sound_lists.h"

void TForm1::HourlyChime()
{
    qv::Services& platform = qv::services();
    const qv::Settings& options = qv::State().Options;
    const int kind =
        qv::ChimeKindToPlay(options.ChimeKind, [] { return int(QRandomGenerator::global()->bounded(8)); });
    QString path;
    if (kind == qv::ChimeUserSound) {
        path = options.ChimeSoundPath;
    } else {
        const QString file = qv::ChimeSoundFile(kind);
        if (file.isEmpty())
            return;
        path = platform.workFolder.path(file);
    }
    // A missing file is not reported: the chime simply stays silent. A new
    // chime cuts off one still playing.
    if (platform.sound)
        platform.sound->play(path, qv::SoundMode::Asynchronous);
}

void TForm1::JvImgBtn8Click(QObject* /*Sender*/)
{
    HourlyChime();
}

QString TForm1::chooseSoundFile()
{
    if (!OpenDialog2)
        OpenDialog2 = [this](const QString& folder) {
            return qv::ChooseOpenFile(this, QStringLiteral("Open"), folder,
                                      QStringLiteral("Wave Files (*.wav *.WAV);;Midi Files (*.mid *.MID)"));
        };
    const QString file = OpenDialog2(qv::services().workFolder.path(QStringLiteral("Sounds")));
    if (file.isEmpty())
        return {};
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix != QLatin1String("wav") && suffix != QLatin1String("mid")) {
        qv::services().messages->error(QStringLiteral("Not a recognized file type!"));
        return {};
    }
    return file.left(255);
}

void TForm1::SoundButtonClick(QObject* /*Sender*/)
{
    const QString file = chooseSoundFile();
    if (file.isEmpty())
        return;
    qv::Settings& options = qv::State().Options;
    options.ChimeKind = qv::ChimeUserSound;
    options.ChimeSoundPath = file;
}
