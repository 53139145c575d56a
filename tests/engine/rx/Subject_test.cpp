/*
 * Pins down how a Subject passes values, completion and errors to its subscribers, above all when
 * a handler changes the subscriber list, raises again, throws or destroys the subject in the
 * middle of a delivery. Handlers write into locals of the test which they capture by reference,
 * and delivery is synchronous inside OnNext, so the log can be compared as soon as the call
 * returns.
 */
#include <gtest/gtest.h>

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using engine::rx::Disposable;
using engine::rx::Subject;

TEST(Subject, DeliversInSubscriptionOrderUntilDisposed) {
    Subject<int> subject;
    std::string log;
    auto a = subject.Subscribe([&](int v) { log += "a" + std::to_string(v); });
    auto b = subject.Subscribe([&](int v) { log += "b" + std::to_string(v); });
    subject.OnNext(1);
    a.Dispose();
    subject.OnNext(2);
    EXPECT_EQ(log, "a1b1b2");
    EXPECT_EQ(subject.ObserverCount(), 1u);
}

TEST(Subject, SubscribingAndDisposingDuringADeliveryIsSafe) {
    Subject<int> subject;
    std::vector<std::string> log;
    // Declared ahead of the handlers because these reach them by reference: the first assigns late
    // and disposes third, and the second disposes its own handle.
    Disposable second, third, late;
    auto first = subject.Subscribe([&](int v) {
        log.push_back("first" + std::to_string(v));
        if (v == 1) {
            // Added now: must not get this value. Removed now: must get nothing more.
            late = subject.Subscribe([&](int w) { log.push_back("late" + std::to_string(w)); });
            third.Dispose();
        }
    });
    second = subject.Subscribe([&](int v) {
        log.push_back("second" + std::to_string(v));
        second.Dispose();  // removing itself while running
    });
    third = subject.Subscribe([&](int v) { log.push_back("third" + std::to_string(v)); });

    // The first raise gives first1, which adds late and drops third, then second1, which drops
    // itself. The second raise therefore reaches only first and late, the two observers counted at
    // the end.
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first1", "second1", "first2", "late2"}));
    EXPECT_EQ(subject.ObserverCount(), 2u);
}

TEST(Subject, NestedRaiseReachesEverybodyPresentAtEachRaise) {
    Subject<int> subject;
    std::vector<std::string> log;
    // The returned handle is dropped here, yet the handler stays subscribed: only an explicit
    // Dispose removes it.
    subject.Subscribe([&](int v) {
        log.push_back("a" + std::to_string(v));
        if (v == 1) subject.OnNext(2);
    });
    subject.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    subject.OnNext(1);
    // The inner raise runs to its end inside a's handler, so b hears 2 before the outer raise gets
    // round to giving it 1.
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
}

TEST(Subject, CompletionAndErrorEndIt) {
    Subject<int> subject;
    std::vector<std::string> log;
    subject.Subscribe([&](int v) { log.push_back(std::to_string(v)); }, [&] { log.push_back("done"); });
    subject.OnNext(1);
    subject.OnCompleted();
    subject.OnNext(2);
    subject.OnCompleted();
    // Subscribing to a completed subject calls the completion handler at once and stores nothing,
    // hence "late done" in the log and a count of 0.
    subject.Subscribe([&](int) { log.push_back("late value"); }, [&] { log.push_back("late done"); });
    EXPECT_EQ(log, (std::vector<std::string>{"1", "done", "late done"}));
    EXPECT_EQ(subject.ObserverCount(), 0u);

    Subject<int> failing;
    std::optional<std::string> message;
    auto capture = [&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            message = ex.what();
        }
    };
    // With nobody subscribed the error is not thrown here; the subject remembers it and hands it
    // to the handler that subscribes next.
    failing.OnError(std::make_exception_ptr(std::runtime_error("boom")));
    failing.Subscribe([](int) {}, capture);
    EXPECT_EQ(message, "boom") << "a subscriber after the error is told the error";
}

TEST(Subject, ErrorsOfSubscribersReachTheRaiser) {
    Subject<int> subject;
    int after = 0;
    subject.Subscribe([](int) { throw std::runtime_error("handler failed"); });
    subject.Subscribe([&](int) { ++after; });
    // The exception leaves OnNext at the first handler, so the second one is never reached and
    // after stays 0.
    EXPECT_THROW(subject.OnNext(1), std::runtime_error);
    EXPECT_EQ(after, 0);
    // The list is intact after the unwinding.
    EXPECT_THROW(subject.OnNext(2), std::runtime_error);
    EXPECT_EQ(subject.ObserverCount(), 2u);
    // An error without an error handler is rethrown to whoever raised it.
    Subject<int> other;
    other.Subscribe([](int) {});
    EXPECT_THROW(other.OnError(std::make_exception_ptr(std::runtime_error("x"))), std::runtime_error);
}

TEST(Subject, OwnerDestroyedDuringItsOwnDeliveryIsSafe) {
    auto subject = std::make_unique<Subject<int>>();
    std::vector<int> seen;
    subject->Subscribe([&](int v) {
        seen.push_back(v);
        // The delivery loop is still on the stack when the subject goes, so what it iterates over
        // must outlive the subject. The next subscriber would have added 10 to seen if it were
        // still told.
        subject.reset();  // the handler destroys the subject it is being told by
    });
    subject->Subscribe([&](int v) { seen.push_back(v * 10); });
    auto handle = subject->Subscribe([](int) {});
    subject->OnNext(1);
    EXPECT_EQ(subject, nullptr);
    EXPECT_EQ(seen, std::vector<int>({1})) << "released subscribers are told nothing more";
    handle.Dispose();  // outlived its subject: harmless
}

TEST(Subject, CanObserveAnotherStream) {
    Subject<int> source;
    Subject<int> relay;
    std::vector<int> seen;
    relay.Subscribe([&](int v) { seen.push_back(v); });
    // The relay is subscribed as an observer, so the source's completion passes through it as well
    // as the value 4, and it ends up stopped.
    source.Subscribe(relay.AsObserver());
    source.OnNext(4);
    source.OnCompleted();
    EXPECT_TRUE(relay.IsStopped());
    EXPECT_EQ(seen, std::vector<int>({4}));
}
