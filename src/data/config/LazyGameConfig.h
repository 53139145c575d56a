#pragma once

#include "data/config/ConfigRecordMap.h"
#include "data/config/LazyGameConfigBase.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plyfold {

// One configuration table, loaded on first use and then kept: records by stored name, in table
// order. A table whose load fails logs "GameConfig initialization error: " with the record type
// and the failure, keeps no map and tries again at the next access; until then it reads as empty.
// Main thread only.
template <class T>
class LazyGameConfig : public LazyGameConfigBase {
public:
    using Map = ConfigRecordMap<T>;
    // Loads the table; a failure is thrown, and none counts as a failure too.
    using InitFunc = std::function<std::shared_ptr<const Map>()>;

    // `typeName` is the record type's name as the log lines give it.
    LazyGameConfig(std::string typeName, InitFunc initFunc)
        : typeName_(std::move(typeName)), initFunc_(std::move(initFunc)) {}

    // The record with that key, or none. An empty key gives none without loading or logging; a
    // key the table lacks logs "Key not found : " with the key and the record type.
    const T* operator[](const std::string& index) {
        if (index.empty()) return nullptr;
        if (const Map* dict = GetDict())
            if (const std::shared_ptr<T>* found = dict->find(index)) return found->get();
        engine::Log::Error("Key not found : " + index + " " + typeName_);
        return nullptr;
    }

    // The map, loaded on first use; none while the table cannot be loaded.
    const Map* GetDict() {
        if (dict_) return dict_.get();
        try {
            std::shared_ptr<const Map> loaded = initFunc_ ? initFunc_() : nullptr;
            if (!loaded) throw engine::Exception(std::string());
            dict_ = std::move(loaded);
        } catch (...) {
            engine::ExceptionText failure = engine::DescribeException(std::current_exception());
            engine::Log::Error("GameConfig initialization error: " + typeName_ + " " + failure.message + " " +
                               failure.stackTrace);
        }
        return dict_.get();
    }

    // New lists on every call, in table order.
    std::vector<std::string> GetIds() {
        std::vector<std::string> ids;
        if (const Map* dict = GetDict()) {
            ids.reserve(dict->size());
            for (const auto& entry : *dict) ids.push_back(entry.first);
        }
        return ids;
    }
    std::vector<const T*> GetValues() {
        std::vector<const T*> values;
        if (const Map* dict = GetDict()) {
            values.reserve(dict->size());
            for (const auto& entry : *dict) values.push_back(entry.second.get());
        }
        return values;
    }

    // Enumerates the records in table order (loading the table in begin()).
    struct Sentinel {};
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;
        using Inner = typename Map::const_iterator;

        Iterator() = default;
        Iterator(Inner at, Inner end) : at_(at), end_(end) {}
        const T& operator*() const { return *at_->second; }
        const T* operator->() const { return at_->second.get(); }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++at_;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.at_ == b.at_; }
        friend bool operator==(const Iterator& a, Sentinel) { return a.at_ == a.end_; }

    private:
        Inner at_{};
        Inner end_{};
    };
    Iterator begin() {
        const Map* dict = GetDict();
        if (!dict) dict = &Empty();
        return Iterator(dict->begin(), dict->end());
    }
    Sentinel end() { return {}; }

    // Loads the table now.
    void Preload() override { GetDict(); }

    // Reloads the table and validates every record in table order; the first
    // GameConfigInvalidException reaches the caller. Nothing in the game calls it.
    void Validate() override {
        Clear();
        if (const Map* dict = GetDict())
            for (const auto& entry : *dict) entry.second->Validate();
    }

    // Drops the map, so that the next access loads the table again.
    void Clear() { dict_.reset(); }

    const std::string& TypeName() const { return typeName_; }

private:
    static const Map& Empty() {
        static const Map empty;
        return empty;
    }

    std::string typeName_;
    InitFunc initFunc_;
    std::shared_ptr<const Map> dict_;
};

}  // namespace plyfold
