#pragma once

#include "app/audio/AudioClipPtr.h"
#include "app/audio/AudioTimer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Transform;
}

namespace plyfold {

// One reusable sound player of the sound manager: an engine audio source and what the manager
// knows about its current play.
class AudioObject {
public:
    explicit AudioObject(engine::AudioSource* source);

    // The index in its music or effects list; -1 for a per-object source.
    int playId = -1;
    // From a play until a stop.
    bool inUse = false;
    // Ends the current one-shot play.
    std::shared_ptr<AudioTimer> timer;
    // The play key that timer releases: a play that cuts the timer short releases it for it.
    std::string timerKey;
    // Spared by the stop at scene changes (music only).
    bool isGlobal = false;
    // Told true at every play and false at every stop.
    std::function<void(AudioObject*, bool)> callback;

    int PlayId() const { return playId; }
    engine::Transform* thisT() const;

    // Empty when the source or its clip is none.
    std::string ClipName() const;
    AudioClipPtr Clip() const;
    // Also names the source's scene object after the clip (empty for none).
    void SetClip(AudioClipPtr clip);
    float Volume() const;
    void SetVolume(float volume);
    bool Loop() const;
    void SetLoop(bool loop);
    // Spatial blend exactly 1.
    bool is3D() const;
    void set_is3D(bool value);
    bool isPlaying() const;

    void Play();
    void Stop();
    void Pause(bool pause);
    engine::AudioSource* GetSource() const { return source.get(); }
    void SetSource(engine::AudioSource* value) { source = value; }

    engine::Ref<engine::AudioSource> source;

private:
    void Tell(bool playing);
};

}  // namespace plyfold
