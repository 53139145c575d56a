// The desktop window's events as the engine's pause and focus notices.
#include "engine/platform/WindowLifecycle.h"

#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::WindowLifecycle;
using Event = WindowLifecycle::Event;

namespace {

// The notices of a sequence of events, as "pause", "resume", "focus", "blur".
std::vector<std::string> Notices(const std::vector<Event>& events) {
    // A new lifecycle for each sequence, so no focus or pause state carries over from one case to
    // the next.
    WindowLifecycle lifecycle;
    std::vector<std::string> out;
    for (Event event : events) {
        WindowLifecycle::Notices notices = lifecycle.On(event);
        // Both notices are optional: unset means the event changed nothing, and a set value is the
        // new state. Focus is listed before pause should one event carry both.
        if (notices.focused) out.push_back(*notices.focused ? "focus" : "blur");
        if (notices.paused) out.push_back(*notices.paused ? "pause" : "resume");
    }
    return out;
}

class Hooks : public engine::Component {
public:
    std::vector<std::string> seen;

protected:
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
};

using Seq = std::vector<std::string>;

}  // namespace

TEST(WindowLifecycle, MinimisedOrHiddenPausesOnceAndComingBackResumes) {
    struct Case {
        // The expected lists hold changes only. In the third case Hidden pauses, Minimized then
        // adds nothing because the window is already paused, and Shown resumes. A new lifecycle
        // counts as focused and running, so a first FocusGained or a lone Restored gives no
        // notice.
        std::vector<Event> events;
        Seq notices;
    } cases[] = {
        {{Event::Shown}, {}},
        {{Event::Minimized, Event::Restored}, {"pause", "resume"}},
        {{Event::FocusLost, Event::Hidden, Event::Minimized, Event::Shown, Event::FocusGained},
         {"blur", "pause", "resume", "focus"}},
        {{Event::Minimized, Event::Maximized}, {"pause", "resume"}},
        {{Event::EnteredBackground, Event::Minimized, Event::EnteredForeground}, {"pause", "resume"}},
        {{Event::FocusGained, Event::FocusLost, Event::FocusLost}, {"blur"}},
        {{Event::Restored}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Notices(c.events), c.notices);
}

class WindowHooks : public testing_support::EngineTest {};

TEST_F(WindowHooks, TheEngineTellsEveryComponentOfPauseAndFocus) {
    auto* hooks = engine::GameObject::Create("hooks")->AddComponent<Hooks>();
    Frame();
    // No frame runs between these calls and the check, so the component must hear each notice
    // during the call itself.
    engine().SendApplicationFocus(false);
    engine().SendApplicationPause(true);
    engine().SendApplicationPause(false);
    engine().SendApplicationFocus(true);
    EXPECT_EQ(hooks->seen, (Seq{"blur", "pause", "resume", "focus"}));
}
