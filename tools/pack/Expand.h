#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Value.h"

namespace pack {

/// Named values visible to `${...}` while a file or a template body is expanded.
using Vars = std::vector<std::pair<std::string, Value>>;

/// Replaces `${name}` and `${expression}` in every scalar of `value` (keys included). A scalar that is exactly
/// `${name}` takes the named value whole, so lists and maps pass through parameters. `$$` is a literal `$`.
Value substitute(const Value& value, const Vars& vars);

/// Where a template named in `use:` lives: the file to read and the name shown in messages.
struct TemplateSource {
    std::string path;
    std::string shownName;
};

/// Expands objects: `use:` instantiates a template with parameters, `repeat:` copies an object once per count or list
/// item. The result holds only object keys, component keys and expanded children (see docs/content.md). Templates are
/// read once and kept; one expander may be shared by threads.
class Expander {
public:
    explicit Expander(std::map<std::string, TemplateSource> templates) : m_templates(std::move(templates)) {}

    /// Expands one object node into the objects it stands for (several when it repeats).
    std::vector<Value> expandObject(const Value& node, const Vars& vars) const;
    /// Expands an object that must stay one object (a file's root, a template's root).
    Value expandSingle(const Value& node, const Vars& vars) const;

    static bool isObjectKey(std::string_view key);
    static bool isComponentKey(std::string_view key);

private:
    struct Loaded {
        Value params;  // Map of parameter name to default; a null default makes the parameter required.
        Value root;
    };
    const Loaded& load(const std::string& name, const Value& at) const;
    std::vector<Value> expandNode(const Value& node, const Vars& vars, int depth) const;
    Value instantiate(const Value& node, int depth) const;

    std::map<std::string, TemplateSource> m_templates;
    mutable std::mutex m_mutex;
    mutable std::map<std::string, Loaded> m_loaded;
    mutable std::atomic<int> m_nextInstance{1};  // 0 is the main file's root.
};

/// Key of the mark that the expander puts on each template instance's root, and the prefix of the references
/// (`"@path"`) made relative to it; the scene writer turns both into paths from the bundle's root.
inline constexpr std::string_view kInstanceKey = "\x01instance";
inline constexpr char kRefMark = '\x01';

/// Marks every `"@path"` scalar of an unexpanded body as relative to the instance `id`.
void markReferences(Value& body, int id);

/// Splits a template or main file into its declared parameters and its body (the rest of the map).
void splitParams(const Value& file, Value& params, Value& body);

}  // namespace pack
