/*
 * Checks an invoker that carries calls from other threads to the main thread. A call made on the
 * main thread runs at once; one from another thread is queued and runs when the engine steps a
 * frame or when the main thread drains the queue itself. Results and exceptions travel back to the
 * thread that waits for the call. The tests use promises and futures to fix the order between
 * threads, because the main thread must keep stepping, or drain the queue, while a worker is
 * blocked.
 */
#include "support/EngineFixture.h"

#include "data/cloud/DeferredSynchronizeInvoke.h"
#include "engine/core/Exception.h"

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

using plyfold::DeferredSynchronizeInvoke;

namespace {

using DeferredSynchronizeInvokeTest = testing_support::EngineTest;

// Steps frames until the future is ready (or a generous number of frames has passed).
template <class T>
bool FramesUntil(std::future<T>& future, engine::Engine& engine) {
    // Each round gives the worker up to a millisecond and then steps a frame. Waiting on the
    // future alone would hang, since the worker is itself waiting for a frame to run its call.
    for (int i = 0; i < 2000; ++i) {
        if (future.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready) return true;
        engine.Step();
    }
    return false;
}

TEST_F(DeferredSynchronizeInvokeTest, OnTheMainThreadCallsRunAtOnce) {
    DeferredSynchronizeInvoke invoker;
    EXPECT_FALSE(invoker.InvokeRequired());
    EXPECT_EQ(invoker.Invoke([](int a, int b) { return a + b; }, 2, 3), 5);

    int calls = 0;
    auto call = invoker.BeginInvoke([&calls] {
        ++calls;
        return std::any(std::string("done"));
    });
    // The function has already run before EndInvoke is called; EndInvoke only hands out the stored
    // result.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(call->IsCompleted());
    EXPECT_TRUE(call->CompletedSynchronously());
    EXPECT_EQ(std::any_cast<std::string>(invoker.EndInvoke(call)), "done");
    EXPECT_THROW(invoker.Invoke([]() -> int { throw std::runtime_error("handler failed"); }), std::runtime_error);
}

TEST_F(DeferredSynchronizeInvokeTest, ACallFromAnotherThreadRunsOnTheMainThreadInTheNextFrame) {
    DeferredSynchronizeInvoke invoker;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> required{false};
    std::promise<void> queued;
    auto worker = std::async(std::launch::async, [&] {
        required = invoker.InvokeRequired();
        // Signals just before Invoke, so the call may be queued slightly after the main thread
        // wakes. The repeated frames of FramesUntil cover that gap.
        queued.set_value();
        return invoker.Invoke([mainThread] { return std::this_thread::get_id() == mainThread; });
    });
    queued.get_future().wait();
    ASSERT_TRUE(FramesUntil(worker, engine()));
    EXPECT_TRUE(required);
    EXPECT_TRUE(worker.get());  // the function ran on the main thread
}

TEST_F(DeferredSynchronizeInvokeTest, AFailureOfAQueuedCallReachesTheWaitingThread) {
    DeferredSynchronizeInvoke invoker;
    auto worker = std::async(std::launch::async, [&] {
        // The catch sits on the worker thread while the throw happens on the main thread, so
        // reaching it shows that the exception crossed over with its type.
        try {
            invoker.Invoke([] { throw engine::InvalidOperationException("no game state here"); });
        } catch (const engine::InvalidOperationException& e) {
            return std::string(e.what());
        }
        return std::string("nothing thrown");
    });
    ASSERT_TRUE(FramesUntil(worker, engine()));
    EXPECT_NE(worker.get().find("no game state here"), std::string::npos);
}

TEST_F(DeferredSynchronizeInvokeTest, TheQueueIsDrainedOnlyByTheMainThread) {
    DeferredSynchronizeInvoke invoker;
    // The std::string return type matters: it copies the text of what() before the exception is
    // destroyed at the end of the handler.
    auto from = std::async(std::launch::async, [&]() -> std::string {
        try {
            invoker.ProcessQueue();
        } catch (const engine::InvalidOperationException& e) {
            return e.what();
        }
        return "";
    });
    const std::string message = from.get();
    EXPECT_NE(message.find("ProcessQueue called on thread"), std::string::npos) << message;
    EXPECT_NE(message.find("belongs to thread"), std::string::npos) << message;

    // ProcessQueue on the main thread runs what is queued without waiting for the next frame.
    std::promise<std::shared_ptr<DeferredSynchronizeInvoke::AsyncResult>> begun;
    // BeginInvoke does not wait for the call to run, so this thread can be joined while the call
    // is still queued. Invoke would block here, because no frame is stepped.
    std::thread starter([&] { begun.set_value(invoker.BeginInvoke([] { return std::any(7); })); });
    auto call = begun.get_future().get();
    starter.join();
    EXPECT_FALSE(call->IsCompleted());
    invoker.ProcessQueue();
    EXPECT_TRUE(call->IsCompleted());
    EXPECT_FALSE(call->CompletedSynchronously());
    EXPECT_EQ(std::any_cast<int>(call->AsyncState()), 7);
}

TEST_F(DeferredSynchronizeInvokeTest, DestroyingTheInvokerReleasesAWaitingThread) {
    auto invoker = std::make_unique<DeferredSynchronizeInvoke>();
    // The other threads use a plain pointer, so the unique_ptr stays the sole owner and reset()
    // really ends the invoker.
    DeferredSynchronizeInvoke* raw = invoker.get();
    std::atomic<bool> ran{false};
    std::promise<std::shared_ptr<DeferredSynchronizeInvoke::AsyncResult>> begun;
    std::thread starter([&] { begun.set_value(raw->BeginInvoke([&ran] {
        ran = true;
        return std::any(1);
    })); });
    auto call = begun.get_future().get();
    starter.join();
    // The waiter waits on the call itself, which the invoker's end signals.
    auto waiter = std::async(std::launch::async, [raw, call] {
        try {
            raw->EndInvoke(call);
        } catch (const engine::OperationCanceledException&) {
            return true;
        }
        return false;
    });
    // No frame has been stepped, so the call is still queued and the waiter must still be blocked.
    // Without this check the test could pass with a waiter that never waited.
    EXPECT_EQ(waiter.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    // Ending the invoker completes the queued call as canceled, which EndInvoke reports as
    // OperationCanceledException.
    invoker.reset();
    EXPECT_TRUE(waiter.get());
    // The drain the engine was asked for finds no invoker; the call never runs.
    Frame();
    // Completed does not mean executed: the canceled call counts as completed although its
    // function never ran.
    EXPECT_FALSE(ran);
    EXPECT_TRUE(call->IsCompleted());
}

}  // namespace
