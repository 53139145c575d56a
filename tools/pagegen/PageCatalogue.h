#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plyfold::pagegen {

// The pages made by the page generator: each a template under the content folder, written by
// plyfold_pagegen and committed (a test fails while one differs from what its builder makes).
class PageCatalogue {
public:
    struct Entry {
        std::string path;  // under the content folder
        std::vector<uint8_t> (*build)();
    };
    static const std::vector<Entry>& Catalogue();

    // The advert reward page: a power-up's icon, name and description, its rewards, the advert
    // price button and the advert quest's row with its claim button.
    static std::string AdRewardPopupPanel();
    // The habitat list: a shortcut strip and one row per habitat with its unlock offer or its
    // income, upgrade and evolution (HabitatPages.cpp).
    static std::string HabitatPanel();
    // The habitat detail page: a habitat's unlock offer, or the news of its unlock or evolution.
    static std::string HabitatDetailPopupPanel();
    // The quest and research page: the active quest with its button, the research of the tier
    // and the tier upgrade (QuestPages.cpp).
    static std::string QuestPopupPanel();
    // The shop: four tabs of titled package groups with three kinds of cell (ShopPages.cpp).
    static std::string ShopPanel();
    // The package detail page: one package's look by group, its contents and its price.
    static std::string ShopPackagePopupPanel();
    // The plain page shown while a store purchase, a restore or an advert runs.
    static std::string LoadingPanel();
    // The collection book in five tabs with its claim-all button, and the 3D page of one entry
    // (CollectionPages.cpp).
    static std::string CollectionPanel();
    static std::string CollectionDetailPopupPanel();
    // The settings page and the black page of a quality change (SettingPages.cpp).
    static std::string SettingViewPanel();
    static std::string BlackScreenPanel();
};

}  // namespace plyfold::pagegen
