#pragma once
#include <algorithm>
#include <exception>
#include <vector>

#include "base/Callback.h"
#include "base/Log.h"

namespace base {

/// A list of callbacks. `add` keeps one copy of equal callbacks; `raise` calls a snapshot, so handlers may add or
/// remove listeners, and drops listeners whose owners died. An exception ends that handler alone and is logged.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    void add(Handler handler) {
        if (!handler || contains(handler)) return;
        m_handlers.push_back(std::move(handler));
    }
    void remove(const Handler& handler) { std::erase(m_handlers, handler); }
    bool contains(const Handler& handler) const {
        return std::find(m_handlers.begin(), m_handlers.end(), handler) != m_handlers.end();
    }
    void clear() { m_handlers.clear(); }
    size_t size() const { return m_handlers.size(); }
    bool empty() const { return m_handlers.empty(); }
    /// Whether a listener whose owner still lives is held.
    bool anyAlive() const {
        return std::any_of(m_handlers.begin(), m_handlers.end(), [](const Handler& h) { return h.alive(); });
    }

    Event& operator+=(Handler handler) {
        add(std::move(handler));
        return *this;
    }
    Event& operator-=(const Handler& handler) {
        remove(handler);
        return *this;
    }

    void raise(Args... args) {
        std::erase_if(m_handlers, [](const Handler& h) { return !h.alive(); });
        const std::vector<Handler> snapshot = m_handlers;
        for (const Handler& handler : snapshot) {
            try {
                handler(args...);
            } catch (const std::exception& e) {
                log::exception(e);
            }
        }
    }
    void operator()(Args... args) { raise(std::forward<Args>(args)...); }

private:
    std::vector<Handler> m_handlers;
};

/// A question that a later layer answers. Until `src/app` connects it, it gives its default: "that thing does not
/// exist".
template <class R, class... Args>
class Query {
public:
    Query() = default;
    explicit Query(R fallback) : m_fallback(std::move(fallback)) {}

    void connect(std::function<R(Args...)> answer) { m_answer = std::move(answer); }
    bool connected() const { return static_cast<bool>(m_answer); }
    R operator()(Args... args) const { return m_answer ? m_answer(std::forward<Args>(args)...) : m_fallback; }

private:
    R m_fallback{};
    std::function<R(Args...)> m_answer;
};

}  // namespace base
