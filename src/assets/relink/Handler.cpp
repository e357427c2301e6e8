/*
 * Records, clears and restores the language assets of components through a chain of handlers, one
 * for each supported type and a last one for scripts. Save reads the stored fields into a record
 * whose entries have fixed positions, and Load looks up the entry at each position by name in the
 * dictionary of ComponentAsset. That dictionary therefore has to be set before any Load. Save and
 * Clear pick a handler by the component, while Load also goes by the kind of the record. What no
 * handler takes falls off the end of the chain without effect.
 */
#include "assets/relink/Handler.h"

#include "assets/relink/ComponentAsset.h"
#include "assets/relink/ExtensionMethods.h"
#include "assets/relink/ScriptFields.h"
#include "engine/audio/AudioSource.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace assets {
namespace {

using engine::gfx::Material;
using engine::gfx::Sprite;

// Compares the dynamic type, so a component of a class derived from T does not match and moves on
// along the chain.
template <class T>
T* exactly(engine::Component& component) {
    return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
}

/// The asset that the record's n-th entry names, or none.
PoolAsset entry(const AssetMappingData& record, size_t n) {
    // A record may be shorter than the handler expects: with one entry, asking for entry 1 gives
    // an empty asset instead of reading past the end.
    if (n >= record.oListAsset.size()) return {};
    return ComponentAsset::GetObjectFromAssetResource(record.oListAsset[n].sName);
}

// Fills in the path of the object, not of the component. LS_Loader::Load2 finds components by this
// same form of path, so the two must stay alike.
AssetMappingData recordOf(engine::Component& component, eMappingDataType type) {
    AssetMappingData record;
    record.sComponentName = component.object().name();
    record.sSceneObjectPath = ExtensionMethods::GetPath(component.object());
    record.eType = type;
    return record;
}

// Callers may pass no list when they want only the record. Empty assets and repeats are dropped by
// AddUnique.
void add(std::vector<PoolAsset>* list, const PoolAsset& asset) {
    if (list) ExtensionMethods::AddUnique(*list, asset);
}

std::shared_ptr<Material> defaultSpriteMaterial() {
    return Material::create("Sprites/Default");
}

// A stored slot by name, as described: the names the assets were stored under are kept there.
template <class T>
T* described(engine::Component& component, std::string_view name) {
    const engine::TypeInfo* type = component.type();
    const engine::FieldInfo* field = type ? type->field(name) : nullptr;
    // The codec's type must be exactly T, since the cast below turns a bare address into a T
    // pointer with no check of its own. An undescribed component, an unknown field and a field of
    // another type all give null. The pointer leads into the component itself, so writing through
    // it changes the component.
    if (!field || field->codec->type != typeid(T)) return nullptr;
    return static_cast<T*>(field->address(type->self(component)));
}

// The asset in a stored slot, named as it was stored.
PoolAsset stored(engine::Component& component, std::string_view name) {
    const engine::TypeInfo* type = component.type();
    const engine::FieldInfo* field = type ? type->field(name) : nullptr;
    if (!field) return {};
    // The field's own codec does the reading, so the caller need not know the type of the slot. An
    // undescribed component or an unknown field gives an empty asset.
    return ScriptFieldWalk::read(*field->codec, field->address(type->self(component)));
}

// The two arrays run in parallel: index i ties a stored field to the entry name and to the
// position in the record. Reordering them would make records saved earlier load into the wrong
// slots.
constexpr std::string_view kSwapSprites[] = {"m_highlightedSprite", "m_pressedSprite", "m_disabledSprite"};
constexpr std::string_view kSwapNames[] = {"highlightedSprite", "pressedSprite", "disabledSprite"};

bool swapsSprites(engine::Button& button) {
    auto* transition = described<engine::Transition>(button, "m_transition");
    // A button whose transition field can't be found counts as one that doesn't swap sprites.
    return transition && *transition == engine::Transition::SpriteSwap;
}

/// A handler of the components whose exact type is `C`; the others, and records of another kind, go on to the next.
template <class C, eMappingDataType Kind>
class ComponentHandler : public Handler {
public:
    using Handler::Handler;

    std::optional<AssetMappingData> Save(engine::Component& component, std::vector<PoolAsset>* list) final {
        C* own = exactly<C>(component);
        // The exact type settles who answers: when save gives no record, the later handlers are
        // not asked.
        return own ? save(*own, list) : DoNext(component, list);
    }
    void Clear(engine::Component& component) final {
        if (C* own = exactly<C>(component)) return clear(*own);
        ClearNext(component);
    }
    void Load(engine::Component& component, const AssetMappingData& record) final {
        C* own = exactly<C>(component);
        // Both the component's type and the record's kind must fit. If load declines, the record
        // travels on, but in the standard chain no later handler takes it, so the component stays
        // as it was.
        if (own && record.eType == Kind && load(*own, record)) return;
        LoadNext(component, record);
    }

protected:
    virtual std::optional<AssetMappingData> save(C& component, std::vector<PoolAsset>* list) = 0;
    virtual void clear(C& component) = 0;
    /// Puts the record's assets back; false hands the record on.
    virtual bool load(C& component, const AssetMappingData& record) = 0;
};

// Images: the sprite as entry 0 and the material as entry 1.
class ImageHandler final : public ComponentHandler<engine::Image, eMappingDataType::IMAGE> {
public:
    using ComponentHandler::ComponentHandler;

protected:
    std::optional<AssetMappingData> save(engine::Image& image, std::vector<PoolAsset>* list) override {
        // Renames the live material itself, so everything else that shares it sees the trimmed
        // name too.
        if (const auto& material = image.material()) material->setName(ComponentAsset::getRealName(material->name()));
        // Either asset is enough for a record. An image with only a material still gets an entry 0
        // for the sprite, which keeps the material at position 1.
        if (!image.sprite() && !image.material()) return std::nullopt;
        AssetMappingData record = recordOf(image, eMappingDataType::IMAGE);
        const PoolAsset sprite = stored(image, "m_sprite");
        const PoolAsset material = stored(image, "m_material");
        // The order of these two calls fixes the positions that load reads: sprite first, then
        // material.
        ComponentAsset::AddAsset(sprite, record, "sprite", 0, 0);
        ComponentAsset::AddAsset(material, record, "material", 0, 0);
        add(list, sprite);
        add(list, material);
        return record;
    }
    void clear(engine::Image& image) override {
        image.setSprite(nullptr);
        image.setMaterial(nullptr);
    }
    bool load(engine::Image& image, const AssetMappingData& record) override {
        // An empty record is declined and leaves the image untouched. With a single entry the
        // sprite comes from it, and the material is set from an empty asset.
        if (record.oListAsset.empty()) return false;
        image.setSprite(entry(record, 0).as<Sprite>());
        image.setMaterial(entry(record, 1).as<Material>());
        return true;
    }
};

// Buttons that swap sprites: highlighted, pressed and disabled. Other buttons are left as they are.
class ButtonHandler final : public ComponentHandler<engine::Button, eMappingDataType::BUTTON> {
public:
    using ComponentHandler::ComponentHandler;

protected:
    std::optional<AssetMappingData> save(engine::Button& button, std::vector<PoolAsset>* list) override {
        if (!swapsSprites(button)) return std::nullopt;
        AssetMappingData record = recordOf(button, eMappingDataType::BUTTON);
        for (size_t i = 0; i < 3; ++i) {
            const PoolAsset sprite = stored(button, kSwapSprites[i]);
            // An entry is added for an empty slot as well, so positions stay aligned. With only a
            // pressed sprite set, the record holds empty, sprite, empty, and load puts entry 1
            // back into m_pressedSprite.
            ComponentAsset::AddAsset(sprite, record, std::string(kSwapNames[i]), 0, 0);
            add(list, sprite);
        }
        return record;
    }
    void clear(engine::Button& button) override {
        if (!swapsSprites(button)) return;
        for (std::string_view name : kSwapSprites) {
            // Works on the stored slot directly; a slot that can't be found is skipped.
            if (auto* slot = described<engine::AssetRef<Sprite>>(button, name)) slot->reset();
        }
    }
    bool load(engine::Button& button, const AssetMappingData& record) override {
        // Returning true marks the record as dealt with although nothing changes, so it is not
        // handed on.
        if (!swapsSprites(button)) return true;
        for (size_t i = 0; i < 3; ++i) {
            auto* slot = described<engine::AssetRef<Sprite>>(button, kSwapSprites[i]);
            if (!slot) continue;
            const PoolAsset sprite = entry(record, i);
            if (auto typed = sprite.as<Sprite>()) {
                // The slot takes the asset's address along with the object, so both have to come
                // from the same entry.
                slot->set(sprite.address, std::move(typed));
            } else {
                // A name that the dictionary lacks, or an asset that is no sprite, empties the
                // slot instead of leaving the previous sprite in it.
                slot->reset();
            }
        }
        return true;
    }
};

class MeshRendererHandler final : public ComponentHandler<engine::MeshRenderer, eMappingDataType::MESHRENDERER> {
public:
    using ComponentHandler::ComponentHandler;

protected:
    std::optional<AssetMappingData> save(engine::MeshRenderer& renderer, std::vector<PoolAsset>* list) override {
        // Makes a record for every mesh renderer, even one without a material; its single entry is
        // then empty.
        AssetMappingData record = recordOf(renderer, eMappingDataType::MESHRENDERER);
        const PoolAsset asset = stored(renderer, "m_material");
        ComponentAsset::AddAsset(asset, record, "MeshMaterial", 0, 0);
        add(list, asset);
        return record;
    }
    void clear(engine::MeshRenderer& renderer) override { renderer.setSharedMaterial(nullptr); }
    bool load(engine::MeshRenderer& renderer, const AssetMappingData& record) override {
        // There is no check for an empty record here: a missing entry acts like an unknown name,
        // and the material is set from an empty asset.
        renderer.setSharedMaterial(entry(record, 0).as<Material>());
        return true;
    }
};

class AudioSourceHandler final : public ComponentHandler<engine::AudioSource, eMappingDataType::AUDIOSOURCE> {
public:
    using ComponentHandler::ComponentHandler;

protected:
    std::optional<AssetMappingData> save(engine::AudioSource& source, std::vector<PoolAsset>* list) override {
        AssetMappingData record = recordOf(source, eMappingDataType::AUDIOSOURCE);
        // The stored field is "clip" while the entry is called "audioClip". Loading goes by
        // position, so the two names need not agree.
        const PoolAsset asset = stored(source, "clip");
        ComponentAsset::AddAsset(asset, record, "audioClip", 0, 0);
        add(list, asset);
        return record;
    }
    void clear(engine::AudioSource& source) override { source.setClip(nullptr); }
    bool load(engine::AudioSource& source, const AssetMappingData& record) override {
        source.setClip(entry(record, 0).as<engine::AudioClip>());
        return true;
    }
};

// Sprite renderers: the sprite as entry 0 and the material as entry 1, a fresh default material without one.
class SpriteRendererHandler final : public ComponentHandler<engine::SpriteRenderer, eMappingDataType::SPRITE_RENDERER> {
public:
    using ComponentHandler::ComponentHandler;

protected:
    std::optional<AssetMappingData> save(engine::SpriteRenderer& renderer, std::vector<PoolAsset>* list) override {
        // The sprite decides: a renderer that has only a material gives no record.
        if (!renderer.sprite()) return std::nullopt;
        const auto& material = renderer.sharedMaterial();
        if (material) material->setName(ComponentAsset::getRealName(material->name()));
        AssetMappingData record = recordOf(renderer, eMappingDataType::SPRITE_RENDERER);
        const PoolAsset sprite = stored(renderer, "m_sprite");
        ComponentAsset::AddAsset(sprite, record, "sprite", 0, 0);
        ComponentAsset::AddAsset(stored(renderer, "m_material"), record, "material", 0, 0);
        add(list, sprite);
        return record;
    }
    void clear(engine::SpriteRenderer& renderer) override {
        renderer.setSprite(nullptr);
        // The material must exist before the next line, which uses it without a check.
        if (!renderer.sharedMaterial()) renderer.setSharedMaterial(defaultSpriteMaterial());
        renderer.sharedMaterial()->setMainTexture(nullptr);
    }
    bool load(engine::SpriteRenderer& renderer, const AssetMappingData& record) override {
        if (record.oListAsset.empty()) return false;
        renderer.setSprite(entry(record, 0).as<Sprite>());
        auto material = entry(record, 1).as<Material>();
        // The fallback covers a record with only a sprite entry as well as a material name that is
        // not in the dictionary.
        renderer.setSharedMaterial(material ? material : defaultSpriteMaterial());
        return true;
    }
};

// Scripts (components of the game's own code): their stored fields, walked in declaration order.
class ScriptHandler final : public Handler {
public:
    using Handler::Handler;

    std::optional<AssetMappingData> Save(engine::Component& component, std::vector<PoolAsset>* list) override {
        // Scripts have many types, so this link asks IsScript instead of comparing with one exact
        // type.
        if (!ComponentAsset::IsScript(component)) return DoNext(component, list);
        return Script_Save::Save(component, list);
    }
    void Clear(engine::Component& component) override {
        if (!ComponentAsset::IsScript(component)) return ClearNext(component);
        Script_Clear::Clear(component);
    }
    void Load(engine::Component& component, const AssetMappingData& record) override {
        // Tests the kind of the record only, not the component. The caller must already have
        // paired the record with a fitting script, as both passes of LS_Loader do.
        if (record.eType != eMappingDataType::SCRIPT) return LoadNext(component, record);
        // Each record gets its own walk object, whereas saving and clearing use static calls.
        Script_Load walk;
        walk.Load(component, record);
    }
};

}  // namespace

std::unique_ptr<Handler> Handler::chain() {
    // Built from the inside out: the image handler is the head and owns all the others, and the
    // script handler ends the chain with no next. The typed handlers each match a different exact
    // type, so their order among themselves does not change the outcome.
    return std::make_unique<ImageHandler>(
        std::make_unique<ButtonHandler>(std::make_unique<MeshRendererHandler>(std::make_unique<AudioSourceHandler>(
            std::make_unique<SpriteRendererHandler>(std::make_unique<ScriptHandler>(nullptr))))));
}

std::optional<AssetMappingData> Handler::DoNext(engine::Component& component, std::vector<PoolAsset>* list) {
    // Past the last handler the answer is "no record", which callers treat as nothing to relink.
    return m_Next ? m_Next->Save(component, list) : std::nullopt;
}

void Handler::ClearNext(engine::Component& component) {
    if (m_Next) m_Next->Clear(component);
}

void Handler::LoadNext(engine::Component& component, const AssetMappingData& record) {
    if (m_Next) m_Next->Load(component, record);
}

}  // namespace assets
