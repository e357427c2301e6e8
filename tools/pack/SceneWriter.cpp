/*
 * Turns a tree of parsed values into ordered JSON for scene objects. object() writes one node's
 * name, flags, layout, transform and components, then calls itself for the children with a longer
 * path. On the way it fills state that outlives the call: the source map, the set of bundles
 * referred to and the paths of instance marks. Marked references stay as text until
 * resolveReferences() runs, so that must come after the objects and place() calls that supply the
 * paths. Component fields go through field(), which looks for colours and asset references before
 * it leaves scalars to plain().
 */
#include "SceneWriter.h"

#include <cmath>
#include <cstdlib>
#include <map>

#include "Expand.h"

namespace pack {

namespace {

// Two corners and a pivot, with y growing upward (top is 1). Equal corners make a point anchor; a
// difference on either axis makes rect() treat the object as stretched.
struct Anchor {
    double minX, minY, maxX, maxY, pivotX, pivotY;
};

// Named anchors. A point anchor puts the pivot on the same point, so `at:` measures from that edge or corner.
const std::map<std::string, Anchor, std::less<>> kAnchors = {
    {"center", {.5, .5, .5, .5, .5, .5}},  {"top", {.5, 1, .5, 1, .5, 1}},
    {"bottom", {.5, 0, .5, 0, .5, 0}},     {"left", {0, .5, 0, .5, 0, .5}},
    {"right", {1, .5, 1, .5, 1, .5}},      {"top-left", {0, 1, 0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1, 1, 1}},     {"bottom-left", {0, 0, 0, 0, 0, 0}},
    {"bottom-right", {1, 0, 1, 0, 1, 0}},  {"stretch", {0, 0, 1, 1, .5, .5}},
    {"stretch-top", {0, 1, 1, 1, .5, 1}},  {"stretch-bottom", {0, 0, 1, 0, .5, 0}},
    {"stretch-left", {0, 0, 0, 1, 0, .5}}, {"stretch-right", {1, 0, 1, 1, 1, .5}},
    {"stretch-x", {0, .5, 1, .5, .5, .5}}, {"stretch-y", {.5, 0, .5, 1, .5, .5}},
};

/// Whole numbers are written without a fraction, so the files read as they were typed.
Json num(double d) {
    // The bound keeps the cast well inside the range of long long. 3.0 becomes 3, while 0.5 stays
    // a double.
    if (d == std::floor(d) && std::fabs(d) < 1e15) return static_cast<long long>(d);
    return d;
}
Json pair(double a, double b) {
    return Json::array({num(a), num(b)});
}
Json triple(const std::vector<double>& p) {
    return Json::array({num(p[0]), num(p[1]), num(p[2])});
}

// Gives unquoted text the narrowest type that takes all of it: "12" becomes an integer, "1.5e3" a
// double, and "1-2" stays text because both conversions stop at the second sign.
Json numberOrText(const std::string& s) {
    if (s.empty()) return s;
    char* end = nullptr;
    bool digits = s.find_first_not_of("+-0123456789") == std::string::npos;
    if (digits) {
        long long i = std::strtoll(s.c_str(), &end, 10);
        if (*end == '\0' && s != "+" && s != "-") return i;
    }
    // The character test keeps out forms that strtod would also accept, such as hexadecimal, "inf"
    // and "nan"; the digit test keeps a lone "e" or "." as text.
    if (s.find_first_not_of("+-0123456789.eE") == std::string::npos &&
        s.find_first_of("0123456789") != std::string::npos) {
        double d = std::strtod(s.c_str(), &end);
        if (*end == '\0' && std::isfinite(d)) return d;
    }
    return s;
}

// Reads exactly `count` numbers. A single scalar is repeated, so `scale: 2` read with a count of 3
// gives 2, 2, 2; a list of another length fails, so callers may index the result up to `count`
// without a check.
std::vector<double> numbers(const Value& v, size_t count, std::string_view what) {
    if (v.isScalar() && count > 0) {
        double d = v.number(what);
        return std::vector<double>(count, d);
    }
    if (!v.isList() || v.items.size() != count)
        v.fail(std::string(what) + " must be a list of " + std::to_string(count) + " numbers");
    std::vector<double> out;
    for (const Value& item : v.items) out.push_back(item.number(what));
    return out;
}

/// "#rrggbb" or "#rrggbbaa" as [r, g, b, a] from 0 to 1, the form of a colour field (a vector of four numbers).
std::optional<Json> colour(const std::string& s) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#' ||
        s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        return std::nullopt;
    Json out = Json::array();
    // The fourth round supplies alpha: with only six digits, i = 7 is past the end and the byte
    // defaults to 255. "#ff8000" gives [1, 0.502, 0, 1], since 128 / 255 rounds to 0.502 at four
    // decimals.
    for (size_t i = 1; i < 9; i += 2) {
        int byte = i < s.size() ? std::stoi(s.substr(i, 2), nullptr, 16) : 255;
        out.push_back(std::round(byte / 255.0 * 10000) / 10000);
    }
    return out;
}

}  // namespace

Json SceneWriter::plain(const Value& value) {
    switch (value.kind) {
        case Value::Kind::Null:
            return nullptr;
        case Value::Kind::Scalar:
            // Quotes in the source keep a value as text, so a quoted 12 or true is not converted.
            // This test has to come before the others.
            if (value.quoted) return value.text;
            if (value.text == "true") return true;
            if (value.text == "false") return false;
            if (value.text == "null" || value.text == "~") return nullptr;
            return numberOrText(value.text);
        case Value::Kind::List: {
            Json out = Json::array();
            for (const Value& item : value.items) out.push_back(plain(item));
            return out;
        }
        case Value::Kind::Map: {
            Json out = Json::object();
            for (const auto& [key, v] : value.fields) out[key] = plain(v);
            return out;
        }
    }
    return nullptr;
}

// Converts a component field. It handles lists and maps itself instead of passing them to plain(),
// so that colours and asset references nested inside them are found as well.
Json SceneWriter::field(const Value& value) {
    if (value.isScalar()) {
        if (auto c = colour(value.text)) return *c;
        // `bundle:asset` names an asset of another bundle: it must exist, and that bundle becomes a dependency.
        size_t colon = value.text.find(':');
        // A colon alone does not make a reference: text with a space, with nothing before the
        // colon, or with a prefix that is no known bundle falls through and is written as an
        // ordinary scalar. A real reference keeps its `bundle:` prefix in the output.
        if (colon != std::string::npos && colon > 0 && value.text.find(' ') == std::string::npos) {
            std::string bundle = value.text.substr(0, colon), asset = value.text.substr(colon + 1);
            if (m_lookup.isBundle && m_lookup.isBundle(bundle)) {
                if (!m_lookup.has(bundle, asset)) value.fail("bundle '" + bundle + "' has no asset '" + asset + "'");
                m_dependencies.insert(bundle);
            }
        }
    }
    if (value.isList()) {
        Json out = Json::array();
        for (const Value& item : value.items) out.push_back(field(item));
        return out;
    }
    if (value.isMap()) {
        Json out = Json::object();
        for (const auto& [key, v] : value.fields) out[key] = field(v);
        return out;
    }
    return plain(value);
}

// The first component with a scalar `m_sprite` decides, even when the lookup has no size for it;
// later components are then not tried. A reference without a colon is looked up in the bundle
// being written, shown by an empty bundle name.
std::optional<std::pair<int, int>> SceneWriter::naturalSize(const Value& node) const {
    if (!m_lookup.size) return std::nullopt;
    for (const auto& [key, v] : node.fields) {
        if (!Expander::isComponentKey(key) || !v.isMap()) continue;
        const Value* sprite = v.find("m_sprite");
        if (!sprite || !sprite->isScalar()) continue;
        const std::string& ref = sprite->text;
        size_t colon = ref.find(':');
        if (colon == std::string::npos) return m_lookup.size("", ref);
        return m_lookup.size(ref.substr(0, colon), ref.substr(colon + 1));
    }
    return std::nullopt;
}

// Builds the layout in layers, later ones overwriting earlier ones: defaults from the anchor, then
// the `rect` map, then the shorthand keys `pivot`, `at` and `size`. A null result tells object()
// to leave the block out.
Json SceneWriter::rect(const Value& node) {
    const Value* anchor = node.find("anchor");
    const Value* given = node.find("rect");
    bool any = anchor || given || node.find("at") || node.find("size") || node.find("pivot");
    if (!any && !naturalSize(node)) return nullptr;  // A picture without a layout still gets its own size.

    Anchor a = kAnchors.at("center");
    if (anchor && anchor->isScalar()) {
        auto it = kAnchors.find(anchor->text);
        if (it == kAnchors.end()) anchor->fail("unknown anchor '" + anchor->text + "'");
        a = it->second;
    } else if (anchor && anchor->isList() && anchor->items.size() == 2 && anchor->items[0].isList()) {
        auto lo = numbers(anchor->items[0], 2, "anchor"), hi = numbers(anchor->items[1], 2, "anchor");
        a = {lo[0], lo[1], hi[0], hi[1], (lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2};
    } else if (anchor) {
        auto p = numbers(*anchor, 2, "anchor");
        a = {p[0], p[1], p[0], p[1], p[0], p[1]};
    }
    bool stretched = a.minX != a.maxX || a.minY != a.maxY;
    Json out = Json::object();
    out["anchorMin"] = pair(a.minX, a.minY);
    out["anchorMax"] = pair(a.maxX, a.maxY);
    out["pivot"] = pair(a.pivotX, a.pivotY);
    out["pos"] = pair(0, 0);
    // The picture's own size is used only with a point anchor; a stretched object starts from 0,
    // 0. Either can still be replaced below.
    if (auto natural = stretched ? std::nullopt : naturalSize(node))
        out["size"] = pair(natural->first, natural->second);
    else
        out["size"] = pair(0, 0);
    if (given) {
        if (!given->isMap()) given->fail("rect must be a map");
        for (const auto& [key, v] : given->fields) {
            if (key != "anchorMin" && key != "anchorMax" && key != "pivot" && key != "pos" && key != "size")
                v.fail("unknown rect key '" + key + "'");
            auto p = numbers(v, 2, "rect." + key);
            out[key] = pair(p[0], p[1]);
        }
    }
    if (const Value* v = node.find("pivot")) {
        auto p = numbers(*v, 2, "pivot");
        out["pivot"] = pair(p[0], p[1]);
    }
    if (const Value* v = node.find("at")) {
        auto p = numbers(*v, 2, "at");
        out["pos"] = pair(p[0], p[1]);
    }
    if (const Value* v = node.find("size")) {
        auto p = numbers(*v, 2, "size");
        out["size"] = pair(p[0], p[1]);
    }
    return out;
}

// Rewrites strings made of a mark, an id, a second mark and a rest. With the id placed at
// "Menu/Play", the rest "Icon" gives "Menu/Play/Icon" and an empty rest gives "Menu/Play"; an id
// placed at the root leaves just "Icon". Strings with an unknown id stay unchanged, and object
// keys are not touched.
void SceneWriter::resolveReferences(Json& json) const {
    if (json.is_string()) {
        const std::string& s = json.get_ref<const std::string&>();
        if (s.empty() || s[0] != kRefMark) return;
        size_t end = s.find(kRefMark, 1);
        auto base = m_instancePaths.find(s.substr(1, end - 1));
        // `end` is tested before it is used to cut the rest. The substr above copes with a missing
        // second mark because its count is clipped to the string.
        if (end == std::string::npos || base == m_instancePaths.end()) return;
        // The rest is copied out first because `s` refers to the string inside `json`, which the
        // next statement replaces.
        std::string rest = s.substr(end + 1);
        json = base->second.empty() ? rest : rest.empty() ? base->second : base->second + "/" + rest;
        return;
    }
    if (json.is_array() || json.is_object()) {
        for (auto& item : json) resolveReferences(item);
    }
}

Json SceneWriter::object(const Value& node, const std::string& path) {
    Json out = Json::object();
    const Value* name = node.find("name");
    if (!name || !name->isScalar() || name->text.empty()) node.fail("an object needs a name");
    // Paths join names with '/', so a slash inside a name would make one object look like two
    // levels.
    if (name->text.find('/') != std::string::npos) name->fail("an object name cannot hold '/'");
    out["name"] = name->text;
    m_sources[path] = node.where();
    if (const Value* instance = node.find(kInstanceKey)) m_instancePaths[instance->text] = path;
    out["active"] = node.find("active") ? node.find("active")->boolean("active") : true;
    if (const Value* layer = node.find("layer")) out["layer"] = layer->integer("layer");
    if (Json r = rect(node); !r.is_null()) out["rect"] = std::move(r);

    const Value* given = node.find("transform");
    // The block is written only if the node gives one of these keys. As in rect(), the shorthand
    // keys are applied after the map and win over it.
    if (given || node.find("pos") || node.find("rotate") || node.find("scale")) {
        Json t = {{"pos", {0, 0, 0}}, {"euler", {0, 0, 0}}, {"scale", {1, 1, 1}}};
        if (given) {
            if (!given->isMap()) given->fail("transform must be a map");
            for (const auto& [key, v] : given->fields) {
                if (key != "pos" && key != "euler" && key != "scale") v.fail("unknown transform key '" + key + "'");
                auto p = numbers(v, 3, "transform." + key);
                t[key] = triple(p);
            }
        }
        if (const Value* v = node.find("pos")) {
            auto p = numbers(*v, 3, "pos");
            t["pos"] = triple(p);
        }
        // `rotate` is one angle about z; x and y are reset to 0 even if the `transform` map set
        // them.
        if (const Value* v = node.find("rotate")) t["euler"] = triple({0, 0, v->number("rotate")});
        if (const Value* v = node.find("scale")) {
            // Two numbers leave z at 1, while a single number scales all three axes.
            auto p = v->isList() && v->items.size() == 2 ? numbers(*v, 2, "scale") : numbers(*v, 3, "scale");
            t["scale"] = triple({p[0], p[1], p.size() > 2 ? p[2] : 1.0});
        }
        out["transform"] = std::move(t);
    }

    Json components = Json::array();
    for (const auto& [key, v] : node.fields) {
        if (!Expander::isComponentKey(key)) continue;
        // A component with nothing after its key is allowed: it has no fields to loop over and is
        // written enabled with an empty field map.
        if (!v.isMap() && !v.isNull()) v.fail("the component " + key + " takes a map of fields");
        Json c = {{"type", key}, {"enabled", true}, {"fields", Json::object()}};
        m_sources[path + "#" + key] = v.where();
        for (const auto& [fieldName, fv] : v.fields) {
            m_sources[path + "#" + key + "." + fieldName] = fv.where();
            // `enabled` is a flag of the component itself, so it goes beside `fields` and not into
            // them.
            if (fieldName == "enabled") {
                c["enabled"] = fv.boolean("enabled");
                continue;
            }
            c["fields"][fieldName] = field(fv);
        }
        components.push_back(std::move(c));
    }
    out["components"] = std::move(components);

    Json children = Json::array();
    if (const Value* list = node.find("children")) {
        std::set<std::string> names;
        for (const Value& child : list->items) {
            const Value* childName = child.find("name");
            std::string n = childName && childName->isScalar() ? childName->text : "";
            // Source entries and instance marks are keyed by path, so siblings with one name would
            // overwrite each other. A missing or empty name passes here and is reported by the
            // object() call below.
            if (!n.empty() && !names.insert(n).second)
                childName->fail("two children of one object are named '" + n + "'; paths need unique names");
            // The root's path is empty, so its children get "Menu" and not "/Menu".
            children.push_back(object(child, path.empty() ? n : path + "/" + n));
        }
    }
    out["children"] = std::move(children);
    return out;
}

}  // namespace pack
