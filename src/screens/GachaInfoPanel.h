#pragma once

#include "economy/GachaManager.h"
#include "economy/VirtualItem.h"
#include "engine/scene/Ref.h"
#include "ui/UIElementCellContainer.h"
#include "ui/ViewPanel.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plyfold {

struct ExplorationAreaConfig;
struct GachaConfig;
struct ScratchTicketConfig;
struct ShopPackageConfig;
class UIElementCell;

// The odds page: what a gacha can give and how likely, in up to three sections: the rewards
// always given, the rewards drawn by chance (most likely first) and the bonus rewards (outcomes
// tagged "bonus"). It only shows; it never pulls or grants.
//
// Page slots: text 0 title, 1 description, 2 fixed, 3 possible, 4 bonus section titles; switch 0,
// 1, 2 whether the fixed, possible and bonus sections have rows, switch 3 the description shown.
class GachaInfoPanel : public ViewPanel {
public:
    using Row = std::pair<GachaOutcomeContent, float>;

    engine::Ref<UIElementCellContainer> fixedRewardContainer;
    engine::Ref<UIElementCellContainer> possibleRewardContainer;
    engine::Ref<UIElementCellContainer> bonusRewardContainer;

    // The loot of an exploration area, with the area's coin and heart income as fixed rewards.
    void Setup(const ExplorationAreaConfig& area);
    // A gacha with its description, and the rewards it always comes with (none: no fixed ones
    // beyond the gacha's own certain outcomes).
    void Setup(const GachaConfig& gacha, const std::vector<VirtualItem>* fixedReward);
    // A chest package of the shop: the chances of the gacha the package holds.
    void Setup(const ShopPackageConfig& package);
    // What a scratch ticket's cells can reveal.
    void Setup(const ScratchTicketConfig& ticket);

    // Builds and shows the three lists of the gacha.
    void ReloadGachaPull(const GachaConfig& gacha, const std::vector<VirtualItem>* fixedRewardList);

    void SetTitle(const std::string& key) { SetKey(key, 0); }
    void SetDesc(const std::string& key) { SetKey(key, 1); }
    void SetFixedRewardTitle(const std::string& key) { SetKey(key, 2); }
    void SetPossibleRewardTitle(const std::string& key) { SetKey(key, 3); }
    void SetBonusRewardRewardTitle(const std::string& key) { SetKey(key, 4); }

    // The rows of the last set-up, in the order shown.
    const std::vector<Row>& fixedRows() const { return fixedRows_; }
    const std::vector<Row>& possibleRows() const { return possibleRows_; }
    const std::vector<Row>& bonusRows() const { return bonusRows_; }
    // Which sections show once the page has finished its show tween.
    bool showFixedReward() const { return showFixedReward_; }
    bool showPossibleReward() const { return showPossibleReward_; }
    bool showBonusReward() const { return showBonusReward_; }

    // The text of a probability: a percent with four decimals.
    static std::string ProbabilityText(float probability);

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("fixedRewardContainer", fixedRewardContainer);
        v.Field("possibleRewardContainer", possibleRewardContainer);
        v.Field("bonusRewardContainer", bonusRewardContainer);
    }

protected:
    void OnTweenShowStart() override;
    void OnTweenShowComplete() override;

private:
    // A slot text shown in the player's language.
    void SetKey(const std::string& key, int index);
    void ShowSections(bool fixed, bool possible, bool bonus);
    static void SetOutcomeCell(const GachaOutcomeContent& outcome, float probability, UIElementCell* cell);
    static void Fill(UIElementCellContainer* container, const std::vector<Row>& rows);

    std::vector<Row> fixedRows_;
    std::vector<Row> possibleRows_;
    std::vector<Row> bonusRows_;
    // The area of the last area set-up, kept by id (the record tables may be reloaded): only the
    // bonus filter reads it, and the other forms hide the bonus section anyway.
    std::optional<std::string> explorationAreaId_;
    bool showFixedReward_ = false;
    bool showPossibleReward_ = false;
    bool showBonusReward_ = false;
};

}  // namespace plyfold
