#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Callback.h"
#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/scene/Value.h"

namespace engine {

class Component;

/// A call that content stores on a control: "Type.Method" or "Type.Method(3)". At the event it goes to the nearest
/// component, from the control's object up the tree, whose registered type is `Type` ("Slot::WinCounter" or just
/// "WinCounter") and has the method; the integer is the one written, else the event's value where the method takes
/// one (a toggle's 1 or 0, a slider's whole value).
struct PersistentCall {
    std::string type;
    std::string method;
    std::optional<int> argument;

    /// Reads the text form; none when it is malformed.
    static std::optional<PersistentCall> parse(std::string_view text);
    std::string text() const;
    /// Calls it from `owner`; false (logged) when no component up the tree has the method.
    bool invoke(const Component& owner, std::optional<int> eventValue) const;
};

namespace detail {
template <class T>
std::optional<int> eventInt(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? 1 : 0;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return int(value);
    } else {
        return std::nullopt;
    }
}
}  // namespace detail

/// A control's event: listeners added from code (owned callbacks) and calls stored by content. Copying a control
/// (cloning, templates) copies the stored calls only.
template <class... Args>
class UiEvent {
public:
    UiEvent() = default;
    UiEvent(const UiEvent& other) : m_calls(other.m_calls) {}
    UiEvent& operator=(const UiEvent& other) {
        m_calls = other.m_calls;
        return *this;
    }

    void addListener(base::Callback<Args...> listener) { m_listeners.add(std::move(listener)); }
    void removeListener(const base::Callback<Args...>& listener) { m_listeners.remove(listener); }
    void removeAllListeners() { m_listeners.clear(); }
    size_t listenerCount() const { return m_listeners.size(); }

    std::vector<PersistentCall>& calls() { return m_calls; }
    const std::vector<PersistentCall>& calls() const { return m_calls; }

    /// Listeners first, then the stored calls, each an error boundary.
    void invoke(const Component& owner, Args... args) {
        m_listeners.raise(args...);
        std::optional<int> value;
        if constexpr (sizeof...(Args) == 1) value = (detail::eventInt(args), ...);
        for (const PersistentCall& call : std::vector<PersistentCall>(m_calls)) {
            try {
                call.invoke(owner, value);
            } catch (const std::exception& e) {
                base::log::exception(e);
            }
        }
    }

private:
    base::Event<Args...> m_listeners;
    std::vector<PersistentCall> m_calls;
};

namespace detail {
struct NoFields {};
/// The description of a record without fields, which is what an event is to field walkers.
const TypeInfo& noFields();
void readCalls(std::vector<PersistentCall>& dst, const Value& v, LoadContext& c);
Value writeCalls(const std::vector<PersistentCall>& src);
}  // namespace detail

/// A text, a list of texts, or empty.
template <class... Args>
struct FieldTraits<UiEvent<Args...>> {
    static constexpr FieldKind kind = FieldKind::Record;
    static const TypeInfo& info() { return detail::noFields(); }
    static std::string name() { return "event"; }
    static void read(UiEvent<Args...>& dst, const Value& v, LoadContext& c) { detail::readCalls(dst.calls(), v, c); }
    static Value write(const UiEvent<Args...>& src, const WriteContext&) { return detail::writeCalls(src.calls()); }
};

}  // namespace engine
