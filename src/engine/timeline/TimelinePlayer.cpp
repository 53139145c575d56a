/*
 * Plays a timeline by moving a clock each frame and comparing it with the clips of every track.
 * Play resets the clock and phases and evaluates time 0, Update advances and evaluates, and Stop
 * ends the play and calls the listeners. Evaluate keeps one phase per clip in phases_ and turns
 * phase changes into Enter and Leave calls, so a clip starts once per play or lap; activation
 * tracks are instead set from all their clips together.
 */
#include "engine/timeline/TimelinePlayer.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <exception>

namespace engine {

float TimelinePlayer::Duration() const {
    // A duration of zero or less means the end of the last clip, or 0 when there are no clips.
    if (duration > 0) return duration;
    float end = 0;
    for (const auto& track : tracks)
        for (const auto& clip : track.clips) end = std::max(end, clip.end());
    return end;
}

void TimelinePlayer::OnEnabled() {
    if (playOnAwake) Play();
}

void TimelinePlayer::OnDisabled() { Stop(); }

void TimelinePlayer::Play() {
    ++playCount_;
    playing_ = true;
    time_ = 0;
    // Update skips this frame, so the frame time that passed before the play began is not added to
    // it.
    playFrame_ = Time::frameCount();
    // The particles of a play cut short keep nothing of it.
    for (const auto& track : tracks)
        if (track.type == TimelineTrack::Kind::Particles && track.target)
            if (auto* system = track.target->GetComponent<ParticleSystem>()) system->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    ResetPhases();
    Evaluate(0);
}

void TimelinePlayer::Stop() {
    // Listeners hear of a play once: stopping again, even from inside a listener, returns here
    // because playing_ is cleared first.
    if (!playing_) return;
    playing_ = false;
    for (size_t i = 0; i < tracks.size(); ++i) {
        const TimelineTrack& track = tracks[i];
        // The size check covers tracks added since the last evaluation, which have no phases yet.
        const bool inside = i < phases_.size() &&
                            std::find(phases_[i].begin(), phases_[i].end(), Phase::Inside) != phases_[i].end();
        if (track.type == TimelineTrack::Kind::Particles && inside) Leave(track);
        if (track.type == TimelineTrack::Kind::Activation && track.target) track.target->SetActive(false);
    }
    // This comes before the listeners because one of them may call Play, whose new phases must not
    // be wiped.
    ResetPhases();
    try {
        stopped();
    } catch (const std::exception& e) {
        Log::Error(std::string("[TimelinePlayer] A stop listener failed: ") + e.what());
    }
}

void TimelinePlayer::Update() {
    if (!playing_ || Time::frameCount() == playFrame_) return;
    time_ += Time::deltaTime();
    const double end = Duration();
    // The loop below takes off one length per lap, so a length of 0 must not enter it. With a
    // length of 4 and time 9.5 it closes two laps and goes on at 1.5.
    if (wrapMode == WrapMode::Loop && end > 0) {
        // Each lap plays every clip again from its start.
        while (playing_ && time_ >= end) {
            Evaluate(end, true);
            time_ -= end;
            ResetPhases();
        }
        if (playing_) Evaluate(time_);
        return;
    }
    Evaluate(std::min(time_, end), time_ >= end);
    // Evaluating can itself end the play, so playing_ is read again. Stop comes after the closing
    // evaluation, which lets clips that end here leave normally.
    if (playing_ && time_ >= end) Stop();
}

void TimelinePlayer::ResetPhases() {
    phases_.resize(tracks.size());
    for (size_t i = 0; i < tracks.size(); ++i) phases_[i].assign(tracks[i].clips.size(), Phase::Before);
}

void TimelinePlayer::Evaluate(double t, bool closing) {
    // When the number of tracks changes during a play, all clips count as not started, so those
    // already reached are entered again.
    if (phases_.size() != tracks.size()) ResetPhases();
    for (size_t i = 0; i < tracks.size(); ++i) {
        const TimelineTrack& track = tracks[i];
        bool inside = false;
        for (size_t c = 0; c < track.clips.size(); ++c) {
            const TimelineClip& clip = track.clips[c];
            // At the end of a play (or a lap) nothing that starts there begins.
            const bool before = t < clip.start || (closing && clip.start >= t);
            // The end is exclusive: at 2 seconds a clip from 0 to 2 is over and one from 2 to 4
            // begins. Listed in that order on a particle track, the first stops the system before
            // the second plays it.
            const Phase now = before ? Phase::Before : (t < clip.end() ? Phase::Inside : Phase::After);
            Phase& was = phases_[i][c];
            // A clip passed over within one frame still starts and ends.
            if (was == Phase::Before && now != Phase::Before) Enter(track, clip, t);
            if (was != Phase::After && now == Phase::After && track.type != TimelineTrack::Kind::Activation) Leave(track);
            was = now;
            inside = inside || now == Phase::Inside;
        }
        // Comparing first avoids a SetActive call in frames where nothing changes.
        if (track.type == TimelineTrack::Kind::Activation && track.target && track.target->activeSelf() != inside)
            track.target->SetActive(inside);
    }
}

void TimelinePlayer::Enter(const TimelineTrack& track, const TimelineClip& clip, double t) {
    if (!track.target) return;
    switch (track.type) {
        case TimelineTrack::Kind::Activation:
            break;  // Evaluate sets the target from all its clips at once
        case TimelineTrack::Kind::Animation:
            // The state starts as far in as the clock is past the clip's start: a clip at 1.0
            // first seen at 1.25 begins 0.25 seconds in.
            if (auto* animator = track.target->GetComponentInChildren<Animator>(true))
                animator->PlayInFixedTime(clip.clip, static_cast<float>(t - clip.start));
            break;
        case TimelineTrack::Kind::Particles:
            if (auto* system = track.target->GetComponent<ParticleSystem>()) system->Play(true);
            break;
    }
}

void TimelinePlayer::Leave(const TimelineTrack& track) {
    if (track.type != TimelineTrack::Kind::Particles || !track.target) return;
    if (auto* system = track.target->GetComponent<ParticleSystem>()) system->Stop(true, ParticleStopBehavior::StopEmitting);
}

}  // namespace engine
