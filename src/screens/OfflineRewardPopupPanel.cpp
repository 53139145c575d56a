/*
 * Fills the offline earnings page from one reward collection and logs presses of its named
 * buttons. Setup writes the texts and the bar first, then sizes the cell container to the non-zero
 * rewards and fills each cell by its index. GetRewardCell hands out the same cells by the same
 * index, so it is useful only after Setup. OnPanelButtonClick leaves the decision to ViewPanel and
 * adds the analytics event.
 */
#include "screens/OfflineRewardPopupPanel.h"

#include "app/UIResourceManager.h"
#include "data/localization/LocalizeText.h"
#include "economy/OfflineRewardDataCollection.h"
#include "economy/OfflineRewardManager.h"
#include "engine/text/NumberFormat.h"
#include "foundation/NumberUtil.h"
#include "services/AdButtonControl.h"
#include "ui/UIElementCell.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace plyfold {
namespace {

// A keyed text gets the value as its parameter; a plain one (a page authored without the key)
// shows the value itself, so the number is never lost.
void SetTextParameter(ViewPanel& page, int index, engine::FormatArg value, const std::string& plain) {
    if (auto* keyed = dynamic_cast<LocalizeText*>(page.GetText(index)))
        keyed->SetParameters(std::vector<engine::FormatArg>{std::move(value)});
    else
        page.SetText(plain, index);
}

// The analytics name of a button: its ButtonIndex name in lower case.
const char* ButtonName(int index) {
    switch (static_cast<OfflineRewardPopupPanel::ButtonIndex>(index)) {
        case OfflineRewardPopupPanel::ButtonIndex::Claim: return "claim";
        case OfflineRewardPopupPanel::ButtonIndex::Ad: return "ad";
    }
    // Any other index has no name, and OnPanelButtonClick then logs nothing while still accepting
    // the click.
    return nullptr;
}

}  // namespace

std::string OfflineRewardPopupPanel::MinutesText(double seconds) {
    return engine::NumberFormat::Format(seconds / 60.0, "F2");
}

void OfflineRewardPopupPanel::Setup(const OfflineRewardDataCollection& dataCollection, const std::string& placement) {
    placementID = placement;
    // The advert button exists only when the page has at least two panel buttons; with fewer the
    // control stays null and its set-up is skipped.
    engine::Button* adButton = panelButtons.size() > static_cast<size_t>(ButtonIndex::Ad)
                                   ? panelButtons[static_cast<size_t>(ButtonIndex::Ad)].get()
                                   : nullptr;
    adButtonControl = adButton ? adButton->gameObject()->GetComponentInChildren<AdButtonControl>(true) : nullptr;
    if (AdButtonControl* control = adButtonControl.get()) control->Setup(placementID, true);

    const double offlineSeconds = static_cast<double>(dataCollection.offlineTime.Value());
    const std::string offlineMinutes = MinutesText(offlineSeconds);
    SetTextParameter(*this, kOfflineTimeValue, offlineMinutes, offlineMinutes);

    OfflineRewardManager* offline = OfflineRewardManager::Instance();
    // Without the manager the cap counts as 0, so the page still sets up, with an empty bar.
    const double maxSeconds = offline ? offline->GetMaxOfflineRewardTime() : 0.0;
    const double maxMinutes = maxSeconds / 60.0;
    const std::string maxText = engine::NumberFormat::Format(maxMinutes, "");
    SetText(maxText, kMaxOfflineValue);
    SetTextParameter(*this, kMaxOfflineText, maxMinutes, maxText);

    // A cap of zero (or a broken one) shows an empty bar rather than dividing by it.
    const double fill = maxSeconds > 0 ? std::clamp(offlineSeconds / maxSeconds, 0.0, 1.0) : 0.0;
    // With a cap of 7200 s, 5400 s away fills 0.75 of the bar, and 9000 s away is clamped to 1.
    if (engine::Image* bar = timeValueImage.get()) bar->set_fillAmount(static_cast<float>(fill));

    // Zero amounts are dropped before the container is sized, so cell numbers follow this list and
    // not the collection: amounts 0, 5 and 7 give two cells, showing 5 and 7.
    std::vector<std::pair<std::string, engine::BigInteger>> shown;
    for (const auto& [key, amount] : dataCollection.rewards)
        if (amount != engine::BigInteger(0)) shown.emplace_back(key, amount);
    UIElementCellContainer* container = rewardCellContainer.get();
    if (!container) return;
    container->numberOfCell = static_cast<int>(shown.size());
    container->ReloadCell();
    UIResourceManager* resources = UIResourceManager::Instance();
    // The callback holds `shown` by reference, so it must not be kept beyond this call.
    container->ForeachCell([&shown, resources](int index, UIElementCell* cell) {
        if (!cell || index < 0 || index >= static_cast<int>(shown.size())) return;
        const auto& [key, amount] = shown[static_cast<size_t>(index)];
        if (resources) cell->SetIcon(resources->GetCurrencyIcon(key), 0);
        cell->SetText(NumberUtil::ToFriendlyString(amount), 0);
    });
}

UIElementCell* OfflineRewardPopupPanel::GetRewardCell(int idx) const {
    UIElementCellContainer* container = rewardCellContainer.get();
    if (!container || idx < 0) return nullptr;
    return container->GetCell<UIElementCell>(idx);
}

bool OfflineRewardPopupPanel::OnPanelButtonClick(int index) {
    // The base class decides first: a click it refuses is neither logged nor passed on.
    if (!ViewPanel::OnPanelButtonClick(index)) return false;
    if (const char* button = ButtonName(index)) LogUIButtonEvent(button);
    return true;
}

}  // namespace plyfold
