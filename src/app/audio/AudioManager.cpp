/*
 * Plays music and effects on two lists of reusable audio objects. A play takes a free object, sets
 * its clip, volume, loop flag and mixer group and starts it; a one-shot also gets a timer of the
 * clip's length that stops the object again. Update ticks those end timers together with the
 * cooldowns, which sit in the same list. Effects are also counted per play key: the count rises at
 * the start and falls at a stop or at the end timer, whichever comes first. OnCreated must have
 * filled the lists before a sound is played, and a scene unload stops everything but global music.
 */
#include "app/audio/AudioManager.h"

#include "data/GameSaveManager.h"

#include "app/SceneLoadingManager.h"
#include "app/audio/FadeMixerGroup.h"
#include "app/audio/GeneralUISoundClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace plyfold {
namespace {

// Pads with zeros to at least three digits: 7 gives "007" and 1000 stays "1000". The 16 bytes hold
// the longest 32-bit int with its sign and terminator.
std::string ThreeDigits(int i) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%03d", i);
    return buffer;
}

// Held in a function-local static, so it is constructed on first use and can be set before a
// manager exists.
std::function<CommonSettingDataCollection*()>& SettingsSource() {
    static std::function<CommonSettingDataCollection*()> source;
    return source;
}

}  // namespace

AudioManager::AudioManager() {
    // The authored content: a mixer with music and effects buses whose volumes the settings drive,
    // an overriding music bus faded on its own, the source templates and the UI clips.
    audioMixer = engine::AudioMixer::Create("AudioMixer");
    // The music group has to exist before the overriding group below, which is handed it.
    defaultPlayBGMMixerGroup = audioMixer->AddGroup("BGM", nullptr, "BGMVolume");
    defaultPlaySFXMixerGroup = audioMixer->AddGroup("SFX", nullptr, "SFXVolume");
    overideBGMMixerGroup = audioMixer->AddGroup("OverridedBGM", defaultPlayBGMMixerGroup, "OverridedBGMVol");
    // These two keys must equal the parameter names given to AddGroup above, because the volume
    // setters address the mixer through them.
    bgmVolumeKey = "BGMVolume";
    sfxVolumeKey = "SFXVolume";
    sfxAudioSourceSetup.minDistance = 20;
    sfxAudioSourceSetup.maxDistance = 300;
    sfxAudioSourceSetup.outputAudioMixerGroup = defaultPlaySFXMixerGroup;
    bgmAudioSourceSetup.priority = 0;
    bgmAudioSourceSetup.outputAudioMixerGroup = defaultPlayBGMMixerGroup;
    GeneralUISounds = GeneralUISoundClips::Create();
}

AudioManager::~AudioManager() = default;

// Handing in an empty function brings back the default lookup, since Settings tests the function
// before calling it.
void AudioManager::SetSettingsSource(std::function<CommonSettingDataCollection*()> source) {
    SettingsSource() = std::move(source);
}

// Looks in three places in order: the installed source if it returns a record, then the save
// record, then a static record that lasts for the run but is not part of the save. The result is a
// reference to the live record, so the setters change the volume in place.
CommonSettingDataCollection& AudioManager::Settings() const {
    if (auto& source = SettingsSource())
        if (CommonSettingDataCollection* s = source()) return *s;
    if (GameSaveManager::Exists()) return GameSaveManager::Instance().gameSave->commonSettingData;
    static CommonSettingDataCollection unsaved;
    return unsaved;
}

// --- Life ---------------------------------------------------------------------------------------

void AudioManager::OnCreated() {
    Singleton::OnCreated();
    if (Instance() != this) return;  // a duplicate destroys itself
    // The manager is made in the first scene and must outlive it. Registering at creation does not
    // apply the lifetime rule (only the accessor does), so keep its root alive here.
    engine::DontDestroyOnLoad(transform().root()->gameObject());
    // playId equals the position in the list. PlayBGM returns it, and the index overloads of
    // pause, resume and stop use it to find the object again.
    bgmAudioObjects.clear();
    for (int i = 0; i < preloadBgmAudioObjectQty; ++i) {
        auto o = CreateAudioObject(bgmAudioSourceSetup, "BGM_AudioObject" + ThreeDigits(i));
        o->playId = i;
        bgmAudioObjects.push_back(o);
    }
    sfxAudioObjects.clear();
    // A negative maximum cast to size_t would ask for an enormous reservation, so it is raised to
    // 0 first.
    sfxAudioObjects.reserve(static_cast<size_t>(std::max(maxSfxAudioObjectQty, 0)));
    for (int i = 0; i < preloadSfxAudioObjectQty; ++i) {
        auto o = CreateAudioObject(sfxAudioSourceSetup, "SFX_AudioObject" + ThreeDigits(i));
        o->playId = i;
        sfxAudioObjects.push_back(o);
    }
    // The handler holds a Ref and tests it, so an unload reported after the manager is gone does
    // nothing. The token is kept for Teardown to unsubscribe.
    if (auto* scenes = SceneLoadingManager::Instance())
        sceneUnloadedToken_ = scenes->PreviosuSceneUnloaded.Add(
            [self = engine::Ref<AudioManager>(this)](SceneLoadingManager*, const SceneLoadingManager::SceneLoadingEventArgs&) {
                if (self) self->OnPreviosuSceneUnloaded();
            },
            "AudioManager.OnPreviosuSceneUnloaded");
}

// Sends the stored volumes through the setters, which writes them to the mixer and applies the
// special handling of 0 from the first frame.
void AudioManager::Start() {
    SetBGMVolume(BGMVolume());
    SetSFXVolume(SFXVolume());
}

void AudioManager::Update() {
    const double dt = engine::Time::deltaTime();
    // Timers started by a firing timer wait for the next frame.
    std::vector<std::shared_ptr<AudioTimer>> ticking = timers_;
    // Ticks a copy because an action may call StartSimpleTimer, and growing timers_ during the
    // loop would invalidate its iterators. The copy also keeps a timer alive while its own action
    // drops the other references to it, as the end timers and RemoveCoolDownTimer do.
    for (auto& t : ticking) t->Tick(dt);
    // Timers that ran out and timers stopped early both leave the list here, so stopping one
    // elsewhere needs no removal from timers_.
    std::erase_if(timers_, [](const std::shared_ptr<AudioTimer>& t) { return !t->running(); });
}

// Asks whether the loading manager still exists before reaching for it, as it may be gone first at
// shutdown. Token 0 stands for no subscription, so a second call does nothing.
void AudioManager::Teardown() {
    if (sceneUnloadedToken_ && SceneLoadingManager::Exists())
        SceneLoadingManager::Instance()->PreviosuSceneUnloaded.Remove(sceneUnloadedToken_);
    sceneUnloadedToken_ = 0;
}

// The list keeps the timer ticking even if the caller drops the result; keep the pointer only to
// stop it early.
std::shared_ptr<AudioTimer> AudioManager::StartSimpleTimer(std::function<void()> action, double seconds) {
    auto timer = std::make_shared<AudioTimer>(seconds, std::move(action));
    timers_.push_back(timer);
    return timer;
}

// With no container set, the manager's own object is stored as the container on first use.
engine::Transform* AudioManager::AudioSourceContainer() {
    if (!audioSourceContainer) audioSourceContainer = gameObject();
    return audioSourceContainer ? &audioSourceContainer->transform() : nullptr;
}

// Creates the object in the manager's scene, parents it to the container and applies the template.
// The caller assigns playId and adds the object to a list.
std::shared_ptr<AudioObject> AudioManager::CreateAudioObject(const engine::AudioSourceSettings& setup,
                                                             const std::string& name) {
    auto* go = engine::GameObject::Create(name, gameObject()->scene());
    go->transform().SetParent(AudioSourceContainer(), false);
    auto* source = go->AddComponent<engine::AudioSource>();
    source->ApplySettings(setup);
    return std::make_shared<AudioObject>(source);
}

// --- Volumes ------------------------------------------------------------------------------------

float AudioManager::VolumePercentageTodB(float value) {
    // The logarithm of 0 is minus infinity, so values of 0 or less use 0.0001 instead. 1 gives 0
    // dB, 0.5 about -6 dB and 0 gives -80 dB.
    return value > 0 ? 20.0f * std::log10(value) : 20.0f * std::log10(0.0001f);
}

// The inverse of VolumePercentageTodB for positive values: -20 dB gives 0.1. Silence does not come
// back as 0, since -80 dB gives 0.0001.
float AudioManager::dBToVolumePercentage(float dB) { return std::pow(10.0f, dB / 20.0f); }

float AudioManager::BGMVolume() const { return Settings().bgmVolume; }

void AudioManager::SetBGMVolume(float value) {
    Settings().bgmVolume = value;  // written to disk by the save manager's own triggers
    if (audioMixer) audioMixer->SetFloat(bgmVolumeKey, VolumePercentageTodB(value));
    // At 0 the music is paused rather than stopped, so it can continue from its place when the
    // volume is raised. Raising it resumes all in-use objects that are not playing, including
    // those paused one by one.
    if (value != 0)
        ResumeAllBGM();
    else
        PauseAllBGM();
}

float AudioManager::SFXVolume() const { return Settings().sfxVolume; }

void AudioManager::SetSFXVolume(float value) {
    Settings().sfxVolume = value;
    if (audioMixer) audioMixer->SetFloat(sfxVolumeKey, VolumePercentageTodB(value));
    // Effects are stopped, not paused, so turning the volume up again does not bring them back.
    if (value == 0) StopAllSFX();
}

// --- Music --------------------------------------------------------------------------------------

int AudioManager::GetUnusedBGMAudioObject() {
    for (size_t i = 0; i < bgmAudioObjects.size(); ++i)
        if (!bgmAudioObjects[i]->inUse) {
            // Cleared whenever an object is handed out, so a new play does not inherit the flag
            // from the last one. Code that wants its music to outlive a scene change has to set
            // isGlobal after PlayBGM returns.
            bgmAudioObjects[i]->isGlobal = false;
            return static_cast<int>(i);
        }
    // With all objects busy, the first one is taken over and its music is replaced.
    bgmAudioObjects[0]->isGlobal = false;
    return 0;
}

int AudioManager::PlayBGM(AudioClipPtr clip, bool loop, float volume,
                          std::shared_ptr<engine::AudioMixerGroup> group) {
    if (!clip || bgmAudioObjects.empty()) return -1;
    std::shared_ptr<AudioObject> o = bgmAudioObjects[static_cast<size_t>(GetUnusedBGMAudioObject())];
    o->inUse = true;
    o->SetLoop(loop);
    o->SetClip(clip);
    o->SetVolume(volume);
    if (auto* source = o->GetSource()) source->set_outputAudioMixerGroup(group ? group : defaultPlayBGMMixerGroup);
    o->Play();
    // Looping music has no end to wait for, so it gets no timer and plays until something stops
    // it.
    if (loop) return o->playId;
    // The object may still carry the timer of an earlier one-shot, which would otherwise run out
    // in the middle of this clip.
    if (o->timer) {
        o->timer->Stop();
        o->timer = nullptr;
    }
    // The object owns the timer and the timer owns this callback, so a shared pointer here would
    // form a cycle and keep all three alive.
    std::weak_ptr<AudioObject> weak = o;
    o->timer = StartSimpleTimer(
        [weak, name = clip->name()] {
            auto obj = weak.lock();
            if (!obj) return;
            obj->timer = nullptr;
            // Stops the object only if it still holds the clip this timer was started for; another
            // clip put on it since then plays on.
            if (!obj->ClipName().empty() && obj->ClipName() == name) obj->Stop();
        },
        clip->length());
    return o->playId;
}

// Indexes out of range are ignored, so the -1 that PlayBGM returns for a failed play can be passed
// in directly. ResumeBGM and StopBGM do the same.
void AudioManager::PauseBGM(int index) {
    if (index >= 0 && index < static_cast<int>(bgmAudioObjects.size())) bgmAudioObjects[static_cast<size_t>(index)]->Pause(true);
}

void AudioManager::ResumeBGM(int index) {
    if (index >= 0 && index < static_cast<int>(bgmAudioObjects.size()))
        bgmAudioObjects[static_cast<size_t>(index)]->Pause(false);
}

void AudioManager::PauseBGM(const AudioClipPtr& clip) {
    for (auto& o : bgmAudioObjects)
        if (o->inUse && o->Clip() == clip) o->Pause(true);
}

void AudioManager::ResumeBGM(const AudioClipPtr& clip) {
    for (auto& o : bgmAudioObjects)
        if (o->inUse && o->Clip() == clip) {
            o->Pause(false);
            return;
        }
}

void AudioManager::PauseAllBGM() {
    for (auto& o : bgmAudioObjects)
        if (o->inUse && o->isPlaying()) o->Pause(true);
}

void AudioManager::ResumeAllBGM() {
    for (auto& o : bgmAudioObjects)
        if (o->inUse && !o->isPlaying()) o->Pause(false);
}

void AudioManager::StopBGM(int index) {
    if (index >= 0 && index < static_cast<int>(bgmAudioObjects.size())) bgmAudioObjects[static_cast<size_t>(index)]->Stop();
}

void AudioManager::StopBGM(const AudioClipPtr& clip) {
    for (auto& o : bgmAudioObjects)
        if (o->Clip() == clip) o->Stop();
}

void AudioManager::StopAllBGM() {
    for (auto& o : bgmAudioObjects)
        if (o->inUse) o->Stop();
    for (auto& o : bgmAudioObjects) o->SetClip(nullptr);
}

// The scene-change variant of StopAllBGM: objects marked global keep both their playback and their
// clip.
void AudioManager::StopAllBGMExceptGlobal() {
    for (auto& o : bgmAudioObjects)
        if (o->inUse && !o->isGlobal) o->Stop();
    for (auto& o : bgmAudioObjects)
        if (!o->isGlobal) o->SetClip(nullptr);
}

AudioObject* AudioManager::GetBGMAudioObject(int index) const {
    if (index < 0 || index >= static_cast<int>(bgmAudioObjects.size())) return nullptr;
    return bgmAudioObjects[static_cast<size_t>(index)].get();
}

// The object and clip are taken by value because the routine runs over many frames, long after the
// caller's own variables may be gone.
engine::Routine AudioManager::ChangingBGM(std::shared_ptr<AudioObject> audioObject, AudioClipPtr clip,
                                          float fadeTime, bool loop) {
    // Progress gained per second. With a fadeTime of 0.5 the rate is 2, so a frame of 0.1 s moves
    // t by 0.2 and each half of the change takes about five such frames.
    const float rate = 1.0f / fadeTime;
    float t = 0;
    while (t < 1.0f) {
        t += static_cast<float>(engine::Time::deltaTime()) * rate;
        // Goes from the music volume down to 0: at volume 0.8 and t 0.25 it sets 0.6. The setting
        // is read again each frame, so a change made during the fade is followed, and min keeps
        // the last step from going below 0.
        audioObject->SetVolume(BGMVolume() + (0.0f - BGMVolume()) * std::min(t, 1.0f));
        co_yield nullptr;
    }
    audioObject->Stop();
    if (!clip) co_return;
    audioObject->SetClip(clip);
    audioObject->SetLoop(loop);
    audioObject->Play();
    t = 0;
    while (t < 1.0f) {
        t += static_cast<float>(engine::Time::deltaTime()) * rate;
        audioObject->SetVolume(BGMVolume() * std::min(t, 1.0f));
        co_yield nullptr;
    }
}

void AudioManager::FadeInOverridedBGM(const std::string& exposedParam, float duration, std::function<void()> onFinish) {
    StartOverrideFade(true, exposedParam, duration, std::move(onFinish));
}

void AudioManager::FadeOutOverridedBGM(const std::string& exposedParam, float duration,
                                       std::function<void()> onFinish) {
    StartOverrideFade(false, exposedParam, duration, std::move(onFinish));
}

void AudioManager::RunFadeFinish() {
    if (onFadeFinish.Empty()) return;
    // Cleared before it runs, so a handler that starts a fade of its own is not run twice.
    engine::Event<> pending;
    onFadeFinish.ForEach([&](const auto& handler, const std::string&) { pending.Add(handler); });
    onFadeFinish.Clear();
    pending.Raise();
}

void AudioManager::StartOverrideFade(bool fadeIn, const std::string& exposedParam, float duration,
                                     std::function<void()> onFinish) {
    // A stopped routine never reaches its own RunFadeFinish, so the handlers waiting on it are run
    // here. This happens before the new routine adds its handler, which would otherwise be called
    // at once.
    if (fading) {
        StopRoutine(fading);
        fading = {};
        RunFadeFinish();
    }
    fading = StartRoutine(FadeRoutine(fadeIn, exposedParam, duration, std::move(onFinish)));
    // A routine that ends inside StartRoutine clears fading itself, but the assignment above then
    // stores its handle again. Without this reset the next fade would treat a finished one as
    // still running.
    if (!engine::RoutineRunner::Current().IsRunning(fading)) fading = {};  // ended in its first step
}

// exposedParam is a copy here, unlike in the callers, because a reference could dangle once the
// routine has yielded.
engine::Routine AudioManager::FadeRoutine(bool fadeIn, std::string exposedParam, float duration,
                                          std::function<void()> onFinish) {
    if (onFinish) onFadeFinish.Add(std::move(onFinish));
    co_yield FadeMixerGroup::StartFade(audioMixer, exposedParam, duration, fadeIn ? 0.0f : 1.0f, fadeIn ? 1.0f : 0.0f);
    // Cleared before the handlers run, so one that starts another fade finds none in progress and
    // its new handle is not overwritten afterwards.
    fading = {};
    RunFadeFinish();
}

// --- Effects ------------------------------------------------------------------------------------

int AudioManager::GetUnusedSFXAudioObject() {
    for (size_t i = 0; i < sfxAudioObjects.size(); ++i)
        if (!sfxAudioObjects[i]->inUse) return static_cast<int>(i);
    // At the limit the first object is reused and its sound gives way to the new one. Below it the
    // list grows by one: with the default sizes, the eleventh sound at once creates index 10, and
    // the twenty-first takes over index 0.
    if (static_cast<int>(sfxAudioObjects.size()) >= maxSfxAudioObjectQty) return 0;
    int index = static_cast<int>(sfxAudioObjects.size());
    auto o = CreateAudioObject(sfxAudioSourceSetup, "AudioObject" + ThreeDigits(index));
    o->playId = index;
    sfxAudioObjects.push_back(o);
    return index;
}

void AudioManager::PlaySound(AudioObject& audioObject, AudioClipPtr clip, bool loop,
                             const std::string& playKey, float volume, std::shared_ptr<engine::AudioMixerGroup> group) {
    if (auto* source = audioObject.GetSource()) source->set_outputAudioMixerGroup(group ? group : defaultPlaySFXMixerGroup);
    audioObject.inUse = true;
    audioObject.SetClip(clip);
    audioObject.SetVolume(volume);
    audioObject.SetLoop(loop);
    audioObject.Play();
    // Looping sounds are counted too, and stay counted until a stop releases them. Counting comes
    // before the release of an earlier play below, so replaying the same key on one object goes 1,
    // 2, 1 and its entry is not erased in between.
    if (!playKey.empty()) RetainPlayingCount(playKey);
    if (loop) return;
    // An earlier one-shot still timed on this object ends here: its count goes with it. Releasing
    // this play's key instead would leave the earlier sound counted as playing for good, and a
    // setup allowing one play at a time would never sound again.
    if (audioObject.timer) {
        audioObject.timer->Stop();
        audioObject.timer = nullptr;
        ReleasePlayingCount(audioObject.timerKey);
    }
    // Remembers which count the timer owes, for a later takeover of this object and for
    // DropEndTimer.
    audioObject.timerKey = playKey;
    // The object outlives none of its plays' timers: the manager owns both for the whole run,
    // and per-object sources are looked up again when the timer fires.
    AudioObject* raw = &audioObject;
    // Finds the shared pointer that owns this object so the callback can watch it weakly. If no
    // list holds the object, weak stays empty and the timer just releases the count.
    std::weak_ptr<AudioObject> weak;
    for (auto* list : {&sfxAudioObjects, &bgmAudioObjects})
        for (auto& o : *list)
            if (o.get() == raw) weak = o;
    for (auto& [id, o] : indiSfxAudioObjects)
        if (o.get() == raw) weak = o;
    audioObject.timer = StartSimpleTimer(
        [this, weak, playKey, name = clip->name()] {
            // Released before the object is looked up, so the count falls even when a per-object
            // source was removed while it was sounding. An empty key has no entry, and releasing
            // it changes nothing.
            ReleasePlayingCount(playKey);
            auto obj = weak.lock();
            if (!obj) return;
            obj->timer = nullptr;
            if (!obj->ClipName().empty() && obj->ClipName() == name) obj->Stop();
        },
        clip->length());
}

int AudioManager::PlaySFX(AudioClipPtr clip, bool loop, float volume,
                          std::shared_ptr<engine::AudioMixerGroup> group, const std::string& playKey) {
    if (!clip) return -1;
    int index = GetUnusedSFXAudioObject();
    AudioObject& o = *sfxAudioObjects[static_cast<size_t>(index)];
    o.set_is3D(false);
    // The object may have been placed somewhere by an earlier 3D play, so it goes back to its
    // parent's origin.
    if (auto* t = o.thisT()) t->set_localPosition(glm::vec3(0.0f));
    PlaySound(o, std::move(clip), loop, playKey, volume, std::move(group));
    return index;
}

int AudioManager::PlaySFX3D(const std::string& playKey, AudioClipPtr clip, AudioObject* source, bool loop,
                            float volume, std::shared_ptr<engine::AudioMixerGroup> group) {
    if (!source) return -1;
    // Without a clip nothing is started, yet the source's id is returned; -1 is kept for a missing
    // source.
    if (!clip) return source->playId;
    source->set_is3D(true);
    PlaySound(*source, std::move(clip), loop, playKey, volume, std::move(group));
    return source->playId;
}

// The manager keeps ownership of the returned object, which can be handed to a different sound
// once this one has ended or the list is full.
AudioObject* AudioManager::PlaySFX3D(AudioClipPtr clip, glm::vec3 position, bool loop,
                                     const std::string& playKey, float volume,
                                     std::shared_ptr<engine::AudioMixerGroup> group) {
    if (!clip) return nullptr;
    AudioObject& o = *sfxAudioObjects[static_cast<size_t>(GetUnusedSFXAudioObject())];
    o.set_is3D(true);
    if (auto* t = o.thisT()) t->set_position(position);
    PlaySound(o, std::move(clip), loop, playKey, volume, std::move(group));
    return &o;
}

// Returns -1 both for a name that was not preloaded and for one stored with a null clip.
int AudioManager::PlayPreloadedSound(const std::string& name, glm::vec3 position) {
    auto it = preloadedAudioClipDict.find(name);
    if (it == preloadedAudioClipDict.end()) return -1;
    AudioObject* o = PlaySFX3D(it->second, position, false, std::string(), 1.0f, defaultPlaySFXMixerGroup);
    return o ? o->playId : -1;
}

int AudioManager::PlayUISound(GeneralUISoundsEnum sound, bool loop, float volume) {
    auto index = static_cast<int32_t>(sound);
    // The enum value is the index into GeneralUISounds, so Counting, with value 8, needs at least
    // nine clips. A shorter list gives -1 instead of a read past its end.
    if (sound == GeneralUISoundsEnum::None || index < 0 || index >= static_cast<int32_t>(GeneralUISounds.size()))
        return -1;
    return PlaySFX(GeneralUISounds[static_cast<size_t>(index)], loop, volume, defaultPlaySFXMixerGroup, std::string());
}

// A stop releases its play's count itself: that play's end timer must not release it again later,
// where it would take another play's count of the same key. A timer for another key belongs to a
// later play on the object and keeps running.
static void DropEndTimer(AudioObject& o, const std::string& releasedKey) {
    if (!o.timer || o.timerKey != releasedKey) return;
    o.timer->Stop();
    o.timer = nullptr;
    o.timerKey.clear();
}

void AudioManager::StopSFX(int index, const std::string& playKey) {
    if (index < 0 || index >= static_cast<int>(sfxAudioObjects.size())) return;
    AudioObject& o = *sfxAudioObjects[static_cast<size_t>(index)];
    o.inUse = false;
    // With no key given, the clip's name serves as the key, so this releases a count only if the
    // sound was played under that name.
    const std::string released = !playKey.empty() ? playKey : o.ClipName();
    if (!released.empty()) ReleasePlayingCount(released);
    DropEndTimer(o, released);
    o.Stop();
}

void AudioManager::StopSFX(int index, const AudioClipPtr& clip, const std::string& playKey) {
    if (index < 0 || index >= static_cast<int>(sfxAudioObjects.size()) || !clip) return;
    AudioObject& o = *sfxAudioObjects[static_cast<size_t>(index)];
    // Taken for another sound meanwhile: that play is not ours to stop.
    if (!o.Clip() || o.ClipName() != clip->name()) return;
    const std::string released = playKey.empty() ? clip->name() : playKey;
    ReleasePlayingCount(released);
    DropEndTimer(o, released);
    o.Stop();
}

void AudioManager::StopSFX(AudioObject* audioObject, const std::string& playKey) {
    if (!audioObject || !audioObject->Clip()) return;
    const std::string released = playKey.empty() ? audioObject->ClipName() : playKey;
    ReleasePlayingCount(released);
    DropEndTimer(*audioObject, released);
    audioObject->Stop();
}

void AudioManager::StopAllSFX() {
    playingClipNames.clear();
    auto stop = [](AudioObject* o) {
        if (!o || !o->inUse) return;
        // Passing the object's own timerKey makes the comparison in DropEndTimer match, so its
        // timer goes whatever key it was played with.
        DropEndTimer(*o, o->timerKey);  // every count is gone already
        o->Stop();
        o->SetClip(nullptr);
    };
    for (auto& o : sfxAudioObjects) stop(o.get());
    for (auto& [id, o] : indiSfxAudioObjects) stop(o.get());
}

// Covers the shared effects objects; sources made by AddIndiAudioObject are left as they are.
void AudioManager::PauseAllSFX() {
    for (auto& o : sfxAudioObjects)
        if (o->inUse && o->Clip()) o->Pause(true);
}

void AudioManager::ResumeAllSFX() {
    for (auto& o : sfxAudioObjects)
        if (o->inUse && o->Clip()) o->Pause(false);
}

// --- Play counts and cooldowns ------------------------------------------------------------------

bool AudioManager::IsSfxPlaying(const std::string& playKey) const { return playingClipNames.contains(playKey); }

// Uses find because operator[] would insert a 0 entry, and IsSfxPlaying takes the presence of a
// key to mean that it is playing.
int AudioManager::PlayingCount(const std::string& playKey) const {
    auto it = playingClipNames.find(playKey);
    return it == playingClipNames.end() ? 0 : it->second;
}

int AudioManager::RetainPlayingCount(const std::string& playKey) { return ++playingClipNames[playKey]; }

int AudioManager::ReleasePlayingCount(const std::string& playKey) {
    auto it = playingClipNames.find(playKey);
    if (it == playingClipNames.end()) return 0;
    // An entry is erased when it reaches 0, which keeps stored counts at 1 or more. Releasing an
    // unknown key returns 0 and never goes negative.
    if (--it->second <= 0) {
        playingClipNames.erase(it);
        return 0;
    }
    return it->second;
}

void AudioManager::StartCoolDownTimer(const std::string& key, float seconds) {
    // A cooldown already running is neither restarted nor extended by another call with the same
    // key.
    if (cooldownTimers.contains(key)) return;
    // As a frame timer made with an interval: never shorter than 0.02 s.
    cooldownTimers[key] = StartSimpleTimer([this, key] { RemoveCoolDownTimer(key); }, std::max(0.02f, seconds));
}

bool AudioManager::IsCoolDownEnded(const std::string& key) const { return !cooldownTimers.contains(key); }

void AudioManager::RemoveCoolDownTimer(const std::string& key) {
    auto it = cooldownTimers.find(key);
    if (it == cooldownTimers.end()) return;
    // Erasing the entry alone would leave the timer ticking in timers_, and when it fired it would
    // remove a newer cooldown under the same key.
    it->second->Stop();
    cooldownTimers.erase(it);
}

// --- Per-object sources and preloaded clips -----------------------------------------------------

std::shared_ptr<AudioObject> AudioManager::AddIndiAudioObject(engine::GameObject* owner) {
    if (!owner) return nullptr;
    const int key = owner->GetInstanceID();
    // An owner has at most one source: asking again destroys the old source object and replaces
    // it.
    if (auto it = indiSfxAudioObjects.find(key); it != indiSfxAudioObjects.end()) {
        if (it->second && it->second->GetSource()) engine::Destroy(it->second->GetSource()->gameObject());
        indiSfxAudioObjects.erase(it);
    }
    auto* go = engine::GameObject::Create("AudioSource", owner->scene());
    // As a child of the owner with a zero offset, the source moves with it, which is what makes
    // the 3D sound follow.
    go->transform().SetParent(&owner->transform(), false);
    go->transform().set_localPosition(glm::vec3(0.0f));
    go->transform().set_localEulerAngles(glm::vec3(0.0f));
    go->transform().set_localScale(glm::vec3(1.0f));
    auto* source = go->AddComponent<engine::AudioSource>();
    source->ApplySettings(sfxAudioSourceSetup);
    auto o = std::make_shared<AudioObject>(source);
    indiSfxAudioObjects[key] = o;
    return o;
}

// Does nothing for an owner without a source. An end timer still pending for it goes on to release
// its play count, as it holds the object only weakly.
void AudioManager::RemoveIndiAudioObject(engine::GameObject* owner) {
    if (!owner) return;
    auto it = indiSfxAudioObjects.find(owner->GetInstanceID());
    if (it == indiSfxAudioObjects.end()) return;
    if (it->second && it->second->GetSource()) engine::Destroy(it->second->GetSource()->gameObject());
    indiSfxAudioObjects.erase(it);
}

// A name already in use gets the new clip; sounds started from the old one are not stopped.
void AudioManager::PreLoadAudioClip(const std::string& name, AudioClipPtr clip) {
    preloadedAudioClipDict[name] = std::move(clip);
}

// Gives up the manager's share of the clip, which lives on for as long as something else holds it.
void AudioManager::UnloadAudioClip(const std::string& name) { preloadedAudioClipDict.erase(name); }

void AudioManager::OnPreviosuSceneUnloaded() {
    StopAllSFX();
    StopAllBGMExceptGlobal();
}

}  // namespace plyfold
