#pragma once

#include <cstddef>
#include <iterator>
#include <list>
#include <map>
#include <utility>

namespace lessons {

/// A map that keeps at most `capacity` entries: adding one more drops the entry used longest
/// ago. Looking an entry up counts as using it.
template <typename Key, typename Value> class LruCache {
public:
    explicit LruCache(std::size_t capacity) : capacity(capacity < 1 ? 1 : capacity) {}

    /// The value kept for key, or nullptr.
    Value* find(const Key& key) {
        const auto found = index.find(key);
        if (found == index.end()) return nullptr;
        entries.splice(entries.begin(), entries, found->second);
        return &found->second->second;
    }

    /// Keeps value for key, in place of any value kept for it before.
    Value& insert(const Key& key, Value value) {
        if (const auto found = index.find(key); found != index.end()) {
            entries.erase(found->second);
            index.erase(found);
        }
        entries.emplace_front(key, std::move(value));
        index.emplace(key, entries.begin());
        if (entries.size() > capacity) {
            index.erase(entries.back().first);
            entries.pop_back();
        }
        return entries.front().second;
    }

    std::size_t size() const { return entries.size(); }

private:
    using Entries = std::list<std::pair<Key, Value>>;

    std::size_t capacity;
    Entries entries; // the most recently used first
    std::map<Key, typename Entries::iterator> index;
};

} // namespace lessons
