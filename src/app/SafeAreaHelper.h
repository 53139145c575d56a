#pragma once

#include "app/DeviceOrientationChangedEventArgs.h"
#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <glm/vec2.hpp>

#include <optional>

namespace engine {
class Canvas;
class RectTransform;
class Transform;
}  // namespace engine

namespace plyfold {

class DeviceOrientationListener;

// Base of the UI components that keep a rectangle clear of the screen's notch and rounded
// corners. Each applies itself when it starts and again, from the values it saved, after every
// orientation change, so it never applies twice on top of itself. Margins are in canvas units.
class SafeAreaHelper : public engine::Component {
public:
    ~SafeAreaHelper() override;

    // Margins kept even on a screen without a notch.
    bool minimumSafeArea = true;
    float minimumNotchLeft = 60;
    float minimumNotchRight = 60;
    float minimumNotchTop = 10;
    float minimumNotchBottom = 60;

    // The rectangle to fit: the one set, else the component's own (taken on first use and kept).
    engine::RectTransform* Target();
    void set_Target(engine::RectTransform* target) { target_ = target; }

    // The screen's safe area in pixels, origin at the bottom left; the whole screen when the
    // platform reports NaN in any value.
    static engine::Rect GetSafeArea();
    // The first canvas on the transform or one of its ancestors; nullptr when there is none.
    static engine::Canvas* GetCanvas(engine::Transform* transform);

    virtual void ApplySafeArea() = 0;
    virtual void Revert() = 0;
    void OnDeviceOrientationChanged(DeviceOrientationListener* sender, const DeviceOrientationChangedEventArgs& args);

    // Four log lines describing the target's layout (developer aid).
    void LogTargetLayout();

    template <class V>
    void Fields(V& v) {
        v.Field("minimumSafeArea", minimumSafeArea);
        v.Field("minimumNotchLeft", minimumNotchLeft);
        v.Field("minimumNotchRight", minimumNotchRight);
        v.Field("minimumNotchTop", minimumNotchTop);
        v.Field("minimumNotchBottom", minimumNotchBottom);
        v.Field("target", target_);
    }

protected:
    void Start() override;
    void Teardown() override;

    // The size of the root canvas above the target, sized to the screen now (a component that
    // starts before the canvas's first draw would read its authored size); none when the target
    // has no canvas.
    std::optional<glm::vec2> CanvasSize();

private:
    void Unsubscribe();

    engine::Ref<engine::RectTransform> target_;
    uint64_t subscription_ = 0;
};

}  // namespace plyfold
