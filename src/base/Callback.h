#pragma once
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/Lifetime.h"

namespace base {

namespace detail {
inline uint64_t nextCallbackKey() {
    static std::atomic<uint64_t> next{1};
    return next++;
}
template <class M>
uint64_t memberKey(M method) {
    // Member pointers of one class compare by value; fold their bytes into a key.
    uint64_t key = 1469598103934665603ull;
    unsigned char bytes[sizeof(M)];
    std::memcpy(bytes, &method, sizeof(M));
    for (unsigned char b : bytes) key = (key ^ b) * 1099511628211ull;
    return key | (1ull << 63);
}
}  // namespace detail

/// A handler with an owner. It is skipped once the owner has died, and two callbacks compare equal when they have the
/// same owner and the same handler, so a listener can be added once and removed again. Copies compare equal.
template <class... Args>
class Callback {
public:
    Callback() = default;

    /// A handler that belongs to no object: it lives as long as whoever stores it.
    template <class F>
        requires std::is_invocable_v<F&, Args...> && (!std::is_same_v<std::decay_t<F>, Callback>)
    Callback(F&& handler)  // NOLINT: implicit on purpose, so plain lambdas can be passed.
        : m_fn(std::make_shared<Fn>(std::forward<F>(handler))), m_key(detail::nextCallbackKey()) {}

    /// A handler owned by `owner`: it reads as dead once the owner's lifetime ends.
    template <class F>
    Callback(const Lifetime& owner, F&& handler)
        : m_owner(owner.watch()),
          m_ownerKey(owner.key()),
          m_owned(true),
          m_fn(std::make_shared<Fn>(std::forward<F>(handler))),
          m_key(detail::nextCallbackKey()) {}

    /// `object->method(args...)`, owned by the object's `lifetime()`. Equal for the same object and method.
    template <class T>
    static Callback member(T* object, void (T::*method)(Args...)) {
        Callback cb(object->lifetime(),
                    [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); });
        cb.m_key = detail::memberKey(method);
        return cb;
    }

    explicit operator bool() const { return m_fn && alive(); }
    bool alive() const { return !m_owned || !m_owner.expired(); }

    /// Calls the handler if it is set and its owner lives; returns whether it ran.
    bool operator()(Args... args) const {
        if (!m_fn || !alive()) return false;
        auto fn = m_fn;  // The handler may reset this callback.
        (*fn)(std::forward<Args>(args)...);
        return true;
    }

    friend bool operator==(const Callback& a, const Callback& b) {
        return a.m_key == b.m_key && a.m_ownerKey == b.m_ownerKey && (a.m_key != 0 || a.m_fn == b.m_fn);
    }

private:
    using Fn = std::function<void(Args...)>;
    std::weak_ptr<const void> m_owner;
    const void* m_ownerKey = nullptr;
    bool m_owned = false;
    std::shared_ptr<Fn> m_fn;
    uint64_t m_key = 0;
};

}  // namespace base
