/*
 * Turns two flags of the saved common settings into menu switches. A press flips the flag in the
 * current save, saves it, then rewrites the label shared with the menu.
 */
#include "debug/developer/DebugSettings.h"

#include "data/GameSaveManager.h"

namespace plyfold::devtools {

namespace {

std::string Label(const char* text, bool on) { return std::string(text) + (on ? "True" : "False"); }

}  // namespace

void DebugSettings::Init() {
    struct Switch {
        const char* text;
        // A pointer to member names the flag without tying it to one record, so the same switch
        // works on whichever settings record is current at the press.
        bool CommonSettingDataCollection::*flag;
    };
    for (const Switch& setting : {Switch{"Add Animal\nAnim ", &CommonSettingDataCollection::playAddAnimalAnimation},
                                  Switch{"Evolve Habitat\nAnim ", &CommonSettingDataCollection::playEvolveHabitatAnimation}}) {
        auto& settings = GameSaveManager::Instance().gameSave->commonSettingData;
        SharedLabel label = MakeLabel(Label(setting.text, settings.*setting.flag));
        AddMenuButton([setting, label] {
            // The record is read afresh: a reload or a cloud pull replaces it.
            auto& current = GameSaveManager::Instance().gameSave->commonSettingData;
            current.*setting.flag = !(current.*setting.flag);
            GameSaveManager::Instance().Save();
            // The label object is shared with the registered button, so changing its value is
            // enough and nothing is registered again.
            label->value = Label(setting.text, current.*setting.flag);
        }, label);
    }
}

}  // namespace plyfold::devtools
