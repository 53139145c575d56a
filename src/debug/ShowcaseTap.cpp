/*
 * Listens to the TapGesture on its own object while enabled and logs what each tap hits. A tap
 * becomes a screen position, then a camera ray, then a physics raycast whose hit is written as one
 * log line. Without a TapGesture it warns and stays idle.
 */
#include "debug/ShowcaseTap.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/TapGesture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <cstdio>
#include <string>

namespace plyfold {

void ShowcaseTap::OnEnabled() {
    tap_ = GetComponent<engine::TapGesture>();
    if (!tap_) {
        engine::Log::Warning("[Showcase] " + gameObject()->name() + " has no TapGesture to listen to");
        return;
    }
    token_ = tap_->Tapped.Add([this](engine::TapGesture& tap) { OnTapped(tap); }, "ShowcaseTap");
}

void ShowcaseTap::OnDisabled() {
    // After an enable that found no gesture both are unset, and there is nothing to remove.
    if (tap_ && token_) tap_->Tapped.Remove(token_);
    tap_ = nullptr;
    token_ = 0;
}

void ShowcaseTap::OnTapped(engine::TapGesture& tap) {
    engine::Camera* camera = GetComponent<engine::Camera>();
    // A camera on the same object wins over the main one; with neither, the tap is dropped without
    // a log.
    if (!camera) camera = engine::Camera::main();
    if (!camera) return;
    glm::vec2 screen = tap.ScreenPosition();
    engine::RaycastHit hit;
    if (!engine::Engine::Current().physics().Raycast(camera->ScreenPointToRay({screen, 0.0f}), hit)) {
        engine::Log::Info("[Showcase] Tap hit nothing");
        return;
    }
    // The collider sits on a mesh object inside a placed model; the log names the top object too.
    engine::GameObject* object = hit.gameObject();
    engine::Transform* top = &object->transform();
    while (top->parent()) top = top->parent();
    std::string name = object->name();
    // A mesh Body under the root PaperFox reads "Body of PaperFox"; a root object hit directly
    // keeps its name alone.
    if (top->gameObject() != object) name += " of " + top->gameObject()->name();
    char text[160];
    // The size limit cuts an overlong text instead of writing past the buffer.
    std::snprintf(text, sizeof text, " at (%.2f, %.2f, %.2f) uv (%.3f, %.3f)", hit.point.x, hit.point.y, hit.point.z,
                  hit.textureCoord.x, hit.textureCoord.y);
    engine::Log::Info("[Showcase] Tap hit " + name + text);
}

}  // namespace plyfold
