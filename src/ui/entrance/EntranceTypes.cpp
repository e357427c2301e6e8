/*
 * Registers five component types with the engine, each under a string that equals its class name.
 * The strings are written by hand, so renaming a class does not change its registered name.
 */
#include "ui/entrance/EntranceTypes.h"

#include "engine/scene/Type.h"
#include "ui/entrance/CBonusEnterBtnEffect.h"
#include "ui/entrance/CHeadLockTip.h"
#include "ui/entrance/CLottoEntrance.h"
#include "ui/entrance/CLottoTicketEffect.h"

namespace ui {

void registerEntranceTypes() {
    engine::registerType<CLottoEffect>("CLottoEffect");
    engine::registerType<CLottoEntrance>("CLottoEntrance");
    engine::registerType<CLottoTicketEffect>("CLottoTicketEffect");
    engine::registerType<CBonusEnterBtnEffect>("CBonusEnterBtnEffect");
    engine::registerType<CHeadLockTip>("CHeadLockTip");
}

}  // namespace ui
