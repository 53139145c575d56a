/*
 * Turns pointer notices into sounds, with playUp carrying from press to release whether the
 * pointer is still over the control.
 */
#include "app/audio/PlayButtonSfx.h"

namespace plyfold {

void PlayButtonSfx::PlaySound(const AudioClipPtr& clip, Sound sound) {
    auto* manager = AudioManager::Instance();
    if (!manager) return;
    playId = clip ? manager->PlaySFX(clip, false, soundVolume, nullptr, std::string())
                  : manager->PlayUISound(sound, false, soundVolume);
}

void PlayButtonSfx::OnPointerDown() {
    PlaySound(pressSoundClip, pressSoundIdx);
    playUp = true;
}

void PlayButtonSfx::OnPointerUp() {
    if (playUp) PlaySound(releaseSoundClip, releaseSoundIdx);
}

// Sliding back onto the control before lifting allows the release sound again.
void PlayButtonSfx::OnPointerEnter() { playUp = true; }

void PlayButtonSfx::OnPointerExit() { playUp = false; }

void PlayButtonSfx::OnPointerClick() { PlaySound(clickSoundClip, clickSoundIdx); }

}  // namespace plyfold
