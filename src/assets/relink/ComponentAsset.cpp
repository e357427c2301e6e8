#include "assets/relink/ComponentAsset.h"

#include "engine/audio/AudioSource.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace assets {

PoolAsset ComponentAsset::GetObjectFromAssetResource(const std::string& name) {
    if (name.empty()) return {};
    auto it = m_dictionaryResources.find(name);
    return it == m_dictionaryResources.end() ? PoolAsset{} : it->second;
}

std::string ComponentAsset::getRealName(const std::string& name) {
    const bool copied = name.find("(Instance)") != std::string::npos || name.find("(Clone)") != std::string::npos ||
                        name.find("(clone)") != std::string::npos;
    if (!copied) return name;
    const size_t blank = name.find(' ');
    return name.substr(0, blank != std::string::npos ? blank : name.find('('));
}

int ComponentAsset::TypeStringToInt(std::string_view typeName) {
    for (size_t i = 0; i < TypeStringName.size(); ++i) {
        if (TypeStringName[i] == typeName) return int(i);
    }
    return -1;
}

std::string ComponentAsset::shortTypeName(const engine::AssetKind& kind) {
    if (kind.name == "sprites") return "Sprite";
    if (kind.name == "sounds") return "AudioClip";
    if (kind.name == "materials") return "Material";
    if (kind.name == "templates") return "Object";
    return kind.name;
}

bool ComponentAsset::IsRegluarDataType(const engine::AssetKind* kind) {
    if (!kind) return false;
    return kind->name == "sprites" || kind->name == "sounds" || kind->name == "materials" || kind->name == "templates";
}

eFieldProcessType ComponentAsset::CheckDataType(const engine::Codec& codec, std::string* typeName) {
    auto named = [&](std::string name) {
        if (typeName) *typeName = std::move(name);
    };
    switch (codec.kind) {
        case engine::FieldKind::Asset: {
            const engine::AssetKind* kind = codec.assetKind ? codec.assetKind() : nullptr;
            named(kind ? shortTypeName(*kind) : codec.name);
            return IsRegluarDataType(kind) ? eFieldProcessType::SINGLE_FIELD_DATA : eFieldProcessType::UNKNOWN;
        }
        case engine::FieldKind::Record:
            named(codec.name);
            return eFieldProcessType::NESTED_STRUCTURE_DATA;
        case engine::FieldKind::List: {
            // A list of records is walked element by element; any other list by the kind of its elements.
            const engine::Codec& element = *codec.element;
            if (element.kind == engine::FieldKind::Record) {
                named(element.name);
                return eFieldProcessType::NESTED_STRUCTURE_DATA;
            }
            const engine::AssetKind* kind =
                element.kind == engine::FieldKind::Asset && element.assetKind ? element.assetKind() : nullptr;
            named(kind ? shortTypeName(*kind) : element.name);
            return eFieldProcessType::LIST_DATA;
        }
        default:
            named(codec.name);
            return eFieldProcessType::UNKNOWN;
    }
}

const std::type_info* ComponentAsset::ConverseDataType(eMappingDataType type) {
    switch (type) {
        case eMappingDataType::IMAGE:
            return &typeid(engine::Image);
        case eMappingDataType::BUTTON:
            return &typeid(engine::Button);
        case eMappingDataType::SCRIPT:
            return &typeid(engine::Component);
        case eMappingDataType::AUDIOSOURCE:
            return &typeid(engine::AudioSource);
        case eMappingDataType::MESHRENDERER:
            return &typeid(engine::MeshRenderer);
        case eMappingDataType::TEMPLATE:
            return &typeid(engine::Object);
        case eMappingDataType::SPRITE_RENDERER:
            return &typeid(engine::SpriteRenderer);
        default:
            return nullptr;
    }
}

bool ComponentAsset::IsScript(const engine::Component& component) {
    const engine::TypeInfo* type = component.type();
    return type && !type->name().starts_with("engine::");
}

bool ComponentAsset::IsRegularComponent(const engine::Component& component) {
    const std::type_info& type = typeid(component);
    return type == typeid(engine::Image) || type == typeid(engine::Button) || type == typeid(engine::MeshRenderer) ||
           type == typeid(engine::AudioSource) || type == typeid(engine::SpriteRenderer) || IsScript(component);
}

bool ComponentAsset::IsTemplate(const PoolAsset& asset) {
    return asset.kind && asset.kind->namesBundle;
}

engine::Component* ComponentAsset::componentFor(const engine::Object& object, const AssetMappingData& record) {
    const std::type_info* type = ConverseDataType(record.eType);
    if (!type || *type == typeid(engine::Object)) return nullptr;
    for (const auto& owned : object.components()) {
        engine::Component& component = *owned;
        if (record.eType == eMappingDataType::SCRIPT) {
            if (IsScript(component) && component.typeName() == record.sTypeName) return &component;
        } else if (typeid(component) == *type) {
            return &component;
        }
    }
    return nullptr;
}

void ComponentAsset::AddAsset(const PoolAsset& asset, AssetMappingData& record, const std::string& variableName,
                              int index, int kind) {
    MComponent entry;
    if (asset) {
        entry.sVariableName = variableName;
        entry.iIndex = index;
        entry.iType = kind;
        entry.sName = getRealName(asset.name);
    }
    record.oListAsset.push_back(std::move(entry));
}

}  // namespace assets
