#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/AssetRef.h"
#include "engine/scene/Value.h"

namespace engine {

/// Loading failed. `problems()` lists each one as "path: Type.field: what" (the object path from the loaded root).
class LoadError : public std::runtime_error {
public:
    LoadError(std::string context, std::vector<std::string> problems);
    const std::vector<std::string>& problems() const { return m_problems; }

private:
    std::vector<std::string> m_problems;
};

enum class DocumentKind { Template, Scene };

/// A parsed `main.json`: a template (one root object) or a scene (roots), in the object format of the run-time
/// content. Immutable and shared; instantiation reads it each time.
class Document {
public:
    /// Parses `main.json` text of the bundle `bundle`; throws LoadError on malformed text or an unknown kind.
    static std::shared_ptr<const Document> parse(std::string_view json, std::string bundle);
    static std::shared_ptr<const Document> fromValue(const Value& root, std::string bundle);

    DocumentKind kind() const { return m_kind; }
    const std::string& name() const { return m_name; }
    /// The bundle that holds it: bare asset names resolve there.
    const std::string& bundle() const { return m_bundle; }
    const std::vector<Value>& roots() const { return m_roots; }

private:
    DocumentKind m_kind = DocumentKind::Template;
    std::string m_name;
    std::string m_bundle;
    std::vector<Value> m_roots;
};

/// Finds the assets that stored fields name. The bundle folder supplies one over loaded bundles; tests use their own.
class AssetResolver {
public:
    virtual ~AssetResolver() = default;
    /// The asset of `kind` at `name`, or null when there is none. Templates come as `Template`.
    virtual std::shared_ptr<void> resolve(const AssetKind& kind, const AssetName& name) = 0;
};

/// A template ready to instantiate: its document and the resolver of the assets it names.
class Template {
public:
    Template(std::shared_ptr<const Document> document, std::shared_ptr<AssetResolver> resolver);
    const std::string& name() const { return m_document->name(); }
    const Document& document() const { return *m_document; }
    const std::shared_ptr<const Document>& shared() const { return m_document; }
    const std::shared_ptr<AssetResolver>& resolver() const { return m_resolver; }

private:
    std::shared_ptr<const Document> m_document;
    std::shared_ptr<AssetResolver> m_resolver;
};

}  // namespace engine
