#pragma once

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

namespace plyfold {

class TutorialFingerPanel;
class TutorialView;
class TutorialViewController;

// What the tutorial steps reach of the screens, looked up on every use: the layer may be made
// again between two steps (a scene reload), so nothing is kept.
//
// The steps await named tasks and streams, never temporaries inside the awaited expression: GCC
// 12 destroys such a temporary twice when the wait ends in a cancellation, which frees what a
// captured handle shares (a page's life block) while the page still lives.
class TutorialViewAccess {
public:
    static TutorialViewController* Controller();
    static TutorialView* View();
    static TutorialFingerPanel* FingerPanel();
    // The object's UI rect; none for an object that is not a UI element.
    static engine::RectTransform* RectOf(engine::GameObject* object);
    // The button's next click; the wait gives up with the token.
    static engine::Task<void> NextClick(engine::Button* button, engine::CancellationToken token);
    // The end of a page's tween; a cancelled wait leaves the tween playing, so that a page is
    // never left half shown.
    static engine::Task<void> TweenEnd(const engine::Sequence& tween, engine::CancellationToken token);
};

}  // namespace plyfold
