#include "games/016/Game016Types.h"

#include "engine/scene/Type.h"
#include "games/016/CGameService16Main.h"
#include "games/016/DollClose.h"
#include "games/016/DollPlate.h"

namespace GameService016 {

void registerGame016Types() {
    engine::registerType<SoundMgr>("GameService016::SoundMgr");
    engine::registerType<DollUnit>("GameService016::DollUnit");
    engine::registerType<DollClose>("GameService016::DollClose");
    engine::registerType<BonusDoll>("GameService016::BonusDoll");
    engine::registerType<DollPlate>("GameService016::DollPlate");
    engine::registerType<CGameService16Main>("GameService016::CGameService16Main");
}

}  // namespace GameService016
