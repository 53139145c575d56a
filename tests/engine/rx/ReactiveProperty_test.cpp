/*
 * Checks a value that tells its subscribers about changes. A new subscriber is first given the
 * current value, unless it asks to skip it, and then hears each write that differs from the stored
 * one. The harder cases write, or destroy the property, from inside a notification. Copy, move and
 * lifetime are covered as well: a copy starts without subscribers, a move takes them along, and
 * handles and streams stay usable after the property is gone.
 */
#include <gtest/gtest.h>

#include "engine/core/BigInteger.h"
#include "engine/rx/ReactiveProperty.h"

#include <memory>
#include <string>
#include <vector>

using engine::rx::Disposable;
using engine::rx::ReactiveProperty;

TEST(ReactiveProperty, ReplaysOnSubscribeThenTellsChangesInOrder) {
    ReactiveProperty<int> value(5);
    std::vector<std::string> log;
    auto a = value.Subscribe([&](int v) { log.push_back("a" + std::to_string(v)); });
    auto b = value.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    value.SetValue(5);  // equal: nobody is told
    value.SetValue(6);
    EXPECT_EQ(log, (std::vector<std::string>{"a5", "b5", "a6", "b6"}));
    EXPECT_EQ(value.Value(), 6);
}

TEST(ReactiveProperty, EqualityIsTheValuesNotTheObjects) {
    ReactiveProperty<engine::BigInteger> amount(engine::BigInteger(1000));
    int told = 0;
    amount.SkipLatestValueOnSubscribe().Subscribe([&](const engine::BigInteger&) { ++told; });
    // A second object with the same number counts as no change, because the values are compared
    // and not the identity of the objects.
    amount.SetValue(engine::BigInteger(1000));
    EXPECT_EQ(told, 0);
    amount.SetValue(engine::BigInteger(1001));
    EXPECT_EQ(told, 1);
}

TEST(ReactiveProperty, SkipLatestValueOnSubscribeTellsOnlyLaterChanges) {
    ReactiveProperty<int> value(3);
    std::vector<int> replayed, changes;
    value.AsObservable().Subscribe([&](int v) { replayed.push_back(v); });
    value.SkipLatestValueOnSubscribe().Subscribe([&](int v) { changes.push_back(v); });
    value.SetValue(4);
    value.SetValue(4);
    EXPECT_EQ(replayed, std::vector<int>({3, 4}));
    EXPECT_EQ(changes, std::vector<int>({4}));
}

TEST(ReactiveProperty, SubscriberWritingDuringReplayOrDeliveryLeavesEveryoneOnTheNewestValue) {
    ReactiveProperty<int> value(0);
    std::vector<int> first, second;
    value.Subscribe([&](int v) {
        first.push_back(v);
        // This write is nested in the delivery of 1. The second subscriber may or may not hear 1,
        // but it must not receive it after 2.
        if (v == 1) value.SetValue(2);
    });
    value.Subscribe([&](int v) { second.push_back(v); });
    value.SetValue(1);
    EXPECT_EQ(first, std::vector<int>({0, 1, 2}));
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.back(), 2) << "a later subscriber must not end on an outdated value";

    // A write during the replay is not told to the subscriber being added (it is not listed yet).
    ReactiveProperty<int> other(10);
    std::vector<int> seen;
    other.Subscribe([&](int v) {
        seen.push_back(v);
        // The subscriber misses its own write: 11 is stored, but the log ends at 10.
        if (v == 10) other.SetValue(11);
    });
    EXPECT_EQ(seen, std::vector<int>({10}));
    EXPECT_EQ(other.Value(), 11);
}

TEST(ReactiveProperty, DisposeCompletesAndLaterWritesAreStoredSilently) {
    ReactiveProperty<int> value(1);
    std::vector<std::string> log;
    value.Subscribe([&](int v) { log.push_back(std::to_string(v)); }, [&] { log.push_back("done"); });
    value.Dispose();
    value.SetValue(2);
    // Subscribing after disposal gives completion alone. The stored 2 is not replayed, though
    // Value() still returns it.
    value.Subscribe([&](int v) { log.push_back("late" + std::to_string(v)); }, [&] { log.push_back("late done"); });
    EXPECT_EQ(log, (std::vector<std::string>{"1", "done", "late done"}));
    EXPECT_EQ(value.Value(), 2);
    EXPECT_EQ(value.ObserverCount(), 0u);
}

TEST(ReactiveProperty, CopyTakesTheValueMoveTakesTheSubscribersAssignmentWrites) {
    ReactiveProperty<int> original(7);
    std::vector<int> seen;
    original.Subscribe([&](int v) { seen.push_back(v); });

    ReactiveProperty<int> copy(original);
    EXPECT_EQ(copy.Value(), 7);
    EXPECT_EQ(copy.ObserverCount(), 0u);
    // The copy is independent, so this 8 must not appear in the subscriber's log.
    copy.SetValue(8);

    ReactiveProperty<int> moved(std::move(original));
    // The subscriber moved along with the value, so it hears 9 from the new object.
    moved.SetValue(9);
    EXPECT_EQ(seen, std::vector<int>({7, 9}));

    moved = copy;  // a write: the subscribers of the target are told
    EXPECT_EQ(seen, std::vector<int>({7, 9, 8}));

    std::vector<ReactiveProperty<int>> many;
    many.emplace_back(1);
    std::vector<int> fromVector;
    many[0].Subscribe([&](int v) { fromVector.push_back(v); });
    // Growth relocates the elements. Had the vector copied them, many[0] would have lost its
    // subscriber, as a copy starts with none; so they have to be moved.
    for (int i = 0; i < 32; ++i) many.emplace_back(i);  // reallocates
    many[0].SetValue(2);
    EXPECT_EQ(fromVector, std::vector<int>({1, 2}));
}

TEST(ReactiveProperty, HandlesOutliveTheValue) {
    Disposable handle;
    engine::rx::Observable<int> stream;
    {
        ReactiveProperty<int> value(1);
        handle = value.Subscribe([](int) {});
        stream = value.AsObservable();
    }
    // The handle must cope with a property that no longer exists.
    handle.Dispose();
    bool completed = false;
    stream.Subscribe([](int) {}, [&] { completed = true; });
    EXPECT_TRUE(completed) << "a destroyed value behaves as a disposed one";
}

TEST(ReactiveProperty, DestroyedByItsOwnSubscriberDuringANotification) {
    auto value = std::make_unique<ReactiveProperty<int>>(0);
    std::vector<int> seen;
    value->SkipLatestValueOnSubscribe().Subscribe([&](int v) {
        seen.push_back(v);
        // Destroys the property while its SetValue is still on the stack, so the delivery must not
        // touch the object afterwards.
        value.reset();
    });
    value->SkipLatestValueOnSubscribe().Subscribe([&](int v) { seen.push_back(-v); });
    value->SetValue(1);
    EXPECT_EQ(value, nullptr);
    // The second subscriber would have added -1. Destruction ends the delivery before its turn
    // comes.
    EXPECT_EQ(seen, std::vector<int>({1}));
}
