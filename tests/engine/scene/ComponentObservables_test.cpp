/*
 * Checks that rx streams advance with the engine's frames and that binding one to a component ends
 * it when the component is disabled or destroyed.
 */
#include "support/EngineFixture.h"

#include "engine/rx/Rx.h"
#include "engine/scene/ComponentObservables.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {
class Listener : public Component {};
class ComponentObservablesTest : public testing_support::EngineTest {};
}  // namespace

TEST_F(ComponentObservablesTest, FrameStreamsRunOnTheEngineAndEndWhenTheOwnerIsDisabled) {
    auto* owner = GameObject::Create("o")->AddComponent<Listener>();
    int ticks = 0;
    bool completed = false;
    TakeUntilDisable(rx::EveryUpdate(), owner).Subscribe([&](int64_t) { ++ticks; }, [&] { completed = true; });
    Frames(3);
    EXPECT_EQ(ticks, 3);
    owner->set_enabled(false);
    Frames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(completed);

    auto* other = GameObject::Create("p")->AddComponent<Listener>();
    int timer = 0, plain = 0;
    rx::Interval(0.5).Subscribe([&](auto) { ++plain; });
    TakeUntilDestroy(rx::Interval(0.5), other).Subscribe([&](auto) { ++timer; });
    // 31 frames of 0.05 make 1.55 seconds, which covers the ticks at 0.5, 1.0 and 1.5 with one
    // frame to spare for rounding.
    Frames(31, 0.05);
    EXPECT_EQ(plain, 3);
    EXPECT_EQ(timer, 3);
    DestroyImmediate(other->gameObject());
    // Another full second, enough for two more ticks if the stream had outlived its owner.
    Frames(20, 0.05);
    EXPECT_EQ(timer, 3);
}
