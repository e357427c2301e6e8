#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "assets/relink/AssetsPool.h"
#include "assets/relink/MappingData.h"

namespace engine {
class Component;
}

namespace assets {

/// One link of the chain that records, clears and puts back the language assets of one kind of component. A handler
/// acts on the components (or records) of its own kind and hands the others to the next.
class Handler {
public:
    explicit Handler(std::unique_ptr<Handler> next) : m_Next(std::move(next)) {}
    virtual ~Handler() = default;

    /// The standard chain: images, buttons, mesh renderers, audio sources, sprite renderers, scripts (their handlers
    /// live in Handler.cpp).
    static std::unique_ptr<Handler> chain();

    /// The record of the component's language assets, or none; the assets go to `list` (once each).
    virtual std::optional<AssetMappingData> Save(engine::Component& component, std::vector<PoolAsset>* list) {
        return DoNext(component, list);
    }
    /// Clears the component's language assets.
    virtual void Clear(engine::Component& component) { ClearNext(component); }
    /// Puts the record's assets (from `ComponentAsset`'s dictionary) into the component.
    virtual void Load(engine::Component& component, const AssetMappingData& record) { LoadNext(component, record); }

    std::optional<AssetMappingData> DoNext(engine::Component& component, std::vector<PoolAsset>* list);
    void ClearNext(engine::Component& component);
    void LoadNext(engine::Component& component, const AssetMappingData& record);
    /// Walks to the last handler.
    const Handler& CheckNext() const { return m_Next ? m_Next->CheckNext() : *this; }

protected:
    std::unique_ptr<Handler> m_Next;
};

}  // namespace assets
