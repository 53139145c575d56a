#include "screens/VisualEffectViewController.h"

#include "economy/CurrencyManager.h"

namespace plyfold {

void VisualEffectViewController::PreAddCurrencyAnimation() {
    if (presenting_) CleanupAddCurrencyAnimation(true);
    CurrencyManager::Instance()->StartRecordCurrency();
    presenting_ = true;
}

void VisualEffectViewController::CleanupAddCurrencyAnimation(bool forceSync) {
    (void)forceSync;
    presenting_ = false;
}

}  // namespace plyfold
