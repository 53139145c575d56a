/*
 * Grants the configured reward, animates what was really granted and logs the collection. The
 * grant and the log do not depend on the effects controller, which may be absent.
 */
#include "world/DoodadReward.h"

#include "camera/CameraControl.h"
#include "data/config/GameConfigManager.h"
#include "economy/VirtualItemManager.h"
#include "engine/scene/GameObject.h"
#include "engine/render/Camera.h"
#include "screens/VisualEffectViewController.h"
#include "services/SorrelUtils.h"

#include <vector>

namespace plyfold {

std::string DoodadReward::TemplateName(std::string name) {
    static const std::string clone = "(Clone)";
    // The search resumes where the text was cut, so back-to-back suffixes go too:
    // "box(Clone)(Clone)" becomes "box".
    for (size_t at = name.find(clone); at != std::string::npos; at = name.find(clone, at)) name.erase(at, clone.size());
    return name;
}

std::optional<engine::Task<void>> DoodadReward::OnTapped() {
    if (rewardId.empty()) return std::nullopt;
    const VirtualItemConfig* reward = GameConfigManager::Instance().virtualItemConfig[rewardId];
    if (!reward) return std::nullopt;

    VisualEffectViewController* effects = VisualEffectViewController::Instance();
    // This call comes before the grant and its cleanup after the last animation, so the pair
    // brackets the balance change.
    if (effects) effects->PreAddCurrencyAnimation();
    const std::vector<VirtualItem> granted = VirtualItemManager::Instance()->UseVirtualItems({VirtualItem(*reward)});
    if (effects) {
        engine::Camera* camera = CameraControl::Exists() ? CameraControl::Instance()->Camera() : nullptr;
        const glm::vec3 world = transform().position();
        // With no camera the animation starts from the screen origin instead of being skipped.
        const glm::vec3 start = camera ? camera->WorldToScreenPoint(world) : glm::vec3(0.0f);
        for (const VirtualItem& item : granted) effects->PlayGotVirtualItemAnimation(start, item);
        effects->CleanupAddCurrencyAnimation(true);
    }
    SorrelUtils::LogEvent("doodad_collect", AnalyticsParameters{{"id", TemplateName(gameObject()->name())}});
    return std::nullopt;
}

}  // namespace plyfold
