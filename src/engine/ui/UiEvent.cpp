/*
 * Turns method targets stored as text into calls on components, and back into text. readCalls()
 * parses the texts of an event field into PersistentCall records, and writeCalls() gives them back
 * in the same form. When the event fires, invoke() looks for the receiver afresh by name, so a
 * stored call holds no pointer to a component.
 */
#include "engine/ui/UiEvent.h"

#include <cctype>
#include <charconv>

#include "base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

// Accepts the full registered name or its tail after "::". For "Slot::WinCounter" (16) and
// "WinCounter" (10), the two characters at 16 - 10 - 2 = 4 are "::", so they match. The size test
// comes first to keep that unsigned subtraction from wrapping.
bool nameMatches(std::string_view registered, std::string_view wanted) {
    if (registered == wanted) return true;
    return registered.size() > wanted.size() + 2 && registered.ends_with(wanted) &&
           registered.substr(registered.size() - wanted.size() - 2, 2) == "::";
}

bool isName(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        // The cast matters because isalnum is undefined for negative char values, which bytes of
        // non-ASCII text can be.
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':')) return false;
    }
    return true;
}

}  // namespace

// "Door.Open(3)" has its bracket at 9 and a size of 12, so the number is the 12 - 9 - 2 = 1
// character "3". Empty brackets, trailing characters and values outside int all give none. The
// split is at the last dot, and a further dot in the type then fails isName().
std::optional<PersistentCall> PersistentCall::parse(std::string_view text) {
    PersistentCall call;
    std::string_view rest = text;
    if (const size_t open = rest.find('('); open != std::string_view::npos) {
        if (!rest.ends_with(")")) return std::nullopt;
        const std::string_view number = rest.substr(open + 1, rest.size() - open - 2);
        int value = 0;
        auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
        call.argument = value;
        rest = rest.substr(0, open);
    }
    const size_t dot = rest.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    call.type = std::string(rest.substr(0, dot));
    call.method = std::string(rest.substr(dot + 1));
    if (!isName(call.type) || !isName(call.method)) return std::nullopt;
    return call;
}

std::string PersistentCall::text() const {
    std::string out = type + "." + method;
    if (argument) out += "(" + std::to_string(*argument) + ")";
    return out;
}

// A component of the right type without the method does not end the search, which goes on up the
// parents. The first match takes the call alone, and a written argument goes before the event's
// value.
bool PersistentCall::invoke(const Component& owner, std::optional<int> eventValue) const {
    for (Object* at = &owner.object(); at; at = at->parent()) {
        for (const auto& component : at->components()) {
            const TypeInfo* info = component->type();
            if (!info || !nameMatches(info->name(), type)) continue;
            const MethodInfo* fn = info->method(method);
            if (!fn) continue;
            fn->call(info->self(*component), argument ? argument : (fn->takesInt ? eventValue : std::nullopt));
            return true;
        }
    }
    base::log::error("no {} with method {} above {}", type, method, owner.object().path());
    return false;
}

namespace detail {

const TypeInfo& noFields() {
    return Type<NoFields>::describedType<NoFields>();
}

// Earlier calls are dropped first, so null leaves the list empty. A bad entry is reported and
// skipped while the rest of the list still loads; an empty text is skipped silently.
void readCalls(std::vector<PersistentCall>& dst, const Value& v, LoadContext& c) {
    dst.clear();
    auto one = [&](const Value& item) {
        if (!item.isText()) {
            c.problem("expected a method target \"Type.Method\", found " + std::string(Value::kindName(item.kind())));
            return;
        }
        if (item.asText().empty()) return;
        if (auto call = PersistentCall::parse(item.asText())) {
            dst.push_back(std::move(*call));
        } else {
            c.problem("malformed method target '" + item.asText() +
                      "' (expected \"Type.Method\" or \"Type.Method(3)\")");
        }
    };
    if (v.isNull()) return;
    if (v.isList()) {
        for (const Value& item : v.asList()) one(item);
    } else {
        one(v);
    }
}

// One call is written as a plain text, while none or several become a list; readCalls() takes both
// shapes.
Value writeCalls(const std::vector<PersistentCall>& src) {
    if (src.size() == 1) return src.front().text();
    Value::List list;
    for (const PersistentCall& call : src) list.emplace_back(call.text());
    return list;
}

}  // namespace detail
}  // namespace engine
