#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Lifetime.h"
#include "core/Hooks.h"

namespace engine::gfx {
class Texture;
}

namespace core {

/// A picture file that arrived: its name, its bytes and the texture made of them.
struct SpriteDownload {
    std::string fileName;
    std::vector<uint8_t> bytes;
    std::shared_ptr<engine::gfx::Texture> texture;
};

/// Downloads single pictures from the asset host (head pictures, mission and task icons, machine logos, achievement
/// pictures) and hands every picture that arrives to all its subscribers, who pick theirs by name. One per login.
class CSpriteDownloadMgr {
public:
    using DelegateSpriteData = base::Callback<const SpriteDownload&>;
    using DelegateSpriteInfo = base::Callback<SpritePtr, std::string>;  // the sprite and the file name less ".png"
    using DelegateSpriteFailed = base::Callback<std::string>;           // the file name of a failed download

    static CSpriteDownloadMgr& getInstance();
    /// Drops the instance and its subscribers; replies of downloads it started reach nobody.
    static void doDestroy();

    /// Subscribers are held once (adding one again moves it to the end) and called in the order they came.
    void AddDelegateSpriteData(DelegateSpriteData listener);
    void removeDelegateSpriteData(const DelegateSpriteData& listener) { m_delegateSpriteData.remove(listener); }
    void AddDelegateSpriteInfo(DelegateSpriteInfo listener);
    void removeDelegateSpriteInfo(const DelegateSpriteInfo& listener) { m_delegateSpriteInfo.remove(listener); }
    /// Told when a download fails or is no picture, so that a screen waiting for every picture of a set goes on.
    void AddDelegateSpriteFailed(DelegateSpriteFailed listener);
    void removeDelegateSpriteFailed(const DelegateSpriteFailed& listener) { m_delegateSpriteFailed.remove(listener); }

    /// Starts one download of `sFileName` from the asset host's `sSubfolder`.
    void getSpriteDownload(const std::string& sFileName, const std::string& sSubfolder);

    const base::Lifetime& lifetime() const { return m_lifetime; }

private:
    void onReply(HostFile file);

    base::Event<const SpriteDownload&> m_delegateSpriteData;
    base::Event<SpritePtr, std::string> m_delegateSpriteInfo;
    base::Event<std::string> m_delegateSpriteFailed;
    base::Lifetime m_lifetime;
};

}  // namespace core
