/*
 * Registers no fields or methods, as this base has none to bind.
 */
#include "lobby/notice/ANoticeView.h"

#include "engine/scene/Type.h"

namespace Lobby {

void ANoticeView::describe(engine::Type<ANoticeView>&) {}

}  // namespace Lobby
