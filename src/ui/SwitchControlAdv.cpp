#include "ui/SwitchControlAdv.h"

#include "engine/scene/GameObject.h"

namespace plyfold {

void SwitchControlAdv::Switch(int idx) {
    if (enabled()) GraphicSwitch::Switch(idx);
    const SwitchControlData* row = GetControlData(currentIdx_);
    if (!row) return;
    for (size_t i = 0; i < switches.size(); ++i) {
        GraphicSwitch* s = switches[i].get();
        if (!s || s == this) continue;
        s->Switch(i < row->switchValues.size() ? row->switchValues[i] : 0);
    }
}

const SwitchControlAdv::SwitchControlData* SwitchControlAdv::GetControlData(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(controlDataList.size())) return nullptr;
    return &controlDataList[static_cast<size_t>(idx)];
}

void SwitchControlAdv::FindSwitchesInChildren() {
    switches.clear();
    for (GraphicSwitch* s : gameObject()->GetComponentsInChildren<GraphicSwitch>(true))
        if (s != this) switches.emplace_back(s);
}

void SwitchControlAdv::AddDataToList() {
    if (switches.empty()) return;
    SwitchControlData row;
    for (auto& s : switches) row.switchValues.push_back(s ? s->CurrentIndex() : 0);
    controlDataList.push_back(std::move(row));
}

void SwitchControlAdv::RemoveMissingSwitch() {
    if (switches.empty()) return;
    for (int i = static_cast<int>(switches.size()) - 1; i >= 0; --i) {
        if (switches[static_cast<size_t>(i)]) continue;
        switches.erase(switches.begin() + i);
        RemoveValueInDatas(i);
    }
}

void SwitchControlAdv::RemoveValueInDatas(int idx) {
    if (idx < 0) return;
    for (auto& row : controlDataList)
        if (idx < static_cast<int>(row.switchValues.size())) row.switchValues.erase(row.switchValues.begin() + idx);
}

void SwitchControlAdv::UpdataAllData() {
    if (switches.empty()) return;
    for (auto& row : controlDataList) row.switchValues.resize(switches.size(), 0);
}

}  // namespace plyfold
