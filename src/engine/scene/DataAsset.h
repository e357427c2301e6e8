#pragma once
#include <memory>
#include <string>

#include "engine/scene/Type.h"
#include "engine/scene/Value.h"

namespace engine {

class AssetResolver;

/// A shared record of stored fields that is no object: tables of a machine, lists of settings. Derive, describe the
/// fields with `describe(Type<T>&)`, and register the class like a component. Kind "data" in a bundle: a JSON
/// `{"type": "Ns::Name", "fields": {...}}`.
class DataAsset {
public:
    virtual ~DataAsset() = default;
    const std::string& name() const { return m_name; }
    const TypeInfo* type() const { return m_type; }

    /// Builds a data asset from its JSON value; throws LoadError naming the field at fault. Asset fields resolve
    /// through `resolver` (may be null when there are none) relative to `bundle`.
    static std::shared_ptr<DataAsset> load(const Value& value, std::string name, std::string bundle,
                                           AssetResolver* resolver);

private:
    std::string m_name;
    const TypeInfo* m_type = nullptr;
};

}  // namespace engine
