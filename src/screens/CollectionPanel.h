#pragma once

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Ref.h"
#include "ui/ViewPanel.h"
#include "world/CollectionType.h"

#include <array>
#include <string>
#include <vector>

namespace plyfold {

struct CollectableConfig;
class UIElementCell;
class UIElementCellContainer;

// The collection book: every collectable in one of five tabs by its kind, each cell locked,
// unlocked, or unlocked with a reward waiting. Badges on the tabs and on the claim-all button say
// where rewards wait. The page only reports what a tap asks for (claim one, claim the tab, show
// one in 3D); the popup layer claims, presents and changes pages.
class CollectionPanel : public ViewPanel {
public:
    static constexpr int kTabCount = 5;
    enum class ButtonIndex : int { CollectAll = 0 };
    // Collectable cell switches.
    enum CellSwitch : int { UnlockedSwitch = 0, ClaimableSwitch = 1, KindSwitch = 2 };
    // Panel switches.
    enum PanelSwitch : int { TabLayoutSwitch = 0, ClaimAllBadgeSwitch = 1 };

    struct CollectRequest {
        int tab = 0;
        int cellIndex = 0;
        const CollectableConfig* config = nullptr;
    };

    engine::Ref<UIElementCellContainer> tabs;
    // One per CollectionType, in its order.
    std::vector<engine::Ref<UIElementCellContainer>> cellContainers;

    void Initialize() override;
    bool OnPanelButtonClick(int index) override;
    void Refresh() override;

    void ChangeTab(int tab);
    // A tap on cell `cellIndex` of tab `tab`: claims, shows the collectable, or (developer switch)
    // forces a locked one.
    void OnCellClicked(int tab, int cellIndex);
    void UpdateCell(UIElementCell* cell, const CollectableConfig& config);
    void UpdateTabNoti(const std::string& collectableId);
    // The cell of a tab's container, none when out of range.
    UIElementCell* CellAt(int tab, int cellIndex) const;

    engine::rx::Observable<CollectRequest> CollectRewardAsObservable() const { return collectReward_.AsObservable(); }
    engine::rx::Observable<int> CollectAllAsObservable() const { return collectAll_.AsObservable(); }
    engine::rx::Observable<const CollectableConfig*> ShowDetailAsObservable() const { return showDetail_.AsObservable(); }

    int currentTab() const { return currentTab_; }
    const std::vector<const CollectableConfig*>& Items(int tab) const;
    // "collect_" + the kind in lower case + "_reward_title" (or "_reward_msg").
    static std::string RewardTitleKey(CollectionType type);
    static std::string RewardMessageKey(CollectionType type);
    // The collectable's kind by its unlock condition; plyfold for a record without one.
    static CollectionType TypeOf(const CollectableConfig& config);

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("tabs", tabs);
        v.Field("cellContainers", cellContainers);
    }

private:
    bool TabHasReward(int tab) const;
    void SetTabBadge(int tab);

    engine::rx::Subject<CollectRequest> collectReward_;
    engine::rx::Subject<int> collectAll_;
    engine::rx::Subject<const CollectableConfig*> showDetail_;
    std::array<std::vector<const CollectableConfig*>, kTabCount> collectableItemListLookup_;
    int currentTab_ = 0;
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::CollectionPanel::ButtonIndex, CollectAll)
