// A small map that keeps its keys in insertion order (the saved hint list follows catalogue order).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bl {

template <class V>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    V* find(std::string_view key) {
        for (auto& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    const V* find(std::string_view key) const { return const_cast<OrderedMap*>(this)->find(key); }
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    // Sets the value of key, adding the key at the end when it is new.
    V& set(std::string_view key, V value) {
        if (V* v = find(key)) return *v = std::move(value);
        entries_.emplace_back(std::string(key), std::move(value));
        return entries_.back().second;
    }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace bl
