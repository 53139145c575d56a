#include "modes/AnimalCustomizationPanel.h"

#include "data/localization/LocalizationManager.h"
#include "data/localization/LocalizedTextExtensions.h"
#include "engine/rx/FrameStreams.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "modes/ModePanelUtils.h"
#include "modes/PaintToolBox.h"
#include "services/SorrelUtils.h"
#include "tutorial/TutorialManager.h"
#include "ui/PanelTweens.h"

namespace plyfold {

namespace {
constexpr double kNoticeSlide = 0.2;
constexpr double kNoticeHold = 1.0;
constexpr int kElapsedStep = 60;
}  // namespace

std::string AnimalCustomizationPanel::OnOffText(bool on) { return LocalizationManager::Localize(on ? "on" : "off"); }

void AnimalCustomizationPanel::Initialize() {
    ViewPanel::Initialize();
    if (PaintToolBox* box = paintToolBox.get()) box->Initialize();
}

engine::Sequence AnimalCustomizationPanel::Show(bool isShow, bool callEvent) {
    if (isShow) {
        SorrelUtils::LogEvent("customization_start", AnalyticsParameters{});
        StartElapsedTimer();
        SetSwitchIndex(SwitchIndex::TutorialButton, TutorialManager::Instance()->IsTutorialCompletedOrPassed("SpawnAnimal02"));
    }
    return ViewPanel::Show(isShow, callEvent);
}

void AnimalCustomizationPanel::StartElapsedTimer() {
    elapsedSeconds_ = 0;
    engine::Ref<AnimalCustomizationPanel> self(this);
    // In the showing's own group, so hiding the page stops the count.
    VisibilityDisposable().Add(engine::rx::Interval(kElapsedStep, engine::rx::FrameTime::Unscaled).Subscribe([self](std::int64_t) {
        if (!self) return;
        self->elapsedSeconds_ += kElapsedStep;
        AnalyticsParameters parameters;
        parameters.Set("elapsed", engine::Format("{0} mins", self->ElapsedMinutes()));
        SorrelUtils::LogEvent("customization_elapsedtime", parameters);
    }));
}

bool AnimalCustomizationPanel::OnPanelButtonClick(int index) {
    if (!ViewPanel::OnPanelButtonClick(index)) return false;
    LogUIButtonEvent(LowerName(engine::Enum::GetName(static_cast<ButtonIndex>(index))));
    switch (static_cast<ButtonIndex>(index)) {
        case ButtonIndex::Collapse:
            SetSwitchIndex(SwitchIndex::TouchPad, false);
            break;
        default:
            break;
    }
    return true;
}

void AnimalCustomizationPanel::ShowNotice(const std::string& key, std::vector<engine::FormatArg> parameters) {
    if (showNoticeSequence_) showNoticeSequence_.Kill();
    if (engine::Text* text = GetText(0)) {
        text->set_text(key);
        LocalizedTextExtensions::SetParameters(text, std::move(parameters));
    }
    engine::Image* image = GetImage(0);
    if (!image) return;
    auto* rect = image->gameObject()->GetComponent<engine::RectTransform>();
    auto* group = image->gameObject()->GetComponent<engine::CanvasGroup>();
    if (!rect) return;
    engine::Ref<engine::RectTransform> rectRef(rect);
    auto moveTo = [rectRef](glm::vec2 end) {
        return engine::Tweens::To<glm::vec2>(
            engine::TweenTarget(rectRef.get()), [rectRef] { return rectRef ? rectRef->anchoredPosition() : glm::vec2(0.0f); },
            [rectRef](const glm::vec2& p) {
                if (rectRef) rectRef->set_anchoredPosition(p);
            },
            end, kNoticeSlide);
    };
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.Append(moveTo({0.0f, -300.0f}));
    if (group) sequence.Join(PanelTweens::FadeTo(*group, 1.0f, kNoticeSlide));
    sequence.AppendInterval(kNoticeHold);
    sequence.Append(moveTo({0.0f, 100.0f}));
    if (group) sequence.Join(PanelTweens::FadeTo(*group, 0.0f, kNoticeSlide));
    showNoticeSequence_ = sequence;
}

void AnimalCustomizationPanel::OnFlipSticker(bool mirrored) { ShowNotice("sticker_flip", {engine::FormatArg(OnOffText(mirrored))}); }

}  // namespace plyfold
