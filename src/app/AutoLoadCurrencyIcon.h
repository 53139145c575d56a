#pragma once

#include "app/UIResourceManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace plyfold {

// Fills its image with the icon of a currency once, when it starts.
class AutoLoadCurrencyIcon : public engine::Component {
public:
    // The image to fill; the one on the same object when none.
    engine::Ref<engine::Image> target;
    UIResourceManager::CurrencyKeysEnum currencyKey = UIResourceManager::CurrencyKeysEnum::COIN;

    template <class V>
    void Fields(V& v) {
        v.Field("target", target);
        v.Field("currencyKey", currencyKey);
    }

protected:
    void Start() override;
};

}  // namespace plyfold
