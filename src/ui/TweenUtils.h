#pragma once

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/Color.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

namespace engine {
class GameObject;
}

namespace plyfold {

// Authored one-tween descriptions and the tween they build, shared by the tween player (which
// applies only what and how far) and the tween component (which also applies timing and loops).
class TweenUtils {
public:
    enum class AnimationType {
        None = 0, Move = 1, LocalMove = 2, Rotate = 3, LocalRotate = 4, Scale = 5, Color = 6, Fade = 7, Text = 8,
        PunchPosition = 9, PunchRotation = 10, PunchScale = 11, ShakePosition = 12, ShakeRotation = 13,
        ShakeScale = 14, CameraAspect = 15, CameraBackgroundColor = 16, CameraFieldOfView = 17,
        CameraOrthoSize = 18, CameraPixelRect = 19, CameraRect = 20, UIWidthHeight = 21, UIAnchorPosition = 22,
        Jump = 23, LocalJump = 24,
    };

    // A rectangle x, y, width, height.
    struct RectValue {
        float x = 0, y = 0, width = 0, height = 0;
        template <class V>
        void Fields(V& v) {
            v.Field("x", x);
            v.Field("y", y);
            v.Field("width", width);
            v.Field("height", height);
        }
    };

    struct TweenSetting {
        std::string id;
        AnimationType type = AnimationType::None;
        float delay = 0;
        float duration = 1;
        engine::Ease easeType = engine::Ease::OutQuad;
        engine::AnimationCurve easeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        engine::LoopType loopType = engine::LoopType::Restart;
        int loops = 1;
        bool isRelative = false;
        bool isFrom = false;
        bool isIndependentUpdate = false;
        bool autoKill = true;
        bool autoGenerate = true;
        float endValueFloat = 0;
        glm::vec3 endValueV3{0};
        glm::vec2 endValueV2{0};
        engine::Color endValueColor{1, 1, 1, 1};
        std::string endValueString;
        RectValue endValueRect;
        bool optionalBool0 = false;
        bool optionalBool1 = false;
        float optionalFloat0 = 0;
        int optionalInt0 = 0;
        engine::RotateMode optionalRotationMode = engine::RotateMode::Fast;
        int optionalScrambleMode = 0;
        std::string optionalString;
        bool isValid = true;
    };

    class TweenPlayer;

    // Builds the tween `setting` describes on `target` (type, duration, end values, optional
    // parameters, relative and from), under the library's defaults for everything else. An empty
    // handle for None, and for Color and Fade on an object without a graphic (or canvas group);
    // Color and Fade clear the setting's isRelative first.
    static engine::Tween BuildTween(engine::GameObject& target, TweenSetting& setting);
};

}  // namespace plyfold
