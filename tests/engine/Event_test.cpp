#include <gtest/gtest.h>

#include "engine/core/Event.h"

#include <stdexcept>
#include <string>
#include <vector>

TEST(Event, RaisesInAddOrderAndRemovesByToken) {
    engine::Event<int> event;
    std::string log;
    auto a = event.Add([&](int v) { log += "a" + std::to_string(v); });
    event.Add([&](int v) { log += "b" + std::to_string(v); });
    EXPECT_EQ(event.Add(nullptr), 0u);
    event.Raise(1);
    EXPECT_TRUE(event.Remove(a));
    EXPECT_FALSE(event.Remove(a));
    event(2);
    EXPECT_EQ(log, "a1b1b2");
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, HandlersChangingTheListDuringARaise) {
    engine::Event<> event;
    std::vector<std::string> log;
    engine::Event<>::Token self = 0, victim = 0;
    self = event.Add([&] {
        log.push_back("self");
        event.Remove(self);
        for (int i = 0; i < 20; ++i) event.Add([&log, i] { if (i == 0) log.push_back("added"); });
    });
    event.Add([&] { event.Remove(victim); });
    victim = event.Add([&] { log.push_back("victim"); });
    event.Raise();
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"self", "added"}));
    event.Clear();
    EXPECT_TRUE(event.Empty());
}

TEST(Event, AThrowingHandlerEndsTheRaise) {
    engine::Event<> event;
    int later = 0;
    event.Add([] { throw std::runtime_error("x"); });
    event.Add([&] { ++later; });
    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_EQ(later, 0);
    event.Clear();  // after the unwinding the list is usable again
    event.Add([&] { ++later; });
    event.Raise();
    EXPECT_EQ(later, 1);
}

// A tutorial takes a button's handlers out for one tap: the silenced ones skip the raises until
// they are given back, in their old places, while what was added meanwhile keeps running; a
// handler removed while silenced does not come back, and silences nest.
TEST(Event, SilencedHandlersComeBackInPlaceAndKeepWhatWasAddedMeanwhile) {
    engine::Event<> event;
    std::string log;
    event.Add([&] { log += "a"; });
    auto b = event.Add([&] { log += "b"; });
    auto outer = event.MuteAll();
    event.Add([&] { log += "c"; });
    EXPECT_EQ(event.Count(), 1u);
    event.Raise();
    EXPECT_EQ(log, "c");

    auto inner = event.MuteAll();  // covers a and b once more, and c
    event.Raise();
    EXPECT_EQ(log, "c");
    event.Unmute(outer);  // the inner silence still covers all three
    EXPECT_TRUE(event.Remove(b));
    event.Raise();
    EXPECT_EQ(log, "c");
    event.Unmute(inner);
    event.Raise();
    EXPECT_EQ(log, "cac");
}
