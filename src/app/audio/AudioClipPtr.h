#pragma once

#include "app/audio/AudioClipJson.h"
#include "engine/assets/AudioClip.h"

#include <memory>

namespace plyfold {

// The clips the sound code plays: content audio clips, shared.
using AudioClipPtr = std::shared_ptr<engine::AudioClip>;

}  // namespace plyfold
