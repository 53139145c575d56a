/*
 * Checks a stream that joins a condition with a child stream fetched through a function. When the
 * condition fires, the observer gets its value and the child is fetched again where needed. In the
 * dictionary forms the condition is an addition that passes a filter, told as a placeholder 0, and
 * the child follows the count of one entry or of several merged entries. Subscribing to a count
 * replays its current value, which is why current values follow the placeholder in the expected
 * lists.
 */
#include <gtest/gtest.h>

#include "engine/rx/ReactiveDictionary.h"
#include "engine/rx/Subject.h"
#include "foundation/ConditionalObservable.h"
#include "foundation/PlyfoldReactiveProperty.h"

#include <memory>
#include <string>
#include <vector>

using engine::rx::DictionaryAddEvent;
using engine::rx::Observable;
using engine::rx::ReactiveDictionary;
using engine::rx::Subject;
using plyfold::ConditionalObservable;
using plyfold::PlyfoldReactiveProperty;

namespace {

// Held by shared pointer, so a test can change count after adding the entry and the dictionary's
// observers see it.
struct Deco {
    explicit Deco(int c, std::string k = "tree") : count(c), kind(std::move(k)) {}
    PlyfoldReactiveProperty<int> count;
    std::string kind;
};
using Decos = ReactiveDictionary<std::string, std::shared_ptr<Deco>>;
using AddEvent = DictionaryAddEvent<std::string, std::shared_ptr<Deco>>;

ConditionalObservable<int> CountOf(const Decos& decos, const std::string& id) {
    // The lambdas copy id because they run on later additions, after this function has returned.
    // The dictionary itself is only referred to and must outlive the stream.
    return ConditionalObservable<int>::CreateDictionaryElementPropertyObservable(
        decos, [id](const AddEvent& e) { return e.key == id; },
        [id](const Decos& d) -> Observable<int> {
            auto* deco = d.Find(id);
            // An empty Observable says there is no child yet, which leaves the stream waiting on
            // its condition alone.
            return deco ? (*deco)->count.AsObservable() : Observable<int>();
        });
}

ConditionalObservable<int> CountsOfKind(const Decos& decos, const std::string& kind) {
    // The kind filter looks at additions, and the selector turns each followed entry into its
    // count stream.
    return ConditionalObservable<int>::CreateMergedDictionaryElementPropertyObservable(
        decos, [kind](const AddEvent& e) { return e.value->kind == kind; },
        [](const std::pair<std::string, std::shared_ptr<Deco>>& entry) { return entry.second->count.AsObservable(); });
}

}  // namespace

TEST(ConditionalObservable, ElementThatAppearsLaterIsFollowedFromItsAddition) {
    Decos decos;
    std::vector<int> seen;
    CountOf(decos, "bench").Subscribe([&](int v) { seen.push_back(v); });
    decos.Add("lamp", std::make_shared<Deco>(9));
    EXPECT_TRUE(seen.empty());
    auto bench = std::make_shared<Deco>(3);
    decos.Add("bench", bench);
    bench->count.SetValue(4);
    EXPECT_EQ(seen, std::vector<int>({0, 3, 4})) << "the placeholder, the current value, then changes";
}

TEST(ConditionalObservable, ElementPresentAtSubscriptionIsNotResubscribed) {
    Decos decos;
    auto bench = std::make_shared<Deco>(3);
    decos.Add("bench", bench);
    std::vector<int> seen;
    CountOf(decos, "bench").Subscribe([&](int v) { seen.push_back(v); });
    // Removal is not a condition, so it tells nothing, and the subscription to the count made at
    // the start lives on.
    decos.Remove("bench");
    decos.Add("bench", bench);  // qualifying again: a placeholder, no new subscription
    bench->count.SetValue(5);
    // The 0 comes from the second addition. A new subscription would have replayed 3 after it and
    // then told 5 twice.
    EXPECT_EQ(seen, std::vector<int>({3, 0, 5}));
}

TEST(ConditionalObservable, MergedChildIsRebuiltOnEveryQualifyingAddition) {
    Decos decos;
    auto a = std::make_shared<Deco>(1);
    auto b = std::make_shared<Deco>(2);
    decos.Add("a", a);
    decos.Add("b", b);
    std::vector<int> seen;
    auto handle = CountsOfKind(decos, "tree").Subscribe([&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, std::vector<int>({1, 2}));

    decos.Add("rock", std::make_shared<Deco>(7, "rock"));
    EXPECT_EQ(seen.size(), 2u) << "an addition that fails the filter tells nothing";

    auto c = std::make_shared<Deco>(3);
    decos.Add("c", c);
    // After the placeholder, the rebuilt merge replays every current count. The rock's 7 is
    // absent, so the filter also applies to entries already in the dictionary.
    EXPECT_EQ(seen, std::vector<int>({1, 2, 0, 1, 2, 3}));

    seen.clear();
    a->count.SetValue(10);
    c->count.SetValue(30);
    EXPECT_EQ(seen, std::vector<int>({10, 30})) << "each entry followed once, by the newest merge only";

    handle.Dispose();
    a->count.SetValue(11);
    EXPECT_EQ(seen.size(), 2u);
    // Disposal must release the subscription to each count, not merely stop the calls.
    EXPECT_FALSE(a->count.HasObservers());
}

TEST(ConditionalObservable, DisposingOneObserverKeepsTheOthersPaired) {
    Decos decos;
    auto tree = std::make_shared<Deco>(1);
    decos.Add("t1", tree);
    auto stream = CountsOfKind(decos, "tree");
    std::vector<std::string> log;
    auto watch = [&](const std::string& name) {
        // The name is copied because the parameter is gone when the values arrive, while log
        // outlives every subscription.
        return stream.Subscribe([&log, name](int v) { log.push_back(name + std::to_string(v)); });
    };
    auto x = watch("x");
    auto y = watch("y");
    auto z = watch("z");
    // Each addition makes all three observers subscribe again, so their child subscriptions have
    // been replaced twice before one observer leaves.
    decos.Add("t2", std::make_shared<Deco>(2));
    decos.Add("t3", std::make_shared<Deco>(3));
    EXPECT_EQ(stream.ObserverCount(), 3u);

    // The middle observer goes, to show that x and z each keep their own child and that neither is
    // lost or doubled.
    y.Dispose();
    EXPECT_EQ(stream.ObserverCount(), 2u);
    // Re-subscription runs from the last observer to the first, so the newest child tells z first.
    log.clear();
    tree->count.SetValue(5);
    EXPECT_EQ(log, std::vector<std::string>({"z5", "x5"}));

    // Every observer ends up on a child fetched after the addition.
    auto t4 = std::make_shared<Deco>(4);
    decos.Add("t4", t4);
    log.clear();
    t4->count.SetValue(40);
    EXPECT_EQ(log, std::vector<std::string>({"z40", "x40"}));
    x.Dispose();
    z.Dispose();
    EXPECT_EQ(stream.ObserverCount(), 0u);
    // Once the last observer has left, nothing may still hold on to the entry's count.
    EXPECT_FALSE(t4->count.HasObservers());
}

TEST(ConditionalObservable, WithoutAChildEachConditionValueResubscribesToTheConditionAlone) {
    Subject<int> condition;
    int fetched = 0;
    auto stream = ConditionalObservable<int>::Create(condition.AsObservable(), [&] {
        ++fetched;
        return Observable<int>();
    });
    std::vector<int> seen;
    auto handle = stream.Subscribe([&](int v) { seen.push_back(v); });
    for (int v : {1, 2, 3}) condition.OnNext(v);
    EXPECT_EQ(seen, std::vector<int>({1, 2, 3}));
    // One fetch on subscribing and one for each of the three values.
    EXPECT_EQ(fetched, 4);
    // If re-subscriptions piled up instead of replacing each other, three values would leave four
    // observers here.
    EXPECT_EQ(condition.ObserverCount(), 2u) << "the observer and its re-subscription, not more";
    handle.Dispose();
    EXPECT_EQ(condition.ObserverCount(), 0u);
}

TEST(ConditionalObservable, ConditionEndPassesStraightToTheObserver) {
    Subject<int> condition;
    bool completed = false;
    // The stream object is a temporary that is gone before the condition completes, so the
    // subscription has to stand without it.
    ConditionalObservable<int>::Create(condition.AsObservable(), [] { return Observable<int>(); })
        .Subscribe([](int) {}, [&] { completed = true; });
    condition.OnCompleted();
    EXPECT_TRUE(completed);
}
