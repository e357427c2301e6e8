#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Lifetime.h"
#include "core/Hooks.h"

namespace Public {

class CPlayerData;

/// Loads the head picture of one player record: a built-in head by number, or for a social-network account with head
/// number 0 the network's picture. It keeps the picture and tells its listeners when it arrives.
class CPlayerHead {
public:
    explicit CPlayerHead(std::shared_ptr<CPlayerData> record);
    ~CPlayerHead();
    CPlayerHead(const CPlayerHead&) = delete;
    CPlayerHead& operator=(const CPlayerHead&) = delete;

    void setPlayerData(std::shared_ptr<CPlayerData> record) { m_playerData = std::move(record); }

    /// The loaded picture; before one arrives, the default head, which then stays.
    const core::SpritePtr& _spriteHead();
    void set_spriteHead(core::SpritePtr sprite) { m_spriteHead = std::move(sprite); }

    /// Asks for the record's picture, unless a request is outstanding.
    void getHeadDownload();
    bool isLoading() const { return m_bLoadPlayerHead; }

    /// Listeners told when the picture has arrived; each is held once.
    void AddEventLoadingHeadEnd(base::Callback<> listener);
    void RemoveLoadingHeadEnd(const base::Callback<>& listener) { m_onEventLoadingHeadEnd.remove(listener); }
    void callbackHeadLoadingEnd() { m_onEventLoadingHeadEnd.raise(); }

    const base::Lifetime& lifetime() const { return m_lifetime; }

private:
    void onBuiltInHead(core::SpritePtr sprite, uint8_t headNo);
    void onSocialHead(core::SpritePtr sprite, std::string pictureId);
    base::Callback<core::SpritePtr, uint8_t> builtInListener();
    base::Callback<core::SpritePtr, std::string> socialListener();
    void unwatchBuiltIn();
    void unwatchSocial();

    std::shared_ptr<CPlayerData> m_playerData;
    core::SpritePtr m_spriteHead;
    bool m_bLoadPlayerHead = false;
    bool m_bWatchingBuiltIn = false, m_bWatchingSocial = false;
    base::Event<> m_onEventLoadingHeadEnd;
    base::Lifetime m_lifetime;
};

}  // namespace Public
