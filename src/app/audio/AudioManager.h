#pragma once

#include "app/audio/AudioObject.h"
#include "data/CommonSettingDataCollection.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSourceSettings.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Event.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"
#include "foundation/Singleton.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace plyfold {

// Plays all music and effects of the game on a small set of reusable audio objects routed through
// one mixer. It keeps the player's music and effects volumes in the saved settings and writes them
// to the mixer in dB, counts the plays of each play key (sound components cap them), runs per-key
// cooldowns, fades overriding music groups, and stops sounds when the scenes change. Made once and
// kept for the whole run.
class AudioManager : public Singleton<AudioManager> {
public:
    enum class GeneralUISoundsEnum : int32_t {
        ButtonPress = 0,
        ButtonRelease = 1,
        PopupShow = 2,
        PopupHide = 3,
        Alert = 4,
        AlertStrong = 5,
        Cancel = 6,
        Rewarded = 7,
        Counting = 8,
        None = 999,
    };

    AudioManager();
    ~AudioManager() override;

    SingletonLifeCycleType GetSingletonLifeCycleType() const override { return SingletonLifeCycleType::LiveForever; }

    // --- Authored setup (the mixer, its groups, the source templates and the UI clips) ---------
    engine::AudioSourceSettings sfxAudioSourceSetup;
    engine::AudioSourceSettings bgmAudioSourceSetup;
    // Indexed by GeneralUISoundsEnum.
    std::vector<AudioClipPtr> GeneralUISounds;
    // Where the list objects live; the manager's own object when none.
    engine::Ref<engine::GameObject> audioSourceContainer;
    std::shared_ptr<engine::AudioMixer> audioMixer;
    std::shared_ptr<engine::AudioMixerGroup> defaultPlaySFXMixerGroup;
    std::shared_ptr<engine::AudioMixerGroup> defaultPlayBGMMixerGroup;
    std::shared_ptr<engine::AudioMixerGroup> overideBGMMixerGroup;
    // The mixer's exposed volume parameters of music and effects.
    std::string bgmVolumeKey;
    std::string sfxVolumeKey;

    int preloadBgmAudioObjectQty = 2;   // music objects; the music list never grows
    int preloadSfxAudioObjectQty = 10;  // effects objects made at creation
    int maxSfxAudioObjectQty = 20;      // the most effects objects there can be
    float defaultChangeBMXFadeTime = 0.5f;

    // --- State -----------------------------------------------------------------------------------
    std::vector<std::shared_ptr<AudioObject>> bgmAudioObjects;
    std::vector<std::shared_ptr<AudioObject>> sfxAudioObjects;
    // Per-object effects sources (3D sounds that follow their object), by the object's id.
    std::map<int, std::shared_ptr<AudioObject>> indiSfxAudioObjects;
    std::map<std::string, int> playingClipNames;
    std::map<std::string, std::shared_ptr<AudioTimer>> cooldownTimers;
    std::map<std::string, AudioClipPtr> preloadedAudioClipDict;
    engine::RoutineHandle fading;
    engine::Event<> onFadeFinish;

    // --- Volumes (0 to 1, kept in the saved settings) --------------------------------------------
    float BGMVolume() const;
    // Writes the mixer; 0 pauses the music, anything else resumes it.
    void SetBGMVolume(float value);
    float SFXVolume() const;
    // Writes the mixer; 0 stops every effect.
    void SetSFXVolume(float value);

    // Where the volumes are kept: by default the save record's settings
    // (GameSaveManager::Instance().gameSave->commonSettingData); tests hand in a section of their own.
    static void SetSettingsSource(std::function<CommonSettingDataCollection*()> source);

    static float VolumePercentageTodB(float value);
    static float dBToVolumePercentage(float dB);

    // --- Music -----------------------------------------------------------------------------------
    // The play id (the music object's index); -1 for no clip.
    int PlayBGM(AudioClipPtr clip, bool loop, float volume, std::shared_ptr<engine::AudioMixerGroup> group);
    void PauseBGM(int index);
    void ResumeBGM(int index);
    void PauseBGM(const AudioClipPtr& clip);
    void ResumeBGM(const AudioClipPtr& clip);
    void PauseAllBGM();
    void ResumeAllBGM();
    void StopBGM(int index);
    void StopBGM(const AudioClipPtr& clip);
    void StopAllBGM();
    void StopAllBGMExceptGlobal();
    AudioObject* GetBGMAudioObject(int index) const;
    // Fades the object's music down, switches to the clip and fades it up (none: ends after the
    // fade down).
    engine::Routine ChangingBGM(std::shared_ptr<AudioObject> audioObject, AudioClipPtr clip, float fadeTime,
                                bool loop);
    void FadeInOverridedBGM(const std::string& exposedParam, float duration, std::function<void()> onFinish);
    void FadeOutOverridedBGM(const std::string& exposedParam, float duration, std::function<void()> onFinish);

    // --- Effects ---------------------------------------------------------------------------------
    // 2D; the effects object's index.
    int PlaySFX(AudioClipPtr clip, bool loop, float volume, std::shared_ptr<engine::AudioMixerGroup> group,
                const std::string& playKey);
    // 3D on a per-object source; that source's play id (-1).
    int PlaySFX3D(const std::string& playKey, AudioClipPtr clip, AudioObject* source, bool loop, float volume,
                  std::shared_ptr<engine::AudioMixerGroup> group);
    // 3D on an effects object placed at the position.
    AudioObject* PlaySFX3D(AudioClipPtr clip, glm::vec3 position, bool loop, const std::string& playKey,
                           float volume, std::shared_ptr<engine::AudioMixerGroup> group);
    int PlayPreloadedSound(const std::string& name, glm::vec3 position);
    int PlayUISound(GeneralUISoundsEnum sound, bool loop = false, float volume = 1.0f);
    void StopSFX(int index, const std::string& playKey);
    void StopSFX(int index, const AudioClipPtr& clip, const std::string& playKey);
    void StopSFX(AudioObject* audioObject, const std::string& playKey);
    void StopAllSFX();
    void PauseAllSFX();
    void ResumeAllSFX();

    bool IsSfxPlaying(const std::string& playKey) const;
    int PlayingCount(const std::string& playKey) const;
    int RetainPlayingCount(const std::string& playKey);
    int ReleasePlayingCount(const std::string& playKey);

    void StartCoolDownTimer(const std::string& key, float seconds);
    bool IsCoolDownEnded(const std::string& key) const;
    void RemoveCoolDownTimer(const std::string& key);

    std::shared_ptr<AudioObject> AddIndiAudioObject(engine::GameObject* owner);
    void RemoveIndiAudioObject(engine::GameObject* owner);

    void PreLoadAudioClip(const std::string& name, AudioClipPtr clip);
    void UnloadAudioClip(const std::string& name);

    // Stops the sounds of the scenes that are gone.
    void OnPreviosuSceneUnloaded();

    const std::shared_ptr<engine::AudioMixer>& AudioMixer() const { return audioMixer; }
    const std::shared_ptr<engine::AudioMixerGroup>& DefaultPlayBGMMixerGroup() const { return defaultPlayBGMMixerGroup; }
    const std::shared_ptr<engine::AudioMixerGroup>& OverideBGMMixerGroup() const { return overideBGMMixerGroup; }
    engine::Transform* AudioSourceContainer();

    // What a scene file may author of the manager; the mixer, its groups and the UI clips are
    // made by the constructor.
    template <class V>
    void Fields(V& v) {
        v.Field("preloadBgmAudioObjectQty", preloadBgmAudioObjectQty);
        v.Field("preloadSfxAudioObjectQty", preloadSfxAudioObjectQty);
        v.Field("maxSfxAudioObjectQty", maxSfxAudioObjectQty);
    }

    // A one-shot countdown on game frame time, ticked by the manager.
    std::shared_ptr<AudioTimer> StartSimpleTimer(std::function<void()> action, double seconds);

protected:
    void OnCreated() override;
    void Start() override;
    void Update() override;
    void Teardown() override;

private:
    std::shared_ptr<AudioObject> CreateAudioObject(const engine::AudioSourceSettings& setup, const std::string& name);
    int GetUnusedBGMAudioObject();
    int GetUnusedSFXAudioObject();
    void PlaySound(AudioObject& audioObject, AudioClipPtr clip, bool loop, const std::string& playKey,
                   float volume, std::shared_ptr<engine::AudioMixerGroup> group);
    void StartOverrideFade(bool fadeIn, const std::string& exposedParam, float duration, std::function<void()> onFinish);
    engine::Routine FadeRoutine(bool fadeIn, std::string exposedParam, float duration, std::function<void()> onFinish);
    void RunFadeFinish();
    CommonSettingDataCollection& Settings() const;

    std::vector<std::shared_ptr<AudioTimer>> timers_;
    uint64_t sceneUnloadedToken_ = 0;
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::AudioManager::GeneralUISoundsEnum, ButtonPress, ButtonRelease, PopupShow, PopupHide,
                     Alert, AlertStrong, Cancel, Rewarded, Counting, None)
