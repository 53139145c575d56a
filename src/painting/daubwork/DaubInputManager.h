#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "painting/daubwork/DaubFinger.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace plyfold {

// The pointers the hit screens paint with, refreshed once per frame from the engine's input
// before any update: touches, the mouse while a button is held or was just released, and the
// mouse hover.
class DaubInputManager : public engine::Component {
public:
    // Before every update that reads the fingers.
    static constexpr int kExecutionOrder = -30000;
    int ExecutionOrder() const override { return kExecutionOrder; }

    static engine::Event<DaubFinger*> OnFingerDown;
    static engine::Event<DaubFinger*> OnFingerUpdate;
    static engine::Event<DaubFinger*> OnFingerUp;

    // The scene's one, made on first use.
    static DaubInputManager& GetOrCreateInstance();

    const std::vector<std::unique_ptr<DaubFinger>>& fingers() const { return fingers_; }

    // Whether a UI element on the given layers lies under the point.
    static bool PointOverGui(const glm::vec2& screenPosition, int guiLayers);

    // One pass over the engine's pointers (Update does this).
    void Poll();

protected:
    void Update() override;
    void Teardown() override;

private:
    DaubFinger* Find(int index);
    DaubFinger* Track(int index, const glm::vec2& position, float pressure, bool up);

    std::vector<std::unique_ptr<DaubFinger>> fingers_;
    std::vector<std::unique_ptr<DaubFinger>> pool_;
    std::vector<DaubFinger*> downs_;
};

}  // namespace plyfold
