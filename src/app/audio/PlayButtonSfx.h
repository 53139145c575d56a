#pragma once

#include "app/audio/AudioManager.h"
#include "engine/scene/Component.h"

namespace plyfold {

// Gives a control its press, release and click sounds: a clip of its own when set, else one of the
// general UI sounds. Lifting the finger outside the control plays no release sound.
class PlayButtonSfx : public engine::Component {
public:
    using Sound = AudioManager::GeneralUISoundsEnum;

    Sound pressSoundIdx = Sound::ButtonPress;
    Sound releaseSoundIdx = Sound::None;
    Sound clickSoundIdx = Sound::None;
    AudioClipPtr pressSoundClip;
    AudioClipPtr releaseSoundClip;
    AudioClipPtr clickSoundClip;
    float soundVolume = 1.0f;

    // The last play's index.
    int playId = -1;
    // The release sound may play.
    bool playUp = false;

    // Pointer notices of the UI.
    void OnPointerDown();
    void OnPointerUp();
    void OnPointerEnter();
    void OnPointerExit();
    void OnPointerClick();

private:
    void PlaySound(const AudioClipPtr& clip, Sound sound);
};

}  // namespace plyfold
