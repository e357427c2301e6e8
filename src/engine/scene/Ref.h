#pragma once
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

/// Thrown by `->` and `*` on a handle that reads as none.
class NullRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Base of everything a `Ref<T>` can point at (objects, components, scenes). Each target owns one slot of the handle
/// table; retiring the target bumps the slot's generation, so every handle to it reads as none from then on.
/// The table belongs to the engine thread.
class Handled {
public:
    Handled();
    virtual ~Handled();
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;

    uint32_t handleIndex() const { return m_index; }
    uint32_t handleGeneration() const { return m_generation; }
    /// False once retired: the target is (being) destroyed and handles read as none.
    bool alive() const { return m_generation != 0; }

protected:
    void retireHandle();

private:
    uint32_t m_index = 0;
    uint32_t m_generation = 0;
};

namespace detail {

class HandleTable {
public:
    static HandleTable& instance() {
        static HandleTable table;
        return table;
    }
    struct Slot {
        Handled* target = nullptr;
        uint32_t generation = 1;  // Generation 0 never matches: it is the none handle.
    };
    Handled* get(uint32_t index, uint32_t generation) const {
        if (generation == 0 || index >= m_slots.size()) return nullptr;
        const Slot& slot = m_slots[index];
        return slot.generation == generation ? slot.target : nullptr;
    }
    std::pair<uint32_t, uint32_t> acquire(Handled* target);
    void release(uint32_t index);
    size_t liveCount() const { return m_slots.size() - m_free.size(); }

private:
    std::vector<Slot> m_slots;
    std::vector<uint32_t> m_free;
};

[[noreturn]] void throwNullRef(const char* typeName);

}  // namespace detail

/// A generation-checked handle. It never keeps its target alive and reads as none once the target is destroyed.
/// `T` may be a class derived from `Handled` or an interface that such a class implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}               // NOLINT: implicit, like a pointer.
    Ref(T* target) { assign(target); }   // NOLINT: implicit, like a pointer.
    Ref(T& target) { assign(&target); }  // NOLINT
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other) : m_index(other.handleIndex()), m_generation(other.handleGeneration()) {}

    /// The target, or null when none.
    T* get() const {
        Handled* target = detail::HandleTable::instance().get(m_index, m_generation);
        if (!target) return nullptr;
        if constexpr (std::is_base_of_v<Handled, T>) {
            return static_cast<T*>(target);
        } else {
            return dynamic_cast<T*>(target);
        }
    }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { m_index = m_generation = 0; }

    uint32_t handleIndex() const { return m_index; }
    uint32_t handleGeneration() const { return m_generation; }

    /// Two handles are equal when they name the same live target, or when both read as none.
    friend bool operator==(const Ref& a, const Ref& b) {
        bool aLive = static_cast<bool>(a), bLive = static_cast<bool>(b);
        if (!aLive || !bLive) return aLive == bLive;
        return a.m_index == b.m_index && a.m_generation == b.m_generation;
    }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    void assign(T* target) {
        if (!target) return;
        const Handled* handled;
        if constexpr (std::is_base_of_v<Handled, T>) {
            handled = target;
        } else {
            handled = dynamic_cast<const Handled*>(target);
        }
        if (!handled) return;
        m_index = handled->handleIndex();
        m_generation = handled->handleGeneration();
    }
    T* checked() const {
        T* target = get();
        if (!target) detail::throwNullRef(typeid(T).name());
        return target;
    }

    uint32_t m_index = 0;
    uint32_t m_generation = 0;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const {
        return std::hash<uint64_t>{}((uint64_t(ref.handleGeneration()) << 32) | ref.handleIndex());
    }
};
