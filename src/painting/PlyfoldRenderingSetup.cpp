/*
 * Applies a stored appearance record to a world model: paint textures first, then paper, shading
 * and equipment through helper components on this object. Setup with an id and a model only stores
 * them until Start has run. From then on it applies them at once, and each change announced for
 * the same render id applies the record again. PaintStep numbers the model's solid materials, and
 * that number selects the paint file of each.
 */
#include "painting/PlyfoldRenderingSetup.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "painting/PlyfoldEquipmentSetup.h"
#include "painting/PlyfoldOcclusionTexSetup.h"
#include "painting/PlyfoldPaintableTextureCache.h"
#include "painting/PlyfoldPaperSetup.h"
#include "painting/PlyfoldRenderManager.h"
#include "painting/PlyfoldShaderIDs.h"
#include "painting/SolidMaterials.h"

namespace plyfold {

namespace {

template <class T>
T* AddOrReuse(engine::GameObject* go) {
    // Setup runs again on every change of the record, so reusing the component keeps copies from
    // piling up.
    T* component = go->GetComponent<T>();
    return component ? component : go->AddComponent<T>();
}

}  // namespace

void PlyfoldRenderingSetup::Setup(const std::string& id, engine::GameObject* targetObject) {
    renderId = id;
    target = targetObject;
    // Before Start the values are only kept; Start does the first pass with them.
    if (started_) Setup();
}

void PlyfoldRenderingSetup::Start() {
    started_ = true;
    // The manager announces changes of every record, so the handler lets only this model's id
    // through.
    changed_ = PlyfoldRenderManager::Instance()->OnRenderDataChanged.AsObservable().Subscribe(
        [this](const std::string& id) {
            if (id == renderId) Setup();
        });
    Setup();
}

// The handler captures this object, so the subscription must end before the object goes away.
void PlyfoldRenderingSetup::Teardown() { changed_.Dispose(); }

void PlyfoldRenderingSetup::Setup() {
    // The record is looked up anew on each pass, so a record object replaced under the same id is
    // picked up.
    renderData = PlyfoldRenderManager::GetRenderData(renderId);
    // An instance that was never painted stops here, so its paper, shading and equipment are not
    // applied either.
    if (!renderData || renderData->paintableId.empty()) return;
    engine::GameObject* model = target.get();
    if (!model) return;

    PaintStep();

    PlyfoldPaperSetup* paper = AddOrReuse<PlyfoldPaperSetup>(gameObject());
    paper->target = model;
    paper->renderData = renderData;
    paper->SetupPaper();

    PlyfoldOcclusionTexSetup* shading = AddOrReuse<PlyfoldOcclusionTexSetup>(gameObject());
    shading->target = model;
    shading->renderData = renderData;
    shading->SetupOcclusionTex();

    PlyfoldEquipmentSetup* equipment = AddOrReuse<PlyfoldEquipmentSetup>(gameObject());
    engine::Transform* root = model->transform().parent();
    // Equipment works from the model's parent when there is one, unlike paper and shading, which
    // work on the model itself.
    equipment->target = root ? root->gameObject() : model;
    equipment->renderData = renderData;
    equipment->SetupEquipment();
}

void PlyfoldRenderingSetup::PaintStep() {
    // Every solid slot the world counts gets its paint. A slot whose picture is missing keeps the
    // model's own look, and the record keeps its paintable id: the paint files of the other slots
    // (and of this one, once it is saved again) stay the instance's, instead of being dropped
    // from the save for good.
    const std::string paintableId = renderData->paintableId;
    // Position in the collected list, used as the index in the paint file names: three materials
    // use 0, 1 and 2. The order must match the one the files were saved with.
    int i = 0;
    for (const std::shared_ptr<engine::Material>& material : SolidMaterials::Collect(target.get())) {
        // Overwritten on each turn, so after the loop it holds the last material collected.
        specialPaintMaterial = material;
        SetTexture(*material, paintableId, PlyfoldShaderIDs::Solid::PaintableTex, i);
        SetTexture(*material, paintableId, PlyfoldShaderIDs::Solid::PaintableBackTex, i);
        if (renderData->specialPaintEnabled) {
            // The special-paint record is kept once per model, under slot 0.
            if (SetTexture(*material, paintableId, PlyfoldShaderIDs::Solid::SpecialPaintMap, i))
                SetSpecialPaint(PlyfoldShaderIDs::Solid::SpecialPaintMap, 0);
            if (SetTexture(*material, paintableId, PlyfoldShaderIDs::Solid::SpecialPaintMapBack, i))
                SetSpecialPaint(PlyfoldShaderIDs::Solid::SpecialPaintMapBack, 0);
        }
        // Counts up even when a picture was missing, so that later slots keep their own file
        // index.
        ++i;
    }
}

bool PlyfoldRenderingSetup::SetTexture(engine::Material& mat, const std::string& paintableId,
                                       const std::string& textureName, int index) {
    std::optional<std::string> name = PlyfoldPaintableTextureCache::PaintFileName(paintableId, index, textureName);
    // When no file name can be formed, it returns false without logging; a picture absent from the
    // cache is logged below.
    if (!name) return false;
    PlyfoldPaintableTextureCache& cache = *PlyfoldPaintableTextureCache::Instance();
    const std::string key = cache.GetSaveTextureFullPath(*name);
    // The material is written only when the picture is found, so a miss leaves its property
    // untouched. The result tells PaintStep whether to load the special-paint record as well.
    if (std::shared_ptr<engine::Texture2D> texture = cache.Find(key)) {
        mat.SetTexture(textureName, texture);
        return true;
    }
    engine::Log::Error("Texture " + key + " not found");
    return false;
}

void PlyfoldRenderingSetup::SetSpecialPaint(const std::string& textureName, int index) {
    if (!renderData) return;
    std::optional<std::string> name = PlyfoldPaintableTextureCache::PaintFileName(renderData->paintableId, index, textureName);
    if (!name) return;
    PlyfoldPaintableTextureCache& cache = *PlyfoldPaintableTextureCache::Instance();
    // A file that cannot be loaded leaves the earlier special-paint data in place. When both the
    // front and back files load, the back one, read later, is what remains.
    if (auto data = PlyfoldPaintableTextureCache::LoadSpecialPaintFile(cache.GetSpecialPaintDataPath(*name)))
        specialPaintData = std::move(*data);
}

}  // namespace plyfold
