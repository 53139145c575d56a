/*
 * Checks two small stream sources: Once, which runs an action and then gives one value and
 * completes during Subscribe, and AsColdObservable, which passes on a property's changes without
 * its current value.
 */
#include <gtest/gtest.h>

#include "foundation/BrindleReactive.h"
#include "foundation/PlyfoldReactiveProperty.h"

#include <stdexcept>
#include <string>
#include <vector>

using plyfold::PlyfoldReactiveProperty;
namespace Brindle = plyfold::BrindleReactive;

TEST(BrindleReactive, OnceRunsItsActionPerSubscriptionThenGivesOneValueAndCompletes) {
    std::vector<std::string> log;
    auto once = Brindle::Observable::Once([&] { log.push_back("action"); });
    // A second subscription must repeat the whole sequence, and disposing a handle that has
    // already completed adds nothing.
    for (int i = 0; i < 2; ++i) {
        auto handle = once.Subscribe([&] { log.push_back("value"); }, [&] { log.push_back("done"); });
        handle.Dispose();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"action", "value", "done", "action", "value", "done"}));

    int values = 0;
    Brindle::Observable::Once().Subscribe([&] { ++values; });
    EXPECT_EQ(values, 1);

    auto failing = Brindle::Observable::Once([] { throw std::runtime_error("unlock failed"); });
    // The action runs inside Subscribe, so its exception reaches the subscriber's own call.
    EXPECT_THROW(failing.Subscribe([] {}), std::runtime_error);
}

TEST(BrindleReactive, AsColdObservableTellsOnlyLaterChanges) {
    PlyfoldReactiveProperty<int> count(3);
    std::vector<int> seen;
    auto handle = Brindle::Observable::AsColdObservable(count).Subscribe([&](int v) { seen.push_back(v); });
    EXPECT_TRUE(seen.empty());
    count.SetValue(4);
    count.SetValue(4);
    handle.Dispose();
    count.SetValue(5);
    // The initial 3 is not replayed, the repeated 4 is told once, and 5 comes after disposal.
    EXPECT_EQ(seen, std::vector<int>({4}));
    EXPECT_FALSE(count.HasObservers());
}
