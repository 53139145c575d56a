#pragma once

#include "engine/scene/Ref.h"
#include "ui/GraphicSwitch.h"

#include <string>
#include <vector>

namespace plyfold {

// Each state is a recorded combination of child indices: state k sends each child the value in
// its column of row k (0 for a column the row lacks). The authoring operations keep the table
// rectangular as children come and go.
class SwitchControlAdv : public GraphicSwitch {
public:
    struct SwitchControlData {
        std::string name;
        std::vector<int> switchValues;

        template <class V>
        void Fields(V& v) {
            v.Field("name", name);
            v.Field("switchValues", switchValues);
        }
    };

    std::vector<engine::Ref<GraphicSwitch>> switches;
    std::vector<SwitchControlData> controlDataList;

    std::vector<engine::Ref<GraphicSwitch>>& Switches() { return switches; }
    std::vector<SwitchControlData>& ControlDataList() { return controlDataList; }
    int NumOfOptions() override { return static_cast<int>(controlDataList.size()); }
    using GraphicSwitch::Switch;
    // While disabled the index stays and its row is sent again.
    void Switch(int idx) override;
    // nullptr outside the table.
    const SwitchControlData* GetControlData(int idx) const;

    // Authoring.
    void FindSwitchesInChildren();
    void AddDataToList();
    void RemoveMissingSwitch();
    void RemoveValueInDatas(int idx);
    void UpdataAllData();

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("switches", switches);
        v.Field("controlDataList", controlDataList);
    }
};

}  // namespace plyfold
