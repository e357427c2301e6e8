#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "ui/sound/SoundPlayer.h"

namespace engine {
class AudioClip;
}

namespace ui {

/// The background music: one track at a time, looping, cross-faded whenever it changes. The tracks are files of the
/// asset host ("music" + two digits + ".ogg"), fetched the first time they are wanted and kept for the run. Engine
/// thread, on top of the sound service.
class MusicPlayer {
public:
    enum class MUSIC {
        MAP_1 = 1,
        MAP_2 = 2,
        MAP_3 = 3,
        MAP_4 = 4,
        MAP_5 = 5,
        MAP_6 = 6,
        MAP_7 = 7,
        LOGIN = 10,
        MachineMode = 11,
        COUNT = 12,
    };
    static constexpr int FADE_TICK = 30;  // frames: one second

    /// Plays a track by number; the track already wanted, and numbers outside 1..11, are ignored. A track not yet
    /// fetched is downloaded while the music before it goes on.
    static void Play(MUSIC eMusic);
    /// Plays a clip of the caller's (a machine's own music) as the music.
    static void playMusicByClip(std::shared_ptr<engine::AudioClip> clip);
    /// Fades the music out over `FADE_TICK` frames and forgets it.
    static void Stop();
    static bool IsPlaying();
    static float getMusicTime();
    static void setMusicTime(float fTime);

    /// The file of a track: "music07.ogg".
    static std::string fileName(int track);
    /// The track of a file name ("music07.ogg" gives 7); −1 when the name holds none.
    static int trackOfFile(const std::string& name);
    /// The wanted track (0: none, or a clip given directly) and the player of the music.
    static int currentMusicIndex();
    static const AudioPlayerPtr& player();
    static std::shared_ptr<engine::AudioClip> cached(int track);
    /// Forgets the music and the cache (tests).
    static void reset();

private:
    static void playClip(std::shared_ptr<engine::AudioClip> clip);
    static void fadeOutCurrent();
    static void onDownloaded(const std::string& file, std::span<const uint8_t> bytes);
};

}  // namespace ui
