#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Thrown when a value has another kind than the reader asked for, or when JSON text does not parse.
class ValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Member;

/// A plain data tree, as stored fields are read from and written to: null, bool, integer, number, text, list and
/// record (members in the order they were written). It is the engine's view of JSON.
class Value {
public:
    enum class Kind { Null, Bool, Int, Number, Text, List, Record };
    using List = std::vector<Value>;
    using Record = std::vector<Member>;

    Value() = default;
    Value(std::nullptr_t);      // NOLINT: implicit on purpose, values are written as literals.
    Value(bool b);              // NOLINT
    Value(int i);               // NOLINT
    Value(int64_t i);           // NOLINT
    Value(uint32_t i);          // NOLINT
    Value(uint64_t i);          // NOLINT: a count past the integers becomes a number.
    Value(double d);            // NOLINT
    Value(float f);             // NOLINT
    Value(std::string s);       // NOLINT
    Value(std::string_view s);  // NOLINT
    Value(const char* s);       // NOLINT
    Value(List list);           // NOLINT
    Value(Record record);       // NOLINT

    Kind kind() const { return static_cast<Kind>(m_data.index()); }
    static std::string_view kindName(Kind kind);
    bool isNull() const { return kind() == Kind::Null; }
    bool isNumber() const { return kind() == Kind::Int || kind() == Kind::Number; }
    bool isText() const { return kind() == Kind::Text; }
    bool isList() const { return kind() == Kind::List; }
    bool isRecord() const { return kind() == Kind::Record; }

    // Readers throw ValueError naming the kind found.
    bool asBool() const;
    int64_t asInt() const;  // Also a number without fraction.
    double asNumber() const;
    const std::string& asText() const;
    const List& asList() const;
    List& asList();
    const Record& asRecord() const;
    Record& asRecord();

    /// A member of a record, or null when absent or when this is no record.
    const Value* find(std::string_view key) const;
    /// Sets a member of a record (made a record when null), keeping the place of an existing member.
    Value& set(std::string_view key, Value value);

    /// Parses JSON; object members keep their order.
    static Value parseJson(std::string_view text);
    std::string toJson() const;

    friend bool operator==(const Value& a, const Value& b);

private:
    [[noreturn]] void wrongKind(Kind wanted) const;
    std::variant<std::monostate, bool, int64_t, double, std::string, List, Record> m_data;
};

struct Member {
    std::string key;
    Value value;
    friend bool operator==(const Member&, const Member&) = default;
};

inline Value::Value(std::nullptr_t) {}
inline Value::Value(bool b) : m_data(b) {}
inline Value::Value(int i) : m_data(int64_t(i)) {}
inline Value::Value(int64_t i) : m_data(i) {}
inline Value::Value(uint32_t i) : m_data(int64_t(i)) {}
inline Value::Value(uint64_t i) {
    if (i <= uint64_t(INT64_MAX)) {
        m_data = int64_t(i);
    } else {
        m_data = double(i);
    }
}
inline Value::Value(double d) : m_data(d) {}
inline Value::Value(float f) : m_data(double(f)) {}
inline Value::Value(std::string s) : m_data(std::move(s)) {}
inline Value::Value(std::string_view s) : m_data(std::string(s)) {}
inline Value::Value(const char* s) : m_data(std::string(s)) {}
inline Value::Value(List list) : m_data(std::move(list)) {}
inline Value::Value(Record record) : m_data(std::move(record)) {}

}  // namespace engine
