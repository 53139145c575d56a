#include "engine/ui/FrameRateCounter.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

void FrameRateCounter::OnEnabled() {
    // A count that spans the time it was off would read low.
    frames_ = 0;
    elapsed_ = 0;
}

void FrameRateCounter::Update() {
    ++frames_;
    elapsed_ += Time::unscaledDeltaTime();
    // An interval of zero or less would rewrite the text every frame with a count of one.
    double interval = std::max(0.1, static_cast<double>(interval_));
    if (elapsed_ < interval) return;
    fps_ = static_cast<float>(frames_ / elapsed_);
    frames_ = 0;
    elapsed_ = 0;
    if (Text* text = GetComponent<Text>()) text->set_text(std::to_string(std::lround(fps_)) + " FPS");
}

}  // namespace engine
