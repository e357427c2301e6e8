/*
 * Plays one piece of background music at a time, either a numbered track or a clip given by the
 * caller. Play takes a track from the cache or queues its download, and onDownloaded caches the
 * result and starts it only if that track is still wanted. A change fades the old player out and
 * starts a new one fading in. All of this rests on one shared state, whose current index links a
 * request to its later download.
 */
#include "ui/sound/MusicPlayer.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "assets/jobs/CDownloadData.h"
#include "assets/jobs/CExcutionStatusManager.h"
#include "base/Log.h"
#include "engine/audio/AudioClip.h"

namespace ui {

namespace {

constexpr int kTracks = static_cast<int>(MusicPlayer::MUSIC::COUNT);
constexpr size_t kPrefix = 5;  // "music"

struct State {
    AudioPlayerPtr m_AudioSource;
    // 0 means no numbered track: nothing was asked for, the music was stopped, or a caller's own
    // clip plays.
    int m_iCurrentMusicIndex = 0;
    std::array<std::shared_ptr<engine::AudioClip>, kTracks> m_audioClipAryDownload;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

std::string MusicPlayer::fileName(int track) {
    char name[32];
    // Padded to two digits: track 7 gives "music07.ogg" and track 12 gives "music12.ogg".
    std::snprintf(name, sizeof name, "music%02d.ogg", track);
    return name;
}

// The reverse of fileName: "music07.ogg" is cut to "music07" and gives 7.
int MusicPlayer::trackOfFile(const std::string& name) {
    const std::string stem = name.substr(0, name.find('.'));
    if (stem.size() <= kPrefix) return -1;
    int track = -1;
    const char* first = stem.data() + kPrefix;
    const char* last = stem.data() + stem.size();
    auto [end, error] = std::from_chars(first, last, track);
    // The rest of the stem must be a number to its very end, so "music07b.ogg" gives -1.
    if (error != std::errc() || end != last) return -1;
    return track;
}

int MusicPlayer::currentMusicIndex() {
    return state().m_iCurrentMusicIndex;
}
const AudioPlayerPtr& MusicPlayer::player() {
    return state().m_AudioSource;
}

std::shared_ptr<engine::AudioClip> MusicPlayer::cached(int track) {
    return track >= 0 && track < kTracks ? state().m_audioClipAryDownload[track] : nullptr;
}

void MusicPlayer::reset() {
    state() = State{};
}

void MusicPlayer::Play(MUSIC eMusic) {
    const int track = static_cast<int>(eMusic);
    State& s = state();
    // Asking for the current track again changes nothing, even while it is still downloading.
    if (track == s.m_iCurrentMusicIndex || track < 1 || track >= kTracks) return;
    // Set before the download starts, because onDownloaded compares against it.
    s.m_iCurrentMusicIndex = track;
    if (auto clip = s.m_audioClipAryDownload[track]) {
        playClip(std::move(clip));
        return;
    }
    const std::string file = fileName(track);
    auto job = assets::CDownloadData::create(file, "", assets::CDownloadData::Priority::Low, false);
    // A failed download is dropped: the track is fetched again when it is next wanted after another.
    job->_replyResult([file](const assets::CDownloadData::Data& data) {
        if (data.m_sError.empty() && data.m_result && data.m_result->m_www)
            onDownloaded(file, data.m_result->m_www->bytes());
    });
    assets::CExcutionStatusManager::_Instance().addData(job, assets::CExcutionStatusManager::ESceneType::OTHER);
}

void MusicPlayer::onDownloaded(const std::string& file, std::span<const uint8_t> bytes) {
    auto result = engine::AudioClip::fromOgg(file, bytes, engine::AudioClip::Load::Stream);
    if (!result) {
        base::log::warn("music: {}", result.error);
        return;
    }
    const int track = trackOfFile(file);
    if (track < 0 || track >= kTracks) return;
    State& s = state();
    s.m_audioClipAryDownload[track] = result.clip;
    // Another track, a caller's clip or a stop came in the meantime. The clip stays cached, so a
    // later Play starts it without a download.
    if (track != s.m_iCurrentMusicIndex) return;
    fadeOutCurrent();
    SoundPlayer::PlayLoopSound(result.clip, s.m_AudioSource, SoundPlayer::FadeType::In, SoundPlayer::SoundType::Music,
                               FADE_TICK, SoundPlayer::kNoDuck);
}

void MusicPlayer::fadeOutCurrent() {
    State& s = state();
    if (!s.m_AudioSource) return;
    SoundPlayer::PlaySoundFadeOut(s.m_AudioSource, FADE_TICK, true);
    // The reference is let go, so the next loop does not stop the player that fades out.
    s.m_AudioSource = nullptr;
}

void MusicPlayer::playClip(std::shared_ptr<engine::AudioClip> clip) {
    State& s = state();
    // The same clip on a living player goes on without a restart or fade.
    if (s.m_AudioSource && s.m_AudioSource->exists() && s.m_AudioSource->clip() == clip) return;
    fadeOutCurrent();
    SoundPlayer::PlayLoopSound(std::move(clip), s.m_AudioSource, SoundPlayer::FadeType::In,
                               SoundPlayer::SoundType::Music, FADE_TICK, SoundPlayer::kNoDuck);
}

void MusicPlayer::playMusicByClip(std::shared_ptr<engine::AudioClip> clip) {
    // With the index at 0 a track still downloading will not cut in on this clip, and the next
    // Play of a numbered track is not taken for a repeat.
    state().m_iCurrentMusicIndex = 0;
    playClip(std::move(clip));
}

void MusicPlayer::Stop() {
    fadeOutCurrent();
    // This also keeps a pending download from starting music after the stop.
    state().m_iCurrentMusicIndex = 0;
}

bool MusicPlayer::IsPlaying() {
    const AudioPlayerPtr& p = state().m_AudioSource;
    // Muted music counts as not playing.
    return p && p->isPlaying() && !p->mute();
}

float MusicPlayer::getMusicTime() {
    const AudioPlayerPtr& p = state().m_AudioSource;
    if (!p || !p->clip()) return 0.0f;
    const double t = p->time();
    // A position beyond the end of the clip is reported as 0.
    return t > p->clip()->length() ? 0.0f : static_cast<float>(t);
}

void MusicPlayer::setMusicTime(float fTime) {
    const AudioPlayerPtr& p = state().m_AudioSource;
    // For a clip this short AudioPlayer::time would jump to 0; here the position is left alone.
    if (!p || !p->clip() || p->clip()->length() <= AudioPlayer::kEndMargin) return;
    p->time(fTime);
}

}  // namespace ui
