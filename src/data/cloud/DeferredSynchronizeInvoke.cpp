/*
 * Carries calls from other threads over to the thread that built the invoker. BeginInvoke wraps a
 * function in an AsyncResult and runs it on the spot or queues it; Drain takes queued calls off
 * and runs them, while EndInvoke blocks until Run or Abandon marks the call completed. The queue
 * and its closed flag sit in a shared block with its own lock, and each call guards its outcome
 * with another; where both are held, the queue's is taken first.
 */
#include "data/cloud/DeferredSynchronizeInvoke.h"

#include "engine/Engine.h"
#include "engine/core/Exception.h"

#include <sstream>
#include <string>

namespace plyfold {

namespace {

std::string ThreadText(std::thread::id id) {
    std::ostringstream text;
    text << id;
    return text.str();
}

}  // namespace

bool DeferredSynchronizeInvoke::AsyncResult::IsCompleted() const {
    std::lock_guard lock(mutex_);
    return completed_;
}

bool DeferredSynchronizeInvoke::AsyncResult::CompletedSynchronously() const {
    std::lock_guard lock(mutex_);
    return completedSynchronously_;
}

std::any DeferredSynchronizeInvoke::AsyncResult::AsyncState() const {
    std::lock_guard lock(mutex_);
    return state_;
}

void DeferredSynchronizeInvoke::AsyncResult::Run(bool synchronously) {
    std::any state;
    std::exception_ptr error;
    // The function runs without the lock, so other threads can still ask IsCompleted. An exception
    // is kept for EndInvoke to rethrow on the waiting thread; let out here, it would end the drain
    // with calls still queued.
    try {
        state = method_();
    } catch (...) {
        error = std::current_exception();
    }
    {
        std::lock_guard lock(mutex_);
        state_ = std::move(state);
        error_ = error;
        completed_ = true;
        completedSynchronously_ = synchronously;
    }
    signalled_.notify_all();
}

void DeferredSynchronizeInvoke::AsyncResult::Abandon() {
    {
        std::lock_guard lock(mutex_);
        // A call that has already run keeps its outcome. Otherwise completed_ is set along with
        // abandoned_, because Wait looks at completed_ alone.
        if (completed_) return;
        abandoned_ = true;
        completed_ = true;
    }
    signalled_.notify_all();
}

void DeferredSynchronizeInvoke::AsyncResult::Wait() {
    std::unique_lock lock(mutex_);
    signalled_.wait(lock, [this] { return completed_; });
}

DeferredSynchronizeInvoke::DeferredSynchronizeInvoke() : shared_(std::make_shared<Shared>()) {
    shared_->mainThread = std::this_thread::get_id();
    shared_->engine = engine::Engine::CurrentOrNull();
}

DeferredSynchronizeInvoke::~DeferredSynchronizeInvoke() {
    std::deque<std::shared_ptr<AsyncResult>> pending;
    {
        std::lock_guard lock(shared_->mutex);
        // Closing and taking the queue are one step under the lock, so no call can be queued
        // behind the swap and wait forever.
        shared_->closed = true;
        pending.swap(shared_->toExecute);
    }
    for (auto& call : pending) call->Abandon();
}

bool DeferredSynchronizeInvoke::InvokeRequired() const {
    return std::this_thread::get_id() != shared_->mainThread;
}

std::any DeferredSynchronizeInvoke::Invoke(std::function<std::any()> method) {
    // Queuing from the main thread and then waiting would deadlock, since that same thread has to
    // drain the queue.
    if (!InvokeRequired()) return method();
    return EndInvoke(BeginInvoke(std::move(method)));
}

std::shared_ptr<DeferredSynchronizeInvoke::AsyncResult> DeferredSynchronizeInvoke::BeginInvoke(
    std::function<std::any()> method) {
    std::shared_ptr<AsyncResult> call(new AsyncResult(std::move(method)));
    if (!InvokeRequired()) {
        // A call made on the main thread runs ahead of those still queued.
        call->Run(true);
        return call;
    }
    std::lock_guard lock(shared_->mutex);
    if (shared_->closed) {
        call->Abandon();
        return call;
    }
    shared_->toExecute.push_back(call);
    // An invoker lives inside the engine that was running when it was made (the cloud save keeps
    // it on a scene object), so that engine is still there to take the request.
    if (shared_->engine) {
        // The posted job holds only a weak reference, so it does nothing once the invoker is gone.
        // The first job to run empties the queue; later ones may find nothing left.
        std::weak_ptr<Shared> weak = shared_;
        shared_->engine->Post([weak] {
            if (auto shared = weak.lock()) Drain(*shared);
        });
    }
    return call;
}

std::any DeferredSynchronizeInvoke::EndInvoke(const std::shared_ptr<AsyncResult>& result) {
    result->Wait();
    std::lock_guard lock(result->mutex_);
    if (result->abandoned_)
        throw engine::OperationCanceledException("The main-thread invoker was destroyed before the call ran");
    if (result->error_) std::rethrow_exception(result->error_);
    return result->state_;
}

void DeferredSynchronizeInvoke::ProcessQueue() {
    if (InvokeRequired())
        throw engine::InvalidOperationException("ProcessQueue called on thread " +
                                                ThreadText(std::this_thread::get_id()) +
                                                ", but the invoker belongs to thread " +
                                                ThreadText(shared_->mainThread));
    Drain(*shared_);
}

void DeferredSynchronizeInvoke::Drain(Shared& shared) {
    for (;;) {
        std::shared_ptr<AsyncResult> call;
        {
            // The lock covers only the removal, so other threads can queue while a call runs; the
            // loop picks those calls up too, in order.
            std::lock_guard lock(shared.mutex);
            if (shared.toExecute.empty()) return;
            call = shared.toExecute.front();
            shared.toExecute.pop_front();
        }
        call->Run(false);
    }
}

}  // namespace plyfold
