/*
 * Subscribes a logger to every change stream of a reactive dictionary and a reactive list, applies
 * a series of edits, and compares the whole log. Since all streams write to one vector, the log
 * fixes the order between streams as well as the content of each event. A change event comes
 * before the count that results from it, and the count is told only when it really changed.
 * Iteration order and the exceptions for bad keys and indexes are checked too.
 */
#include <gtest/gtest.h>

#include "engine/core/Exception.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveDictionary.h"

#include <string>
#include <vector>

using namespace engine::rx;

TEST(ReactiveDictionary, TellsEachKindOfChangeOnItsOwnStream) {
    ReactiveDictionary<std::string, int> dict;
    std::vector<std::string> log;
    dict.ObserveAdd().Subscribe([&](const DictionaryAddEvent<std::string, int>& e) {
        // Reading Count() inside the handler shows that the entry is already stored when its
        // addition is told: the first one logs "count 1", not 0.
        log.push_back("add " + e.key + "=" + std::to_string(e.value) + " count " + std::to_string(dict.Count()));
    });
    dict.ObserveReplace().Subscribe([&](const DictionaryReplaceEvent<std::string, int>& e) {
        log.push_back("replace " + e.key + " " + std::to_string(e.oldValue) + "->" + std::to_string(e.newValue));
    });
    dict.ObserveRemove().Subscribe([&](const DictionaryRemoveEvent<std::string, int>& e) {
        log.push_back("remove " + e.key + "=" + std::to_string(e.value));
    });
    dict.ObserveReset().Subscribe([&](Unit) { log.push_back("reset"); });
    dict.ObserveCountChanged().Subscribe([&](std::size_t n) { log.push_back("count " + std::to_string(n)); });

    dict.Add("b", 1);
    dict.Set("a", 2);  // new key: an addition
    dict.Set("b", 3);
    dict.Set("b", 3);  // replacing with an equal value is still told
    EXPECT_TRUE(dict.Remove("a"));
    // Removing a missing key returns false and leaves no trace in the log.
    EXPECT_FALSE(dict.Remove("a"));
    dict.Clear();
    // Clearing an empty dictionary still tells a reset, but the count stays 0, so no second "count
    // 0" follows.
    dict.Clear();
    EXPECT_EQ(log, (std::vector<std::string>{"add b=1 count 1", "count 1", "add a=2 count 2", "count 2",
                                             "replace b 1->3", "replace b 3->3", "remove a=2", "count 1", "reset",
                                             "count 0", "reset"}));
    // Reading a missing key throws; it does not insert a default entry as std::map would.
    EXPECT_THROW(dict["zz"], engine::KeyNotFoundException);
    dict.Add("k", 1);
    EXPECT_THROW(dict.Add("k", 2), engine::ArgumentException);
}

TEST(ReactiveDictionary, EnumeratesInInsertionOrder) {
    ReactiveDictionary<std::string, int> dict;
    for (auto key : {"m", "c", "x", "a"}) dict.Add(key, 0);
    dict.Remove("c");
    // A key that was removed and set again counts as new and goes to the end: m x a, then c. A
    // plain replacement would have kept its place.
    dict.Set("c", 1);
    std::string order;
    for (const auto& [key, value] : dict) order += key;
    EXPECT_EQ(order, "mxac");
}

TEST(ReactiveCollection, TellsIndexedChanges) {
    ReactiveCollection<std::string> list;
    std::vector<std::string> log;
    list.ObserveAdd().Subscribe([&](const CollectionAddEvent<std::string>& e) {
        log.push_back("add " + std::to_string(e.index) + " " + e.value);
    });
    list.ObserveRemove().Subscribe([&](const CollectionRemoveEvent<std::string>& e) {
        log.push_back("remove " + std::to_string(e.index) + " " + e.value);
    });
    list.ObserveReplace().Subscribe([&](const CollectionReplaceEvent<std::string>& e) {
        log.push_back("replace " + std::to_string(e.index) + " " + e.oldValue + "->" + e.newValue);
    });
    list.ObserveMove().Subscribe([&](const CollectionMoveEvent<std::string>& e) {
        log.push_back("move " + e.value + " " + std::to_string(e.oldIndex) + "->" + std::to_string(e.newIndex));
    });
    list.ObserveReset().Subscribe([&](Unit) { log.push_back("reset"); });
    list.ObserveCountChanged().Subscribe([&](std::size_t n) { log.push_back("count " + std::to_string(n)); });

    list.Add("a");
    list.Add("b");
    list.Insert(0, "c");  // c a b
    list.Set(1, "d");     // c d b
    // The target index is the position after the element has been taken out: c leaves d b and
    // lands at 2. Set and Move keep the size, so neither is followed by a count.
    list.Move(0, 2);      // d b c
    // Removal by value reports the index where it was found, here 1 in d b c.
    EXPECT_TRUE(list.Remove("b"));
    list.Clear();
    EXPECT_EQ(log, (std::vector<std::string>{"add 0 a", "count 1", "add 1 b", "count 2", "add 0 c", "count 3",
                                             "replace 1 a->d", "move c 0->2", "remove 1 b", "count 2", "reset",
                                             "count 0"}));
    EXPECT_THROW(list.RemoveAt(0), engine::ArgumentException);
}
