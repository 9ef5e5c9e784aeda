#pragma once

#include <QList>
#include <QString>

namespace qv {

class WorkFolder;

// One item of a sound list: its caption and the value it stands for (the
// chime kind, or the alarm's AlarmSound value). The values are fixed; an
// item whose sound file is missing is left out, so later items move up while
// each keeps its value.
struct SoundItem {
    QString Caption;
    int Value = 0;

    bool operator==(const SoundItem&) const = default;
};

// The chime kinds of the Options tab: "Chime", "Cuckoo", "None", "User
// Sound", "Random Chime" (kinds 0..4), then "Grandfather", "Big Ben" and
// "Chime No 2" (5..7) when their files are in the Sounds folder.
QList<SoundItem> ChimeSoundItems(const WorkFolder& folder);

// The alarm sounds: "Notify", "Drum Roll", "User Sound", "None" (0..3),
// "Alarm", "Laser Beam", "Honk", "Rooster" (4..7) when their files are in the
// Sounds folder, then "Shut Down PC", "Hibernate PC", "Log Off PC" (8..10).
QList<SoundItem> AlarmSoundItems(const WorkFolder& folder);

// The file an alarm sound plays when tested, relative to the work folder
// ("" for the user sound, "None" and the computer actions).
QString AlarmSoundFile(int sound);

inline constexpr int ChimeUserSound = 3;
inline constexpr int ChimeNone = 2;
inline constexpr int ChimeRandom = 4;

// The file a chime kind plays, relative to the work folder ("" for "None",
// the user sound and the random pick).
QString ChimeSoundFile(int kind);

// The kind that sounds for a chosen kind: the random pick draws whole
// numbers 0..7 from Draw until one is neither "None" nor the random pick
// itself, so each of the six sounds is as likely (the user sound too).
template <typename DrawFn>
int ChimeKindToPlay(int kind, DrawFn&& Draw)
{
    if (kind != ChimeRandom)
        return kind;
    int drawn = ChimeRandom;
    while (drawn == ChimeNone || drawn == ChimeRandom)
        drawn = Draw();
    return drawn;
}
inline constexpr int AlarmUserSound = 2;

} // namespace qv
