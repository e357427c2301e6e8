/*
 * Passes the mask image to the coin animation manager when the component wakes, so the image must
 * be assigned by then.
 */
#include "lobby/coins/CTransparentMask.h"

#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "lobby/coins/CCoinAniMgr.h"

namespace Lobby {

void CTransparentMask::describe(engine::Type<CTransparentMask>& type) {
    type.required("m_imgTransparentMask", &CTransparentMask::m_imgTransparentMask);
}

void CTransparentMask::Awake() {
    CCoinAniMgr::Instance().onImgMaskAwake(m_imgTransparentMask.get());
}

}  // namespace Lobby
