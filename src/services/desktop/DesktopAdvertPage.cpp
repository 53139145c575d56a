#include "services/desktop/DesktopAdvertPage.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "screens/PageTemplates.h"

#include <cmath>

namespace plyfold {

DesktopAdvertPage* DesktopAdvertPage::Open(const std::string& adUnitId) {
    auto page = engine::Resources::Load<engine::ObjectTemplate>(TemplatePath);
    if (!page) {
        engine::Log::Error(std::string("[DesktopAdverts] No advert page template ") + TemplatePath);
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(*page);
    DesktopAdvertPage* view = copy ? copy->GetComponent<DesktopAdvertPage>() : nullptr;
    if (!view) {
        engine::Log::Error(std::string("[DesktopAdverts] The template ") + TemplatePath + " holds no advert page");
        if (copy) engine::DestroyImmediate(copy);
        return nullptr;
    }
    // The advert belongs to the network, not to a scene: a scene switch under it must not end it.
    engine::DontDestroyOnLoad(copy);
    PageTemplates::ResolveBundleSprites(*copy, TemplatePath);
    // The close control is pressed by pointer; the game makes its event system with the popup
    // layer, which an advert shown before it (or without it) cannot count on.
    if (!engine::UiEventSystem::current()) {
        auto* events = engine::GameObject::Create("UiEventSystem");
        events->transform().SetParent(&copy->transform(), false);
        events->AddComponent<engine::UiEventSystem>();
    }
    if (view->adUnitText) view->adUnitText->set_text("Test advert - " + adUnitId);
    if (view->rewardMark) view->rewardMark->SetActive(false);
    // At once, not at its first frame: a press in the frame after opening must not be lost.
    view->BindCloseButton();
    return view;
}

void DesktopAdvertPage::BindCloseButton() {
    engine::Ref<DesktopAdvertPage> self(this);
    if (closeButton) clickToken_ = closeButton->onClick.Add([self] {
        if (self) self->closeClicked.Raise();
    });
}

void DesktopAdvertPage::Teardown() {
    if (closeButton && clickToken_) closeButton->onClick.Remove(clickToken_);
}

void DesktopAdvertPage::Close() {
    if (engine::GameObject* go = gameObject()) engine::Destroy(go);
}

void DesktopAdvertPage::ShowSecondsLeft(double seconds) {
    const int whole = static_cast<int>(std::ceil(std::max(0.0, seconds)));
    if (countdownText) countdownText->set_text("Reward in " + std::to_string(whole) + " s");
}

void DesktopAdvertPage::ShowRewardEarned() {
    if (countdownText) countdownText->set_text("Reward earned!");
    if (rewardMark) rewardMark->SetActive(true);
}

const std::string& DesktopAdvertPage::countdown() const {
    static const std::string none;
    return countdownText ? countdownText->text() : none;
}

}  // namespace plyfold
