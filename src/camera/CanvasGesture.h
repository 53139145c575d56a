#pragma once

#include "engine/core/Event.h"
#include "engine/input/LongPressGesture.h"
#include "engine/input/PressGesture.h"
#include "engine/input/ReleaseGesture.h"
#include "engine/input/TapGesture.h"
#include "engine/input/TransformGesture.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Ref.h"
#include "foundation/Singleton.h"

#include <cstdint>
#include <memory>

namespace plyfold {

// The one full-screen gesture source of the world view: five recognisers on this object (drag and
// pinch, tap, long press, press, release) republished as streams whose value is the recogniser
// itself. A stream exists once someone asked for it; an event that comes earlier is dropped, so a
// late subscriber never sees an old tap.
class CanvasGesture : public Singleton<CanvasGesture> {
public:
    engine::Ref<engine::TransformGesture> transformGesture;
    engine::Ref<engine::TapGesture> tapGesture;
    engine::Ref<engine::LongPressGesture> longPressGesture;
    engine::Ref<engine::ReleaseGesture> releaseGesture;
    engine::Ref<engine::PressGesture> pressGesture;

    engine::rx::Observable<engine::TransformGesture*> OnTransformedAsObservable();
    engine::rx::Observable<engine::TapGesture*> OnTappedAsObservable();
    engine::rx::Observable<engine::LongPressGesture*> OnLongPressedAsObservable();
    engine::rx::Observable<engine::PressGesture*> OnPointerDownAsObservable();
    engine::rx::Observable<engine::ReleaseGesture*> OnPointerUpAsObservable();

    void SingletonInitialize() override;

    template <class V>
    void Fields(V& v) {
        v.Field("transformGesture", transformGesture);
        v.Field("tapGesture", tapGesture);
        v.Field("longPressGesture", longPressGesture);
        v.Field("releaseGesture", releaseGesture);
        v.Field("pressGesture", pressGesture);
    }

protected:
    void OnApplicationPause(bool paused) override;
    void Teardown() override;

private:
    template <class G>
    struct Stream {
        std::unique_ptr<engine::rx::Subject<G*>> subject;
        engine::rx::Observable<G*> Get() {
            if (!subject) subject = std::make_unique<engine::rx::Subject<G*>>();
            return subject->AsObservable();
        }
        void Push(G& gesture) {
            if (subject) subject->OnNext(&gesture);
        }
        void Complete() {
            if (subject) subject->OnCompleted();
        }
    };

    void Detach();

    Stream<engine::TransformGesture> onTransformed_;
    Stream<engine::TapGesture> onTapped_;
    Stream<engine::LongPressGesture> onLongPressed_;
    Stream<engine::PressGesture> onPointerDown_;
    Stream<engine::ReleaseGesture> onPointerUp_;

    // The recognisers the handlers were attached to, with their tokens, so that destruction detaches
    // exactly those.
    engine::Ref<engine::TransformGesture> attachedTransform_;
    engine::Ref<engine::TapGesture> attachedTap_;
    engine::Ref<engine::LongPressGesture> attachedLongPress_;
    engine::Ref<engine::ReleaseGesture> attachedRelease_;
    engine::Ref<engine::PressGesture> attachedPress_;
    std::uint64_t transformToken_ = 0, tapToken_ = 0, longPressToken_ = 0, releaseToken_ = 0, pressToken_ = 0;
};

}  // namespace plyfold
