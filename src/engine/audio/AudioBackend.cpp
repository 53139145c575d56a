/*
 * Defines the interface's virtual destructor, through which deleting a base pointer destroys the
 * concrete backend.
 */
#include "engine/audio/AudioBackend.h"

namespace engine {

AudioBackend::~AudioBackend() = default;

}  // namespace engine
