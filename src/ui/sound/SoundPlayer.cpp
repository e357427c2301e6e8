/*
 * Plays clips on a pool of players attached to the listener's object, and steps their fades frame
 * by frame. A play request first makes sure that a listener exists, then takes an idle player or
 * creates one, sets it up, routes it to a mixer group and starts it. Fades are records in the
 * shared state that point at players; the update component on the listener's object advances them,
 * so a fade requested now first changes the volume at the next step. Pools, fades, volumes and the
 * listener live in one function-local state, which has no locking.
 */
#include "ui/sound/SoundPlayer.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/registry/CGameMgr.h"
#include "core/report/ErrorLogReport.h"
#include "core/settings/CSysSettingsMgr.h"
#include "engine/audio/AudioClip.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "ui/Hooks.h"

namespace ui {

void AudioListener::describe(engine::Type<AudioListener>&) {}

void SoundFadeUpdate::describe(engine::Type<SoundFadeUpdate>&) {}

namespace {

using Mixer = GameMixer::AudioMixerMgr;
using Output = Mixer::EMixerGroupOutput;

struct State {
    engine::Ref<AudioListener> listener;
    bool firstTime = true;
    float musicVolume = 1.0f, soundVolume = 1.0f;
    std::vector<SoundPlayer::FadeInfo> fades;
    std::array<std::vector<AudioPlayerPtr>, 3> pools;
};

State& state() {
    static State s;
    return s;
}

// The enum value is the index into the three pools, so a new sound type needs a larger array as
// well.
std::vector<AudioPlayerPtr>& poolOf(SoundPlayer::SoundType type) {
    return state().pools[static_cast<size_t>(type)];
}

bool usable(const AudioPlayerPtr& player) {
    return player && player->exists();
}

}  // namespace

void SoundFadeUpdate::Update() {
    SoundPlayer::UpdateFadeState();
}

void SoundPlayer::reset() {
    // A fresh state also sets `firstTime` again, so the next play looks up the listener and
    // rereads the music and sound switches from the settings.
    state() = State{};
    Mixer::reset();
}

const std::vector<AudioPlayerPtr>& SoundPlayer::pool(SoundType type) {
    return poolOf(type);
}
const std::vector<SoundPlayer::FadeInfo>& SoundPlayer::fades() {
    return state().fades;
}
float SoundPlayer::musicVolume() {
    return state().musicVolume;
}
float SoundPlayer::soundVolume() {
    return state().soundVolume;
}

// Finds or creates the listener, preferring the hook's camera object to the engine's main camera.
// When the reference no longer holds, the next play repeats the search and puts the fade stepper
// on the new host too; without it the fades would stand still. With no host at all it returns
// false and the play is dropped.
bool SoundPlayer::checkListener() {
    State& s = state();
    if (!s.listener) {
        engine::Object* host = hooks().mainCamera();
        if (!host) {
            engine::Camera* camera = engine::Camera::main();
            if (camera) host = &camera->object();
        }
        if (!host) return false;
        AudioListener* listener = host->getComponent<AudioListener>();
        s.listener = listener ? listener : &host->addComponent<AudioListener>();
        if (!host->getComponent<SoundFadeUpdate>()) host->addComponent<SoundFadeUpdate>();
    }
    // The saved switches are applied once, at the first play that finds a host. Later calls leave
    // the volumes alone, so a value set in between is kept.
    if (s.firstTime) {
        const auto& settings = core::CGameMgr::_instacne().slot<core::CSysSettingsMgr>();
        SetMusicVolumn(settings._musicSwitch() ? 1.0f : 0.0f);
        SetSoundVolumn(settings._soundSwitch() ? 1.0f : 0.0f);
        s.firstTime = false;
    }
    if (!s.listener->enabled()) s.listener->setEnabled(true);
    return s.listener->isActiveAndEnabled();
}

// A null result has two meanings, told apart by `refused`: true means the pool is full and the
// play must fail, false means that the caller should create a player. The size is tested after
// dead players are erased, so 30 entries of which one is dead leave 29 and the play goes on.
AudioPlayerPtr SoundPlayer::findPlayer(SoundType type, bool& refused) {
    std::vector<AudioPlayerPtr>& pool = poolOf(type);
    // Players whose object has gone (a scene that held the listener) free their places.
    std::erase_if(pool, [](const AudioPlayerPtr& p) { return !usable(p); });
    refused = pool.size() >= MAX_AUDIO_NUMBER;
    // Players of this type are not handed out again, so each play adds one to the pool until
    // `ClearAllSounds` empties it.
    if (refused || type == SoundType::RecycleOnClear) return nullptr;
    for (const AudioPlayerPtr& p : pool) {
        // A paused player also counts as not playing, so it is ruled out first; otherwise its clip
        // would be replaced before it could resume.
        if (!p->IsPaused() && (!p->clip() || !p->isPlaying())) return p;
    }
    return nullptr;
}

void SoundPlayer::reportFullPool() {
    std::string text = "聲音佇列已滿,佇列：";
    for (const AudioPlayerPtr& p : poolOf(SoundType::Sound)) {
        if (!usable(p) || !p->clip()) continue;
        text += p->clip()->name() + ": -" + (p->isPlaying() ? "True" : "False") + " -" +
                (p->IsPaused() ? "True" : "False") + ",";
    }
    core::ErrorLogReport::sendMsgToScriptGoogle(text, "SoundPlayer");
    // The text has to be built before this call, which empties the pool it lists. The play that
    // met the full pool is not retried.
    ClearAllSounds();
}

AudioPlayerPtr SoundPlayer::play(std::shared_ptr<engine::AudioClip> clip, bool loop, FadeType fade, SoundType type,
                                 int fadeTicks, float bgmFadeVolume) {
    if (!checkListener()) return nullptr;
    Output output = type == SoundType::Music ? Output::MUSIC : Output::SOUND;
    bool refused = false;
    AudioPlayerPtr player = findPlayer(type, refused);
    if (refused) {
        reportFullPool();
        return nullptr;
    }
    if (!player) {
        player = std::make_shared<AudioPlayer>(state().listener->object());
        poolOf(type).push_back(player);
    }
    player->time(0.0);
    player->clip(std::move(clip));
    player->loop(loop);
    // A fade-in has to start silent here, because its first volume step comes with a later update.
    player->volume(fade == FadeType::In ? 0.0f : 1.0f);
    if (fade != FadeType::None) {
        FadeInfo info;
        info.m_iFadeTick = fadeTicks;
        info.m_eType = fade;
        info.m_AudioSource = player;
        state().fades.push_back(std::move(info));
    }
    Mixer& mixer = Mixer::Instance();
    // With 0.4 the sound goes to the duck group and the music fade volume becomes 0.4; with 1.0 or
    // a negative value the group chosen from the type stands.
    if (bgmFadeVolume >= 0.0f && bgmFadeVolume < 1.0f) {
        output = Output::SOUND_DUCK;
        mixer.setMusicFadeVolume(bgmFadeVolume);
    }
    player->outputAudioMixerGroup(mixer.getMixerGroup(output));
    player->Play();
    return player;
}

AudioPlayerPtr SoundPlayer::PlaySound(std::shared_ptr<engine::AudioClip> Clip, FadeType FadeState, SoundType Type,
                                      int iFadTick, float _fBgmFadeVolume) {
    return play(std::move(Clip), false, FadeState, Type, iFadTick, _fBgmFadeVolume);
}

void SoundPlayer::PlayLoopSound(std::shared_ptr<engine::AudioClip> Clip, AudioPlayerPtr& _audioLoopRef,
                                FadeType FadeState, SoundType Type, int iFadTick, float _fBgmFadeVolume) {
    // The old loop stops before the new one is requested, so its player may be picked again. If
    // the new play fails, the old loop has already ended and the reference is left null.
    if (_audioLoopRef) {
        _audioLoopRef->Stop();
        _audioLoopRef = nullptr;
    }
    _audioLoopRef = play(std::move(Clip), true, FadeState, Type, iFadTick, _fBgmFadeVolume);
}

// Reuses the player's existing record, so a new request replaces the running fade instead of
// competing with it; the replaced callback is dropped without being called. The fade does not
// start from the current volume: a 30-frame fade-out sets 29/30 at its first step, whatever the
// volume was.
void SoundPlayer::startFade(const AudioPlayerPtr& player, FadeType type, int ticks, bool free, FadeCallback callback) {
    if (!player) return;
    auto& fades = state().fades;
    auto it = std::find_if(fades.begin(), fades.end(), [&](const FadeInfo& f) { return f.m_AudioSource == player; });
    if (it == fades.end()) {
        const auto& recycled = poolOf(SoundType::RecycleOnClear);
        FadeInfo info;
        info.m_AudioSource = player;
        info.m_eSoundType = std::find(recycled.begin(), recycled.end(), player) != recycled.end()
                                ? SoundType::RecycleOnClear
                                : SoundType::Sound;
        fades.push_back(std::move(info));
        it = fades.end() - 1;
    }
    it->m_iTick = 0;
    it->m_iFadeTick = ticks;
    it->m_eType = type;
    it->m_uaFadeCallback = std::move(callback);
    it->m_bFreeOnFadeOut = free;
}

void SoundPlayer::PlaySoundFadeIn(const AudioPlayerPtr& Source, int iFadTick, FadeCallback callback) {
    startFade(Source, FadeType::In, iFadTick, false, std::move(callback));
}

void SoundPlayer::PlaySoundFadeOut(const AudioPlayerPtr& Source, int iFadTick, bool _bFreeSound,
                                   FadeCallback callback) {
    startFade(Source, FadeType::Out, iFadTick, _bFreeSound, std::move(callback));
}

void SoundPlayer::SetMusicVolumn(float Volume) {
    Mixer::Instance().setVolume(SoundType::Music, Volume);
    state().musicVolume = Volume;
}

void SoundPlayer::SetSoundVolumn(float Volume) {
    Mixer::Instance().setVolume(SoundType::Sound, Volume);
    state().soundVolume = Volume;
}

void SoundPlayer::ClearAllSounds() {
    for (SoundType type : {SoundType::Sound, SoundType::RecycleOnClear}) {
        for (const AudioPlayerPtr& p : poolOf(type)) {
            if (!p) continue;
            // Callers and fade records can share these players, so emptying the pool alone would
            // not end them; hence the explicit stop and destroy.
            p->Stop();
            p->Destory();
        }
        poolOf(type).clear();
    }
}

void SoundPlayer::UpdateFadeState() {
    // A callback may start or replace fades: work on the records that were there when the step began.
    auto& fades = state().fades;
    std::vector<FadeInfo> ended;
    for (size_t i = 0; i < fades.size();) {
        FadeInfo& f = fades[i];
        // A fade whose player is gone is dropped without its callback. The index stays put after
        // an erase, because the next record has moved into this place.
        if (!usable(f.m_AudioSource)) {
            fades.erase(fades.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (f.m_iTick == 0 && !f.m_AudioSource->isPlaying()) f.m_AudioSource->Play();
        ++f.m_iTick;
        // With 30 ticks, step 15 gives volume 0.5 and step 30 the exact end value; step 31 moves
        // the record to `ended`.
        if (f.m_iTick <= f.m_iFadeTick) {
            const float part = static_cast<float>(f.m_iTick) / static_cast<float>(f.m_iFadeTick);
            f.m_AudioSource->volume(f.m_eType == FadeType::Out ? 1.0f - part : part);
            ++i;
            continue;
        }
        ended.push_back(std::move(f));
        fades.erase(fades.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (FadeInfo& f : ended) {
        if (f.m_eType != FadeType::Out) continue;
        // The clip is released before the callback runs, so a callback on a freed player can't
        // read the clip from it any more.
        if (f.m_bFreeOnFadeOut) {
            f.m_AudioSource->Stop();
            f.m_AudioSource->clip(nullptr);
        }
        if (f.m_uaFadeCallback) f.m_uaFadeCallback(f.m_AudioSource);
    }
}

}  // namespace ui
