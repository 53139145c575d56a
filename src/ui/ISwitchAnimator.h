#pragma once

namespace plyfold {

// A switch that animates into its states; a composite sets the duration of all its animated
// children at once through it.
class ISwitchAnimator {
public:
    virtual ~ISwitchAnimator() = default;
    virtual float Duration() const = 0;
    virtual void SetDuration(float value) = 0;
    // Builds and starts the animation to `currentIndex`.
    virtual void StartTween(int last, int currentIndex) = 0;
};

}  // namespace plyfold
