/*
 * Ties six sound component classes to the names under which scene files and templates refer to
 * them.
 */
#include "app/audio/AudioComponentTypes.h"

#include "app/audio/AudioManager.h"
#include "app/audio/GlobalSFX.h"
#include "app/audio/PlayBGM.h"
#include "app/audio/PlayButtonSfx.h"
#include "app/audio/PlayPanelBGM.h"
#include "app/audio/PlaySFX.h"
#include "engine/assets/ComponentTypes.h"

namespace plyfold {

void AudioComponentTypes::Register() {
    using engine::ComponentTypes;
    // The string, not the class name, is what stored scenes hold, so renaming a class must leave
    // its string unchanged.
    ComponentTypes::Register<PlaySFX>("plyfold.PlaySFX");
    ComponentTypes::Register<PlayBGM>("plyfold.PlayBGM");
    ComponentTypes::Register<PlayPanelBGM>("plyfold.PlayPanelBGM");
    ComponentTypes::Register<GlobalSFX>("plyfold.GlobalSFX");
    ComponentTypes::Register<PlayButtonSfx>("plyfold.PlayButtonSfx");
    ComponentTypes::Register<AudioManager>("plyfold.AudioManager");
}

}  // namespace plyfold
