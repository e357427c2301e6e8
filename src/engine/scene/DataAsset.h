#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/TypeFwd.h"
#include "engine/scene/Value.h"

namespace engine {

class AssetResolver;

/// A shared record of stored fields that is no object: tables of a machine, a sprite font, lists of settings. Derive,
/// describe the fields with `describe(Type<T>&)`, and register the class like a component. Kind "data" in a bundle:
/// either `{"type": "Ns::Name", "fields": {...}}`, or the fields alone (`{"glyphs": {...}, "spacing": -8}`), read as
/// the class that the referring field declares.
class DataAsset : public std::enable_shared_from_this<DataAsset> {
public:
    virtual ~DataAsset() = default;
    const std::string& name() const { return m_name; }
    const std::string& bundle() const { return m_bundle; }
    /// The registered class it was read as; null for raw data.
    const TypeInfo* type() const { return m_type; }
    /// The JSON of raw data (written without "type").
    const Value& raw() const { return m_raw; }

    /// Builds a data asset from its JSON value; throws LoadError naming the field at fault. Asset fields resolve
    /// through `resolver` (may be null when there are none) relative to `bundle`.
    static std::shared_ptr<DataAsset> load(const Value& value, std::string name, std::string bundle,
                                           AssetResolver* resolver);
    /// This asset as the registered class `type`: itself when it is one, else (raw data) a view read once from the
    /// raw JSON and kept. Throws LoadError when the JSON does not fit, std::invalid_argument for another class.
    std::shared_ptr<DataAsset> as(const TypeInfo& type, AssetResolver* resolver);

private:
    std::string m_name;
    std::string m_bundle;
    const TypeInfo* m_type = nullptr;
    Value m_raw;
    std::vector<std::pair<const TypeInfo*, std::shared_ptr<DataAsset>>> m_views;
};

}  // namespace engine
