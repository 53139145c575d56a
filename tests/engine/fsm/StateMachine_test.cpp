/*
 * Drives StateMachine through a small table of states and checks firing, forced transitions,
 * handlers and refused triggers. The machine keeps no state of its own: it reads and stores
 * through the two functions the Fixture gives it, so tests can watch each store or change the
 * state from outside. A successful Fire stores the new state first, then calls the transition
 * handler, then returns.
 */
#include "engine/fsm/StateMachine.h"

#include "engine/core/Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::StateMachine;
using engine::StateTransition;

// A machine whose state lives in a plain string outside it, as an owner's reactive value would.
struct Fixture {
    std::string state = "Idle";
    // Records each value the machine stores, so a test can tell no store from a store of the same
    // state.
    std::vector<std::string> stores;
    // Both lambdas hold the address of this Fixture, so it must not be copied or moved. The state
    // and the list are declared first and therefore exist before the machine is built.
    StateMachine fsm{[this] { return state; }, [this](const std::string& s) {
                         stores.push_back(s);
                         state = s;
                     }};
    Fixture() {
        fsm.Configure("Idle").Permit("Bored", "FindTarget");
        // "Wander" is both a trigger and a state here; the first argument of Permit is the
        // trigger, the second the destination.
        fsm.Configure("FindTarget").Permit("Wander", "Wander").Permit("TargetNotFound", "Idle");
        fsm.Configure("Wander").Permit("Reset", "Idle");
    }
};

TEST(StateMachine, FiringFollowsThePermitTable) {
    struct Case {
        std::vector<std::string> triggers;
        std::string expected;
    };
    const Case cases[] = {
        {{"Bored"}, "FindTarget"},
        {{"Bored", "Wander"}, "Wander"},
        {{"Bored", "Wander", "Reset"}, "Idle"},
        {{"Bored", "TargetNotFound", "Bored"}, "FindTarget"},
    };
    for (const Case& c : cases) {
        Fixture f;
        // With a handler set, a trigger that is not permitted does not throw; it would show below
        // as a wrong state or a missing store.
        f.fsm.OnUnhandledTrigger([](const std::string&, const std::string&) {});
        for (const auto& t : c.triggers) f.fsm.Fire(t);
        EXPECT_EQ(f.state, c.expected) << c.triggers.size();
        EXPECT_EQ(f.stores.size(), c.triggers.size());
    }
}

TEST(StateMachine, UnhandledTriggerGoesToTheHandlerAndStoresNothing) {
    Fixture f;
    std::vector<std::string> seen;
    f.fsm.OnUnhandledTrigger([&](const std::string& s, const std::string& t) { seen.push_back(s + ":" + t); });
    f.fsm.Fire("Reset");         // not permitted in Idle
    f.fsm.Fire("NoSuchTrigger");  // known by no state
    EXPECT_EQ(f.state, "Idle");
    EXPECT_TRUE(f.stores.empty());
    // The handler gets the current state first, then the trigger, for a known trigger as well as
    // an unknown one.
    EXPECT_EQ(seen, (std::vector<std::string>{"Idle:Reset", "Idle:NoSuchTrigger"}));
}

TEST(StateMachine, UnhandledTriggerWithoutHandlerThrows) {
    Fixture f;
    // With no handler set, the refused trigger must throw before anything is stored.
    EXPECT_THROW(f.fsm.Fire("Reset"), engine::InvalidOperationException);
    EXPECT_EQ(f.state, "Idle");
}

TEST(StateMachine, TransitionHandlerSeesTheStoredStateBeforeFireReturns) {
    Fixture f;
    std::vector<std::string> order;
    f.fsm.OnTransitioned([&](const StateTransition& t) {
        // Reads the outside string and not the transition, to prove that the store came before the
        // handler ran.
        order.push_back(t.source + ">" + t.destination + " by " + t.trigger + " stored " + f.state);
    });
    f.fsm.Fire("Bored");
    order.push_back("returned");
    EXPECT_EQ(order, (std::vector<std::string>{"Idle>FindTarget by Bored stored FindTarget", "returned"}));
}

TEST(StateMachine, ForcedTransitionWorksFromAnyStateUnderAnyName) {
    Fixture f;
    std::vector<StateTransition> seen;
    f.fsm.OnTransitioned([&](const StateTransition& t) { seen.push_back(t); });
    f.fsm.Fire("Bored");
    f.fsm.Fire("Wander");
    // Wander permits only Reset; a tap still forces Idle, stored through the mutator.
    f.fsm.ForceTransition("Idle", "PlayerTap");
    EXPECT_EQ(f.state, "Idle");
    // Two fired transitions and one forced: the handler hears both kinds, and the forced flag
    // tells them apart.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].source, "Wander");
    EXPECT_EQ(seen[2].destination, "Idle");
    EXPECT_EQ(seen[2].trigger, "PlayerTap");
    EXPECT_TRUE(seen[2].forced);
    EXPECT_FALSE(seen[1].forced);
    // A state the table has never heard of is reachable too, and leaves by force only.
    f.fsm.ForceTransition("Elsewhere", "Debug");
    EXPECT_EQ(f.state, "Elsewhere");
    // "Elsewhere" was never configured, so it permits nothing; the query returns an empty list and
    // does not throw.
    EXPECT_TRUE(f.fsm.PermittedTriggers().empty());
}

TEST(StateMachine, StateIsReadThroughTheAccessorEveryTime) {
    Fixture f;
    f.state = "Wander";  // changed behind the machine's back, as a direct store by the owner does
    EXPECT_TRUE(f.fsm.IsInState("Wander"));
    EXPECT_TRUE(f.fsm.CanFire("Reset"));
    EXPECT_FALSE(f.fsm.CanFire("Bored"));
    f.fsm.Fire("Reset");
    EXPECT_EQ(f.state, "Idle");
}

TEST(StateMachine, AmbiguousPermitIsRefused) {
    Fixture f;
    // Repeating a permit with the same destination is accepted. Another destination for the same
    // trigger throws and leaves the table as it was, so "Bored" is still listed once.
    EXPECT_NO_THROW(f.fsm.Configure("Idle").Permit("Bored", "FindTarget"));
    EXPECT_THROW(f.fsm.Configure("Idle").Permit("Bored", "Wander"), engine::ArgumentException);
    EXPECT_EQ(f.fsm.PermittedTriggers(), (std::vector<std::string>{"Bored"}));
}

TEST(StateMachine, FireFromInsideTheHandlerRunsTheNestedTransitionAtOnce) {
    Fixture f;
    std::vector<std::string> seen;
    f.fsm.OnTransitioned([&](const StateTransition& t) {
        seen.push_back(t.destination);
        // The inner Fire finishes, handler included, before the outer one goes on. The condition
        // ends the recursion, since the second call sees "Wander". The outer Fire must not store
        // again afterwards, or the state would fall back to "FindTarget".
        if (t.destination == "FindTarget") f.fsm.Fire("Wander");
    });
    f.fsm.Fire("Bored");
    EXPECT_EQ(f.state, "Wander");
    EXPECT_EQ(seen, (std::vector<std::string>{"FindTarget", "Wander"}));
}

}  // namespace
