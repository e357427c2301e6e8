#include "assets/relink/Handler.h"

#include "assets/relink/ComponentAsset.h"
#include "assets/relink/ExtensionMethods.h"
#include "assets/relink/ScriptFields.h"
#include "engine/audio/AudioSource.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace assets {
namespace {

using engine::gfx::Material;
using engine::gfx::Sprite;

template <class T>
T* exactly(engine::Component& component) {
    return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
}

/// The asset that the record's n-th entry names, or none.
PoolAsset entry(const AssetMappingData& record, size_t n) {
    if (n >= record.oListAsset.size()) return {};
    return ComponentAsset::GetObjectFromAssetResource(record.oListAsset[n].sName);
}

AssetMappingData recordOf(engine::Component& component, eMappingDataType type) {
    AssetMappingData record;
    record.sComponentName = component.object().name();
    record.sSceneObjectPath = ExtensionMethods::GetPath(component.object());
    record.eType = type;
    return record;
}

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
    if (!field || field->codec->type != typeid(T)) return nullptr;
    return static_cast<T*>(field->address(type->self(component)));
}

// The asset in a stored slot, named as it was stored.
PoolAsset stored(engine::Component& component, std::string_view name) {
    const engine::TypeInfo* type = component.type();
    const engine::FieldInfo* field = type ? type->field(name) : nullptr;
    if (!field) return {};
    return ScriptFieldWalk::read(*field->codec, field->address(type->self(component)));
}

constexpr std::string_view kSwapSprites[] = {"m_highlightedSprite", "m_pressedSprite", "m_disabledSprite"};
constexpr std::string_view kSwapNames[] = {"highlightedSprite", "pressedSprite", "disabledSprite"};

bool swapsSprites(engine::Button& button) {
    auto* transition = described<engine::Transition>(button, "m_transition");
    return transition && *transition == engine::Transition::SpriteSwap;
}

}  // namespace

std::unique_ptr<Handler> Handler::chain() {
    return std::make_unique<ImageHandler>(
        std::make_unique<ButtonHandler>(std::make_unique<MeshRendererHandler>(std::make_unique<AudioSourceHandler>(
            std::make_unique<SpriteRendererHandler>(std::make_unique<ScriptHandler>(nullptr))))));
}

std::optional<AssetMappingData> Handler::DoNext(engine::Component& component, std::vector<PoolAsset>* list) {
    return m_Next ? m_Next->Save(component, list) : std::nullopt;
}

void Handler::ClearNext(engine::Component& component) {
    if (m_Next) m_Next->Clear(component);
}

void Handler::LoadNext(engine::Component& component, const AssetMappingData& record) {
    if (m_Next) m_Next->Load(component, record);
}

// Images: the sprite as entry 0 and the material as entry 1.
std::optional<AssetMappingData> ImageHandler::Save(engine::Component& component, std::vector<PoolAsset>* list) {
    auto* image = exactly<engine::Image>(component);
    if (!image) return DoNext(component, list);
    if (const auto& material = image->material()) material->setName(ComponentAsset::getRealName(material->name()));
    if (!image->sprite() && !image->material()) return std::nullopt;
    AssetMappingData record = recordOf(component, eMappingDataType::IMAGE);
    const PoolAsset sprite = stored(component, "m_sprite");
    const PoolAsset material = stored(component, "m_material");
    ComponentAsset::AddAsset(sprite, record, "sprite", 0, 0);
    ComponentAsset::AddAsset(material, record, "material", 0, 0);
    add(list, sprite);
    add(list, material);
    return record;
}

void ImageHandler::Clear(engine::Component& component) {
    auto* image = exactly<engine::Image>(component);
    if (!image) return ClearNext(component);
    image->setSprite(nullptr);
    image->setMaterial(nullptr);
}

void ImageHandler::Load(engine::Component& component, const AssetMappingData& record) {
    auto* image = exactly<engine::Image>(component);
    if (!image || record.eType != eMappingDataType::IMAGE || record.oListAsset.empty())
        return LoadNext(component, record);
    image->setSprite(entry(record, 0).as<Sprite>());
    image->setMaterial(entry(record, 1).as<Material>());
}

// Buttons that swap sprites: highlighted, pressed and disabled.
std::optional<AssetMappingData> ButtonHandler::Save(engine::Component& component, std::vector<PoolAsset>* list) {
    auto* button = exactly<engine::Button>(component);
    if (!button) return DoNext(component, list);
    if (!swapsSprites(*button)) return std::nullopt;
    AssetMappingData record = recordOf(component, eMappingDataType::BUTTON);
    for (size_t i = 0; i < 3; ++i) {
        const PoolAsset sprite = stored(component, kSwapSprites[i]);
        ComponentAsset::AddAsset(sprite, record, std::string(kSwapNames[i]), 0, 0);
        add(list, sprite);
    }
    return record;
}

void ButtonHandler::Clear(engine::Component& component) {
    auto* button = exactly<engine::Button>(component);
    if (!button) return ClearNext(component);
    if (!swapsSprites(*button)) return;
    for (std::string_view name : kSwapSprites) {
        if (auto* slot = described<engine::AssetRef<Sprite>>(*button, name)) slot->reset();
    }
}

void ButtonHandler::Load(engine::Component& component, const AssetMappingData& record) {
    auto* button = exactly<engine::Button>(component);
    if (!button || record.eType != eMappingDataType::BUTTON) return LoadNext(component, record);
    if (!swapsSprites(*button)) return;
    for (size_t i = 0; i < 3; ++i) {
        auto* slot = described<engine::AssetRef<Sprite>>(*button, kSwapSprites[i]);
        if (!slot) continue;
        const PoolAsset sprite = entry(record, i);
        if (auto typed = sprite.as<Sprite>()) {
            slot->set(sprite.address, std::move(typed));
        } else {
            slot->reset();
        }
    }
}

std::optional<AssetMappingData> MeshRendererHandler::Save(engine::Component& component, std::vector<PoolAsset>* list) {
    auto* renderer = exactly<engine::MeshRenderer>(component);
    if (!renderer) return DoNext(component, list);
    AssetMappingData record = recordOf(component, eMappingDataType::MESHRENDERER);
    const PoolAsset asset = stored(component, "m_material");
    ComponentAsset::AddAsset(asset, record, "MeshMaterial", 0, 0);
    add(list, asset);
    return record;
}

void MeshRendererHandler::Clear(engine::Component& component) {
    auto* renderer = exactly<engine::MeshRenderer>(component);
    if (!renderer) return ClearNext(component);
    renderer->setSharedMaterial(nullptr);
}

void MeshRendererHandler::Load(engine::Component& component, const AssetMappingData& record) {
    auto* renderer = exactly<engine::MeshRenderer>(component);
    if (!renderer || record.eType != eMappingDataType::MESHRENDERER) return LoadNext(component, record);
    renderer->setSharedMaterial(entry(record, 0).as<Material>());
}

std::optional<AssetMappingData> AudioSourceHandler::Save(engine::Component& component, std::vector<PoolAsset>* list) {
    auto* source = exactly<engine::AudioSource>(component);
    if (!source) return DoNext(component, list);
    AssetMappingData record = recordOf(component, eMappingDataType::AUDIOSOURCE);
    const PoolAsset asset = stored(component, "clip");
    ComponentAsset::AddAsset(asset, record, "audioClip", 0, 0);
    add(list, asset);
    return record;
}

void AudioSourceHandler::Clear(engine::Component& component) {
    auto* source = exactly<engine::AudioSource>(component);
    if (!source) return ClearNext(component);
    source->setClip(nullptr);
}

void AudioSourceHandler::Load(engine::Component& component, const AssetMappingData& record) {
    auto* source = exactly<engine::AudioSource>(component);
    if (!source || record.eType != eMappingDataType::AUDIOSOURCE) return LoadNext(component, record);
    source->setClip(entry(record, 0).as<engine::AudioClip>());
}

std::optional<AssetMappingData> SpriteRendererHandler::Save(engine::Component& component,
                                                            std::vector<PoolAsset>* list) {
    auto* renderer = exactly<engine::SpriteRenderer>(component);
    if (!renderer) return DoNext(component, list);
    if (!renderer->sprite()) return std::nullopt;
    const auto& material = renderer->sharedMaterial();
    if (material) material->setName(ComponentAsset::getRealName(material->name()));
    AssetMappingData record = recordOf(component, eMappingDataType::SPRITE_RENDERER);
    const PoolAsset sprite = stored(component, "m_sprite");
    ComponentAsset::AddAsset(sprite, record, "sprite", 0, 0);
    ComponentAsset::AddAsset(stored(component, "m_material"), record, "material", 0, 0);
    add(list, sprite);
    return record;
}

void SpriteRendererHandler::Clear(engine::Component& component) {
    auto* renderer = exactly<engine::SpriteRenderer>(component);
    if (!renderer) return ClearNext(component);
    renderer->setSprite(nullptr);
    if (!renderer->sharedMaterial()) renderer->setSharedMaterial(defaultSpriteMaterial());
    renderer->sharedMaterial()->setMainTexture(nullptr);
}

void SpriteRendererHandler::Load(engine::Component& component, const AssetMappingData& record) {
    auto* renderer = exactly<engine::SpriteRenderer>(component);
    if (!renderer || record.eType != eMappingDataType::SPRITE_RENDERER || record.oListAsset.empty())
        return LoadNext(component, record);
    renderer->setSprite(entry(record, 0).as<Sprite>());
    auto material = entry(record, 1).as<Material>();
    renderer->setSharedMaterial(material ? material : defaultSpriteMaterial());
}

std::optional<AssetMappingData> ScriptHandler::Save(engine::Component& component, std::vector<PoolAsset>* list) {
    if (!ComponentAsset::IsScript(component)) return DoNext(component, list);
    return Script_Save::Save(component, list);
}

void ScriptHandler::Clear(engine::Component& component) {
    if (!ComponentAsset::IsScript(component)) return ClearNext(component);
    Script_Clear::Clear(component);
}

void ScriptHandler::Load(engine::Component& component, const AssetMappingData& record) {
    if (record.eType != eMappingDataType::SCRIPT) return LoadNext(component, record);
    Script_Load walk;
    walk.Load(component, record);
}

}  // namespace assets
