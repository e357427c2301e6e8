#include "games/007/SoundMgr.h"

#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Type.h"

namespace GameService007 {

void SoundMgr::describe(engine::Type<SoundMgr>& type) {
    type.base<GameCommon::IndexedSound>();
}

SoundMgr* SoundMgr::GetInstance() {
    return engine::SceneSingleton<SoundMgr>::get();
}

void SoundMgr::Awake() {
    engine::SceneSingleton<SoundMgr>::claim(*this);
}

void SoundMgr::OnDestroy() {
    stopMusic();
    engine::SceneSingleton<SoundMgr>::release(*this);
    IndexedSound::OnDestroy();
}

void SoundMgr::PlayBGMusic(int kind) {
    if (kind != 0 && kind != 1) return;
    if (auto music = GetSound(kind == 0 ? m_iBGMusic : m_iBonusBGMusic)) playMusic(music);
}

void SoundMgr::PlayRollMusic(bool on) {
    if (m_RollMusic) stopLoop(m_RollMusic);
    m_RollMusic = nullptr;
    if (!on) return;
    m_RollMusic = GetSound(m_iRollMusic);
    if (m_RollMusic) playLoop(m_RollMusic);
}

void SoundMgr::PlayWinSound(int round) {
    if (round < 0) return;
    PlaySound(round <= 2 ? 5 : round <= 4 ? 6 : 7);
}

}  // namespace GameService007
