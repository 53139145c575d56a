#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/GraphicSwitch.h"

namespace plyfold {

// A picture designed once per language (a title drawn with its words, say): of the states of its
// switch it shows the one at the current language's position in the language list, and follows
// every language switch while it is enabled. A language past the designed pictures shows the
// first one.
class LocalizeImage : public engine::Component {
public:
    // The switch of pictures; the one on the same object when not set.
    engine::Ref<GraphicSwitch> targetImage;

    // Shows the current language's picture.
    void OnLocalize();

    template <class V>
    void Fields(V& v) {
        v.Field("targetImage", targetImage);
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void Teardown() override;

private:
    void Unsubscribe();

    engine::Event<>::Token subscription_ = 0;
};

}  // namespace plyfold
