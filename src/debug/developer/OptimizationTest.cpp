/*
 * Switches parts of the running scene on and off so their cost can be compared through the frame
 * rate. Init registers the commands; most of them flip a flag and apply it to the objects found at
 * the press, while the light is looked up once in Init. The shader, instancing and outline
 * commands share the renderer list and pick materials by shader name, so one command changes what
 * the next one matches. Time and quality settings reach beyond the scene: their old values are
 * noted at the first change and put back in Teardown.
 */
#include "debug/developer/OptimizationTest.h"

#include "app/bundles/AssetBundleManager.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/FindGameObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/FrameRateCounter.h"

#include <cmath>

namespace plyfold::devtools {
namespace {

// Used when scripts are switched on again: 0.02 seconds gives 50 physics steps per second of game
// time.
constexpr double kScriptFixedStep = 0.02;
// A fixed step no frame reaches: physics stops with the clock.
const double kFrozenFixedStep = std::ldexp(1.0, 31);

// False for a renderer without a material or a material without a shader, so callers that got true
// may use sharedMaterial() without a further check.
bool ShaderNamed(const engine::Renderer& r, const char* name) {
    auto material = r.sharedMaterial();
    return material && material->shader() && material->shader()->name() == name;
}

// Flips the toggle and switches every component of the kind in the loaded scenes to it.
template <class T>
void ToggleAll(bool& toggle) {
    // The shared flag decides, not the component's own state: after an off and on, a component the
    // scene had disabled is enabled with the rest.
    toggle = !toggle;
    for (T* c : engine::FindObjectsOfType<T>()) c->set_enabled(toggle);
}

}  // namespace

void OptimizationTest::Init() {
    // The light of the scene as it stood when the commands were made.
    light_ = engine::FindObjectOfType<engine::Light>();
    // The label doubles as the text field's content: the menu item below shares it, and
    // DestroyNamed reads it at the press. It must exist before that item is built.
    destroyField_ = MakeLabel("GameObjectToDestroy");

    AddMenuButton([] { (void)engine::Resources::UnloadUnusedAssets(); }, "Unload Assets");
    AddMenuButton([this] { ToggleCamera(); }, "Camera");
    AddMenuButton(
        [this] {
            camForceRT = !camForceRT;
            if (engine::Camera* cam = Cam()) cam->set_forceIntoRenderTexture(camForceRT);
        },
        "camForceRT");
    AddMenuButton(
        [this] {
            // The engine makes no depth texture per camera, so there is no bit to set or clear.
            camDepth = !camDepth;
        },
        "camDepth");
    AddMenuButton([this] { ToggleAll<engine::Collider>(enableCol); }, "Collider");
    AddMenuButton([this] { ToggleAll<engine::Renderer>(enableRenderer); }, "Render");
    AddMenuButton([this] { ToggleAll<engine::SkinnedMeshRenderer>(enableSkinnedMeshRenderer); }, "SkinnedMR");
    AddMenuButton([this] { ToggleAll<engine::Animator>(enableAnimator); }, "Animator");
    AddMenuButton([this] { ToggleTextures(); }, "Texture");
    AddMenuButton(
        [this] {
            // The engine has no terrain: the toggle keeps its state for a scene that would.
            enableTerrain = !enableTerrain;
        },
        "Terrain");
    AddMenuButton([this] { ToggleRes(); }, "Res");
    AddMenuButton([this] { ToggleLight(); }, "light");
    AddMenuButton([this] { ToggleScript(); }, "script");
    // One command per quality preset, with the index copied into it: three presets give commands
    // for levels 0, 1 and 2.
    for (int level = 0; level < engine::QualitySettings::presetCount(); ++level)
        AddMenuButton([this, level] { SetQuality(level); },
                      std::string("Q:") + engine::QualitySettings::preset(level).name);
    AddMenuButton([this] { ToggleShader(); }, "Shader");
    AddMenuButton(
        [] {
            // The engine has no static batching: the command says so, and whether the scene has
            // the object it would have batched.
            engine::GameObject* items = engine::FindGameObject("DungeonItems");
            engine::Log::Info(items ? "[OptimizationTest] No static batching in this engine: DungeonItems draws as before"
                                    : "[OptimizationTest] No DungeonItems in the scene");
        },
        "Static");
    AddMenuButton([this] { ToggleInstancing(); }, "Instancing");
    AddMenuButton(
        [this] {
            // Memory here is freed when its last holder lets go; there is no collector to switch.
            gcMode_ = (gcMode_ + 1) % 2;
            // The mode goes 0, 1, 0, 1 and is just reported; nothing else here reads it.
            engine::Log::Info(std::string("[OptimizationTest] GC mode ") + (gcMode_ ? "enabled" : "disabled") +
                              " (no garbage collector in this engine)");
        },
        "GCMode");
    AddMenuButton([] { engine::Log::Info("[OptimizationTest] GC: no garbage collector in this engine"); }, "GC");
    // This item is a text field, so no action is set; the wrapper that AddMenuItem puts around it
    // copes with an empty one.
    DebugMenuManager::MenuItem field;
    field.menuItemType = DebugMenuManager::MenuItemType::TextField;
    field.label = destroyField_;
    AddMenuItem(std::move(field));
    AddMenuButton([this] { DestroyNamed(); }, "Destroy");
    AddMenuButton([this] { ShowFrameRate(); }, "FPS");
    AddMenuButton([this] { ToggleOutline(); }, "Outline");
}

// An optional without a value means its command was not used, and that setting is left as it is.
// Quality is written back only when the level differs, which avoids applying a preset for nothing.
// The base call must stay, as it ends the group's subscriptions.
void OptimizationTest::Teardown() {
    if (timeScaleBefore_) engine::Time::set_timeScale(*timeScaleBefore_);
    if (fixedStepBefore_) engine::Time::set_fixedDeltaTime(*fixedStepBefore_);
    if (qualityBefore_ && engine::QualitySettings::GetQualityLevel() != *qualityBefore_)
        engine::QualitySettings::SetQualityLevel(*qualityBefore_, true);
    DebugTestButtonGroup::Teardown();
}

engine::Camera* OptimizationTest::Cam() {
    // The camera found first is kept while it exists. The press that switches it on thus reaches
    // the one that was switched off, even if main() has come to name another.
    if (!cam_) cam_ = engine::Camera::main();
    return cam_.get();
}

// Rebuilt before each use, so objects spawned since the last press are included. Entries are refs,
// which is why users of the list test get() before touching a renderer.
void OptimizationTest::RefreshMeshRenderers() {
    meshRenderers.clear();
    for (engine::MeshRenderer* r : engine::FindObjectsOfType<engine::MeshRenderer>()) meshRenderers.emplace_back(r);
}

void OptimizationTest::ToggleCamera() {
    enableCam = !enableCam;
    if (engine::Camera* cam = Cam()) cam->set_enabled(enableCam);
}

// Textures are cleared just on the presses that turn the flag off, so it takes two presses to
// clear again, for example after new objects were spawned.
void OptimizationTest::ToggleTextures() {
    enableTexture = !enableTexture;
    if (enableTexture) return;  // what was taken off is not put back
    for (engine::Renderer* r : engine::FindObjectsOfType<engine::Renderer>())
        for (const auto& material : r->materials())
            if (material) material->SetTexture("_MainTex", nullptr);
}

// The flag flips even when the object is missing, so the first press that finds it applies
// whatever the flag says by then.
void OptimizationTest::ToggleRes() {
    enableRes = !enableRes;
    engine::GameObject* root = engine::FindGameObject("PreplaceObject");
    if (!root) return;
    std::vector<engine::Renderer*> renderers;
    root->GetComponentsInChildren(renderers);
    for (engine::Renderer* r : renderers) r->set_enabled(enableRes);
}

void OptimizationTest::ToggleLight() {
    enableLighting = !enableLighting;
    // The whole game object is switched, so other components on it go dark with the light. The ref
    // is empty when Init found no light or the light is gone.
    if (engine::Light* light = light_.get()) light->gameObject()->SetActive(enableLighting);
}

void OptimizationTest::ToggleScript() {
    enableScript = !enableScript;
    // The old values are noted once, before the first write. Noting them at each press would store
    // the frozen values, and Teardown would then leave the clock stopped.
    if (!timeScaleBefore_) timeScaleBefore_ = engine::Time::timeScale();
    if (!fixedStepBefore_) fixedStepBefore_ = engine::Time::fixedDeltaTime();
    engine::Time::set_timeScale(enableScript ? 1.0 : 0.0);
    engine::Time::set_fixedDeltaTime(enableScript ? kScriptFixedStep : kFrozenFixedStep);
}

void OptimizationTest::SetQuality(int level) {
    // Just the level before the first press is kept: going from 1 to 2 and then to 0 still returns
    // to 1 in Teardown.
    if (!qualityBefore_) qualityBefore_ = engine::QualitySettings::GetQualityLevel();
    engine::QualitySettings::SetQualityLevel(level, true);
}

// The two directions differ. Towards the standard shader, only materials that use the diffuse
// shader are changed; towards the diffuse shader, every mesh renderer with a material is.
void OptimizationTest::ToggleShader() {
    useDefaultShader = !useDefaultShader;
    RefreshMeshRenderers();
    const char* wanted = useDefaultShader ? kStandardShader : kDiffuseShader;
    // Looked up only when some renderer needs it: a missing shader is logged, never set.
    std::shared_ptr<engine::Shader> shader;
    for (const auto& ref : meshRenderers) {
        engine::MeshRenderer* r = ref.get();
        if (!r || !r->sharedMaterial()) continue;
        // Renderers that share a material are handled by the first of them: once its shader is
        // replaced, the others no longer match and are passed over without a log line.
        if (useDefaultShader && !ShaderNamed(*r, kDiffuseShader)) continue;
        if (!shader) shader = engine::Shader::Find(wanted);
        // The same shader is wanted for all renderers, so a failed lookup ends the command.
        if (!shader) return;
        engine::Log::Info("Replacing shader on gameobject: " + r->gameObject()->name());
        r->sharedMaterial()->set_shader(shader);
    }
}

// Applies to materials that use the diffuse shader at the press; those ToggleShader has moved to
// the standard shader are not touched.
void OptimizationTest::ToggleInstancing() {
    enableInstancing = !enableInstancing;
    RefreshMeshRenderers();
    for (const auto& ref : meshRenderers)
        if (engine::MeshRenderer* r = ref.get(); r && ShaderNamed(*r, kDiffuseShader))
            r->sharedMaterial()->set_enableInstancing(enableInstancing);
}

void OptimizationTest::DestroyNamed() {
    // The name is read at the press, so it is whatever the field holds then. An empty field does
    // nothing, and one press removes at most one object.
    const std::string name = LabelText(destroyField_);
    if (name.empty()) return;
    if (engine::GameObject* go = engine::FindGameObject(name)) engine::World::Current().Destroy(go);
}

void OptimizationTest::ShowFrameRate() {
    // The command can show the counter but not hide it again, so further presses leave it visible.
    auto counters = engine::FindObjectsOfType<engine::FrameRateCounter>(true);
    if (!counters.empty()) counters.front()->gameObject()->SetActive(true);
}

std::shared_ptr<engine::Shader> OptimizationTest::BundleShader(const std::string& materialPath) const {
    // When the materialShader hook is set it alone answers, and the asset bundles are not asked.
    // Either way a missing shader is logged and comes back as null, which ToggleOutline takes as a
    // reason to stop.
    if (materialShader) {
        auto shader = materialShader(materialPath);
        if (!shader) engine::Log::Warning("[OptimizationTest] No material with a shader at " + materialPath);
        return shader;
    }
    auto material = AssetBundleManager::Instance().LoadAsset<engine::Material>(materialPath);
    if (!material || !material->shader()) {
        engine::Log::Warning("[OptimizationTest] No material with a shader at " + materialPath);
        return nullptr;
    }
    return material->shader();
}

// Switching off swaps the outline shader for the diffuse one and remembers the renderers it
// changed; switching on gives the outline back to exactly those. With ten renderers of which three
// had an outline on separate materials, three are remembered and three get it back. The flag flips
// before the lookup, so it turns even when the shader is missing.
void OptimizationTest::ToggleOutline() {
    RefreshMeshRenderers();
    enableOutline = !enableOutline;
    if (enableOutline) {
        auto outline = BundleShader("Material/EdgeOutline");
        if (!outline) return;
        for (const auto& ref : outlineMeshRenderers)
            if (engine::Renderer* r = ref.get(); r && r->sharedMaterial()) r->sharedMaterial()->set_shader(outline);
        return;
    }
    // Without the diffuse shader nothing is taken off, so nothing is remembered to put back.
    auto diffuse = BundleShader("Material/Diffuse");
    if (!diffuse) return;
    outlineMeshRenderers.clear();
    // For a shared material just the first renderer is remembered, since the rest no longer match
    // by name. That is enough, because putting the outline back on that material restores it for
    // all of them.
    auto takeOff = [&](engine::Renderer* r) {
        if (!r || !ShaderNamed(*r, kOutlineShader)) return;
        outlineMeshRenderers.emplace_back(r);
        r->sharedMaterial()->set_shader(diffuse);
    };
    for (const auto& ref : meshRenderers) takeOff(ref.get());
    // Skinned renderers need their own pass because the refreshed list holds MeshRenderer objects.
    for (engine::SkinnedMeshRenderer* r : engine::FindObjectsOfType<engine::SkinnedMeshRenderer>()) takeOff(r);
}

}  // namespace plyfold::devtools
