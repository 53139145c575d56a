#pragma once

#include "engine/rx/CompositeDisposable.h"

namespace plyfold {

struct CollectableConfig;
class CollectionPanel;
class PopupViewController;

// What the popup layer does with the collection book's taps: claims one reward or a whole tab
// through the reward popup with the flying-currency effect, and opens the 3D detail page.
class CollectionPageBindings {
public:
    // Binds the collections page into the group of one showing of the layer.
    static void Subscribe(PopupViewController& popups, engine::rx::CompositeDisposable& group);

    static void CollectReward(PopupViewController& popups, CollectionPanel& page, int tab, int cellIndex,
                              const CollectableConfig& config);
    static void CollectAll(PopupViewController& popups, CollectionPanel& page, int tab);
    static void ShowDetail(PopupViewController& popups, const CollectableConfig& config);
};

}  // namespace plyfold
