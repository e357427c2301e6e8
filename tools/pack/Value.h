#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Error.h"

namespace pack {

/// A YAML node as the packer sees it: scalar, list or map (keys in file order), with the file and line it came from so
/// that every later fault can name its place.
struct Field;

struct Value {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::string text;     // Scalar text.
    bool quoted = false;  // A quoted scalar stays a string in JSON.
    std::vector<Value> items;
    std::vector<Field> fields;  // In file order.
    std::shared_ptr<const std::string> file;
    int line = 0;  // 1-based; 0 when made by the packer.

    bool isNull() const { return kind == Kind::Null; }
    bool isScalar() const { return kind == Kind::Scalar; }
    bool isList() const { return kind == Kind::List; }
    bool isMap() const { return kind == Kind::Map; }

    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    void set(const std::string& key, Value value);
    void erase(std::string_view key);

    std::string where() const;
    [[noreturn]] void fail(const std::string& message) const;

    // Checked readers: fail naming this node's place when the value does not fit.
    const std::string& scalar(std::string_view what) const;
    double number(std::string_view what) const;
    int integer(std::string_view what) const;
    bool boolean(std::string_view what) const;

    static Value scalarOf(std::string text, const Value& placeFrom);
};

struct Field {
    std::string first;  // Key.
    Value second;
};

/// Reads a YAML file; a syntax error throws PackError naming the file and line. `shownName` is the path used in
/// messages (relative to the content folder's parent, as the author types it).
Value loadYamlFile(const std::string& path, const std::string& shownName);
Value parseYaml(const std::string& text, const std::string& shownName);

}  // namespace pack
