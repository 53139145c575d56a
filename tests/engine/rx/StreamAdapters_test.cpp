#include "support/EngineFixture.h"

#include "engine/core/Event.h"
#include "engine/core/Exception.h"
#include "engine/rx/FrameStreams.h"
#include "engine/rx/FromEvent.h"
#include "engine/rx/Race.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/rx/ToAwaitable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/CancellationToken.h"

#include <string>
#include <tuple>
#include <vector>

namespace rx = engine::rx;

namespace {

class StreamAdaptersTest : public testing_support::EngineTest {};

// Whichever source speaks first wins and the others are let go at once; one that speaks while
// it is being subscribed wins before the later ones are subscribed at all.
TEST_F(StreamAdaptersTest, RaceFollowsTheFirstSourceToSpeakAndLetsTheOthersGo) {
    rx::Subject<int> a, b;
    std::vector<int> seen;
    bool completed = false;
    auto handle = rx::Race(a.AsObservable(), b.AsObservable()).Subscribe([&](int v) { seen.push_back(v); }, [&] { completed = true; });
    b.OnNext(2);
    EXPECT_FALSE(a.HasObservers()) << "the loser is unsubscribed";
    a.OnNext(1);
    b.OnNext(3);
    b.OnCompleted();
    EXPECT_EQ(seen, (std::vector<int>{2, 3}));
    EXPECT_TRUE(completed);

    rx::ReactiveProperty<int> replaying(7);
    rx::Subject<int> later;
    seen.clear();
    rx::Race(replaying.AsObservable(), later.AsObservable()).Subscribe([&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{7}));
    EXPECT_FALSE(later.HasObservers()) << "never subscribed once the race was decided";
    handle.Dispose();
}

// Each subscription attaches its own handler and each disposal takes it off again; an event
// that is gone (its owner says so) is left alone.
TEST_F(StreamAdaptersTest, FromEventAttachesOnSubscribeAndDetachesOnDispose) {
    engine::Event<int, std::string> event;
    std::vector<std::tuple<int, std::string>> seen;
    auto handle = rx::FromEvent(event).Subscribe([&](const std::tuple<int, std::string>& v) { seen.push_back(v); });
    EXPECT_EQ(event.Count(), 1u);
    event.Raise(1, std::string("one"));
    handle.Dispose();
    EXPECT_EQ(event.Count(), 0u);
    event.Raise(2, std::string("two"));
    EXPECT_EQ(seen, (std::vector<std::tuple<int, std::string>>{{1, "one"}}));

    bool alive = true;
    int clicks = 0;
    auto* gone = new engine::Event<>();
    auto clickHandle = rx::FromEvent(*gone, [&alive] { return alive; }).First().Subscribe([&] { ++clicks; });
    gone->Raise();
    gone->Raise();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(gone->Count(), 0u) << "First let go of the handler after its value";
    auto second = rx::FromEvent(*gone, [&alive] { return alive; }).Subscribe([] {});
    delete gone;
    alive = false;
    second.Dispose();  // must not touch the deleted event
    clickHandle.Dispose();
}

// A follower that must see where things ended up reads after LateUpdate; the end of frame comes
// after that. Both start on the frame after they are subscribed.
TEST_F(StreamAdaptersTest, LateUpdateAndEndOfFrameStreamsTickAfterTheirHooks) {
    std::vector<std::string> order;
    struct Hooks : engine::Component {
        std::vector<std::string>* order = nullptr;
        void Update() override { order->push_back("Update"); }
        void LateUpdate() override { order->push_back("LateUpdate"); }
        void OnEndOfFrame() override { order->push_back("OnEndOfFrame"); }
    };
    engine::GameObject::Create("hooks")->AddComponent<Hooks>()->order = &order;
    auto end = rx::EveryEndOfFrame().Subscribe([&](std::int64_t n) { order.push_back("end" + std::to_string(n)); });
    auto late = rx::EveryLateUpdate().Subscribe([&](std::int64_t n) { order.push_back("late" + std::to_string(n)); });
    auto update = rx::EveryUpdate().Subscribe([&](std::int64_t n) { order.push_back("update" + std::to_string(n)); });
    Frame();
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"Update", "update0", "LateUpdate", "late0", "OnEndOfFrame", "end0", "Update",
                                               "update1", "LateUpdate", "late1", "OnEndOfFrame", "end1"}));
    order.clear();
    late.Dispose();
    end.Dispose();
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"Update", "update2", "LateUpdate", "OnEndOfFrame"}));
}

// A stream awaited as a task: its last value at completion or its first value, a failure for an
// error or an empty stream, and a cancelled token gives the wait up and lets the stream go.
TEST_F(StreamAdaptersTest, ToAwaitableEndsWithTheStreamOrTheToken) {
    rx::Subject<int> values;
    engine::Task<int> last = rx::ToAwaitable(values.AsObservable());
    engine::Task<int> first = rx::ToAwaitable(values.AsObservable(), {}, true);
    values.OnNext(1);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(first.GetResult(), 1);
    values.OnNext(2);
    EXPECT_FALSE(last.IsCompleted());
    values.OnCompleted();
    EXPECT_EQ(last.GetResult(), 2);

    rx::Subject<int> empty;
    engine::Task<int> none = rx::ToAwaitable(empty.AsObservable());
    empty.OnCompleted();
    EXPECT_THROW(none.GetResult(), engine::InvalidOperationException);

    rx::Subject<int> failing;
    engine::Task<int> failed = rx::ToAwaitable(failing.AsObservable());
    failing.OnError(std::make_exception_ptr(engine::ArgumentException("boom")));
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.GetResult(), engine::ArgumentException);

    rx::Subject<int> silent;
    engine::CancellationTokenSource source;
    engine::Task<int> waiting = rx::ToAwaitable(silent.AsObservable(), source.Token(), true);
    EXPECT_TRUE(silent.HasObservers());
    source.Cancel();
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_FALSE(silent.HasObservers());
    engine::Task<int> late = rx::ToAwaitable(silent.AsObservable(), source.Token());
    EXPECT_TRUE(late.IsCanceled()) << "an already cancelled token never subscribes";
    EXPECT_FALSE(silent.HasObservers());
}

}  // namespace
