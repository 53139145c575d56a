#pragma once

#include <string>

namespace engine {

class ScriptableRenderer;
struct RenderingData;

// A named addition to a renderer: made once (Create), then asked for every camera the renderer
// draws to enqueue its passes. A feature switched off adds nothing.
class ScriptableRendererFeature {
public:
    virtual ~ScriptableRendererFeature() = default;

    const std::string& name() const { return name_; }
    void set_name(const std::string& name) { name_ = name; }
    bool isActive() const { return active_; }
    void SetActive(bool active) { active_ = active; }

    // Builds the feature's passes from its settings; run again after the settings change.
    virtual void Create() {}
    virtual void AddRenderPasses(ScriptableRenderer& renderer, RenderingData& data) = 0;
    // True when the feature's passes read the camera's colour: screen cameras then draw into a
    // texture instead of straight onto the screen.
    virtual bool NeedsCameraColorTexture() const { return false; }
    // The class's own name, for log lines.
    virtual std::string TypeName() const = 0;

    // Create, the first time only.
    void EnsureCreated() {
        if (created_) return;
        created_ = true;
        Create();
    }

private:
    std::string name_;
    bool active_ = true;
    bool created_ = false;
};

}  // namespace engine
