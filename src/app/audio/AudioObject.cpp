/*
 * Wraps an engine audio source so that callers need not check whether one is set: without it,
 * getters answer null, empty, zero or false and setters do nothing. Play and Stop drive the source
 * and then report to the one optional callback, even when there is no source. Stop clears the
 * in-use flag, while setting it is left to the code that starts the play.
 */
#include "app/audio/AudioObject.h"

#include "engine/scene/GameObject.h"
#include "foundation/ActionExtensions.h"

namespace plyfold {

AudioObject::AudioObject(engine::AudioSource* s) : source(s) {}

engine::Transform* AudioObject::thisT() const { return source ? &source->transform() : nullptr; }

std::string AudioObject::ClipName() const {
    if (!source || !source->clip()) return {};
    return source->clip()->name();
}

AudioClipPtr AudioObject::Clip() const { return source ? source->clip() : nullptr; }

void AudioObject::SetClip(AudioClipPtr clip) {
    if (!source) return;
    // The name is read first, because the next line moves the clip away.
    source->gameObject()->set_name(clip ? clip->name() : std::string());
    source->set_clip(std::move(clip));
}

float AudioObject::Volume() const { return source ? source->volume() : 0.0f; }

void AudioObject::SetVolume(float volume) {
    if (source) source->set_volume(volume);
}

bool AudioObject::Loop() const { return source && source->loop(); }

void AudioObject::SetLoop(bool loop) {
    if (source) source->set_loop(loop);
}

// An exact test: a blend of 0.5 counts as not 3D.
bool AudioObject::is3D() const { return source && source->spatialBlend() == 1.0f; }

void AudioObject::set_is3D(bool value) {
    if (source) source->set_spatialBlend(value ? 1.0f : 0.0f);
}

bool AudioObject::isPlaying() const { return source && source->isPlaying(); }

void AudioObject::Tell(bool playing) {
    if (callback) ActionExtensions::SafeInvoke(callback, this, playing);
}

void AudioObject::Play() {
    if (source) source->Play();
    Tell(true);
}

void AudioObject::Stop() {
    // Cleared before the callback runs, so a listener already sees this object as free.
    inUse = false;
    if (source) {
        source->Stop();
        source->gameObject()->set_name(std::string());
    }
    Tell(false);
}

void AudioObject::Pause(bool pause) {
    if (!source) return;
    if (pause)
        source->Pause();
    else
        source->UnPause();
}

}  // namespace plyfold
