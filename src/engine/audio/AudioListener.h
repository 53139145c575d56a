#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The ears of the scene: 3D sources are attenuated and panned by where they are from the
// listener. With several enabled listeners the first enabled one hears.
class AudioListener : public Component {
public:
    ~AudioListener() override;
    // The listener that hears now; nullptr when none is enabled.
    static AudioListener* Active();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
