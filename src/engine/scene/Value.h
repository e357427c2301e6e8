#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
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

    Value();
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
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Kind kind() const;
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

    // The kinds are a variant, defined with the rest: spelled here, it would be instantiated in every file that
    // reads or describes stored fields, at a tenth of such a file's compile. The room is a text's, the largest kind.
    struct Data;
    Data& data();
    const Data& data() const;
    alignas(8) unsigned char m_storage[40];
};

struct Member {
    std::string key;
    Value value;
    friend bool operator==(const Member&, const Member&) = default;
};

}  // namespace engine
