/*
 * Turns named sound setups into plays on the sound manager. A play must pass the checks of index,
 * clips, cooldown and cap, and then takes one of three paths: not 3D, 3D on the object's own
 * source, or 3D at a fixed position. The first and last record the clip, key and id that StopLast
 * uses to end the play. Names resolve through a list parallel to sfxSetups, so setups changed in
 * place need UpdateSfxSetups before they can be found by name. Subclasses override Play and
 * StopLast, and the lifecycle methods here go through those overrides.
 */
#include "app/audio/PlaySFX.h"

#include "app/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"

#include <algorithm>

namespace plyfold {
namespace {

// Takes a Ref because the component may be destroyed during the wait.
engine::Task<> CallLater(engine::Ref<PlaySFX> target, double seconds, engine::CancellationToken token) {
    co_await engine::Delay(seconds, engine::DelayType::DeltaTime, token);
    if (target) target->StopLast();
}

}  // namespace

PlaySFX::~PlaySFX() {
    // Ends a wait still pending, which would have no component left to stop.
    if (delayedStop_) delayedStop_->Cancel();
}

void PlaySFX::SetSfxSetups(std::vector<PlaySFXSetup> setups) {
    sfxSetups = std::move(setups);
    UpdateSfxSetups();
}

void PlaySFX::UpdateSfxSetups() {
    sfxNameToIndexList.clear();
    for (auto& setup : sfxSetups) {
        // Only an empty name is filled in, so an authored name wins over the clip's.
        if (setup.name.empty() && !setup.clips.empty() && setup.clips.front()) setup.name = setup.clips.front()->name();
        ResolveMixerGroup(setup);
        // Added even when the name is still empty, so that positions keep matching sfxSetups.
        sfxNameToIndexList.push_back(setup.name);
    }
}

void PlaySFX::ResolveMixerGroup(PlaySFXSetup& setup) const {
    // A group set in code is kept under its name, so a live copy of the component finds it too.
    if (setup.mixerGroup) {
        if (setup.mixerGroupName.empty()) setup.mixerGroupName = setup.mixerGroup->name();
        return;
    }
    if (setup.mixerGroupName.empty()) return;
    AudioManager* manager = AudioManager::Instance();
    if (manager && manager->audioMixer) setup.mixerGroup = manager->audioMixer->FindGroup(setup.mixerGroupName);
    // Only a warning: the setup stays playable without its group.
    if (!setup.mixerGroup)
        engine::Log::Warning("[PlaySFX] No mixer group " + setup.mixerGroupName + " for " + setup.name + " on " +
                             name() + "; it plays through the default group");
}

std::shared_ptr<AudioObject> PlaySFX::GetAudioObject() {
    // With no manager the result stays null, and the next call tries again.
    if (!audioObject_)
        if (auto* manager = AudioManager::Instance()) audioObject_ = manager->AddIndiAudioObject(gameObject());
    return audioObject_;
}

void PlaySFX::OnCreated() {
    UpdateSfxSetups();
    // With no setups, index 0 fails CheckCanPlay and nothing plays.
    if (playOnAwake) Play(0);
}

void PlaySFX::OnEnabled() {
    if (playOnEnable) Play(0);
}

void PlaySFX::OnDisabled() {
    if (stopOnDisable) StopLast();
}

void PlaySFX::Teardown() {
    // Keeps the StopLast below from destroying an object that is already being torn down.
    destroyOnStop = false;
    StopLast();
    if (audioObject_)
        if (auto* manager = AudioManager::Instance()) manager->RemoveIndiAudioObject(gameObject());
}

int PlaySFX::SFXNameToIndex(const std::string& name) const {
    // Finds the first match, so a later setup with a duplicate name can be played by index only.
    auto it = std::find(sfxNameToIndexList.begin(), sfxNameToIndexList.end(), name);
    return it == sfxNameToIndexList.end() ? -1 : static_cast<int>(it - sfxNameToIndexList.begin());
}

const PlaySFXSetup* PlaySFX::GetSetup(int index) const {
    if (index < 0 || index >= static_cast<int>(sfxSetups.size())) return nullptr;
    return &sfxSetups[static_cast<size_t>(index)];
}

const PlaySFXSetup* PlaySFX::GetSetup(const std::string& name) const { return GetSetup(SFXNameToIndex(name)); }

bool PlaySFX::CheckCanPlay(int index) const {
    const PlaySFXSetup* setup = GetSetup(index);
    if (!setup || setup->clips.empty()) return false;
    if (setup->cooldown > 0) {
        auto* manager = AudioManager::Instance();
        // With no manager the cooldown check passes; Play has its own manager check and returns
        // there.
        if (manager && !manager->IsCoolDownEnded(setup->ConstraintId())) return false;
    }
    return true;
}

// The default for subclasses to override; the setup is ignored here.
float PlaySFX::GetVolume(const PlaySFXSetup&) { return 1.0f; }

void PlaySFX::Play(const std::string& name, bool ignoreSFXMissing) {
    int index = SFXNameToIndex(name);
    if (index >= 0)
        Play(index);
    else if (!ignoreSFXMissing)
        engine::Log::Error("sfx not found:" + name);
}

void PlaySFX::Play(int index) { Play(index, transform().position()); }

void PlaySFX::Play(int index, glm::vec3 position) {
    if (!CheckCanPlay(index)) return;
    auto* manager = AudioManager::Instance();
    if (!manager) return;
    const PlaySFXSetup setup = sfxSetups[static_cast<size_t>(index)];  // a copy: StopLast may destroy us
    const std::string key = setup.ConstraintId();
    // With a cap of 3, a play is refused while the manager counts three under this key; 0 or less
    // means no cap.
    if (setup.maxPlay > 0 && manager->PlayingCount(key) >= setup.maxPlay) return;
    // Runs before the new play is recorded, because StopLast reads and then clears the id and key
    // of the old one.
    if (setup.replaceLast) StopLast();
    bool recorded = true;
    if (!setup.is3D) {
        lastClip = setup.RandomClip();
        LastPlayedName = key;
        playId = manager->PlaySFX(lastClip, setup.loop, GetVolume(setup), setup.mixerGroup, key);
    } else if (setup.followObject) {
        auto source = GetAudioObject();
        manager->PlaySFX3D(key, setup.RandomClip(), source.get(), setup.loop, GetVolume(setup), setup.mixerGroup);
        recorded = false;  // the source's play id is -1: nothing to stop it by later, no cooldown
    } else {
        lastClip = setup.RandomClip();
        LastPlayedName = key;
        AudioObject* o = manager->PlaySFX3D(lastClip, position, setup.loop, key, GetVolume(setup), setup.mixerGroup);
        // The manager may answer no player, and then there is no id to stop by.
        playId = o ? o->playId : -1;
    }
    if (recorded && setup.cooldown > 0) manager->StartCoolDownTimer(key, setup.cooldown);
    if (setup.duration > 0) StopLastDelayed(setup.duration);
}

void PlaySFX::StopLastDelayed(float seconds) {
    if (delayedStop_) delayedStop_->Cancel();
    // A new source for each request, so that cancelling ends the older wait and not this one.
    delayedStop_.emplace();
    CallLater(engine::Ref<PlaySFX>(this), seconds, delayedStop_->Token()).Forget();
}

void PlaySFX::StopLast() {
    auto* manager = AudioManager::Instance();
    if (manager) {
        // An id identifies the play directly; without one, a recorded key and the object's own
        // source are used.
        if (playId != -1)
            manager->StopSFX(playId, lastClip, LastPlayedName);
        else if (!LastPlayedName.empty() && audioObject_)
            manager->StopSFX(audioObject_.get(), LastPlayedName);
    }
    // Forgetting the play makes a second StopLast find nothing to stop.
    LastPlayedName.clear();
    playId = -1;
    if (destroyOnStop && gameObject()) engine::Destroy(gameObject());
}

void PlaySFX::Stop(int id) {
    if (auto* manager = AudioManager::Instance()) manager->StopSFX(id, std::string());
}

void PlaySFX::StopAndDestroyDelayed(float delay) {
    // A new request replaces one still waiting, so the delay counts from the latest call.
    StopAllRoutines();
    StartRoutine(StopAndDestroyDelayedRoutine(delay));
}

engine::Routine PlaySFX::StopAndDestroyDelayedRoutine(float delay) {
    co_yield engine::WaitForSeconds{delay};
    // Set only after the wait, so a StopLast during the delay does not destroy the object early.
    destroyOnStop = true;
    StopLast();
}

}  // namespace plyfold
