#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Social {

/// A player's online display: a lamp (offline or online picture) and the time since the player was last seen.
class CPublicOnlineShow : public engine::Component {
public:
    enum class E_ONLINE { OFFLINE = 0, ONLINE = 1 };
    static constexpr uint8_t kOnlineStatus = 255;

    static void describe(engine::Type<CPublicOnlineShow>& type);

    /// Online exactly for 255; otherwise the days since last seen (0 counts as 1).
    void setLastOnlineTime(uint8_t status);
    bool isOnline() const { return m_eOnline == E_ONLINE::ONLINE; }
    /// "Online", "Last seen N day(s) ago" (1 to 30) or "over a month ago".
    static std::string getLastOnlineTime(uint8_t status);

protected:
    void Awake() override;

private:
    void show(E_ONLINE online);

    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_arySpriteOnline;  // 0 offline, 1 online
    engine::Ref<engine::Image> m_imgOnline;
    engine::Ref<engine::Text> m_textLastTime;
    E_ONLINE m_eOnline = E_ONLINE::OFFLINE;
};

}  // namespace Social
