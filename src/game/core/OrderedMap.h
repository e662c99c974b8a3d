// A small map that keeps its keys in insertion order (the saved hint list follows catalogue order).
// Lookups go through a sorted index, so filling it with n keys takes n log n steps, not n².
#pragma once

#include <functional>
#include <map>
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
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    const V* find(std::string_view key) const { return const_cast<OrderedMap*>(this)->find(key); }
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    // Sets the value of key, adding the key at the end when it is new.
    V& set(std::string_view key, V value) {
        if (V* v = find(key)) return *v = std::move(value);
        index_.emplace(std::string(key), entries_.size());
        entries_.emplace_back(std::string(key), std::move(value));
        return entries_.back().second;
    }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }
    // Iteration may change values, never keys (the index would no longer match).
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    std::vector<Entry> entries_;
    std::map<std::string, size_t, std::less<>> index_;  // key -> position in entries_
};

}  // namespace bl
