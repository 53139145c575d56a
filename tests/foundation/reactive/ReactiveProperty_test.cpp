/*
 * Checks two kinds of reactive value: a property that hands its current value to a new subscriber,
 * and a collection property that recomputes one result from a dictionary and the elements it
 * follows. Element levels reach the sum through their observables, while adding or replacing
 * entries reaches it through the dictionary. The compute function bumps a counter on each call, so
 * a test can tell "not recomputed" from "recomputed to the same number". Counter readings are
 * therefore taken right before the step under test and compared right after it.
 */
#include <gtest/gtest.h>

#include "engine/core/BigInteger.h"
#include "engine/rx/ReactiveDictionary.h"
#include "foundation/IGenericReactiveProperty.h"
#include "foundation/PlyfoldReactiveCollectionProperty.h"
#include "foundation/PlyfoldReactiveProperty.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using engine::rx::ReactiveDictionary;
using plyfold::IGenericReactiveProperty;
using plyfold::PlyfoldReactiveCollectionProperty;
using plyfold::PlyfoldReactiveProperty;

TEST(PlyfoldReactiveProperty, StartsAtDefaultOrInitialValueAndConverts) {
    PlyfoldReactiveProperty<int> zero;
    PlyfoldReactiveProperty<int> seven(7);
    std::vector<int> seen;
    // Subscribing delivers the current value at once, so 0 and 7 arrive without a SetValue.
    zero.Subscribe([&](int v) { seen.push_back(v); });
    seven.Subscribe([&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, std::vector<int>({0, 7}));

    PlyfoldReactiveProperty<std::int64_t> seconds(12);
    std::int64_t plain = seconds;
    EXPECT_EQ(plain, 12);
}

TEST(PlyfoldReactiveProperty, GenericValueIsTheCurrentValue) {
    PlyfoldReactiveProperty<bool> flag(true);
    PlyfoldReactiveProperty<engine::BigInteger> coins(engine::BigInteger(250));
    PlyfoldReactiveProperty<std::shared_ptr<std::string>> none;
    PlyfoldReactiveProperty<std::shared_ptr<std::string>> some(std::make_shared<std::string>("x"));
    const IGenericReactiveProperty& a = flag;
    const IGenericReactiveProperty& b = coins;
    EXPECT_EQ(std::any_cast<bool>(a.GetGenericValue()), true);
    EXPECT_EQ(std::any_cast<engine::BigInteger>(b.GetGenericValue()), engine::BigInteger(250));
    // A null pointer must come back as an empty any, not as an any that holds a null pointer, so
    // has_value alone tells the two apart.
    EXPECT_FALSE(none.GetGenericValue().has_value());
    EXPECT_EQ(*std::any_cast<std::shared_ptr<std::string>>(some.GetGenericValue()), "x");
}

namespace {

struct Habitat {
    PlyfoldReactiveProperty<int> level;
};
using Habitats = ReactiveDictionary<std::string, std::shared_ptr<Habitat>>;
using LevelSum = PlyfoldReactiveCollectionProperty<std::string, std::shared_ptr<Habitat>, int, int>;

// Counts its own calls through the reference and skips null entries, since the dictionary can hold
// a null element.
int SumOfLevels(const Habitats& habitats, int& recomputed) {
    ++recomputed;
    int sum = 0;
    for (const auto& [id, habitat] : habitats) {
        if (habitat) sum += habitat->level.Value();
    }
    return sum;
}

}  // namespace

TEST(PlyfoldReactiveCollectionProperty, RecomputesOnDictionaryChangesAndFollowedElements) {
    Habitats habitats;
    auto early = std::make_shared<Habitat>();
    early->level.SetValue(1);
    habitats.Add("early", early);
    int recomputed = 0;
    // The compute function captures the dictionary and the counter by reference, so both must
    // outlive the property. The first result is ready on return: one element at level 1 gives 1.
    auto sum = LevelSum::Create(
        habitats, [](const std::shared_ptr<Habitat>& h) { return h->level.AsObservable(); },
        [&] { return SumOfLevels(habitats, recomputed); });
    EXPECT_EQ(sum->Value(), 1);
    std::vector<int> seen;
    // Skipping the latest value keeps the starting 1 out of the list, which then holds later
    // results alone.
    sum->SkipLatestValueOnSubscribe().Subscribe([&](int v) { seen.push_back(v); });

    int before = recomputed;
    // The sum stays at 1 here; the new level 5 is picked up when the next change recomputes
    // everything.
    early->level.SetValue(5);  // present at construction: not followed
    EXPECT_EQ(recomputed, before);

    auto late = std::make_shared<Habitat>();
    late->level.SetValue(2);
    habitats.Add("late", late);
    // Adding the element gave 5 + 2 = 7; its level is followed, so this change alone gives 5 + 3 =
    // 8.
    late->level.SetValue(3);
    EXPECT_EQ(sum->Value(), 8);

    // Replacing the key ends the old element's subscription before following the new one.
    auto replacement = std::make_shared<Habitat>();
    // The replacement starts at level 0, so the sum drops to 5 + 0 = 5.
    habitats.Set("late", replacement);
    before = recomputed;
    late->level.SetValue(9);
    EXPECT_EQ(recomputed, before);
    replacement->level.SetValue(4);
    EXPECT_EQ(sum->Value(), 9);

    // A null element is not followed and does not recompute.
    before = recomputed;
    habitats.Set("empty", nullptr);
    EXPECT_EQ(recomputed, before);
    // In order: 7 from adding the late element, 8 from its level 3, 5 from the replacement, 9 from
    // the replacement's level 4.
    EXPECT_EQ(seen, std::vector<int>({5 + 2, 8, 5, 9}));

    sum->Dispose();
    before = recomputed;
    replacement->level.SetValue(6);
    habitats.Add("after", std::make_shared<Habitat>());
    EXPECT_EQ(recomputed, before) << "disposal ends the dictionary and element subscriptions";
}

TEST(PlyfoldReactiveCollectionProperty, DestructionEndsItsSubscriptions) {
    Habitats habitats;
    int recomputed = 0;
    auto late = std::make_shared<Habitat>();
    {
        // The property lives on the stack in an inner scope, while the dictionary and the element
        // outlive it and can still raise changes.
        LevelSum sum(
            habitats, [](const std::shared_ptr<Habitat>& h) { return h->level.AsObservable(); },
            [&] { return SumOfLevels(habitats, recomputed); });
        habitats.Add("late", late);
    }
    // Read after the scope closes, so the calls made while the property was alive do not count.
    int before = recomputed;
    late->level.SetValue(3);  // would call into the destroyed property
    habitats.Remove("late");
    EXPECT_EQ(recomputed, before);
}
