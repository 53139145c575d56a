#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A multicast handler list: the game's events and completion callbacks. Handlers run in the order
// they were added. A raise is safe against handlers that add or remove handlers (also themselves):
// a handler added during a raise first runs on the next raise, a removed one is not called again.
// An exception thrown by a handler ends the raise and reaches the raiser (SafeInvoke catches it).
// A handler may be registered with a name, which diagnostics print.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Returns the token that removes the handler; 0 for an empty handler, which is not added.
    Token Add(Handler handler, std::string name = {}) {
        if (!handler) return 0;
        entries_.push_back(std::make_unique<Entry>(Entry{nextToken_, true, std::move(handler), std::move(name)}));
        return nextToken_++;
    }

    bool Remove(Token token) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = *entries_[i];
            if (e.token != token || !e.alive) continue;
            e.alive = false;
            if (depth_ > 0) {
                dirty_ = true;
            } else {
                std::unique_ptr<Entry> released = std::move(entries_[i]);
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return true;
        }
        return false;
    }

    void Clear() {
        for (auto& e : entries_) e->alive = false;
        if (depth_ > 0) {
            dirty_ = true;
        } else {
            std::vector<std::unique_ptr<Entry>> released = std::move(entries_);
            entries_.clear();
        }
    }

    // Silences every handler present now, until Unmute is given the returned tokens: a raise
    // skips them meanwhile, while handlers added later run as usual. Removing a silenced handler
    // removes it for good. Silencing nests: a handler runs again once every silence that covered
    // it has been lifted.
    std::vector<Token> MuteAll() {
        std::vector<Token> muted;
        for (auto& e : entries_)
            if (e->alive) {
                ++e->muteCount;
                muted.push_back(e->token);
            }
        return muted;
    }
    void Unmute(const std::vector<Token>& tokens) {
        for (auto& e : entries_)
            if (e->muteCount > 0 && std::find(tokens.begin(), tokens.end(), e->token) != tokens.end()) --e->muteCount;
    }

    // The handlers a raise would call.
    std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->alive && e->muteCount == 0; }));
    }
    // No handler: the event is "missing" in the sense of the C#-style null delegate.
    bool Empty() const { return Count() == 0; }

    template <class... A>
    void Raise(A&&... args) {
        ForEach([&](const Handler& handler, const std::string&) { handler(args...); });
    }
    template <class... A>
    void operator()(A&&... args) {
        Raise(std::forward<A>(args)...);
    }

    // Calls visit(handler, name) for every handler present (and not silenced) when the walk
    // starts, in order.
    template <class F>
    void ForEach(F&& visit) {
        Depth depth(*this);
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry* e = entries_[i].get();
            if (e->alive && e->muteCount == 0)
                visit(static_cast<const Handler&>(e->handler), static_cast<const std::string&>(e->name));
        }
    }

private:
    struct Entry {
        Token token;
        bool alive;
        Handler handler;
        std::string name;
        int muteCount = 0;
    };
    struct Depth {
        explicit Depth(Event& e) : event(e) { ++event.depth_; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
        ~Depth() {
            if (--event.depth_ == 0 && event.dirty_) event.Compact();
        }
        Event& event;
    };
    void Compact() {
        dirty_ = false;
        std::vector<std::unique_ptr<Entry>> released;
        std::vector<std::unique_ptr<Entry>> kept;
        kept.reserve(entries_.size());
        for (auto& e : entries_) (e->alive ? kept : released).push_back(std::move(e));
        entries_ = std::move(kept);
    }

    // Held by pointer: a handler that adds another must not be moved while it runs.
    std::vector<std::unique_ptr<Entry>> entries_;
    Token nextToken_ = 1;
    int depth_ = 0;
    bool dirty_ = false;
};

// An event that passes its sender along, with or without event data (TArgs = void): the
// counterpart of the C#-style EventHandler. A distinct type, so that SafeInvoke can tell an event
// with a sender from a callback list with arguments. The sender may be null.
template <class TSender, class TArgs = void>
class EventHandler : public Event<TSender*, const TArgs&> {};

template <class TSender>
class EventHandler<TSender, void> : public Event<TSender*> {};

}  // namespace engine
