#pragma once

#include "camera/PlyfoldDragPitchYaw.h"
#include "engine/rx/Disposable.h"
#include "tutorial/WaitUntilStep.h"

namespace plyfold {

// Waits until the player has turned, zoomed or panned the orbit camera of a close-up view
// (decoration mode's painter with PaintMode, else cleaning mode's) by the given amounts. Every
// gesture adds the size of its change, whichever way it goes; pan counts once either axis is
// reached. With `Or` any counted amount suffices, otherwise all must be reached; the zoom, when
// counted, decides last.
class PlyfoldDragPitchYawStep : public WaitUntilStep {
public:
    bool PaintMode = true;
    PlyfoldDragPitchYaw::PicthYawZoom TargetPicthYawZoomValue;
    bool checkPitch = false;
    bool checkYaw = false;
    bool checkZoom = false;
    bool checkPan = false;
    bool Or = false;

    // The orbit control of the chosen painter; none while that mode has no painter.
    PlyfoldDragPitchYaw* DragPitchYaw() const;
    const PlyfoldDragPitchYaw::PicthYawZoom& totals() const { return watch_.totals; }

    engine::Task<bool> RunTask(CancellationSource cancellation) override;
    bool ConditionResult() override;
    void Dispose() override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        WaitUntilStep::Fields(v);
        v.Field("PaintMode", PaintMode);
        v.Field("TargetPicthYawZoomValue", TargetPicthYawZoomValue);
        v.Field("checkPitch", checkPitch);
        v.Field("checkYaw", checkYaw);
        v.Field("checkZoom", checkZoom);
        v.Field("checkPan", checkPan);
        v.Field("Or", Or);
    }

private:
    // Run state: a copy of the step starts from zero, without the subscription.
    struct Watch {
        Watch() = default;
        Watch(const Watch&) {}
        Watch& operator=(const Watch&) { return *this; }
        PlyfoldDragPitchYaw::PicthYawZoom totals;
        engine::rx::Disposable subscription;
    };
    Watch watch_;
};

}  // namespace plyfold
