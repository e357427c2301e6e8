#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace slot {

using SpriteList = std::vector<std::shared_ptr<engine::gfx::Sprite>>;

/// A machine's sprite library: named picture lists (its symbols, its cells' lists, each symbol's win animation by
/// the symbol's number, frame sets of its effects). One per machine scene, found there on first use and forgotten
/// when destroyed, so nothing of one machine reaches the next. A game whose library holds more than named lists
/// derives from it.
class SpritePool : public engine::Component {
public:
    struct sSpriteMgr {
        std::string m_SpriteName;
        std::vector<engine::AssetRef<engine::gfx::Sprite>> m_TargerSprite;
        static void describe(engine::Type<sSpriteMgr>& type);
    };
    static void describe(engine::Type<SpritePool>& type);

    /// The scene's library, filled on first use; none without one.
    static SpritePool* Instance();
    /// The list of a name; empty when unknown.
    const SpriteList& list(const std::string& name);

protected:
    void Awake() override;
    void OnDestroy() override;
    /// Fills the dictionary; a derived library fills its own lists after calling it.
    virtual void fill();
    /// Fills the library the first time it is asked.
    void ensureFilled();
    static SpriteList shared(const std::vector<engine::AssetRef<engine::gfx::Sprite>>& refs);

private:
    std::vector<sSpriteMgr> m_sSpriteMgr;
    std::map<std::string, SpriteList> m_SpriteDic;
    bool m_filled = false;
};

}  // namespace slot
