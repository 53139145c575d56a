/*
 * Checks SafeInvoke, which runs a callback and answers true if it ran, or false if it was empty or
 * threw. A throw does not reach the caller but becomes one error entry, whose wording depends on
 * the form of the callback. Most failing callbacks throw the shared Failure exception, so the
 * expected texts can be built from its stack text. A LogCapture is set up before the calls it
 * observes, and the last test covers the optional debug output.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "foundation/ActionExtensions.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using engine::LogCapture;
using engine::LogLevel;
using plyfold::ActionExtensions;

namespace reactive_test {
// Lives in a named namespace because its qualified name is itself an expected text, and has no
// ToString so that the type name is used.
struct Npc {};
}  // namespace reactive_test

namespace {

// The error log of a failing event appends this text after its sender label.
struct Sender {
    std::string ToString() const { return "Receiver (AnimationEventReceiver)"; }
};
struct Plain {};

struct ClipArgs {
    std::string name;
};

// An engine exception made in advance, so the test knows the stack text it carries.
const engine::InvalidOperationException& Failure() {
    // Built once on first use. Each throw copies it, and the copy carries the same stack text that
    // the tests read from here.
    static const engine::InvalidOperationException failure("boom");
    return failure;
}

}  // namespace

TEST(ActionExtensions, MissingCallbacksAnswerFalseAndLogNothing) {
    LogCapture log;
    std::function<void()> none;
    std::function<void(int)> noneWithArgument;
    void (*nullPointer)() = nullptr;
    engine::Event<> emptyList;
    engine::EventHandler<Sender, ClipArgs> emptyEvent;
    engine::EventHandler<Sender> emptyPlainEvent;
    EXPECT_FALSE(ActionExtensions::SafeInvoke(none));
    EXPECT_FALSE(ActionExtensions::SafeInvoke(noneWithArgument, 1));
    EXPECT_FALSE(ActionExtensions::SafeInvoke(nullPointer));
    EXPECT_FALSE(ActionExtensions::SafeInvoke(emptyList));
    // The debug flag is on here, yet an event without handlers still logs nothing.
    EXPECT_FALSE(ActionExtensions::SafeInvoke(emptyEvent, nullptr, ClipArgs{"x"}, true));
    EXPECT_FALSE(ActionExtensions::SafeInvoke(emptyPlainEvent, nullptr));
    EXPECT_TRUE(log.Entries().empty());
}

TEST(ActionExtensions, FailingHandlerEndsTheRaiseAndIsLoggedOnce) {
    LogCapture log;
    engine::Event<int> callback;
    std::vector<int> ran;
    callback.Add([&](int v) { ran.push_back(1 + v); });
    callback.Add([&](int) { throw Failure(); });
    callback.Add([&](int v) { ran.push_back(3 + v); });
    // The first handler records 1 + 10 = 11. The second throws, so the third never records its 13.
    EXPECT_FALSE(ActionExtensions::SafeInvoke(callback, 10));
    EXPECT_EQ(ran, std::vector<int>({11}));
    EXPECT_EQ(log.Count("", LogLevel::Error), 1u);

    int calls = 0;
    EXPECT_TRUE(ActionExtensions::SafeInvoke([&] { ++calls; }));
    EXPECT_TRUE(ActionExtensions::SafeInvoke([] { return 42; })) << "a returning callback's result is dropped";
    EXPECT_TRUE(ActionExtensions::SafeInvoke([&](int a, int b, int c, int d) { calls += a + b + c + d; }, 1, 2, 3, 4));
    // One from the first callback plus 1 + 2 + 3 + 4 from the one with four arguments.
    EXPECT_EQ(calls, 11);
}

TEST(ActionExtensions, ErrorTextsOfTheCallbackForms) {
    const std::string stack = Failure().StackTrace();
    // The expected texts need a real stack text: with an empty one, the cases that log the stack
    // alone could not be told from the fallback to the message.
    ASSERT_FALSE(stack.empty());
    struct Case {
        const char* name;
        // Wrapping each call as a function without arguments lets callbacks of different
        // signatures share one loop. The wrappers hold references to the callbacks above, which
        // must outlive them.
        std::function<bool()> invoke;
        std::string expected;
    };
    std::function<void()> noArgument = [] { throw Failure(); };
    std::function<void(int)> oneArgument = [](int) { throw Failure(); };
    std::function<void(int, bool)> twoArguments = [](int, bool) { throw Failure(); };
    std::function<int()> returning = []() -> int { throw Failure(); };
    std::function<void(int)> foreign = [](int) { throw std::runtime_error("not ours"); };
    std::vector<Case> cases = {
        {"no argument: message, blank, stack", [&] { return ActionExtensions::SafeInvoke(noArgument); }, "boom " + stack},
        {"returning: message, blank, stack", [&] { return ActionExtensions::SafeInvoke(returning); }, "boom " + stack},
        {"one argument: stack alone", [&] { return ActionExtensions::SafeInvoke(oneArgument, 1); }, stack},
        {"two arguments: stack alone", [&] { return ActionExtensions::SafeInvoke(twoArguments, 1, true); }, stack},
        {"no stack text: the message", [&] { return ActionExtensions::SafeInvoke(foreign, 1); }, "not ours"},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps the count of one error from including earlier cases.
        LogCapture log;
        EXPECT_FALSE(c.invoke()) << c.name;
        auto errors = log.Messages(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_EQ(errors[0], c.expected) << c.name;
    }
}

TEST(ActionExtensions, EventFormsPassSenderAndArgumentsAndLogTheSender) {
    const std::string stack = Failure().StackTrace();
    Sender sender;
    engine::EventHandler<Sender, ClipArgs> finished;
    std::vector<std::string> seen;
    // Records whether the very same sender pointer arrived, so a null sender shows up as "none".
    finished.Add([&](Sender* s, const ClipArgs& a) { seen.push_back((s == &sender ? "sender " : "none ") + a.name); });
    EXPECT_TRUE(ActionExtensions::SafeInvoke(finished, &sender, ClipArgs{"Idle"}));
    EXPECT_EQ(seen, std::vector<std::string>({"sender Idle"}));

    finished.Add([](Sender*, const ClipArgs&) { throw Failure(); });
    // Added after the throwing handler, so "after" must never appear in seen.
    finished.Add([&](Sender*, const ClipArgs&) { seen.push_back("after"); });
    {
        LogCapture log;
        EXPECT_FALSE(ActionExtensions::SafeInvoke(finished, &sender, ClipArgs{"Walk"}));
        // Event forms use a longer text than plain callbacks: the message, a line break, the
        // labelled stack and then the sender's ToString.
        EXPECT_EQ(log.Messages(LogLevel::Error),
                  std::vector<std::string>({"Error: boom \nStackTrace: " + stack + " sender:Receiver (AnimationEventReceiver)"}));
    }
    {
        LogCapture log;
        EXPECT_FALSE(ActionExtensions::SafeInvoke(finished, nullptr, ClipArgs{"Run"}));
        auto errors = log.Messages(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        // With a null sender the label stays and nothing follows it, so ToString is not called on
        // the null.
        EXPECT_TRUE(errors[0].ends_with(" sender:")) << errors[0];
    }
    EXPECT_EQ(seen, std::vector<std::string>({"sender Idle", "sender Walk", "none Run"}));

    engine::EventHandler<Plain> plain;
    plain.Add([](Plain*) { throw Failure(); });
    LogCapture log;
    EXPECT_FALSE(ActionExtensions::SafeInvoke(plain, nullptr));
    // In this form, without arguments, the text ends at the stack and has no sender label.
    EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>({"Error: boom \nStackTrace: " + stack}));
    // The cast gives the null pointer a type to select the overload or template with.
    EXPECT_EQ(ActionExtensions::SenderText(static_cast<const Plain*>(nullptr)), "");
    reactive_test::Npc npc;
    EXPECT_EQ(ActionExtensions::SenderText(&npc), "reactive_test::Npc") << "without ToString: the type name";
}

TEST(ActionExtensions, DebugAnnouncesEveryHandlerByItsName) {
    engine::EventHandler<Sender, ClipArgs> event;
    event.Add([](Sender*, const ClipArgs&) {}, "OnClipStarted");
    // Added without a name, so its debug line is "Invoke " with nothing after it.
    event.Add([](Sender*, const ClipArgs&) {});
    event.Add([](Sender*, const ClipArgs&) {}, "PlaySound");
    LogCapture log;
    // With the flag on, each handler gets its own line, in the order the handlers were added.
    EXPECT_TRUE(ActionExtensions::SafeInvoke(event, nullptr, ClipArgs{}, true));
    EXPECT_EQ(log.Messages(LogLevel::Info), std::vector<std::string>({"Invoke OnClipStarted", "Invoke ", "Invoke PlaySound"}));
    log.Clear();
    EXPECT_TRUE(ActionExtensions::SafeInvoke(event, nullptr, ClipArgs{}));
    EXPECT_TRUE(log.Entries().empty());

    ActionExtensions::PrintEventHandlerList(&event);
    auto info = log.Messages(LogLevel::Info);
    ASSERT_EQ(info.size(), 1u);
    // All handlers share a single entry, each name between a space and a line break. The unnamed
    // one leaves just those two characters. Only the end of the text is pinned down.
    EXPECT_TRUE(info[0].ends_with(" info:  OnClipStarted\n \n PlaySound\n")) << info[0];
}
