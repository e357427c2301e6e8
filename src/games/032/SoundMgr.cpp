/*
 * Registers the game's sound manager with the engine's type system and switches the background
 * music between its two clips.
 */
#include "games/032/SoundMgr.h"

#include "engine/scene/Type.h"

namespace GameService032 {

void SoundMgr::describe(engine::Type<SoundMgr>& type) {
    type.base<GameCommon::IndexedSound>();
}

void SoundMgr::PlayBGMusic(int kind) {
    if (kind != 0 && kind != 1) return;
    if (auto clip = GetSound(kind == 0 ? NORMAL_MUSIC : DOUBLE_MUSIC)) playMusic(clip);
}

}  // namespace GameService032
