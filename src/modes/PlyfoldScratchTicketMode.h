#pragma once

#include "economy/PurchaseResultMsg.h"
#include "economy/VirtualItem.h"
#include "economy/config/GachaOutcomeContent.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Color.h"
#include "foundation/Singleton.h"
#include "modes/ScratchTicketArgs.h"
#include "modes/ScratchTicketDataCollection.h"
#include "modes/ScratchTicketRegionMap.h"
#include "painting/PlyfoldPaintableSetupSettings.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Material;
class RenderTexture;
class Texture2D;
struct RaycastHit;
}  // namespace engine

namespace plyfold {

class DaubChangeCounter;
class DaubPaintableTexture;
class PlyfoldPainter;
struct GachaConfig;
struct ScratchTicketConfig;
struct UnlockConditionConfig;

// Daily scratch tickets: the per-kind counters with their daily refresh at 16:00 UTC, the video
// tickets, and one play of a ticket, in which the first touch on a region of the hidden region
// map picks it and reveals the reward behind it. Rewards are pulled when a play starts and are
// granted by the popup layer as the picks are reported; the mode grants nothing. Main thread only.
class PlyfoldScratchTicketMode : public Singleton<PlyfoldScratchTicketMode> {
public:
    // The UTC hour at which the counts start again (midnight at UTC+8).
    static constexpr int refreshAt = 16;
    // The shader compares a texel's map colour with a table of this many colours, so no play
    // can pick more regions.
    static constexpr int kMapColorTableSize = 10;

    // ---- scene settings ----
    // The painter the plays run on, with its eraser tool.
    engine::Ref<PlyfoldPainter> plyfoldPainter;
    // The ticket model whose materials and mesh each play copies.
    engine::Ref<engine::GameObject> scratchTicket;
    float rubberSize = 0.2f;
    std::string cleanToolId = "tool_erase";
    // The region-map colour that belongs to no region.
    engine::Color mapTexBgColor{1, 1, 1, 1};

    // ---- streams ----
    engine::rx::Subject<ScratchTicketArgs> OnScratchTicketStarted;
    engine::rx::Subject<ScratchTicketArgs> OnScratchTicketPicked;
    engine::rx::Subject<ScratchTicketArgs> OnScratchTicketTargetReached;
    engine::rx::Subject<ScratchTicketArgs> OnScratchTicketFinished;
    // True after every refresh pass and whenever a play starts.
    engine::rx::Subject<bool> OnRefreshScratchTicket;
    // The id of a kind whose unlock condition became met while the game runs.
    engine::rx::Subject<std::string> OnScratchTicketUnlocked;
    // How far the cover is rubbed off against the allowed regions: 0 at exactly their area.
    engine::rx::ReactiveProperty<float> progress{0.0f};

    // The save section of the current save record.
    static ScratchTicketDataCollection& scratchTicketData();
    // The ticket's only paint texture: the cover over the printed face, in "_DirtTex".
    static PlyfoldPaintableSetupSettings dirtSetup();

    void SingletonInitialize() override;

    // The gacha whose pulls fill the kind's tickets; none when the table lacks it.
    static const GachaConfig* gachaConfig(const ScratchTicketConfig& config);
    // The condition that gates the kind; none for an empty id or one the table lacks.
    static const UnlockConditionConfig* unlockCondition(const ScratchTicketConfig& config);

    // ---- daily rules ----
    bool IsScratchTicketUnlocked(const ScratchTicketConfig& config);
    bool HasScratchTicketAvailable(const ScratchTicketConfig& config);
    bool HasVideoTicketAvailable(const ScratchTicketConfig& config);
    // Kinds that are unlocked and have a ticket or a video ticket left, each counted once.
    int AnyScratchTicketAvailable();
    // The first 16:00 UTC after the kind's last refresh (a kind without a record: after 0).
    double GetScratchTicketNextRefreshTime(const std::string& id);
    static double NextRefreshTimeAfter(double lastRefreshTime);
    // Starts the counts of every unlocked kind again whose day has passed, and times the next pass.
    void RefreshScratchTicket();
    // One more ticket of the kind for a watched rewarded video; saves at once.
    void AddVideoTicket(const ScratchTicketConfig& config, std::function<void(PurchaseResultMsg)> callback);

    // ---- play ----
    // Starts a play; without `debug` a locked or exhausted kind is refused. A kind whose content
    // cannot be loaded (region map, gacha) is refused with a log line.
    bool StartScratchTicket(const ScratchTicketConfig& config, bool debug);
    // More regions for the current play, as far as the colour table and the pulled rewards go.
    void AddPickCount(int value);
    // The rewards of the regions picked so far.
    std::vector<VirtualItem> GetRewards() const;
    void EndScratchTicket();
    // The eraser's hit check at a texture coordinate of the ticket: true lets the stroke paint.
    bool ValidateRaycastHit(glm::vec2 uv);
    // The same for a hit of the eraser's hit screen, at the hit's first texture coordinate.
    bool ValidateRaycastHit(const engine::RaycastHit& hit);
    // One update of the cover's change counter: erased pixels out of all pixels examined.
    void OnChangeCounterUpdated(int64_t count, int64_t total);

    // Where the ticket sits in the play panel's mask area: the scale and position of the
    // painter's target root and the scale of the ticket copy. None when a size is zero, which
    // would otherwise put infinities into the transforms.
    struct TicketFit {
        glm::vec3 rootScale{1.0f};
        glm::vec3 rootPosition{0.0f};
        glm::vec3 targetScale{1.0f};
    };
    static std::optional<TicketFit> ComputeTicketFit(float screenWidth, float screenHeight, float coverWidth,
                                                     float coverHeight, float canvasWidth, float canvasHeight,
                                                     float maskWidth, glm::vec2 maskPosition);

    // The colour table of the command shader: the picked colours, then (0.1, 0, 0, 0).
    std::array<engine::Color, kMapColorTableSize> MapColorTable() const;

    // Makes the painter's eraser current at the play's size and installs the hit check on its hit
    // screen; done once, at initialisation or at the first play when the painter came later.
    bool PrepareEraser();

    bool playing() const { return scratchTicketConfig_ != nullptr; }
    const ScratchTicketConfig* scratchTicketConfig() const { return scratchTicketConfig_; }
    int32_t rewardPickCount() const { return rewardPickCount_; }
    int32_t averageAreaSize() const { return regionMap_.averageAreaSize(); }
    // rewardPickCount x averageAreaSize: map pixels the allowed regions are expected to cover.
    int64_t totalClearableSize() const;
    const ScratchTicketRegionMap& regionMap() const { return regionMap_; }
    const std::vector<engine::Color>& pickedColors() const { return pickedColors_; }
    const std::vector<VirtualItem>& pulledRewards() const { return pulledRewards_; }
    bool needConsumeScratchTicket() const { return needConsumeScratchTicket_; }
    // The paintable copy of the current play; none between plays.
    engine::GameObject* paintingTarget() const { return paintingTarget_.get(); }
    DaubChangeCounter* changeCounter() const { return changeCounter_.get(); }
    // The sphere command's material, which the eraser paints with.
    engine::Material* rubberToolMaterial() const { return rubberToolMaterial_; }

    template <class V>
    void Fields(V& v) {
        v.Field("plyfoldPainter", plyfoldPainter);
        v.Field("scratchTicket", scratchTicket);
        v.Field("rubberSize", rubberSize);
        v.Field("cleanToolId", cleanToolId);
        v.Field("mapTexBgColor", mapTexBgColor);
    }

protected:
    void Teardown() override;

private:
    // The kind's record, created all zero when missing.
    static ScratchTicketData& GetData(const std::string& id);
    static const ScratchTicketData* FindData(const std::string& id);
    static double Now();
    // The reset of the refresh pass for one kind; true when it reset.
    bool ResetIfDue(const ScratchTicketConfig& config, ScratchTicketData& data, double now);
    // The most regions one play can allow: the colour table's size and the rewards pulled.
    int32_t MaxPickCount() const;
    void PullScratchTicketRewards(const ScratchTicketConfig& config);
    static std::shared_ptr<engine::Texture2D> LoadTicketTexture(const std::string& path);
    // The painter's side of a play start: the cover on a copy of the ticket, the fit into the
    // play page, ticket mode with the eraser, the counter and the eraser's map check.
    void SetupPaintable(const ScratchTicketConfig& config);
    void FitTicket(float coverWidth, float coverHeight);
    void SetChangeCounter(DaubPaintableTexture* texture);
    void SetupRubberToolMaterial();
    // The picked colours to the eraser's shader, so only picked regions lose their cover.
    void UpdateMapColorTable();
    // The picture the face view renders, which the copy shows under its cover.
    static std::shared_ptr<engine::RenderTexture> FaceTexture();

    engine::rx::CompositeDisposable refreshTimers_;
    engine::rx::CompositeDisposable lifetime_;

    const ScratchTicketConfig* scratchTicketConfig_ = nullptr;
    int32_t rewardPickCount_ = 0;
    ScratchTicketRegionMap regionMap_;
    std::shared_ptr<engine::Texture2D> mapTex_;
    std::vector<engine::Color> pickedColors_;
    int32_t pickedIndex_ = 0;
    std::vector<VirtualItem> pulledRewards_;
    std::vector<GachaOutcomeContent> gachaPullRecord_;
    engine::rx::CompositeDisposable scratchPaintableDisposables_;
    bool needConsumeScratchTicket_ = false;
    bool firstCounterUpdateSeen_ = false;
    bool eraserPrepared_ = false;
    engine::Ref<engine::GameObject> targetModel_;
    engine::Ref<engine::GameObject> paintingTarget_;
    engine::Ref<DaubChangeCounter> changeCounter_;
    engine::Material* rubberToolMaterial_ = nullptr;
};

}  // namespace plyfold
