/*
 * Turns the fingers the base class hands over into paint calls, spaced by press, release, frame,
 * time or distance. HandleFingerUpdate finds or makes the finger's Link, decides by frequency
 * whether a paint is due and arms storeStateIfHit; Paint then records the position and calls the
 * base's PaintAt. The Link holds what a stroke carries between updates, and its address is the
 * owner key the connector sees. HandleFingerUp ends the stroke under that key and only then
 * returns the Link to the pool.
 */
#include "painting/daubwork/DaubHitScreen.h"

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "painting/daubwork/DaubFinger.h"
#include "painting/daubwork/DaubHitCache.h"
#include "painting/daubwork/DaubPointConnector.h"

#include <algorithm>
#include <cmath>

namespace plyfold {

void DaubHitScreen::Link::Clear() {
    Finger = nullptr;
    Age = 0.0f;
    Down = false;
    State = 0;
    Distance = 0.0f;
    ScreenDelta = glm::vec2(0.0f);
    ScreenOld = glm::vec2(0.0f);
    History.clear();
}

DaubHitScreen::DaubHitScreen() = default;
// Defined here because the header only forward-declares DaubPointConnector, and unique_ptr needs
// the complete type to delete it.
DaubHitScreen::~DaubHitScreen() = default;

DaubPointConnector& DaubHitScreen::Connector() {
    if (!connector_) {
        connector_ = std::make_unique<DaubPointConnector>();
        // The connector keeps a plain pointer to the base's cache. That holds at destruction too,
        // since connector_ belongs to the derived class and goes before the base's members.
        connector_->hitCache = &hitCache();
    }
    return *connector_;
}

DaubHitScreen::Link* DaubHitScreen::FindLink(const DaubFinger* finger) {
    for (auto& l : links_)
        if (l->Finger == finger) return l.get();
    return nullptr;
}

DaubHitScreen::Link& DaubHitScreen::GetLink(DaubFinger* finger) {
    if (Link* l = FindLink(finger)) return *l;
    std::unique_ptr<Link> made;
    if (!pool_.empty()) {
        made = std::move(pool_.back());
        pool_.pop_back();
    } else {
        made = std::make_unique<Link>();
    }
    made->Clear();
    made->Finger = finger;
    // Starting from the finger's own position gives the first paint a previous point equal to
    // itself, not the zero left by Clear.
    made->ScreenOld = finger->ScreenPosition;
    Link& ref = *made;
    links_.push_back(std::move(made));
    return ref;
}

void DaubHitScreen::OnFingerUp(Link& link) { (void)link; }

void DaubHitScreen::Paint(Link& link, const glm::vec2& screenPosition, bool preview) {
    glm::vec2 previous = link.History.empty() ? link.ScreenOld : link.History.back();
    // Previews sent through Paint are recorded too, as in OnceOnRelease before the lift. Hover
    // previews call PaintAt directly and leave History alone.
    link.History.push_back(screenPosition);
    PaintAt(&Connector(), &hitCache(), screenPosition, previous, preview, link.Finger ? link.Finger->Pressure : 1.0f,
            &link);
    link.ScreenOld = screenPosition;
}

void DaubHitScreen::PaintSmooth(Link& link, DaubFinger& finger, float pixelInterval, bool down) {
    if (down) {
        // Armed on the press only. Later moves in this mode don't rewrite the flag, so a press
        // that misses the model leaves it set for a later hit of the stroke.
        storeStateIfHit = storeStates;
        link.Distance = 0.0f;
        Paint(link, finger.ScreenPosition, false);
        return;
    }
    // With an interval of zero the loop below would never use up its step, and an empty History
    // has no last point to start from.
    if (pixelInterval <= 0.0f || link.History.empty()) return;
    // At least one segment, which also keeps the division by n below valid. A delta of 3.7 gives n
    // = 3 and samples at 0, 1/3, 2/3 and 1.
    int n = std::max(1, static_cast<int>(std::floor(finger.SmoothScreenPositionDelta())));
    glm::vec2 head = link.History.back();
    for (int i = 0; i <= n; ++i) {
        glm::vec2 point = finger.GetSmoothScreenPosition(static_cast<float>(i) / static_cast<float>(n));
        float step = glm::distance(head, point);
        // Paint every `pixelInterval` along the way; the remainder carries on.
        while (link.Distance + step >= pixelInterval && step > 0.0f) {
            // With an interval of 10, Distance 4 and a step of 13, 6 are missing: head moves 6/13
            // of the way and paints, and the 7 left are too short for another paint and go into
            // Distance.
            float missing = pixelInterval - link.Distance;
            head += (point - head) * (missing / step);
            step -= missing;
            link.Distance = 0.0f;
            Paint(link, head, false);
        }
        link.Distance += step;
        head = point;
    }
}

void DaubHitScreen::HandleFingerUpdate(DaubFinger* finger, bool down, bool up) {
    if (!finger) return;
    Link& link = GetLink(finger);
    if (finger->Index == DaubFinger::kHoverIndex) {
        // The hover finger paints for real only while a required key is set and held; otherwise it
        // shows a preview at most.
        if (!keyPressed || requiredKey == engine::Key::None) {
            if (showPreview) PaintAt(&Connector(), &hitCache(), finger->ScreenPosition, link.ScreenOld, true, 1.0f, &link);
            link.ScreenOld = finger->ScreenPosition;
            return;
        }
    }
    switch (frequency) {
        case DaubFrequency::OnceEveryFrame:
            storeStateIfHit = storeStates && down;
            Paint(link, finger->ScreenPosition, false);
            break;
        case DaubFrequency::OnceOnPress:
            if (down) {
                storeStateIfHit = storeStates;
                Paint(link, finger->ScreenPosition, false);
            }
            break;
        case DaubFrequency::OnceOnRelease:
            storeStateIfHit = storeStates && up;
            Paint(link, finger->ScreenPosition, !up);
            break;
        case DaubFrequency::TimeInterval:
            // A full interval on the press makes the first paint immediate.
            if (down) link.Age = interval;
            else link.Age += static_cast<float>(engine::Time::deltaTime());
            if (link.Age >= interval) {
                // Keeps the overshoot so the rhythm doesn't drift: with an interval of 0.5, an Age
                // of 0.6 paints once and leaves 0.1. An interval of 0 skips fmod, which would give
                // NaN, and paints on each update.
                link.Age = interval > 0.0f ? std::fmod(link.Age, interval) : 0.0f;
                storeStateIfHit = storeStates && down;
                Paint(link, finger->ScreenPosition, false);
            }
            break;
        case DaubFrequency::PixelInterval: PaintSmooth(link, *finger, interval, down); break;
        case DaubFrequency::ScaledPixelInterval: {
            float dpi = engine::Screen::dpi();
            // Scales the spacing to the screen's density: an interval of 10 becomes 20 pixels at
            // 400 dpi and 5 at 100 dpi. A dpi of zero or less leaves it in plain pixels.
            PaintSmooth(link, *finger, dpi > 0.0f ? interval * dpi / 200.0f : interval, down);
            break;
        }
    }
}

void DaubHitScreen::HandleFingerUp(DaubFinger* finger) {
    // Disarms a stroke that never hit anything, so its pending snapshot isn't taken by a later
    // one.
    storeStateIfHit = false;
    Link* link = FindLink(finger);
    if (!link) return;
    // Must come before the Link is pooled: GetLink can give the same address to another finger,
    // which would then share this owner key. OnFingerUp also runs before Clear, so it still sees
    // the whole History.
    Connector().BreakHits(link);
    OnFingerUp(*link);
    for (size_t i = 0; i < links_.size(); ++i) {
        if (links_[i].get() != link) continue;
        links_[i]->Clear();
        pool_.push_back(std::move(links_[i]));
        links_.erase(links_.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
}

}  // namespace plyfold
