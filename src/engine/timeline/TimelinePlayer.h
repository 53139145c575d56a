#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/timeline/TimelineTrack.h"

#include <cstdint>
#include <vector>

namespace engine {

// Plays the tracks of an effect over its duration on the engine's scaled clock: objects switched
// on and off, animator states and particle systems started and stopped at their clips' times.
// A play starts from time 0 with every track as authored, so a pooled copy plays the same each
// time it comes out of its pool. The timeline time of a play starts counting on the frame after
// Play.
class TimelinePlayer : public Component {
public:
    // None: the play stops at the end; Loop: it starts over until stopped.
    enum class WrapMode { None, Loop };

    // Seconds; 0 or less: the end of the last clip.
    float duration = 0;
    // Play each time the object becomes enabled (a pooled copy: each time it is spawned).
    bool playOnAwake = false;
    WrapMode wrapMode = WrapMode::None;
    std::vector<TimelineTrack> tracks;

    // Raised once per play, when it reaches its end or is stopped (disabling the object stops it).
    Event<> stopped;

    // From the start; a play in progress starts over (it is not told as stopped).
    void Play();
    // Ends the play: particles stop emitting, activation targets are switched off.
    void Stop();

    bool isPlaying() const { return playing_; }
    // Seconds into the current play.
    double time() const { return time_; }
    // `duration`, or the end of the last clip.
    float Duration() const;
    // Counts the plays, so that a caller's timer of an earlier play leaves a later one alone.
    int playCount() const { return playCount_; }

    template <class V>
    void Fields(V& v) {
        v.Field("duration", duration);
        v.Field("playOnAwake", playOnAwake);
        v.Field("wrapMode", wrapMode);
        v.Field("tracks", tracks);
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;

private:
    enum class Phase : uint8_t { Before, Inside, After };

    // Brings every clip to the phase it has at `t`, doing what entering and leaving it does;
    // `closing`: `t` is the end of the play or of a lap.
    void Evaluate(double t, bool closing = false);
    static void Enter(const TimelineTrack& track, const TimelineClip& clip, double t);
    static void Leave(const TimelineTrack& track);
    void ResetPhases();

    // Per track, per clip.
    std::vector<std::vector<Phase>> phases_;
    double time_ = 0;
    bool playing_ = false;
    int playCount_ = 0;
    int64_t playFrame_ = -1;
};

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::TimelinePlayer::WrapMode, None, Loop)
