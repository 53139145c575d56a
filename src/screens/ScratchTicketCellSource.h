#pragma once

#include "economy/VirtualItem.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Ref.h"
#include "screens/ScratchTicketCell.h"
#include "ui/EnhancedUIElementCellSource.h"
#include "ui/UIElementCellContainer.h"

#include <map>
#include <string>
#include <vector>

namespace plyfold {

class UIElementCell;
struct GachaConfig;
struct ScratchTicketConfig;

// The ticket table's data: every kind sorted by `order`, created inside the section header of
// its group. A section's leading kind is its first unlocked kind (or its first kind), whose next
// refresh the header counts down to. Ticket cells are `ScratchTicketCell`s; the section headers
// are plain element cells.
class ScratchTicketCellSource : public EnhancedUIElementCellSource {
public:
    using Pattern = ScratchTicketCell::Pattern;
    // Section header slots.
    static constexpr int kGroupNameText = 0;
    static constexpr int kCountdownText = 1;
    static constexpr int kCountdownSwitch = 0;

    engine::Ref<UIElementCellContainer> cellGroupContainer;
    std::vector<engine::Ref<UICell>> cellTemplates;

    const std::vector<const ScratchTicketConfig*>& TicketList();
    const std::vector<std::string>& ticketGroupList() const { return ticketGroupList_; }
    const ScratchTicketConfig* LeadingKind(const std::string& group) const;
    engine::rx::CompositeDisposable& Disposable() { return disposable_; }

    // The state a ticket cell of the kind shows, and the description key with it (empty: none).
    static Pattern CellPattern(const ScratchTicketConfig& config, std::string& descKey);
    // The rewards a ticket can give: one random example quantity per outcome, rarest first.
    static std::vector<VirtualItem> GetGachaItemList(const GachaConfig* gacha);

    void AfterSetupCells() override {}
    void BeforeSetupCell() override;
    engine::Transform* GetCellContainer(int cellIndex) override;
    UICell* GetCellTemplate(int cellIndex) override;
    int GetNumberOfCell() override;
    std::string GetReuseableId(int cellIndex) override;
    void ReloadData() override;
    void Reset() override;
    void SetupCell(int cellIndex, UIElementCell* cell) override;

    template <class V>
    void Fields(V& v) {
        v.Field("cellGroupContainer", cellGroupContainer);
        v.Field("cellTemplates", cellTemplates);
    }

protected:
    void Teardown() override;

private:
    void HandleSetupTicketGroupCell(int index, UIElementCell* cell);
    void SetupAllGroupCells();

    std::vector<const ScratchTicketConfig*> ticketList_;
    std::vector<std::string> ticketGroupList_;
    std::map<std::string, const ScratchTicketConfig*> ticketGroupMainConfigList_;
    engine::rx::CompositeDisposable disposable_;
};

}  // namespace plyfold
