/*
 * Plays a component's setups as music through the sound manager and collects the ids it gets back
 * in playingId. StopLast ends the newest play, while Stop ends all that are listed. Disabling the
 * component ends them at once or after a fade, depending on the mixer group of the last setup
 * played.
 */
#include "app/audio/PlayBGM.h"

#include "app/AppController.h"
#include "app/audio/AudioManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace plyfold {

bool PlayBGM::IsOverridedBGM(const PlaySFXSetup* setup) {
    if (!setup || !setup->mixerGroup) return false;
    return setup->mixerGroup->name().find("OverridedBGM") != std::string::npos;
}

std::string PlayBGM::GetOverridedBGMVolKey(const PlaySFXSetup* setup) {
    if (!setup || !setup->mixerGroup) return {};
    // A group named OverridedBGM gives OverridedBGMVol.
    return setup->mixerGroup->name() + "Vol";
}

void PlayBGM::Play(int index) {
    if (!CheckCanPlay(index)) return;
    auto* manager = AudioManager::Instance();
    if (!manager) return;
    const PlaySFXSetup setup = sfxSetups[static_cast<size_t>(index)];
    // Music is not counted, so only effects sharing the key count against the cap.
    if (setup.maxPlay > 0 && manager->PlayingCount(setup.ConstraintId()) >= setup.maxPlay) return;
    // Must come before the new clip and id are recorded, since StopLast finds the old play by
    // them.
    if (setup.replaceLast) StopLast();
    lastClip = setup.RandomClip();
    LastPlayedName = lastClip ? lastClip->name() : std::string();
    lastPlayBGM = setup;
    playId = manager->PlayBGM(lastClip, setup.loop, GetVolume(setup), setup.mixerGroup);
    playingId.push_back(playId);
    if (setup.cooldown > 0) manager->StartCoolDownTimer(setup.ConstraintId(), setup.cooldown);
    if (IsOverridedBGM(&setup)) manager->FadeInOverridedBGM(GetOverridedBGMVolKey(&setup), 5.0f, nullptr);
}

void PlayBGM::Stop() {
    if (auto* manager = AudioManager::Instance())
        for (int id : playingId) manager->StopBGM(id);
    playingId.clear();
}

void PlayBGM::StopLast() {
    if (auto* manager = AudioManager::Instance()) {
        if (playId != -1) {
            manager->StopBGM(playId);
            // Taken off the list too, so a later Stop does not stop this id again.
            if (auto it = std::find(playingId.begin(), playingId.end(), playId); it != playingId.end())
                playingId.erase(it);
        } else if (lastClip) {
            manager->StopBGM(lastClip);
        }
    }
    LastPlayedName.clear();
    lastPlayBGM.reset();
    playId = -1;
    if (destroyOnStop) {
        // A repeated stop replaces the pending destruction, so the 2 seconds count from the latest
        // one.
        StopAllRoutines();
        StartRoutine(DestroyDelay());
    }
}

engine::Routine PlayBGM::DestroyDelay() {
    co_yield engine::WaitForSeconds{2.0};
    engine::Destroy(gameObject());
}

void PlayBGM::OnDisabled() {
    if (AppController::ApplicationQuiting || !stopOnDisable) return;
    // A null setup counts as not overriding, so lastPlayBGM surely holds a value past this branch.
    if (!IsOverridedBGM(lastPlayBGM ? &*lastPlayBGM : nullptr)) {
        Stop();
        return;
    }
    auto* manager = AudioManager::Instance();
    if (!manager) return;
    // The music stops when the fade ends, or at once when another fade interrupts this one.
    manager->FadeOutOverridedBGM(GetOverridedBGMVolKey(&*lastPlayBGM), 5.0f, [self = engine::Ref<PlayBGM>(this)] {
        // The component may be gone when the fade ends, hence the check of the Ref.
        if (self) self->Stop();
    });
}

}  // namespace plyfold
