#include "data/localization/LocalizeImage.h"

#include "data/localization/LocalizationManager.h"
#include "engine/scene/GameObject.h"
#include "ui/GraphicSwitch.h"

namespace plyfold {

void LocalizeImage::OnEnabled() {
    if (!targetImage) targetImage = GetComponent<GraphicSwitch>();
    Unsubscribe();
    engine::Ref<LocalizeImage> self(this);
    subscription_ = LocalizationManager::Instance().onLocalize.Add(
        [self] {
            if (self) self->OnLocalize();
        },
        "LocalizeImage.OnLocalize");
    OnLocalize();
}

void LocalizeImage::OnDisabled() { Unsubscribe(); }

void LocalizeImage::Teardown() { Unsubscribe(); }

void LocalizeImage::Unsubscribe() {
    if (subscription_ == 0) return;
    LocalizationManager::Instance().onLocalize.Remove(subscription_);
    subscription_ = 0;
}

void LocalizeImage::OnLocalize() {
    GraphicSwitch* target = targetImage.get();
    if (!target) return;
    LocalizationManager& manager = LocalizationManager::Instance();
    // As a text's first render does: before start-up has chosen a language, choose it, so the
    // picture is never left at no language (which would show none).
    if (!manager.localizationHasBeenSet()) manager.SetDefaultLanguage();
    target->Switch(manager.currentLanguageIndex());
}

}  // namespace plyfold
