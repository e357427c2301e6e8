#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace GameService003 {

using SpriteList = std::vector<std::shared_ptr<engine::gfx::Sprite>>;

/// The machine's sprite library: named picture lists (symbols, cells, each symbol's winning-cell animation by its
/// number) and the two sets of the tall wild picture, part 0 the bottom. One per machine scene.
class SpritePool : public engine::Component {
public:
    struct sSpriteMgr {
        std::string m_SpriteName;
        std::vector<engine::AssetRef<engine::gfx::Sprite>> m_TargerSprite;
        static void describe(engine::Type<sSpriteMgr>& type) {
            type.field("m_SpriteName", &sSpriteMgr::m_SpriteName).field("m_TargerSprite", &sSpriteMgr::m_TargerSprite);
        }
    };
    static void describe(engine::Type<SpritePool>& type);

    /// The scene's library, found on first use.
    static SpritePool* Instance();
    /// The list of a name; empty when unknown.
    const SpriteList& list(const std::string& name);
    const SpriteList& wild() { return m_wild; }
    const SpriteList& wild2() { return m_wild2; }

private:
    void Awake() override;
    void OnDestroy() override;
    void fill();

    std::vector<sSpriteMgr> m_sSpriteMgr;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_spriteWild, m_spriteWild2;
    std::map<std::string, SpriteList> m_SpriteDic;
    SpriteList m_wild, m_wild2;
    bool m_filled = false;
};

}  // namespace GameService003
