/*
 * Makes a sound type's clip the music; a type without a clip changes nothing.
 */
#include "games/023/SoundMgr.h"

#include "engine/scene/Type.h"

namespace GameService023 {

void SoundMgr::describe(engine::Type<SoundMgr>& type) {
    type.base<GameCommon::IndexedSound>();
}

void SoundMgr::PlayBGMusic(int type) {
    if (auto clip = GetSound(type)) playMusic(clip);
}

}  // namespace GameService023
