/*
 * Holds the value tree that YAML is read into, with typed access that reports faults by file and
 * line. Loading reads the text, lets yaml-cpp parse it and has convert() copy the nodes
 * recursively, resolving merge keys on the way. The values of one document share a single file
 * name string. The typed readers build on one another: integer() uses number(), which uses
 * scalar(), and each ends in fail() when the value does not fit.
 */
#include "Value.h"

#include <yaml-cpp/yaml.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace pack {

// A linear search that returns null if the key is absent. The pointer leads into `fields`, so
// adding or erasing fields can invalidate it.
const Value* Value::find(std::string_view key) const {
    for (const auto& [k, v] : fields) {
        if (k == key) return &v;
    }
    return nullptr;
}

Value* Value::find(std::string_view key) {
    for (auto& [k, v] : fields) {
        if (k == key) return &v;
    }
    return nullptr;
}

// Replacing a value keeps the key's position; a new key goes to the end.
void Value::set(const std::string& key, Value value) {
    if (Value* old = find(key)) {
        *old = std::move(value);
        return;
    }
    fields.emplace_back(key, std::move(value));
}

void Value::erase(std::string_view key) {
    std::erase_if(fields, [&](const auto& field) { return field.first == key; });
}

std::string Value::where() const {
    if (!file) return "";
    return line > 0 ? *file + ":" + std::to_string(line) : *file;
}

void Value::fail(const std::string& message) const {
    throw PackError(file ? *file : "", line, message);
}

const std::string& Value::scalar(std::string_view what) const {
    if (!isScalar()) fail(std::string(what) + " must be a single value");
    return text;
}

double Value::number(std::string_view what) const {
    const std::string& s = scalar(what);
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    // The whole text must be used up, so "12px" fails. The empty test is needed because strtod
    // would leave `end` at the terminator and return 0.
    if (s.empty() || *end != '\0' || !std::isfinite(d)) fail(std::string(what) + " must be a number, not '" + s + "'");
    return d;
}

int Value::integer(std::string_view what) const {
    double d = number(what);
    // The limit keeps the cast within a 32-bit int. "3.0" passes as 3, while "2.5" fails.
    if (d != std::floor(d) || std::fabs(d) > 1e9)
        fail(std::string(what) + " must be a whole number, not '" + text + "'");
    return static_cast<int>(d);
}

// Accepts more spellings than SceneWriter::plain(), which turns only true and false into booleans.
bool Value::boolean(std::string_view what) const {
    const std::string& s = scalar(what);
    if (s == "true" || s == "yes" || s == "on") return true;
    if (s == "false" || s == "no" || s == "off") return false;
    fail(std::string(what) + " must be true or false, not '" + s + "'");
}

Value Value::scalarOf(std::string text, const Value& placeFrom) {
    Value v;
    v.kind = Kind::Scalar;
    v.text = std::move(text);
    v.file = placeFrom.file;
    v.line = placeFrom.line;
    return v;
}

namespace {

Value convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file) {
    Value v;
    v.file = file;
    // yaml-cpp counts lines from 0 and uses a negative line for a node without a place.
    v.line = node.Mark().line >= 0 ? node.Mark().line + 1 : 0;
    switch (node.Type()) {
        case YAML::NodeType::Scalar:
            v.kind = Value::Kind::Scalar;
            v.text = node.Scalar();
            // yaml-cpp gives quoted scalars the tag "!", which is how a quoted 12 can later be
            // told from a plain one.
            v.quoted = node.Tag() == "!";
            break;
        case YAML::NodeType::Sequence:
            v.kind = Value::Kind::List;
            for (const auto& item : node) v.items.push_back(convert(item, file));
            break;
        case YAML::NodeType::Map: {
            v.kind = Value::Kind::Map;
            // Collected first and applied after the loop, so the map's own keys win wherever '<<'
            // stands. Merging {x: 2, y: 3} into a map with x: 1 gives x: 1 and y: 3.
            std::vector<Value> merged;  // `<<: *anchor` entries: their keys fill in what the map does not say.
            for (const auto& entry : node) {
                Value key = convert(entry.first, file);
                if (!key.isScalar()) key.fail("a map key must be a single value");
                if (key.text == "<<" && !key.quoted) {
                    Value from = convert(entry.second, file);
                    if (from.isList()) {
                        for (auto& m : from.items) merged.push_back(std::move(m));
                    } else {
                        merged.push_back(std::move(from));
                    }
                    continue;
                }
                // yaml-cpp does not reject a repeated key, so it is checked here.
                if (v.find(key.text)) key.fail("the key '" + key.text + "' appears twice");
                v.fields.push_back({key.text, convert(entry.second, file)});
            }
            for (const Value& m : merged) {
                if (!m.isMap()) m.fail("'<<' merges a map");
                for (const auto& [k, fv] : m.fields) {
                    // Among several merged maps the earlier one wins, since its keys are already
                    // present when the next is tried.
                    if (!v.find(k)) v.fields.push_back({k, fv});
                }
            }
            break;
        }
        default:
            break;
    }
    return v;
}

}  // namespace

Value parseYaml(const std::string& text, const std::string& shownName) {
    auto file = std::make_shared<const std::string>(shownName);
    try {
        return convert(YAML::Load(text), file);
    } catch (const YAML::Exception& e) {
        throw PackError(shownName, e.mark.line >= 0 ? e.mark.line + 1 : 0, e.msg);
    }
}

Value loadYamlFile(const std::string& path, const std::string& shownName) {
    // Opened by `path`, while `shownName` is what faults report.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw PackError(shownName, 0, "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parseYaml(text.str(), shownName);
}

}  // namespace pack
