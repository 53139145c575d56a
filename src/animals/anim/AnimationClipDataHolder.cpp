/*
 * Builds the clip table by name and reads interaction data out of the clip names.
 * SetAnimationClips is the one place that fills both the clip list and the table, so the two
 * change together; OnCreated calls it with the animator's clips when no list has been set yet.
 * ParseInteraction needs no instance and yields nothing for a name that does not fit the pattern.
 */
#include "animals/anim/AnimationClipDataHolder.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <regex>

namespace plyfold {

namespace {

const std::regex& InteractionRegex() {
    // Compiled once, at first use, and shared by all later parses.
    static const std::regex re(std::string(AnimationClipDataHolder::interactionFileRegex),
                               std::regex::ECMAScript | std::regex::icase);
    return re;
}

// A run of digits as an int; false when it does not fit.
bool ParseInt(const std::string& digits, int& out) {
    const char* end = digits.data() + digits.size();
    auto [ptr, ec] = std::from_chars(digits.data(), end, out);
    // Both tests matter: a run such as 99999999999 is out of range for an int, and leftover
    // characters would mean a partial read.
    return ec == std::errc() && ptr == end;
}

std::string Lower(std::string s) {
    // std::tolower is undefined for negative values, hence the unsigned char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

std::optional<PlyfoldInteractionAnimationData> AnimationClipDataHolder::ParseInteraction(const std::string& clipName) {
    std::smatch m;
    // For "Cup_A1_T2_END" the groups are Cup, 1, 2 and END, with no fifth, which gives an end clip
    // with clip index 1.
    if (!std::regex_search(clipName, m, InteractionRegex())) return std::nullopt;
    PlyfoldInteractionAnimationData data;
    data.name = clipName;
    data.targetName = m[1].str();
    // The whole digit run counts: a12 is action 12, not the last digit 2.
    if (!ParseInt(m[2].str(), data.actionIndex) || !ParseInt(m[3].str(), data.triggerIndex)) {
        engine::Log::Error("Interaction clip index out of range in " + clipName);
        return std::nullopt;
    }
    data.type = PlyfoldInteractionAnimationClipType::Start;
    if (m[4].matched) {
        const std::string word = Lower(m[4].str());
        if (word == "end") {
            data.type = PlyfoldInteractionAnimationClipType::End;
        } else if (word != "start") {
            // An unknown word would make the clip unplayable for its interaction; a start clip is
            // the one an interaction cannot do without, so the clip serves as that.
            engine::Log::Warning("Interaction clip type " + m[4].str() + " of " + clipName + " read as start");
        }
    }
    int clipIndex = 1;
    // A missing index counts as 1, and so does one too large for an int; unlike a bad action or
    // trigger number, it does not reject the clip.
    if (m[5].matched && ParseInt(m[5].str(), clipIndex)) data.clipIndex = clipIndex;
    else data.clipIndex = 1;
    return data;
}

void AnimationClipDataHolder::SetAnimationClips(std::vector<std::shared_ptr<engine::AnimationClip>> clips) {
    animationClips_ = std::move(clips);
    animationData_.clear();
    for (const auto& clip : animationClips_) {
        if (!clip) continue;
        // The first clip keeps the name in the table, but animationClips_ still holds the
        // duplicates and the nulls.
        if (animationData_.contains(clip->name())) {
            engine::Log::Error("Duplicate animation clip " + clip->name());
            continue;
        }
        PlyfoldAnimationData entry;
        entry.clip = clip;
        if (auto interaction = ParseInteraction(clip->name())) entry.interactionData = std::move(*interaction);
        animationData_.Add(clip->name(), std::move(entry));
    }
}

float AnimationClipDataHolder::GetAnimClipLength(const std::string& animName) const {
    const PlyfoldAnimationData* entry = animationData_.find(animName);
    if (!entry || !entry->clip) throw engine::ArgumentException("Animation clip not in the table: " + animName);
    return entry->clip->length();
}

void AnimationClipDataHolder::OnCreated() {
    // A list that is already set has its table built with it, so it must not be replaced by the
    // animator's clips.
    if (!animationClips_.empty()) return;
    if (auto* animator = GetComponent<engine::Animator>()) SetAnimationClips(animator->clips());
}

}  // namespace plyfold
