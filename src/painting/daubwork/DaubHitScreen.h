#pragma once

#include "painting/daubwork/DaubHitScreenBase.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace plyfold {

struct DaubFinger;
class DaubPointConnector;

enum class DaubFrequency {
    PixelInterval = 0,
    ScaledPixelInterval = 1,
    TimeInterval = 2,
    OnceOnRelease = 3,
    OnceOnPress = 4,
    OnceEveryFrame = 5,
};

// The paint tools' screen hit source: each taken finger paints by `frequency` along its smoothed
// path, every painted screen position recorded in its link's history.
class DaubHitScreen : public DaubHitScreenBase {
public:
    struct Link {
        DaubFinger* Finger = nullptr;
        float Age = 0.0f;
        bool Down = false;
        int State = 0;
        float Distance = 0.0f;
        glm::vec2 ScreenDelta{0.0f};
        glm::vec2 ScreenOld{0.0f};
        // Every screen position painted during the stroke.
        std::vector<glm::vec2> History;

        void Clear();
    };

    // Screen pixels a finger moves before its drawing angle is known.
    static constexpr float kDrawAngleDistance = 1.0f;

    DaubHitScreen();
    ~DaubHitScreen() override;

    DaubFrequency frequency = DaubFrequency::OnceEveryFrame;
    float interval = 10.0f;

    template <class V>
    void Fields(V& v) {
        DaubHitScreenBase::Fields(v);
        v.Field("frequency", frequency);
        v.Field("interval", interval);
    }

    // The screen's point connector, made on first use.
    DaubPointConnector& Connector();
    const std::vector<std::unique_ptr<Link>>& links() const { return links_; }

protected:
    void HandleFingerUpdate(DaubFinger* finger, bool down, bool up) override;
    void HandleFingerUp(DaubFinger* finger) override;
    // Told when a finger lifts, after the stroke's undo flag was cleared; nothing here.
    virtual void OnFingerUp(Link& link);

    Link* FindLink(const DaubFinger* finger);

private:
    Link& GetLink(DaubFinger* finger);
    void Paint(Link& link, const glm::vec2& screenPosition, bool preview);
    void PaintSmooth(Link& link, DaubFinger& finger, float pixelInterval, bool down);

    std::unique_ptr<DaubPointConnector> connector_;
    std::vector<std::unique_ptr<Link>> links_;
    std::vector<std::unique_ptr<Link>> pool_;
};

}  // namespace plyfold
