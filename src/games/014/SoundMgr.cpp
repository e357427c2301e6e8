#include "games/014/SoundMgr.h"

#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Type.h"

namespace GameService014 {

void SoundMgr::describe(engine::Type<SoundMgr>& type) {
    type.base<GameCommon::IndexedSound>()
        .field("m_iBGMusic", &SoundMgr::m_iBGMusic)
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

void SoundMgr::PlayBGMusic() {
    if (auto clip = GetSound(m_iBGMusic)) playMusic(clip);
}

void SoundMgr::PlayRollMusic(bool on, bool rewind) {
    const auto clip = GetSound(m_iRollMusic);
    if (!clip) return;
    if (rewind) stopLoop(clip);
    if (on)
        playLoop(clip);
    else
        pauseLoop(clip);
}

}  // namespace GameService014
