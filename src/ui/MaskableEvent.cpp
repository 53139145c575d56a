/*
 * Hooks a logging handler onto the cull event of the graphic found beside the component, and takes
 * it off at teardown by the token kept from the registration.
 */
#include "ui/MaskableEvent.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"

namespace plyfold {

void MaskableEvent::OnCreated() {
    mMaskableGraphic = GetComponent<engine::Graphic>();
    if (!mMaskableGraphic) return;
    engine::Log::Info("mMaskableGraphic onCullStateChanged.AddListener " + mMaskableGraphic->gameObject()->name());
    // The handler keeps and tests its own reference, so it does not reach through this component
    // when the event fires.
    engine::Ref<engine::Graphic> g = mMaskableGraphic;
    token_ = mMaskableGraphic->onCullStateChanged.Add([g](bool culled) {
        if (g) engine::Log::Info(engine::Format("onCullStateChanged {0} {1}", g->gameObject()->name(),
                                                std::string(culled ? "True" : "False")));
    });
}

void MaskableEvent::Teardown() {
    if (mMaskableGraphic && token_) mMaskableGraphic->onCullStateChanged.Remove(token_);
}

}  // namespace plyfold
