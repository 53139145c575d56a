/*
 * Checks the operators and factories that build one stream from others. Most tests subscribe a
 * Recorder, push values through a Subject or ReactiveProperty, and compare the text log, in which
 * "C" or "E:" marks the end. Many also check ObserverCount() on the source, because a chain that
 * has ended or been disposed must release its upstream subscription. Streams that replay a value
 * while being subscribed get their own cases, since a chain can then end before Subscribe returns.
 */
#include <gtest/gtest.h>

#include "engine/core/Exception.h"
#include "engine/rx/Factories.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine::rx;

namespace {

// Records everything a stream tells, as text: values, "E:<message>" and "C".
struct Recorder {
    std::vector<std::string> log;
    template <class T>
    Disposable Watch(const Observable<T>& stream) {
        // The callbacks keep a pointer to this Recorder, so it has to outlive any value the stream
        // may still send.
        return stream.Subscribe([this](const T& v) { log.push_back(Text(v)); },
                                [this](std::exception_ptr e) {
                                    try {
                                        // An exception_ptr can be read only by throwing it again
                                        // and catching it.
                                        std::rethrow_exception(e);
                                    } catch (const std::exception& ex) {
                                        log.push_back(std::string("E:") + ex.what());
                                    }
                                },
                                [this] { log.push_back("C"); });
    }
    static std::string Text(int v) { return std::to_string(v); }
    static std::string Text(const std::string& v) { return v; }
    static std::string Text(Unit) { return "u"; }
    static std::string Text(const Pair<int>& p) { return std::to_string(p.previous) + ">" + std::to_string(p.current); }
    static std::string Text(const std::vector<int>& list) {
        std::string s = "[";
        // Digits are joined without a separator, so {2, 5} reads "[25]". That stays unambiguous
        // for the single-digit values used here.
        for (int v : list) s += std::to_string(v);
        return s + "]";
    }
};

using Strings = std::vector<std::string>;

}  // namespace

TEST(Operators, ShapeTheValuesOfAStream) {
    struct Case {
        const char* name;
        // Every operator is brought to a stream of strings, so that results of different types fit
        // one table. The expected logs all answer the input 1, 2, 2, 3, 4 followed by completion.
        std::function<Observable<std::string>(Observable<int>)> apply;
        Strings expected;
    };
    auto text = [](int v) { return std::to_string(v); };
    std::vector<Case> cases = {
        {"Where", [&](Observable<int> s) { return s.Where([](int v) { return v % 2 == 0; }).Select(text); },
         {"2", "2", "4", "C"}},
        {"First", [&](Observable<int> s) { return s.First().Select(text); }, {"1", "C"}},
        {"Take", [&](Observable<int> s) { return s.Take(2).Select(text); }, {"1", "2", "C"}},
        {"Take0", [&](Observable<int> s) { return s.Take(0).Select(text); }, {"C"}},
        {"TakeWhile", [&](Observable<int> s) { return s.TakeWhile([](int v) { return v < 3; }).Select(text); },
         {"1", "2", "2", "C"}},
        {"Skip", [&](Observable<int> s) { return s.Skip(3).Select(text); }, {"3", "4", "C"}},
        {"DistinctUntilChanged", [&](Observable<int> s) { return s.DistinctUntilChanged().Select(text); },
         {"1", "2", "3", "4", "C"}},
        {"Pairwise",
         [&](Observable<int> s) { return s.Pairwise().Select([](const Pair<int>& p) { return Recorder::Text(p); }); },
         {"1>2", "2>2", "2>3", "3>4", "C"}},
        {"AsUnitObservable", [&](Observable<int> s) { return s.AsUnitObservable().Select([](Unit) { return std::string("u"); }); },
         {"u", "u", "u", "u", "u", "C"}},
    };
    for (const auto& c : cases) {
        Subject<int> source;
        Recorder r;
        r.Watch(c.apply(source.AsObservable()));
        for (int v : {1, 2, 2, 3, 4}) source.OnNext(v);
        // Operators such as First and Take(2) have completed before this point. A second "C" in
        // their logs would show that the source's own completion leaked through.
        source.OnCompleted();
        EXPECT_EQ(r.log, c.expected) << c.name;
        EXPECT_EQ(source.ObserverCount(), 0u) << c.name << ": the upstream subscription must end";
    }
}

TEST(Operators, EndingEarlyUnsubscribesFromTheSourceEvenDuringItsReplay) {
    ReactiveProperty<int> value(1);
    Recorder r;
    // The property replays 1 while First is still subscribing, so the chain has to let go of a
    // subscription whose handle it has not yet received.
    r.Watch(value.AsObservable().First());  // completes inside the subscribe call
    r.Watch(value.AsObservable().Take(2));
    value.SetValue(2);
    value.SetValue(3);
    // First logs 1 and C from the replay. Take(2) logs 1 from its replay and 2, C from the first
    // write; the write of 3 finds nobody listening.
    EXPECT_EQ(r.log, (Strings{"1", "C", "1", "2", "C"}));
    EXPECT_EQ(value.ObserverCount(), 0u);
}

TEST(Operators, DisposingAChainEndsItAtTheSource) {
    Subject<int> source;
    Recorder r;
    auto handle = r.Watch(source.AsObservable().Where([](int) { return true; }).Select([](int v) { return v * 10; }));
    source.OnNext(1);
    // Disposing the outermost handle has to travel through Select and Where back to the subject.
    handle.Dispose();
    source.OnNext(2);
    EXPECT_EQ(r.log, (Strings{"10"}));
    EXPECT_EQ(source.ObserverCount(), 0u);
}

TEST(Operators, FirstOfAnEmptyStreamFails) {
    Recorder r;
    r.Watch(Empty<int>().First());
    // First promises one value, so completion without any becomes an error and not a plain "C".
    EXPECT_EQ(r.log, (Strings{"E:Sequence contains no elements."}));
}

TEST(Operators, UserFunctionFailuresFailTheStreamSubscriberFailuresReachTheRaiser) {
    Subject<int> source;
    Recorder r;
    r.Watch(source.AsObservable().Select([](int v) -> int {
        // An exception from a function given to an operator becomes the stream's error. It does
        // not reach the caller of OnNext(2), and the 3 that follows is no longer delivered.
        if (v == 2) throw std::runtime_error("bad value");
        return v;
    }));
    source.OnNext(1);
    source.OnNext(2);
    source.OnNext(3);
    EXPECT_EQ(r.log, (Strings{"1", "E:bad value"}));
    EXPECT_EQ(source.ObserverCount(), 0u);

    source.AsObservable().Where([](int) { return true; }).Subscribe([](int) { throw std::logic_error("handler"); });
    // An exception thrown by the final subscriber is different: it passes up through Where to
    // whoever raised the value.
    EXPECT_THROW(source.OnNext(4), std::logic_error);
}

TEST(Operators, DoRunsBeforeTheValueIsPassedOn) {
    Subject<int> source;
    std::vector<std::string> log;
    source.AsObservable().Do([&](int v) { log.push_back("do" + std::to_string(v)); }).Subscribe([&](int v) {
        log.push_back("on" + std::to_string(v));
    });
    source.OnNext(1);
    EXPECT_EQ(log, (Strings{"do1", "on1"}));
}

TEST(Operators, TakeUntilEndsOnTheOtherStreamsFirstValue) {
    Subject<int> source;
    Subject<Unit> stop;
    Recorder r;
    r.Watch(source.AsObservable().TakeUntil(stop.AsObservable()));
    source.OnNext(1);
    stop.OnNext(Unit{});
    source.OnNext(2);
    EXPECT_EQ(r.log, (Strings{"1", "C"}));
    EXPECT_EQ(source.ObserverCount(), 0u);
    // Both subscriptions must end, the one to the stop stream as well as the one to the source.
    EXPECT_EQ(stop.ObserverCount(), 0u);

    // The other stream completing without a value changes nothing; one that has fired already ends it at once.
    Subject<Unit> quiet;
    Recorder r2;
    r2.Watch(source.AsObservable().TakeUntil(quiet.AsObservable()));
    quiet.OnCompleted();
    source.OnNext(3);
    Recorder r3;
    // Return speaks during the subscription itself, so the result completes before the source can
    // deliver anything.
    r3.Watch(source.AsObservable().TakeUntil(Return(Unit{})));
    EXPECT_EQ(r2.log, (Strings{"3"}));
    EXPECT_EQ(r3.log, (Strings{"C"}));
}

TEST(Operators, MergeInterleavesAndCompletesWithTheLastSource) {
    Subject<int> a, b;
    Recorder r;
    // Return(0) speaks and completes during the subscription, which puts 0 first in the log. The
    // merged stream stays open until a and b have completed too.
    r.Watch(Merge(a.AsObservable(), b.AsObservable(), Return(0)));
    a.OnNext(1);
    b.OnNext(2);
    a.OnCompleted();
    b.OnNext(3);
    b.OnCompleted();
    EXPECT_EQ(r.log, (Strings{"0", "1", "2", "3", "C"}));

    Recorder none;
    // With no sources there is nothing to wait for, so the merge completes at once.
    none.Watch(Merge(std::vector<Observable<int>>{}));
    EXPECT_EQ(none.log, (Strings{"C"}));

    Subject<int> c, d;
    Recorder failing;
    failing.Watch(Merge(c.AsObservable(), d.AsObservable()));
    c.OnError(std::make_exception_ptr(std::runtime_error("c failed")));
    d.OnNext(5);
    EXPECT_EQ(failing.log, (Strings{"E:c failed"}));
    EXPECT_EQ(d.ObserverCount(), 0u) << "an error ends the other sources";
}

TEST(Operators, CreateStopsAfterTheEndAndDisposesItsResource) {
    int disposed = 0;
    ObserverPtr<int> captured;
    auto stream = Create<int>([&](ObserverPtr<int> o) {
        // Keeping the observer lets the test speak to it after the subscription function has
        // returned.
        captured = o;
        o->OnNext(1);
        return Disposable([&] { ++disposed; });
    });
    Recorder r;
    r.Watch(stream);
    captured->OnCompleted();
    // Values after the end are dropped, even when the producer goes on sending them.
    captured->OnNext(2);
    EXPECT_EQ(r.log, (Strings{"1", "C"}));
    // Completion alone releases the resource; nobody calls Dispose on the handle.
    EXPECT_EQ(disposed, 1);

    Recorder never;
    never.Watch(Never<int>());
    EXPECT_TRUE(never.log.empty());
}

TEST(Operators, CombineLatestWaitsForEverySource) {
    Subject<int> a, b;
    Recorder r;
    r.Watch(CombineLatest(std::vector<Observable<int>>{a.AsObservable(), b.AsObservable()}));
    a.OnNext(1);
    a.OnNext(2);
    // The first list appears here, once both sources have spoken. It holds the latest value of
    // each, 2 and 5, so the earlier 1 from a is lost.
    b.OnNext(5);
    a.OnNext(3);
    // The last value of a completed source would still be used in later lists, so the result
    // completes only when b does.
    a.OnCompleted();
    b.OnCompleted();
    EXPECT_EQ(r.log, (Strings{"[25]", "[35]", "C"}));

    Recorder empty;
    empty.Watch(CombineLatest(std::vector<Observable<int>>{}));
    EXPECT_EQ(empty.log, (Strings{"C"}));

    // Replaying sources: the first list comes from the last source's subscription.
    ReactiveProperty<int> x(1), y(2);
    Recorder replay;
    replay.Watch(CombineLatest(std::vector<Observable<int>>{x.AsObservable(), y.AsObservable()}));
    // The replay of x gives no list because y has no value yet; the replay of y then completes the
    // pair 1 and 2.
    EXPECT_EQ(replay.log, (Strings{"[12]"}));

    Subject<int> c;
    Recorder failing;
    // The second source never speaks, which shows that an error does not wait for every source to
    // have a value.
    failing.Watch(CombineLatest(std::vector<Observable<int>>{c.AsObservable(), Never<int>()}));
    c.OnError(std::make_exception_ptr(std::runtime_error("bad")));
    EXPECT_EQ(failing.log, (Strings{"E:bad"}));
}

TEST(Operators, MissingStreamIsAnError) {
    Observable<int> none;
    // A default-constructed Observable has no stream behind it and tests as false. Subscribing to
    // it throws instead of silently doing nothing.
    EXPECT_FALSE(none);
    EXPECT_THROW(none.Subscribe([](int) {}), engine::InvalidOperationException);
}
