/*
 * Implements the data tree as a std::variant built by hand inside the raw bytes of each Value.
 * Every constructor places one Data there, data() gives access to it for all other methods, and
 * the destructor ends it. Typed readers return the content or throw ValueError through wrongKind.
 * JSON passes through nlohmann's ordered_json, with fromJson and toJsonValue walking the tree
 * recursively in either direction.
 */
#include "engine/scene/Value.h"

#include <cmath>
#include <new>
#include <variant>

#include <nlohmann/json.hpp>

namespace engine {

// The alternatives must stand in the order of Value::Kind, since kind() casts the variant's index:
// int64_t is at index 2, which is Kind::Int. A new kind needs the same place in both.
struct Value::Data {
    std::variant<std::monostate, bool, int64_t, double, std::string, List, Record> v;
};

Value::Data& Value::data() {
    // Fails the compile when a new alternative outgrows the storage. Where std::string takes 32
    // bytes, the variant's index brings Data to the full 40.
    static_assert(sizeof(Data) <= sizeof(m_storage) && alignof(Data) <= alignof(Value));
    return *std::launder(reinterpret_cast<Data*>(m_storage));
}
const Value::Data& Value::data() const {
    return *std::launder(reinterpret_cast<const Data*>(m_storage));
}

Value::Value() {
    new (m_storage) Data{};
}
Value::Value(std::nullptr_t) : Value() {}
Value::Value(bool b) {
    new (m_storage) Data{b};
}
Value::Value(int i) : Value(int64_t(i)) {}
Value::Value(int64_t i) {
    new (m_storage) Data{i};
}
Value::Value(uint32_t i) : Value(int64_t(i)) {}
// Values above INT64_MAX become doubles and lose their low digits: 2^63 + 1 is stored as 2^63.
Value::Value(uint64_t i) {
    if (i <= uint64_t(INT64_MAX)) {
        new (m_storage) Data{int64_t(i)};
    } else {
        new (m_storage) Data{double(i)};
    }
}
Value::Value(double d) {
    new (m_storage) Data{d};
}
Value::Value(float f) : Value(double(f)) {}
Value::Value(std::string s) {
    new (m_storage) Data{std::move(s)};
}
Value::Value(std::string_view s) : Value(std::string(s)) {}
// Without this overload a literal would turn into a bool, as pointers convert to bool before any
// class type is tried. `s` must not be null.
Value::Value(const char* s) : Value(std::string(s)) {}
Value::Value(List list) {
    new (m_storage) Data{std::move(list)};
}
Value::Value(Record record) {
    new (m_storage) Data{std::move(record)};
}
Value::Value(const Value& other) {
    new (m_storage) Data(other.data());
}
// The source keeps a live Data of the same kind with its content moved out, so its destructor
// still has something valid to end.
Value::Value(Value&& other) noexcept {
    new (m_storage) Data(std::move(other.data()));
}
// Assigns to the Data already in place; building a new one over it would skip the destructor of
// the old text, list or record.
Value& Value::operator=(const Value& other) {
    if (this != &other) data() = other.data();
    return *this;
}
Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) data() = std::move(other.data());
    return *this;
}
Value::~Value() {
    data().~Data();
}

Value::Kind Value::kind() const {
    return static_cast<Kind>(data().v.index());
}

namespace {

using Json = nlohmann::ordered_json;

Value fromJson(const Json& json) {
    switch (json.type()) {
        case Json::value_t::null:
            return Value();
        case Json::value_t::boolean:
            return Value(json.get<bool>());
        case Json::value_t::number_integer:
            return Value(json.get<int64_t>());
        // The parser delivers non-negative integers as unsigned, so an ordinary 5 comes this way
        // and must end up as Int. Only what exceeds INT64_MAX becomes a Number.
        case Json::value_t::number_unsigned: {
            uint64_t u = json.get<uint64_t>();
            if (u > uint64_t(INT64_MAX)) return Value(double(u));
            return Value(int64_t(u));
        }
        case Json::value_t::number_float:
            return Value(json.get<double>());
        case Json::value_t::string:
            return Value(json.get<std::string>());
        case Json::value_t::array: {
            Value::List list;
            list.reserve(json.size());
            for (const Json& item : json) list.push_back(fromJson(item));
            return Value(std::move(list));
        }
        case Json::value_t::object: {
            Value::Record record;
            record.reserve(json.size());
            for (auto it = json.begin(); it != json.end(); ++it) record.push_back({it.key(), fromJson(it.value())});
            return Value(std::move(record));
        }
        default:
            throw ValueError("unsupported JSON value");
    }
}

Json toJsonValue(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Null:
            return nullptr;
        case Value::Kind::Bool:
            return value.asBool();
        case Value::Kind::Int:
            return value.asInt();
        case Value::Kind::Number:
            return value.asNumber();
        case Value::Kind::Text:
            return value.asText();
        case Value::Kind::List: {
            // Created as an array so that an empty list is written as [] and not as null; the
            // record below does the same with {}.
            Json out = Json::array();
            for (const Value& item : value.asList()) out.push_back(toJsonValue(item));
            return out;
        }
        case Value::Kind::Record: {
            Json out = Json::object();
            // Should a record hold the same key twice, the later value replaces the earlier one in
            // the output.
            for (const Member& member : value.asRecord()) out[member.key] = toJsonValue(member.value);
            return out;
        }
    }
    return nullptr;
}

}  // namespace

std::string_view Value::kindName(Kind kind) {
    switch (kind) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return "bool";
        case Kind::Int:
            return "integer";
        case Kind::Number:
            return "number";
        case Kind::Text:
            return "text";
        case Kind::List:
            return "list";
        case Kind::Record:
            return "record";
    }
    return "?";
}

// Never returns, which is why the readers below can end with this call and no return value.
void Value::wrongKind(Kind wanted) const {
    throw ValueError("expected " + std::string(kindName(wanted)) + ", found " + std::string(kindName(kind())));
}

bool Value::asBool() const {
    if (auto* b = std::get_if<bool>(&data().v)) return *b;
    wrongKind(Kind::Bool);
}

// Also converts a double without a fraction: 3.0 gives 3, 3.5 throws. The limit stays just below
// 2^63, about 9.223e18, beyond which the cast would be undefined; it also stops infinities, and
// NaN fails the floor test.
int64_t Value::asInt() const {
    if (auto* i = std::get_if<int64_t>(&data().v)) return *i;
    if (auto* d = std::get_if<double>(&data().v); d && std::floor(*d) == *d && std::abs(*d) < 9.2e18)
        return int64_t(*d);
    wrongKind(Kind::Int);
}

// Integers beyond 2^53 may be rounded here, as a double cannot hold them all.
double Value::asNumber() const {
    if (auto* d = std::get_if<double>(&data().v)) return *d;
    if (auto* i = std::get_if<int64_t>(&data().v)) return double(*i);
    wrongKind(Kind::Number);
}

const std::string& Value::asText() const {
    if (auto* s = std::get_if<std::string>(&data().v)) return *s;
    wrongKind(Kind::Text);
}

const Value::List& Value::asList() const {
    if (auto* l = std::get_if<List>(&data().v)) return *l;
    wrongKind(Kind::List);
}

// Gives access for changes in place. Unlike set(), it does not turn a null into an empty container
// but throws.
Value::List& Value::asList() {
    if (auto* l = std::get_if<List>(&data().v)) return *l;
    wrongKind(Kind::List);
}

const Value::Record& Value::asRecord() const {
    if (auto* r = std::get_if<Record>(&data().v)) return *r;
    wrongKind(Kind::Record);
}

Value::Record& Value::asRecord() {
    if (auto* r = std::get_if<Record>(&data().v)) return *r;
    wrongKind(Kind::Record);
}

// Null means absent, while a member stored as null gives a pointer to a null Value. The pointer
// holds only until the record is changed.
const Value* Value::find(std::string_view key) const {
    auto* record = std::get_if<Record>(&data().v);
    if (!record) return nullptr;
    for (const Member& member : *record)
        if (member.key == key) return &member.value;
    return nullptr;
}

// On {a: 1, b: 2}, setting a to 3 gives {a: 3, b: 2}, and setting c appends it. A value that is
// neither null nor a record throws. The returned reference may dangle after the next member is
// appended, because the vector can move.
Value& Value::set(std::string_view key, Value value) {
    if (isNull()) data().v = Record{};
    Record& record = asRecord();
    for (Member& member : record) {
        if (member.key == key) {
            member.value = std::move(value);
            return member.value;
        }
    }
    record.push_back({std::string(key), std::move(value)});
    return record.back().value;
}

// The text must be one complete JSON document; empty text or anything after the document throws.
// Library exceptions are turned into ValueError so that callers have one type to catch.
Value Value::parseJson(std::string_view text) {
    try {
        return fromJson(Json::parse(text.begin(), text.end()));
    } catch (const Json::exception& e) {
        throw ValueError(std::string("bad JSON: ") + e.what());
    }
}

std::string Value::toJson() const {
    return toJsonValue(*this).dump();
}

// Compares kind before content, so the integer 1 and the number 1.0 differ. Records are equal only
// with their members in the same order.
bool operator==(const Value& a, const Value& b) {
    return a.data().v == b.data().v;
}

}  // namespace engine
