#pragma once

#include "economy/VirtualItem.h"
#include "engine/core/BigInteger.h"
#include "engine/rx/Disposable.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementCellContainer.h"

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace plyfold {

struct HabitatCurrencyGeneratorData;
struct QuestConfig;
class ViewPanel;

// What the feature pages and the HUD show of the player's things, in one place so that every page
// words and counts them alike. Nothing here keeps state or writes the save.
class GameUIUtils {
public:
    class Habitat {
    public:
        // The extra income per payout that `upgradeCount` more income levels would add, with every
        // effect on the habitat counted (its generator's final income); 0 for a habitat that has
        // no generator yet.
        static engine::BigInteger CalculateUpgradeEffectValue(const HabitatCurrencyGeneratorData& data, int upgradeCount);
        // The multiplier step of the evolution `upgradeCount` ahead of the current level: 1 for the
        // next one, 0 for the one just completed. Callers keep the index inside the table (1 only
        // while CanEvolve(data, 1), 0 only after an evolution); outside it the answer is 0.
        static float CalculateEvolutionEffectValue(const HabitatCurrencyGeneratorData& data, int upgradeCount);
        // `upgradeCount` more evolutions still exist.
        static bool CanEvolve(const HabitatCurrencyGeneratorData& data, int upgradeCount);
        // Localisation keys of the evolution texts: the first evolution has texts of its own.
        static std::string GetHabitatEvolveDesc(const HabitatCurrencyGeneratorData& data);
        static std::string GetHabitatEvolveCompleteDesc(const HabitatCurrencyGeneratorData& data);
    };

    class Quest {
    public:
        // The quest's localised name; a habitat quest names its habitat and target in it.
        static std::string GetQuestDesc(const QuestConfig& quest);
    };

    class UIElement {
    public:
        // One cell per item, each handed to `setItemAction` (item, cell); no items leaves the
        // container with no cells (and its empty-list hint).
        template <class T, class Action>
        static void SetItems(UIElementCellContainer& itemContainer, const std::vector<T>& items, Action&& setItemAction) {
            FillCells(itemContainer, items, setItemAction);
        }
        // The pair form, for items that come with a number (a shop cell's count beside its reward):
        // `setItemAction` takes one (item, number, cell) triple.
        template <class T, class Action>
        static void SetItems(UIElementCellContainer& itemContainer, const std::vector<std::pair<T, int>>& items,
                             Action&& setItemAction) {
            FillCells(itemContainer, items, [&](const std::pair<T, int>& item, UIElementCell* cell) {
                setItemAction(std::tuple<const T&, int, UIElementCell*>(item.first, item.second, cell));
            });
        }
        // Reward cells in the standard look, a single item without its "1".
        static void SetItems(UIElementCellContainer& itemContainer, const std::vector<VirtualItem>& items);

        // The standard reward cell: the item's icon in icon slot 0 and its amount in text slot 0 (a
        // single item shows nothing unless `showOne`, gems in full digits, the rest in the short
        // form with a letter suffix).
        static void SetRewardItemCell(const VirtualItem& virtualItem, UIElementCell* cell, bool showOne);
        static std::string RewardQuantityText(const VirtualItem& virtualItem, bool showOne);

        // Runs `updateButtonAction` whenever the advert of the placement is loaded or opens, while
        // the page shows: both subscriptions join the page's showing group and end when it hides.
        // The handle ends them sooner.
        static engine::rx::Disposable SetupRewardedAdButtonSubscription(ViewPanel& viewPanel, const std::string& adPlacementId,
                                                                       std::function<void()> updateButtonAction);

    private:
        template <class T, class Action>
        static void FillCells(UIElementCellContainer& itemContainer, const std::vector<T>& items, Action&& setItemAction) {
            itemContainer.numberOfCell = static_cast<int>(items.size());
            itemContainer.ReloadCell();
            itemContainer.ForeachCell([&](int index, UIElementCell* cell) {
                if (cell && static_cast<size_t>(index) < items.size()) setItemAction(items[static_cast<size_t>(index)], cell);
            });
        }
    };
};

}  // namespace plyfold
