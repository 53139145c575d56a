/*
 * Runs scratch tickets from their daily counters to a finished play. Refresh passes reset the
 * counters of unlocked kinds and set timers for the next boundary. StartScratchTicket loads the
 * region map, pulls the rewards, then sets up the ticket copy and the eraser. During the play the
 * eraser's hit check picks regions and feeds the shader's colour table, while the change counter
 * turns erased pixels into progress. Picked colours and pulled rewards run in parallel: the nth
 * pick earns the nth reward. A set scratchTicketConfig_ marks a running play, and EndScratchTicket
 * clears it.
 */
#include "modes/PlyfoldScratchTicketMode.h"

#include "app/AppController.h"
#include "app/GlobalVar.h"
#include "camera/CameraControl.h"
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/DeviceTimeManager.h"
#include "economy/GachaManager.h"
#include "economy/UnlockConditionManager.h"
#include "economy/VirtualItemCost.h"
#include "economy/VirtualItemManager.h"
#include "economy/config/GachaConfig.h"
#include "economy/config/GachaPullConfig.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneReferences.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/physics/RaycastHit.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/rx/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/GameUtils.h"
#include "modes/config/ScratchTicketConfig.h"
#include "painting/PlyfoldHitScreen.h"
#include "painting/PlyfoldPaintHelper.h"
#include "painting/PlyfoldPaintSphere.h"
#include "painting/PlyfoldPaintableSetup.h"
#include "painting/PlyfoldPainter.h"
#include "painting/PlyfoldShaderIDs.h"
#include "painting/PlyfoldShaderKeyword.h"
#include "painting/daubwork/DaubChangeCounter.h"
#include "painting/daubwork/DaubCommandSphere.h"
#include "painting/daubwork/DaubPaintableTexture.h"
#include "screens/MainView.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "screens/ScratchTicketPanel.h"
#include "screens/ScratchTicketView.h"
#include "screens/ScratchTicketViewController.h"
#include "services/SorrelUtils.h"
#include "ui/ViewManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace plyfold {

namespace {

constexpr double kSecondsPerDay = 86400;
constexpr double kRefreshOffset = PlyfoldScratchTicketMode::refreshAt * 3600.0;  // 57600
// Moves the refresh hour onto a whole-day boundary: 57600 + 28800 = 86400, so a plain floor
// division by the day length can find it.
constexpr double kDayShift = kSecondsPerDay - kRefreshOffset;                      // 28800

const engine::Color kUnusedTableColor{0.1f, 0, 0, 0};
const engine::Color kErased{0, 0, 0, 0};
const engine::Color kOpaqueWhite{1, 1, 1, 1};

// The face's controller; none without a face view in the scene.
ScratchTicketViewController* FaceController() {
    if (!ViewManager::Exists()) return nullptr;
    return ViewManager::Instance()->GetViewController<ScratchTicketView, ScratchTicketViewController>();
}

void SetWorldCamera(bool active) {
    if (CameraControl::Exists()) CameraControl::Instance()->SetActiveCamera(active);
}

}  // namespace

ScratchTicketDataCollection& PlyfoldScratchTicketMode::scratchTicketData() {
    return GameSaveManager::Instance().gameSave->scratchTicketData;
}

// A missing or null entry is filled through the reference, so the result can be written to and
// ends up in the save section. FindData is the lookup for callers that must not create a record.
ScratchTicketData& PlyfoldScratchTicketMode::GetData(const std::string& id) {
    std::shared_ptr<ScratchTicketData>& data = scratchTicketData().data[id];
    if (!data) data = std::make_shared<ScratchTicketData>();
    return *data;
}

// Treats an entry that holds a null pointer like a missing one, so callers have a single null to
// test.
const ScratchTicketData* PlyfoldScratchTicketMode::FindData(const std::string& id) {
    const std::shared_ptr<ScratchTicketData>* found = scratchTicketData().data.find(id);
    return found && *found ? found->get() : nullptr;
}

double PlyfoldScratchTicketMode::Now() { return DeviceTimeManager::Instance()->QueryDeviceTimeInSecond(); }

void PlyfoldScratchTicketMode::SingletonInitialize() {
    Singleton::SingletonInitialize();
    PrepareEraser();
    engine::Ref<PlyfoldScratchTicketMode> self(this);
    for (const ScratchTicketConfig& config : GameConfigManager::Instance().scratchTicketConfig) {
        // A kind that is already unlocked, or has no condition id, has no unlock event to wait
        // for.
        if (IsScratchTicketUnlocked(config) || config.unlockConditionId.empty()) continue;
        // Copied so that the callback owns its id and does not depend on the config reference of
        // this loop.
        const std::string id = config.id;
        lifetime_.Add(UnlockConditionManager::Instance()
                          ->ConditionUnlockAsObservable(config.unlockConditionId, false)
                          .First()
                          .Subscribe([self, id](const std::string&) {
                              if (!self) return;
                              // The pass runs before the event, so listeners find the newly
                              // unlocked kind with its record created and its tickets counted.
                              self->RefreshScratchTicket();
                              self->OnScratchTicketUnlocked.OnNext(id);
                          }));
    }
    RefreshScratchTicket();
    if (AppController* app = AppController::Instance())
        lifetime_.Add(app->ApplicationPause.Subscribe([self](bool paused) {
            // The boundary may have passed while the app was paused, so a resume runs a full pass
            // instead of relying on the timers.
            if (self && !paused) self->RefreshScratchTicket();
        }));
}

void PlyfoldScratchTicketMode::Teardown() {
    refreshTimers_.Dispose();
    lifetime_.Dispose();
    scratchPaintableDisposables_.Dispose();
    Singleton::Teardown();
}

const GachaConfig* PlyfoldScratchTicketMode::gachaConfig(const ScratchTicketConfig& config) {
    return GameConfigManager::Instance().gachaConfig[config.gachaId];
}

const UnlockConditionConfig* PlyfoldScratchTicketMode::unlockCondition(const ScratchTicketConfig& config) {
    return GameConfigManager::Instance().unlockConditionConfig[config.unlockConditionId];
}

// ---------------------------------------------------------------- daily rules

bool PlyfoldScratchTicketMode::IsScratchTicketUnlocked(const ScratchTicketConfig& config) {
    // A kind switched off in its config counts as locked, whatever its unlock condition says.
    if (!config.available) return false;
    return UnlockConditionManager::Instance()->CheckUnlockCondition(unlockCondition(config), std::string(), true);
}

bool PlyfoldScratchTicketMode::HasScratchTicketAvailable(const ScratchTicketConfig& config) {
    if (!config.available) return false;
    const ScratchTicketData* data = FindData(config.id);
    // No record means nothing has been scratched yet, so the kind counts as having a ticket. With
    // a record, 2 scratched of 3 passes and 3 of 3 does not.
    return !data || data->scratchedTicketCount < data->ticketCount;
}

bool PlyfoldScratchTicketMode::HasVideoTicketAvailable(const ScratchTicketConfig& config) {
    if (!config.available) return false;
    const ScratchTicketData* data = FindData(config.id);
    // The limit comes from the config, not from the record: with videoTicketCount 2, watched
    // counts of 0 and 1 pass and 2 does not.
    return !data || data->watchedVideoTicketCount < config.videoTicketCount;
}

int PlyfoldScratchTicketMode::AnyScratchTicketAvailable() {
    int count = 0;
    for (const ScratchTicketConfig& config : GameConfigManager::Instance().scratchTicketConfig)
        if (IsScratchTicketUnlocked(config) && (HasScratchTicketAvailable(config) || HasVideoTicketAvailable(config)))
            ++count;
    return count;
}

double PlyfoldScratchTicketMode::NextRefreshTimeAfter(double lastRefreshTime) {
    // Finds the shifted day of the last refresh and returns the 16:00 that ends it. For 100000,
    // (100000 + 28800) / 86400 floors to 1, giving 57600 + 86400 = 144000. A refresh at exactly
    // 57600 also yields 144000, so a pass on the boundary is not due again at once.
    return kRefreshOffset + std::floor((lastRefreshTime + kDayShift) / kSecondsPerDay) * kSecondsPerDay;
}

double PlyfoldScratchTicketMode::GetScratchTicketNextRefreshTime(const std::string& id) {
    const ScratchTicketData* data = FindData(id);
    return NextRefreshTimeAfter(data ? data->lastRefreshTime : 0);
}

bool PlyfoldScratchTicketMode::ResetIfDue(const ScratchTicketConfig& config, ScratchTicketData& data, double now) {
    // A ticketCount of 0 marks a record that was just created, which has to be filled whatever the
    // time. Otherwise the reset waits until now has reached the boundary.
    if (now < NextRefreshTimeAfter(data.lastRefreshTime) && data.ticketCount != 0) return false;
    // Storing the moment of the pass instead of the boundary does not shift the schedule, because
    // NextRefreshTimeAfter rounds to 16:00 again.
    data.lastRefreshTime = now;
    data.scratchedTicketCount = 0;
    // The row is looked up again by id, and the passed config serves when the table has none. The
    // count is assigned, not added, so unused tickets and video tickets of the previous day are
    // dropped.
    const ScratchTicketConfig* current = GameConfigManager::Instance().scratchTicketConfig[config.id];
    data.ticketCount = current ? current->ticketCount : config.ticketCount;
    data.watchedVideoTicketCount = 0;
    return true;
}

void PlyfoldScratchTicketMode::RefreshScratchTicket() {
    // Passes are started by timers, unlocks and resumes alike. Dropping the earlier timers first
    // keeps one per unlocked kind instead of piling them up.
    refreshTimers_.Clear();
    const double now = Now();
    engine::Ref<PlyfoldScratchTicketMode> self(this);
    for (const ScratchTicketConfig& config : GameConfigManager::Instance().scratchTicketConfig) {
        if (!IsScratchTicketUnlocked(config)) continue;
        ScratchTicketData& data = GetData(config.id);
        ResetIfDue(config, data, now);
        // After ResetIfDue the next boundary lies later than now, so the wait is positive: a reset
        // at 100000 with the boundary at 144000 waits 44000 seconds. The clamp below is a plain
        // guard.
        const double wait = NextRefreshTimeAfter(data.lastRefreshTime) - now;
        refreshTimers_.Add(engine::rx::Timer(std::max(wait, 0.0), engine::rx::FrameTime::Unscaled)
                               .Subscribe([self](std::int64_t) {
                                   if (self) self->RefreshScratchTicket();
                               }));
    }
    OnRefreshScratchTicket.OnNext(true);
}

void PlyfoldScratchTicketMode::AddVideoTicket(const ScratchTicketConfig& config,
                                              std::function<void(PurchaseResultMsg)> callback) {
    VirtualItemCost cost;
    cost.virtualItemCostType = VirtualItemCostType::Video;
    cost.metadataId = GlobalVar::AdPlacementId::ScratchTicketNew;
    // The callback captures the id and looks the record up again when the charge is settled, so it
    // holds no reference to the config or to save data in the meantime.
    const std::string id = config.id;
    VirtualItemManager::Instance()
        ->SubtractCost(cost,
                       [id, callback = std::move(callback)](PurchaseResultMsg result) {
                           if (result == PurchaseResultMsg::Succeeded) {
                               std::shared_ptr<ScratchTicketData>* found = scratchTicketData().data.find(id);
                               // Without a record there is nothing to credit, so the caller gets
                               // Unknown although the charge succeeded, and nothing is saved.
                               if (!found || !*found) {
                                   if (callback) callback(PurchaseResultMsg::Unknown);
                                   return;
                               }
                               // Both counts rise together: the first provides the ticket, the
                               // second uses up the video allowance. A kind at 3 scratched of 3
                               // becomes 3 of 4 and can be played again.
                               ++(*found)->ticketCount;
                               ++(*found)->watchedVideoTicketCount;
                               // Saves before the caller hears of the success, so the new ticket
                               // is already in the save when the callback reacts to it.
                               GameSaveManager::Instance().Save();
                           }
                           if (callback) callback(result);
                       })
        .Forget();
}

// ---------------------------------------------------------------- play

int64_t PlyfoldScratchTicketMode::totalClearableSize() const {
    // The cast comes before the multiplication so that the product is formed in 64 bits. Three
    // regions averaging 5000 pixels give 15000.
    return static_cast<int64_t>(rewardPickCount_) * regionMap_.averageAreaSize();
}

int32_t PlyfoldScratchTicketMode::MaxPickCount() const {
    // With 4 pulled rewards a play can allow 4 regions; with 12 it stops at the table's 10.
    return static_cast<int32_t>(std::min<size_t>(kMapColorTableSize, pulledRewards_.size()));
}

// Gives null for an empty path and, after a log line, for a load that throws a standard exception,
// so callers need to test the result but not catch.
std::shared_ptr<engine::Texture2D> PlyfoldScratchTicketMode::LoadTicketTexture(const std::string& path) {
    if (path.empty()) return nullptr;
    try {
        // Built-in content answers silently; the content bundles report what they miss.
        if (auto texture = engine::Resources::Load<engine::Texture2D>(path)) return texture;
        return engine::AssetAs<engine::Texture2D>(engine::SceneReferences::ResolveAssetPath(path));
    } catch (const std::exception& e) {
        engine::Log::Error("[ScratchTicket] Texture load failed: " + path + " " + e.what());
        return nullptr;
    }
}

PlyfoldPaintableSetupSettings PlyfoldScratchTicketMode::dirtSetup() {
    PlyfoldPaintableSetupSettings settings;
    settings.index = 0;
    settings.shaderName = engine::ModelMaterials::kPaperShader;
    settings.textureName = PlyfoldShaderIDs::Solid::DirtTex;
    settings.isFrontFace = true;
    settings.group = 0;
    settings.shaderKeyword = PlyfoldShaderKeyword::Solid::Dirt;
    return settings;
}

bool PlyfoldScratchTicketMode::PrepareEraser() {
    // Safe to repeat: a missing painter or eraser returns false without setting the flag, so the
    // next play tries again, while a finished setup returns here at once.
    if (eraserPrepared_) return true;
    PlyfoldPainter* painter = plyfoldPainter.get();
    if (!painter) return false;
    PlyfoldPainter::PaintToolPtr eraser = painter->GetPaintTool(cleanToolId);
    if (!eraser) {
        engine::Log::Error("[ScratchTicket] The painter has no eraser: " + cleanToolId);
        return false;
    }
    painter->UpdateCurrentTool(eraser);
    painter->SetPaintToolSize(rubberSize);
    if (eraser->toolObject)
        if (auto* hitScreen = eraser->toolObject->GetComponent<PlyfoldHitScreen>()) {
            engine::Ref<PlyfoldScratchTicketMode> self(this);
            // The hit screen keeps this function, so it tests the Ref first: once the mode is
            // gone, hits are refused.
            hitScreen->ValidateRaycastHitFunc = [self](const engine::RaycastHit& hit) {
                return self && self->ValidateRaycastHit(hit);
            };
        }
    eraserPrepared_ = true;
    return true;
}

std::shared_ptr<engine::RenderTexture> PlyfoldScratchTicketMode::FaceTexture() {
    if (!ViewManager::Exists()) return nullptr;
    auto* view = ViewManager::Instance()->GetView<ScratchTicketView>();
    if (!view) return nullptr;
    if (view->rt) return view->rt;
    // A face whose picture is only named by its camera.
    if (engine::Canvas* canvas = view->Canvas())
        if (engine::Camera* camera = canvas->worldCamera()) return camera->targetTexture();
    return nullptr;
}

// Collects the measurements for ComputeTicketFit from the popup's ticket panel and the main view's
// canvas. If one of these is missing or the fit is refused, the transforms stay as they were.
void PlyfoldScratchTicketMode::FitTicket(float coverWidth, float coverHeight) {
    PlyfoldPainter* painter = plyfoldPainter.get();
    if (!painter || !ViewManager::Exists()) return;
    ViewManager* views = ViewManager::Instance();
    PopupViewController* popups = views->GetPopupViewController();
    auto* panel = popups && popups->genericView()
                      ? dynamic_cast<ScratchTicketPanel*>(popups->genericView()->GetPanel(PopupView::SCRATCHTICKET))
                      : nullptr;
    engine::RectTransform* mask = panel ? panel->refSize() : nullptr;
    auto* hud = views->GetView<MainView>();
    engine::Canvas* canvas = hud ? hud->Canvas() : nullptr;
    auto* canvasRect = canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr;
    if (!mask || !canvasRect) return;
    const glm::vec2 canvasSize = canvasRect->rect().size();
    const glm::vec3 maskPosition = mask->transform().localPosition();
    const std::optional<TicketFit> fit =
        ComputeTicketFit(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()),
                         coverWidth, coverHeight, canvasSize.x, canvasSize.y, mask->rect().width,
                         glm::vec2(maskPosition.x, maskPosition.y));
    if (!fit) {
        engine::Log::Warning("[ScratchTicket] The ticket cannot be fitted into the play page");
        return;
    }
    if (engine::GameObject* root = painter->PaintTargetRoot.get()) {
        root->transform().set_localScale(fit->rootScale);
        root->transform().set_localPosition(fit->rootPosition);
    }
    if (engine::GameObject* target = paintingTarget_.get()) target->transform().set_localScale(fit->targetScale);
}

void PlyfoldScratchTicketMode::SetupPaintable(const ScratchTicketConfig& config) {
    // Not tested for null here: StartScratchTicket calls this method with a painter present and
    // after PrepareEraser has succeeded.
    PlyfoldPainter* painter = plyfoldPainter.get();
    std::shared_ptr<engine::Mesh> mesh;
    engine::Renderer* model = GameUtils::GetModelRenderer(targetModel_.get(), mesh);
    if (!model) engine::Log::Warning("[ScratchTicket] The scene has no ticket model to copy");
    auto* copy = engine::GameObject::Create("Paintable");
    copy->set_layer(GlobalVar::Layers::PaintableLayer());
    copy->AddComponent<engine::MeshFilter>()->set_sharedMesh(mesh);
    auto* renderer = copy->AddComponent<engine::MeshRenderer>();
    if (model) renderer->set_sharedMaterials(model->sharedMaterials());
    renderer->set_shadowCastingMode(engine::ShadowCastingMode::Off);
    // Set before the steps below, because FitTicket and SetChangeCounter reach the copy through
    // this member and would skip it while it is empty.
    paintingTarget_ = copy;

    // The cover goes into the copy's own material, where the cover layer starts from it.
    std::shared_ptr<engine::Texture2D> cover = LoadTicketTexture(config.cover);
    if (!cover) engine::Log::Warning("[ScratchTicket] No cover for " + config.id + ": " + config.cover);
    if (auto material = renderer->material()) material->SetTexture(PlyfoldShaderIDs::Solid::DirtTex, cover);

    painter->SetRenderTargetSimple(copy, [](PlyfoldPaintableSetup& setup) {
        setup.frontface = false;
        setup.backface = false;
        setup.specialPaint = false;
        setup.saveLoad = false;
        setup.setupSettings.push_back(dirtSetup());
        setup.overridedColor = kOpaqueWhite;
    });

    // A missing cover passes 0 by 0, which ComputeTicketFit refuses, so the play goes on without a
    // fit instead of dividing by zero.
    FitTicket(cover ? static_cast<float>(cover->width()) : 0.0f, cover ? static_cast<float>(cover->height()) : 0.0f);

    // Looked up after the paint target has been set up with its one layer. A null result makes
    // SetChangeCounter return early, and the play then has no counter to report updates.
    DaubPaintableTexture* front = PlyfoldPaintHelper::GetPaintableTextures(copy).first;
    painter->SetScratchTicketMode(FaceTexture());
    painter->StartPaint();
    painter->SetToolEnable(cleanToolId, true);
    SetChangeCounter(front);
}

void PlyfoldScratchTicketMode::SetChangeCounter(DaubPaintableTexture* texture) {
    engine::GameObject* copy = paintingTarget_.get();
    if (!copy || !texture) return;
    auto* counter = copy->AddComponent<DaubChangeCounter>();
    counter->set_PaintableTexture(texture);
    counter->color = kErased;
    // The monitor falls back to a direct read where the device cannot read back asynchronously.
    counter->async = true;
    changeCounter_ = counter;
    engine::Ref<PlyfoldScratchTicketMode> self(this);
    engine::Ref<DaubChangeCounter> ref(counter);
    // An update may arrive after the mode or the counter has been destroyed, so both Refs are
    // tested before use.
    const auto token = counter->OnUpdated.Add([self, ref] {
        if (self && ref) self->OnChangeCounterUpdated(ref->Count(), ref->total);
    });
    // Wrapping the removal lets EndScratchTicket detach the listener by clearing the collection.
    // By then the copy that carries the counter has been destroyed, which is why the Ref is tested
    // again.
    scratchPaintableDisposables_.Add(engine::rx::Disposable([ref, token] {
        if (ref) ref->OnUpdated.Remove(token);
    }));
}

void PlyfoldScratchTicketMode::SetupRubberToolMaterial() {
    DaubCommandSphere& command = DaubCommandSphere::Instance();
    // The material belongs to a command object shared through its singleton. If it does not exist
    // yet, the eraser's paint sphere is asked to set it up.
    if (!command.Material) {
        PlyfoldPainter* painter = plyfoldPainter.get();
        PlyfoldPainter::PaintToolPtr eraser = painter ? painter->GetPaintTool(cleanToolId) : nullptr;
        if (eraser && eraser->toolObject)
            if (auto* sphere = eraser->toolObject->GetComponent<PlyfoldPaintSphere>()) sphere->SetupCommandMaterial();
    }
    rubberToolMaterial_ = command.Material;
    if (!rubberToolMaterial_) {
        engine::Log::Error("[ScratchTicket] The eraser has no paint material; the cover is not limited to picked regions");
        return;
    }
    using Ids = PlyfoldShaderIDs::CommandSphere::ScratchTicket;
    rubberToolMaterial_->SetTexture(Ids::MapTex, mapTex_);
    rubberToolMaterial_->SetColor(Ids::BgColor, mapTexBgColor);
    // Map, background and table are written before the keyword is enabled, so the check starts
    // with this play's values. No region is picked at this point, so the table goes out with ten
    // unused entries.
    UpdateMapColorTable();
    rubberToolMaterial_->EnableKeyword(PlyfoldShaderKeyword::CommandSphere::ScratchTicketMapColorValidation);
}

void PlyfoldScratchTicketMode::UpdateMapColorTable() {
    // Without a material this does nothing, so a pick can call it without a test of its own. With
    // one, the whole table is sent, which overwrites the colours of an earlier play.
    if (!rubberToolMaterial_) return;
    std::vector<glm::vec4> table;
    for (const engine::Color& c : MapColorTable()) table.emplace_back(c.r, c.g, c.b, c.a);
    rubberToolMaterial_->SetVectorArray(PlyfoldShaderIDs::CommandSphere::ScratchTicket::MapColors, std::move(table));
}

void PlyfoldScratchTicketMode::PullScratchTicketRewards(const ScratchTicketConfig& config) {
    const GachaConfig* gacha = gachaConfig(config);
    if (!gacha) return;
    int64_t n = 0;
    // The first entry of the pull dictionary alone sets the number of rewards: one pull for each
    // content setting it has. A missing pull config leaves n at 0.
    if (auto first = gacha->gachaPullDict.begin(); first != gacha->gachaPullDict.end())
        if (const GachaPullConfig* pull = GameConfigManager::Instance().gachaPullConfig[first->first])
            n = static_cast<int64_t>(pull->contentSettings.size());
    // A region covers at least one pixel, so more rewards than map pixels could not be picked: 8
    // settings on a map of 6 pixels make 6 pulls.
    n = std::min(n, regionMap_.pixelCount());
    GachaManager* gachaManager = GachaManager::Instance();
    for (int64_t i = 0; i < n; ++i) {
        std::vector<VirtualItem> pulled = gachaManager->GachaPull(gacha, {}, &gachaPullRecord_);
        // An empty pull still takes its place, as a None item with amount 0. Skipping it would
        // move later rewards to earlier picks.
        pulledRewards_.push_back(pulled.empty() ? VirtualItem(VirtualItemType::None, std::string(), engine::BigInteger(0))
                                                : pulled.front());
    }
}

bool PlyfoldScratchTicketMode::StartScratchTicket(const ScratchTicketConfig& config, bool debug) {
    // The debug flag skips the lock and ticket checks, but not the content check below.
    if (!debug && (!IsScratchTicketUnlocked(config) || !HasScratchTicketAvailable(config))) return false;
    // The content is checked before anything changes, so a broken kind leaves its counters alone.
    std::shared_ptr<engine::Texture2D> map = LoadTicketTexture(config.map);
    ScratchTicketRegionMap regionMap = map ? ScratchTicketRegionMap::FromTexture(*map, mapTexBgColor) : ScratchTicketRegionMap();
    if (regionMap.slots().empty()) {
        engine::Log::Error("[ScratchTicket] The region map has no region: " + config.map);
        return false;
    }

    // A debug start can reach a kind that no pass has handled yet. GetData then creates its
    // record, and ResetIfDue fills it because its ticketCount is 0.
    ScratchTicketData& data = GetData(config.id);
    ResetIfDue(config, data, Now());

    // The address of the caller's config is kept, so that object has to outlive the play. From
    // here on playing() is true.
    scratchTicketConfig_ = &config;
    // Starting does not use up the ticket; the first pick does. A play that ends without a pick
    // leaves scratchedTicketCount alone.
    needConsumeScratchTicket_ = true;
    gachaPullRecord_.clear();
    pulledRewards_.clear();
    progress.SetValue(0.0f);
    pickedIndex_ = 0;
    pickedColors_.clear();
    firstCounterUpdateSeen_ = false;
    mapTex_ = std::move(map);
    // Has to be in place before the pulls, which are limited by this map's pixel count.
    regionMap_ = std::move(regionMap);

    PullScratchTicketRewards(config);
    // Every allowed region needs a reward behind it and an entry in the shader's colour table.
    rewardPickCount_ = std::clamp(config.pickCount, 0, MaxPickCount());
    if (rewardPickCount_ < config.pickCount)
        engine::Log::Warning("[ScratchTicket] " + config.id + " allows " + std::to_string(rewardPickCount_) +
                             " regions instead of " + std::to_string(config.pickCount));

    targetModel_ = scratchTicket;
    PlyfoldPainter* painter = plyfoldPainter.get();
    if (ViewManager::Exists())
        ViewManager::Instance()->ShowScratchTicketBG(painter ? painter->PaintingCamera.get() : nullptr);
    SetWorldCamera(false);
    // Without a usable painter the play still starts, with its face and its events; just the
    // scratching is missing.
    if (painter && PrepareEraser()) {
        SetupPaintable(config);
        SetupRubberToolMaterial();
    } else {
        engine::Log::Warning("[ScratchTicket] No painter with an eraser: the ticket cannot be scratched");
    }
    if (ScratchTicketViewController* face = FaceController()) {
        face->SetupScratchTicket(config, glm::vec2(static_cast<float>(regionMap_.width()), static_cast<float>(regionMap_.height())),
                                 regionMap_.slots());
        face->Show(true, true);
    }

    OnScratchTicketStarted.OnNext(ScratchTicketArgs(&config));
    OnRefreshScratchTicket.OnNext(true);

    SorrelUtils::LogEvent("Start scratch ticket",
                          AnalyticsParameters{{"id", config.id},
                                              {"scratchedTicketCount", std::to_string(data.scratchedTicketCount)},
                                              {"ticketCount", std::to_string(data.ticketCount)},
                                              {"watchedVideoTicketCount", std::to_string(data.watchedVideoTicketCount)}});
    return true;
}

void PlyfoldScratchTicketMode::AddPickCount(int value) {
    if (!playing()) return;
    // A negative value lowers the allowance, down to 0. With 3 allowed and 5 rewards pulled,
    // adding 4 gives 5. Regions already picked stay picked even if the allowance falls below their
    // number.
    rewardPickCount_ = std::clamp(rewardPickCount_ + value, 0, MaxPickCount());
}

std::vector<VirtualItem> PlyfoldScratchTicketMode::GetRewards() const {
    // Takes rewards from the front of the list, one per picked region: 2 picks out of 5 pulls
    // return the first two, in pick order.
    const size_t n = std::min(pickedColors_.size(), pulledRewards_.size());
    return std::vector<VirtualItem>(pulledRewards_.begin(), pulledRewards_.begin() + static_cast<std::ptrdiff_t>(n));
}

std::array<engine::Color, PlyfoldScratchTicketMode::kMapColorTableSize> PlyfoldScratchTicketMode::MapColorTable() const {
    std::array<engine::Color, kMapColorTableSize> table;
    table.fill(kUnusedTableColor);
    for (size_t i = 0; i < pickedColors_.size() && i < table.size(); ++i) table[i] = pickedColors_[i];
    return table;
}

// This check also performs the pick: accepting a new region changes the play's state, uses the
// ticket on the first pick and sends an event. It is not a plain query.
bool PlyfoldScratchTicketMode::ValidateRaycastHit(glm::vec2 uv) {
    if (!playing()) return false;
    const std::optional<engine::Color> color = regionMap_.ColorAt(uv.x, uv.y);
    if (!color || *color == mapTexBgColor) return false;
    // Tested before the limit, so a region already picked can still be rubbed after the last pick
    // has been used. It also keeps one region from taking two rewards.
    if (std::find(pickedColors_.begin(), pickedColors_.end(), *color) != pickedColors_.end()) return true;
    if (static_cast<int32_t>(pickedColors_.size()) >= rewardPickCount_ ||
        static_cast<int32_t>(pickedColors_.size()) >= MaxPickCount())
        return false;

    // Added before the arguments are built, because GetRewards counts the picked colours: the
    // rewards sent with this pick already include its own.
    pickedColors_.push_back(*color);
    // Kept in a local because the flag is cleared right below, while the save at the end still has
    // to know that this pick used the ticket.
    const bool consumes = needConsumeScratchTicket_;
    if (consumes) {
        ++GetData(scratchTicketConfig_->id).scratchedTicketCount;
        needConsumeScratchTicket_ = false;
    }
    ScratchTicketArgs args(scratchTicketConfig_);
    args.rewards = GetRewards();
    args.pickedColor = *color;
    // Counts from 0, so the first pick reports 0 and its reward is the first in args.rewards.
    args.rewardIdx = pickedIndex_;
    ++pickedIndex_;
    OnScratchTicketPicked.OnNext(args);
    UpdateMapColorTable();
    // The first pick's reward is granted while the pick is reported; saving right after it keeps
    // the used ticket and that reward together, so a crash can give neither a second time.
    if (consumes) GameSaveManager::Instance().Save();
    return true;
}

bool PlyfoldScratchTicketMode::ValidateRaycastHit(const engine::RaycastHit& hit) {
    // The hit screen asks about rays that hit nothing too; their empty hit would read the map's
    // first pixel and could pick a region away from the ticket.
    if (!hit.collider) return false;
    return ValidateRaycastHit(hit.textureCoord);
}

void PlyfoldScratchTicketMode::OnChangeCounterUpdated(int64_t count, int64_t total) {
    // Counting may run asynchronously, so an update can arrive after the play has ended and is
    // dropped here.
    if (!playing()) return;
    if (!firstCounterUpdateSeen_) {
        // The first update reads the cover before any stroke has reached the readback.
        firstCounterUpdateSeen_ = true;
        return;
    }
    const int64_t mapPixels = regionMap_.pixelCount();
    if (total <= 0 || mapPixels <= 0) return;
    // Both measures are fractions, so the cover texture and the map may differ in size. With 15000
    // clearable pixels on a map of 100000, b is 0.15; the erased share below works out as count /
    // total.
    const float b = static_cast<float>(totalClearableSize()) / static_cast<float>(mapPixels);
    const float erased = 1.0f - static_cast<float>(total - count) / static_cast<float>(total);
    const float c = erased - b;
    // b is 0 only when no region may be picked; the measure then has no scale.
    if (b <= 0.0f) return;
    // Scaled so that 10 percent of the target area is one unit. With b at 0.15, an untouched cover
    // gives -0.15 / 0.015 = -10, and an erased share of 0.144 gives about -0.4.
    progress.SetValue(c / (0.1f * b));
    // True while the erased area lies within 10 percent of the target on either side, from 0.135
    // to 0.165 for b at 0.15. Each update inside that band sends the event again, so listeners
    // have to expect repeats.
    if (std::fabs(c) < 0.1f * b) {
        ScratchTicketArgs args(scratchTicketConfig_);
        args.rewards = GetRewards();
        OnScratchTicketTargetReached.OnNext(args);
    }
}

void PlyfoldScratchTicketMode::EndScratchTicket() {
    // Makes a second call harmless: without a running play nothing is torn down and no finish
    // event is sent.
    if (!playing()) return;
    if (engine::GameObject* copy = paintingTarget_.get()) engine::Destroy(copy);
    paintingTarget_ = nullptr;
    changeCounter_ = nullptr;
    if (PlyfoldPainter* painter = plyfoldPainter.get()) {
        if (const auto& tool = painter->CurrentPaintTool())
            if (tool->toolObject) tool->toolObject->SetActive(false);
        painter->EndPaint();
        painter->set_enabled(false);
    }
    if (ViewManager::Exists()) ViewManager::Instance()->ShowDefaultBG();
    SetWorldCamera(true);
    scratchPaintableDisposables_.Clear();
    // The command's material outlives the play, so the map check has to be switched off or it
    // would go on limiting later strokes made with this material.
    if (rubberToolMaterial_)
        rubberToolMaterial_->DisableKeyword(PlyfoldShaderKeyword::CommandSphere::ScratchTicketMapColorValidation);
    // Built before the config pointer is cleared, since the arguments carry it. Listeners of the
    // finish event then already see playing() as false, while the picked colours and rewards
    // remain until the next start.
    ScratchTicketArgs args(scratchTicketConfig_);
    args.rewards = GetRewards();
    scratchTicketConfig_ = nullptr;
    needConsumeScratchTicket_ = false;
    OnScratchTicketFinished.OnNext(args);
    if (ScratchTicketViewController* face = FaceController()) face->Show(false, true);
    SorrelUtils::LogEvent("End scratch ticket");
}

std::optional<PlyfoldScratchTicketMode::TicketFit> PlyfoldScratchTicketMode::ComputeTicketFit(
    float screenWidth, float screenHeight, float coverWidth, float coverHeight, float canvasWidth, float canvasHeight,
    float maskWidth, glm::vec2 maskPosition) {
    // The cover's aspect ratio, the screen height and the canvas size are divisors: sizes are
    // whole pixel counts, so they are taken as floating point and a zero refuses the fit.
    if (!(screenWidth > 0 && screenHeight > 0 && coverWidth > 0 && coverHeight > 0 && canvasWidth > 0 &&
          canvasHeight > 0))
        return std::nullopt;
    const float aspect = coverHeight / coverWidth;
    TicketFit fit;
    // Height divided by aspect is the width of a ticket as tall as the screen; the rest scales it
    // to the screen's width and the mask's share of the canvas. A 1000 x 2000 screen, a 500 x 1000
    // cover and a mask of 800 on a canvas 1000 wide give 1000 / 1000 * 0.8 = 0.8.
    const float s = screenWidth / (screenHeight / aspect) * (maskWidth / canvasWidth);
    fit.rootScale = glm::vec3(s, s, 1.0f);
    // Turns canvas units into fractions of the canvas, with x also multiplied by the cover's width
    // over height. For that cover, a mask at (100, 200) on a 1000 x 2000 canvas gives (0.05, 0.1).
    fit.rootPosition = glm::vec3(maskPosition.x / canvasWidth * coverWidth / coverHeight, maskPosition.y / canvasHeight, 0.0f);
    fit.targetScale = glm::vec3(coverWidth / coverHeight, 1.0f, 1.0f);
    return fit;
}

}  // namespace plyfold
