#pragma once
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace base {

/// A map that iterates in insertion order. Lookup is by hash; erasing is linear in the size. Assigning to an existing
/// key keeps its place; erasing and re-inserting moves it to the end.
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    void clear() {
        m_items.clear();
        m_index.clear();
    }

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    bool contains(const K& key) const { return m_index.count(key) != 0; }
    iterator find(const K& key) {
        auto it = m_index.find(key);
        return it == m_index.end() ? m_items.end() : m_items.begin() + it->second;
    }
    const_iterator find(const K& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? m_items.end() : m_items.begin() + it->second;
    }
    /// The value of `key`, or null.
    V* get(const K& key) {
        auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }
    const V* get(const K& key) const {
        auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }
    V& at(const K& key) {
        if (V* v = get(key)) return *v;
        throw std::out_of_range("OrderedMap::at: no such key");
    }
    const V& at(const K& key) const {
        if (const V* v = get(key)) return *v;
        throw std::out_of_range("OrderedMap::at: no such key");
    }

    /// Inserts when the key is new; returns the entry and whether it was inserted.
    template <class... Args>
    std::pair<iterator, bool> emplace(const K& key, Args&&... args) {
        if (auto it = m_index.find(key); it != m_index.end()) return {m_items.begin() + it->second, false};
        m_index.emplace(key, m_items.size());
        m_items.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                             std::forward_as_tuple(std::forward<Args>(args)...));
        return {m_items.end() - 1, true};
    }
    /// Sets the value of `key`, adding it at the end when it is new.
    template <class T>
    void set(const K& key, T&& value) {
        emplace(key).first->second = std::forward<T>(value);
    }
    V& operator[](const K& key) { return emplace(key).first->second; }

    /// Removes `key`; returns whether it was there.
    bool erase(const K& key) {
        auto it = m_index.find(key);
        if (it == m_index.end()) return false;
        size_t position = it->second;
        m_index.erase(it);
        m_items.erase(m_items.begin() + position);
        for (size_t i = position; i < m_items.size(); ++i) m_index[m_items[i].first] = i;
        return true;
    }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.m_items == b.m_items; }

private:
    std::vector<value_type> m_items;
    std::unordered_map<K, size_t, Hash> m_index;
};

}  // namespace base
