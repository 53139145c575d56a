#pragma once

#include "debug/developer/DebugTestButtonGroup.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Light;
class MeshRenderer;
class Renderer;
class Shader;
}  // namespace engine

namespace plyfold::devtools {

// The "Optimization" commands of the developer menu ("plyfold.OptimizationTest"): each switches
// one rendering, physics, scripting or memory feature of the running scene off or on, or runs
// one engine operation, so that a developer can see on a device what costs frame time. Each
// toggle flips its field before applying it, and flips it even when its target is missing, so
// the next press applies the other state. Every press searches the loaded scenes afresh.
//
// Engine state that outlives the scene (the time scale, the fixed step and the quality level)
// is given back when the group goes, so leaving a test scene never leaves the game frozen or at
// another quality. Shader, texture and instancing changes on shared materials last as long as
// those materials are loaded, as they would after any other edit.
class OptimizationTest final : public DebugTestButtonGroup {
public:
    static constexpr const char* kDiffuseShader = "Mobile/Diffuse";
    static constexpr const char* kStandardShader = "Standard";
    static constexpr const char* kOutlineShader = "Outline/EdgeOutline";

    bool enableCam = true;
    bool camForceRT = true;
    bool camDepth = true;
    bool enableCol = true;
    bool enableRenderer = true;
    bool enableSkinnedMeshRenderer = true;
    bool enableAnimator = true;
    bool enableTexture = true;
    bool enableTerrain = true;
    bool enableRes = true;
    bool enableLighting = true;
    bool enableScript = true;
    bool useDefaultShader = true;
    bool enableInstancing = false;
    bool enableOutline = true;

    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
    // Where the "Outline" command took the outline shader off, to put it back on exactly there.
    std::vector<engine::Ref<engine::Renderer>> outlineMeshRenderers;

    // Where the outline and diffuse materials come from: the content bundles unless a test scene
    // (or a test) hands its own. Answers the material's shader, or nullptr when there is none.
    std::function<std::shared_ptr<engine::Shader>(const std::string& materialPath)> materialShader;

    std::string submenuTag() const override { return "Optimization"; }
    void Init() override;

    // The text of the "GameObjectToDestroy" field (the name of the object "Destroy" destroys).
    SharedLabel destroyField() const { return destroyField_; }
    // The mode number the "GCMode" command alternates (disabled 0, enabled 1).
    int gcMode() const { return gcMode_; }

    template <class V>
    void Fields(V& v) {
        v.Field("enableCam", enableCam);
        v.Field("camForceRT", camForceRT);
        v.Field("camDepth", camDepth);
        v.Field("enableCol", enableCol);
        v.Field("enableRenderer", enableRenderer);
        v.Field("enableSkinnedMeshRenderer", enableSkinnedMeshRenderer);
        v.Field("enableAnimator", enableAnimator);
        v.Field("enableTexture", enableTexture);
        v.Field("enableTerrain", enableTerrain);
        v.Field("enableRes", enableRes);
        v.Field("enableLighting", enableLighting);
        v.Field("enableScript", enableScript);
        v.Field("useDefaultShader", useDefaultShader);
        v.Field("enableInstancing", enableInstancing);
        v.Field("enableOutline", enableOutline);
    }

protected:
    void Teardown() override;

private:
    engine::Camera* Cam();
    void RefreshMeshRenderers();
    void ToggleCamera();
    void ToggleTextures();
    void ToggleRes();
    void ToggleLight();
    void ToggleScript();
    void SetQuality(int level);
    void ToggleShader();
    void ToggleInstancing();
    void DestroyNamed();
    void ShowFrameRate();
    void ToggleOutline();
    // The shader of the material at a content-bundle path; nullptr (logged) when missing.
    std::shared_ptr<engine::Shader> BundleShader(const std::string& materialPath) const;

    engine::Ref<engine::Camera> cam_;
    engine::Ref<engine::Light> light_;
    SharedLabel destroyField_;
    int gcMode_ = 1;
    // What the engine had before this group first changed it; given back at teardown.
    std::optional<double> timeScaleBefore_;
    std::optional<double> fixedStepBefore_;
    std::optional<int> qualityBefore_;
};

}  // namespace plyfold::devtools
