#include "shell/sound_lists.h"

#include <QFileInfo>

#include "platform/paths.h"

namespace qv {

namespace {

struct SoundEntry {
    const char* caption;
    const char* file;  // nullptr: always listed
};

// Index = value.
constexpr SoundEntry ChimeEntries[] = {
    {"Chime", nullptr},       {"Cuckoo", nullptr},
    {"None", nullptr},        {"User Sound", nullptr},
    {"Random Chime", nullptr}, {"Grandfather", "Sounds\\GRANDFATHER.WAV"},
    {"Big Ben", "Sounds\\BIG BEN.WAV"}, {"Chime No 2", "Sounds\\CHIME2.WAV"},
};

constexpr SoundEntry AlarmEntries[] = {
    {"Notify", nullptr},          {"Drum Roll", nullptr},
    {"User Sound", nullptr},      {"None", nullptr},
    {"Alarm", "Sounds\\ALARM.WAV"}, {"Laser Beam", "Sounds\\LASER.WAV"},
    {"Honk", "Sounds\\HONK.WAV"}, {"Rooster", "Sounds\\ROOSTER.WAV"},
    {"Shut Down PC", nullptr},    {"Hibernate PC", nullptr},
    {"Log Off PC", nullptr},
};

template <std::size_t N>
QList<SoundItem> present(const WorkFolder& folder, const SoundEntry (&entries)[N])
{
    QList<SoundItem> items;
    for (std::size_t i = 0; i < N; ++i) {
        const SoundEntry& e = entries[i];
        if (e.file && !QFileInfo(folder.path(QString::fromLatin1(e.file))).isFile())
            continue;
        items.append({QString::fromLatin1(e.caption), int(i)});
    }
    return items;
}

} // namespace

QList<SoundItem> ChimeSoundItems(const WorkFolder& folder)
{
    return present(folder, ChimeEntries);
}

QList<SoundItem> AlarmSoundItems(const WorkFolder& folder)
{
    return present(folder, AlarmEntries);
}

QString ChimeSoundFile(int kind)
{
    switch (kind) {
    case 0: return QStringLiteral("Sounds\\CHIME.WAV");
    case 1: return QStringLiteral("Sounds\\CUCKOO.WAV");
    case 5: case 6: case 7: return QString::fromLatin1(ChimeEntries[kind].file);
    default: return {};
    }
}

QString AlarmSoundFile(int sound)
{
    switch (sound) {
    case 0: return QStringLiteral("Sounds\\NOTIFY.WAV");
    case 1: return QStringLiteral("Sounds\\DRUM.WAV");
    case 4: case 5: case 6: case 7: return QString::fromLatin1(AlarmEntries[sound].file);
    default: return {};
    }
}

} // namespace qv
