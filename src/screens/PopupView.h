#pragma once

#include "screens/TemplatedView.h"

#include <string>
#include <vector>

namespace plyfold {

// The popup layer: every feature page and common dialog, by page id (the page list index). Pages
// come from the scene or from the page templates named by id.
class PopupView : public TemplatedView {
public:
    static constexpr int HABITAT = 0;
    static constexpr int HABITAT_DETAIL = 1;
    static constexpr int CREATURE_PAGE = 2;
    static constexpr int CREATURE_DETAIL_PAGE = 3;
    static constexpr int ANIMAL_SPAWNED_PAGE = 4;
    static constexpr int ACHIEVEMENT_PAGE = 5;
    static constexpr int QUEST_PAGE = 6;
    static constexpr int LEVEL_BONUS = 7;
    static constexpr int ITEM_POPUP = 8;
    static constexpr int GACHA_PANEL = 9;
    static constexpr int REWRAD_ITEM = 10;
    static constexpr int DAILY_REWARD = 11;
    static constexpr int MSG_POPUP = 12;
    static constexpr int LOADING = 13;
    static constexpr int OFFLINE_REWARD = 14;
    static constexpr int SETTING_POPUP = 15;
    static constexpr int SHOP_POPUP = 16;
    static constexpr int PACKAGE_POPUP = 17;
    static constexpr int EXPLORATION_POPUP = 18;
    static constexpr int EXPLORATION_DETAIL_POPUP = 19;
    static constexpr int GACHA_INFO_PANEL = 20;
    static constexpr int COLLECTIONS = 21;
    static constexpr int COLLECTION_DETAIL = 22;
    static constexpr int AD_REWARD = 23;
    static constexpr int SCRATCH_TICKET_TABLE = 24;
    static constexpr int SCRATCHTICKET = 25;
    static constexpr int BLACKSCREEN = 26;
    static constexpr int TOS_POPUP = 27;

    // The popup layer binds the feature pages to the managers only while this is set.
    bool needDubscribePanels = true;

    template <class V>
    void Fields(V& v) {
        TemplatedView::Fields(v);
        v.Field("needDubscribePanels", needDubscribePanels);
    }
};

}  // namespace plyfold
