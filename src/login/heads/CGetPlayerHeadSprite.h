#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Lifetime.h"
#include "core/Hooks.h"

namespace core {
struct SpriteDownload;
}

namespace Login {

/// The built-in heads by number ("photo_N.png" in the host's "playerHead"), with a pool of the sprites made since
/// the login; every picture that arrives goes to all listeners with its number. One per login.
class CGetPlayerHeadSprite {
public:
    static inline const std::string m_sLoadHeadName = "photo_";
    static inline const std::string m_sHeadSubfolder = "playerHead";

    static CGetPlayerHeadSprite& _instance();
    static void DoDestroy();

    using Listener = base::Callback<core::SpritePtr, uint8_t>;
    /// A listener is held once: adding an equal one again replaces it.
    void AddEventLoadHeadEnd(Listener listener);
    void RemoveEventLoadHeadEnd(const Listener& listener) { m_eventLoadHeadSpriteEnd.remove(listener); }
    /// Asks for head `headNo` (every call asks; a negative number does nothing).
    void getHeadNo(int headNo);
    /// The head number of a downloaded file's name, when it is one ("photo_" and a number 0 to 255).
    static std::optional<uint8_t> headNumberOf(const std::string& fileName);

    size_t pooled() const { return m_dictionarySpritePool.size(); }
    const base::Lifetime& lifetime() const { return m_lifetime; }

private:
    CGetPlayerHeadSprite();
    void onDownloaded(const core::SpriteDownload& download);

    base::Event<core::SpritePtr, uint8_t> m_eventLoadHeadSpriteEnd;
    std::map<uint8_t, core::SpritePtr> m_dictionarySpritePool;
    base::Lifetime m_lifetime;
};

}  // namespace Login
