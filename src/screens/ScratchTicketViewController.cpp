/*
 * Builds the printed face of a ticket and fills it in during a play. SetupScratchTicket places one
 * transparent marker per region and subscribes to the mode's picked event; each pick is matched to
 * a region by colour and its marker is given an icon and text. The subscription ends on hiding and
 * on teardown, and the next setup replaces it.
 */
#include "screens/ScratchTicketViewController.h"

#include "app/UIResourceManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/GameObject.h"
#include "foundation/NumberUtil.h"
#include "modes/PlyfoldScratchTicketMode.h"
#include "modes/config/ScratchTicketConfig.h"

#include <utility>

namespace plyfold {

void ScratchTicketViewController::Show(bool show, bool immediate) {
    // Only a screen-space-camera canvas has its camera switched, so a hidden face does not keep
    // rendering.
    if (ScratchTicketView* view = GetView())
        if (engine::Canvas* canvas = view->GetComponent<engine::Canvas>();
            canvas && canvas->renderMode() == engine::Canvas::RenderMode::ScreenSpaceCamera)
            if (engine::Camera* camera = canvas->worldCamera())
                if (camera->gameObject()) camera->gameObject()->SetActive(show);
    if (!show) scratchTicketDisposble_.Dispose();
    TypedViewController<ScratchTicketView>::Show(show, immediate);
}

void ScratchTicketViewController::Teardown() {
    scratchTicketDisposble_.Dispose();
    TypedViewController<ScratchTicketView>::Teardown();
}

glm::vec2 ScratchTicketViewController::MarkerPosition(glm::vec2 center, glm::vec2 texSize, glm::vec2 bgSize) {
    // An empty region map would divide by zero, so the marker goes to the corner instead.
    if (texSize.x <= 0 || texSize.y <= 0) return glm::vec2(0.0f);
    // Scales each axis from map pixels to background units. A centre of (128, 64) on a 256 by 256
    // map and a 512 by 512 background lands at (256, 128).
    return {bgSize.x * center.x / texSize.x, bgSize.y * center.y / texSize.y};
}

void ScratchTicketViewController::SetupScratchTicket(const ScratchTicketConfig& config, glm::vec2 texSize,
                                                     std::vector<ScratchTicketColorSlot> slots) {
    mapTexColorSlots_ = std::move(slots);
    ScratchTicketView* view = GetView();
    if (!view) return;
    glm::vec2 bgSize(0.0f);
    if (view->bg) {
        if (UIResourceManager* resources = UIResourceManager::Instance()) view->bg->set_spriteAsset(resources->LoadSprite(config.bg));
        if (auto* rect = view->bg->GetComponent<engine::RectTransform>()) bgSize = rect->rect().size();
    }
    // Markers of the previous ticket are destroyed before the lists are cleared, since the lists
    // are how they are found.
    for (auto& marker : view->rewards)
        if (marker && marker->gameObject()) engine::Destroy(marker->gameObject());
    view->rewards.clear();
    view->rewardImages.clear();
    view->rewardText.clear();
    if (!view->rewardTemplate || !view->bg) return;
    for (const ScratchTicketColorSlot& slot : mapTexColorSlots_) {
        engine::GameObject* marker = engine::Instantiate(view->rewardTemplate->gameObject(), &view->bg->transform());
        if (!marker) continue;
        marker->SetActive(true);
        auto* rect = marker->GetComponent<engine::RectTransform>();
        auto* image = marker->GetComponentInChildren<engine::Image>();
        auto* text = marker->GetComponentInChildren<engine::Text>();
        // Fully transparent until the region is picked; SetupScratchTicketRewardCell turns it
        // white.
        if (image) image->set_color(engine::Color{0, 0, 0, 0});
        if (rect) rect->set_anchoredPosition(MarkerPosition(slot.center, texSize, bgSize));
        // The three lists grow together, with null entries where a component is missing, so one
        // index addresses the same marker in all of them.
        view->rewards.emplace_back(rect);
        view->rewardImages.emplace_back(image);
        view->rewardText.emplace_back(text);
    }
    // Drops the subscription of an earlier setup, so a pick is not handled twice.
    scratchTicketDisposble_.Dispose();
    engine::Ref<ScratchTicketViewController> self(this);
    scratchTicketDisposble_ = PlyfoldScratchTicketMode::Instance()->OnScratchTicketPicked.Subscribe([self](const ScratchTicketArgs& args) {
        if (self) self->OnScratchTicketPicked(args);
    });
}

void ScratchTicketViewController::OnScratchTicketPicked(const ScratchTicketArgs& args) {
    for (size_t i = 0; i < mapTexColorSlots_.size(); ++i) {
        // The region is found by colour and the reward by rewardIdx; the two indices are
        // independent, so region 4 may show reward 0.
        if (!(mapTexColorSlots_[i].color == args.pickedColor)) continue;
        if (args.rewardIdx < 0 || static_cast<size_t>(args.rewardIdx) >= args.rewards.size()) return;
        const VirtualItem& reward = args.rewards[static_cast<size_t>(args.rewardIdx)];
        if (reward.type != VirtualItemType::None) SetupScratchTicketRewardCell(static_cast<int>(i), reward);
        return;
    }
}

std::string ScratchTicketViewController::MarkerText(const VirtualItem& reward) {
    // A single item needs no number, so its icon stands alone.
    if (reward.quantity == engine::BigInteger(1)) return {};
    if (reward.metadataString == "GEM") return reward.quantity.ToString();
    return NumberUtil::ToFriendlyString(reward.quantity);
}

void ScratchTicketViewController::SetupScratchTicketRewardCell(int idx, const VirtualItem& reward) {
    ScratchTicketView* view = GetView();
    // Checking the image list is enough for the text list too, as both are filled in the same
    // loop.
    if (!view || idx < 0 || static_cast<size_t>(idx) >= view->rewardImages.size()) return;
    if (engine::Image* image = view->rewardImages[static_cast<size_t>(idx)].get()) {
        if (UIResourceManager* resources = UIResourceManager::Instance())
            image->set_spriteAsset(resources->GetVirtualItemIcon(reward.type, reward.metadataString));
        image->set_color(engine::Color{1, 1, 1, 1});
    }
    if (engine::Text* text = view->rewardText[static_cast<size_t>(idx)].get()) text->set_text(MarkerText(reward));
}

}  // namespace plyfold
