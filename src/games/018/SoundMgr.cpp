/*
 * Plays the scene's music and rolling loop through one shared instance, which Awake claims and
 * OnDestroy releases.
 */
#include "games/018/SoundMgr.h"

#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Type.h"
#include "ui/sound/MusicPlayer.h"

namespace GameService018 {

void SoundMgr::describe(engine::Type<SoundMgr>& type) {
    type.base<GameCommon::IndexedSound>()
        .field("m_iBGMusic", &SoundMgr::m_iBGMusic)
        .field("m_iComboBGMusic", &SoundMgr::m_iComboBGMusic)
        .field("m_iRollMusic", &SoundMgr::m_iRollMusic);
}

SoundMgr* SoundMgr::GetInstance() {
    return engine::SceneSingleton<SoundMgr>::get();
}

void SoundMgr::Awake() {
    engine::SceneSingleton<SoundMgr>::claim(*this);
}

void SoundMgr::OnDestroy() {
    DestroyBGMusic();
    engine::SceneSingleton<SoundMgr>::release(*this);
    IndexedSound::OnDestroy();
}

// The playing time is read before the new clip starts and put back after it. Any type but 1
// selects the normal music; if the clip is missing, the current music plays on.
void SoundMgr::PlayBGMusic(int type) {
    m_fBgmTime = ui::MusicPlayer::getMusicTime();
    if (auto clip = GetSound(type == 1 ? m_iComboBGMusic : m_iBGMusic)) {
        playMusic(clip);
        ui::MusicPlayer::setMusicTime(m_fBgmTime);
    }
}

void SoundMgr::PlayRollMusic(bool on) {
    switchLoop(GetSound(m_iRollMusic), on, 0);
}

}  // namespace GameService018
