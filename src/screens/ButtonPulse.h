#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class Button;
}

namespace plyfold {

// The endless pulse of a HUD button that asks to be pressed (scale 1 to 1.1 and back every
// 0.2 s, on real time), shown only once the tutorial checkpoint `gate` is done. The tween is made
// once and kept: stopping pauses it and resets the scale, and the next start resumes it.
class ButtonPulse {
public:
    static void Start(engine::Tween& tween, engine::Button* button, const char* gate);
    static void Stop(engine::Tween& tween, engine::Button* button, const char* gate);
};

}  // namespace plyfold
