#pragma once

#include "app/audio/AudioManager.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace plyfold {

// Gives a control its press, release and click sounds: a clip of its own when set, else one of the
// general UI sounds. Lifting the finger outside the control plays no release sound. Content puts
// it beside the control's button, where the UI's pointer notices reach it.
class PlayButtonSfx : public engine::Component,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler,
                      public engine::PointerEnterHandler,
                      public engine::PointerExitHandler,
                      public engine::PointerClickHandler {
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

    // The pointer notices, also callable without event data.
    void OnPointerDown();
    void OnPointerUp();
    void OnPointerEnter();
    void OnPointerExit();
    void OnPointerClick();
    void OnPointerDown(engine::PointerEventData&) override { OnPointerDown(); }
    void OnPointerUp(engine::PointerEventData&) override { OnPointerUp(); }
    void OnPointerEnter(engine::PointerEventData&) override { OnPointerEnter(); }
    void OnPointerExit(engine::PointerEventData&) override { OnPointerExit(); }
    void OnPointerClick(engine::PointerEventData&) override { OnPointerClick(); }

    template <class V>
    void Fields(V& v) {
        v.Field("pressSoundIdx", pressSoundIdx);
        v.Field("releaseSoundIdx", releaseSoundIdx);
        v.Field("clickSoundIdx", clickSoundIdx);
        v.Field("pressSoundClip", pressSoundClip);
        v.Field("releaseSoundClip", releaseSoundClip);
        v.Field("clickSoundClip", clickSoundClip);
        v.Field("soundVolume", soundVolume);
    }

private:
    void PlaySound(const AudioClipPtr& clip, Sound sound);
};

}  // namespace plyfold
