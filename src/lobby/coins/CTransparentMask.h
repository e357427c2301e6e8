#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Image;
}

namespace Lobby {

/// Registers the transparent full-screen mask that takes every press while a lobby wash runs.
class CTransparentMask : public engine::Component {
public:
    static void describe(engine::Type<CTransparentMask>& type);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> m_imgTransparentMask;
};

}  // namespace Lobby
