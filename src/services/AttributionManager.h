#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"
#include "foundation/Singleton.h"

#include <string>

namespace plyfold {

struct AttributionEventRecordDataCollection;

// Player milestones and repeated events for the attribution SDK. One-time milestones are sent once
// per player (their count in the save says so); repeated events count up. A send that does not
// reach the SDK (no token for the key, the player refused analytics) is not counted, so a
// milestone is tried again at its trigger's next emission. Main thread.
class AttributionManager : public Singleton<AttributionManager> {
public:
    // The SDK app token on Android; the other platform's is not read.
    std::string androidAppToken = "plyfold_desktop";
    std::string iOSAppToken;

    template <class V>
    void Fields(V& v) {
        v.Field("androidAppToken", androidAppToken);
        v.Field("iOSAppToken", iOSAppToken);
    }

    // Called by the main-scene initialisation after the HUD controllers: wires every trigger.
    void Initialize();
    void SubscribeAttributionEvents();

    // Sends the event without parameters; counts it in the save when it reached the SDK. True then.
    bool LogAttributionEvent(const std::string& eventName);

    // The advert placement's event key; empty for a placement without one.
    static std::string AdvertEventKey(const std::string& placementId);
    // Each successful advert flow of a placement with a key sends it (repeated).
    void OnAdvertFinished(const std::string& placementId, bool success);

    static AttributionEventRecordDataCollection& records();

protected:
    void OnCreated() override;
    void Teardown() override;

private:
    // A one-time milestone: tried at each emission of the trigger until it has been sent once.
    template <class T, class P>
    void OneTime(const std::string& key, const engine::rx::Observable<T>& trigger, P predicate);
    template <class T, class P>
    void Repeated(const std::string& key, const engine::rx::Observable<T>& trigger, P predicate);
    void StartSdk();

    engine::rx::CompositeDisposable disposables_;
};

}  // namespace plyfold
