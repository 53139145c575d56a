#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A map that enumerates its entries in insertion order (the order dictionaries of the save record,
// of the content tables and of the reactive dictionaries are written and walked in). Lookups are
// hashed; removal keeps the order of the remaining entries.
template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> init) {
        for (auto& e : init) Set(e.first, e.second);
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    const value_type& at_index(size_t i) const { return entries_[i]; }
    value_type& at_index(size_t i) { return entries_[i]; }

    bool contains(const K& key) const { return index_.find(key) != index_.end(); }

    V* find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    // Position of the key in enumeration order, or -1.
    std::ptrdiff_t index_of(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
    }

    V& at(const K& key) {
        V* v = find(key);
        if (!v) throw std::out_of_range("OrderedMap: key not found");
        return *v;
    }
    const V& at(const K& key) const {
        const V* v = find(key);
        if (!v) throw std::out_of_range("OrderedMap: key not found");
        return *v;
    }

    // Inserts a default value at the end when the key is missing.
    V& operator[](const K& key) {
        auto it = index_.find(key);
        if (it != index_.end()) return entries_[it->second].second;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }

    // Adds at the end; false (and nothing changed) when the key is present.
    bool Add(const K& key, V value) {
        if (contains(key)) return false;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return true;
    }

    // Replaces in place or adds at the end.
    void Set(const K& key, V value) {
        auto it = index_.find(key);
        if (it != index_.end()) {
            entries_[it->second].second = std::move(value);
            return;
        }
        Add(key, std::move(value));
    }

    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        size_t pos = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
        for (size_t i = pos; i < entries_.size(); ++i) index_[entries_[i].first] = i;
        return true;
    }

    void clear() {
        entries_.clear();
        index_.clear();
    }

    void reserve(size_t n) {
        entries_.reserve(n);
        index_.reserve(n);
    }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

private:
    std::vector<value_type> entries_;
    std::unordered_map<K, size_t, Hash, Eq> index_;
};

}  // namespace engine
