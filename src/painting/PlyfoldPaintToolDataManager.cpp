/*
 * Joins two sources that are looked up afresh on each call: the configured tool table and the
 * id-keyed records in the game save. Initialization and grants write records, the queries only
 * read them. Records are added, replaced or switched to available here, but never removed or made
 * unavailable in place. The lists handed out share the saved records themselves, so a change made
 * through a list lands in the save. The game save must exist before any call that reaches its
 * section.
 */
#include "painting/PlyfoldPaintToolDataManager.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <memory>

namespace plyfold {

namespace {

// Null here means that no table is available at all, which a lookup by id cannot tell apart from
// an id the table lacks. AddPaintTool() depends on that difference.
const ConfigRecordMap<PaintToolConfig>* LoadedTable() {
    return GameConfigManager::Instance().paintToolConfig.GetDict();
}

}  // namespace

const PaintToolConfig* PlyfoldPaintToolDataManager::ConfigOf(const CollectablePaintToolData& tool) {
    return GameConfigManager::Instance().paintToolConfig[tool.id];
}

// The reference points into the current game save object, so fetch it again rather than keep it
// across a change of save.
CollectablePaintToolDataCollection& PlyfoldPaintToolDataManager::paintToolDataCollection() {
    return GameSaveManager::Instance().gameSave->collectablePaintToolData;
}

void PlyfoldPaintToolDataManager::SingletonInitialize() {
    const auto* table = LoadedTable();
    if (!table || table->size() == 0) {
        // Nothing to reconcile against: an empty or unreadable table says nothing about the tools
        // the player owns, so the save stays as it is.
        engine::Log::Warning("[PaintTool] No paint tool table; collected tools left as saved.");
        return;
    }
    auto& tools = paintToolDataCollection().collectablePaintToolData;
    // The loop walks the table, not the saved records, so the insertions made by CreateNewData()
    // cannot disturb the iteration.
    for (const auto& [id, config] : *table) {
        if (!config) continue;
        std::shared_ptr<CollectablePaintToolData> tool;
        if (!tools.TryGetValue(id, tool) || !tool) {
            CreateNewData(id);
            continue;
        }
        // Never the other way: a tool once available stays available.
        if (config->free) tool->available.SetValue(true);
    }
}

// Replaces whatever is stored under the id, including its availability, so callers first check
// that no usable record exists. The key and the record's own id must agree, because the queries
// look up the table by the latter.
std::shared_ptr<CollectablePaintToolData> PlyfoldPaintToolDataManager::CreateNewData(const std::string& id) {
    const PaintToolConfig* config = GameConfigManager::Instance().paintToolConfig[id];
    if (!config) return nullptr;
    auto tool = std::make_shared<CollectablePaintToolData>();
    tool->id = id;
    if (config->free) tool->available.SetValue(true);
    paintToolDataCollection().collectablePaintToolData.Set(id, tool);
    return tool;
}

void PlyfoldPaintToolDataManager::AddPaintTool(const std::string& id) {
    if (id.empty()) return;
    auto& tools = paintToolDataCollection().collectablePaintToolData;
    std::shared_ptr<CollectablePaintToolData> tool;
    if (!tools.TryGetValue(id, tool) || !tool) {
        if (LoadedTable()) {
            tool = CreateNewData(id);
            if (!tool) return;
        } else {
            engine::Log::Warning("[PaintTool] Paint tool table unavailable; recording " + id + " as granted.");
            // CreateNewData() would return null without a configuration, so the record is built
            // and stored by hand. The shared pointer is the stored one, so the flag set below
            // reaches the save.
            tool = std::make_shared<CollectablePaintToolData>();
            tool->id = id;
            tools.Set(id, tool);
        }
    }
    tool->available.SetValue(true);
}

PlyfoldPaintToolDataManager::ToolList PlyfoldPaintToolDataManager::GetPaintToolDataForType(
    PaintToolType type, bool checkAvailability) {
    struct Entry {
        int32_t index;
        std::shared_ptr<CollectablePaintToolData> tool;
    };
    std::vector<Entry> entries;
    const auto* table = LoadedTable();
    if (!table) return {};
    for (const auto& [id, tool] : paintToolDataCollection().collectablePaintToolData) {
        if (!tool) continue;
        // A record the table cannot resolve now is skipped, not dropped.
        const std::shared_ptr<PaintToolConfig>* config = table->find(tool->id);
        if (!config || !*config || (*config)->type != type) continue;
        if (checkAvailability && !tool->available.Value()) continue;
        entries.push_back({(*config)->index, tool});
    }
    // Stable, so saved order breaks ties: tools A, B, C with indices 3, 1, 3 come out as B, A, C.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.index < b.index; });
    ToolList list;
    list.reserve(entries.size());
    for (auto& entry : entries) list.push_back(std::move(entry.tool));
    return list;
}

PlyfoldPaintToolDataManager::ToolList PlyfoldPaintToolDataManager::GetEquipmentPaintToolDataForType(
    PaintToolType type, const std::string& position, bool checkAvailability) {
    ToolList list = GetPaintToolDataForType(type, checkAvailability);
    const auto* equipment = GameConfigManager::Instance().animalEquipmentConfig.GetDict();
    // Without an equipment table every tool is dropped and the result is empty. Otherwise the
    // tool's id is also the key of its equipment record, and the tools that remain keep their
    // sorted order.
    std::erase_if(list, [&](const std::shared_ptr<CollectablePaintToolData>& tool) {
        if (!equipment) return true;
        const std::shared_ptr<AnimalEquipmentConfig>* config = equipment->find(tool->id);
        return !config || !*config || (*config)->position != position;
    });
    return list;
}

}  // namespace plyfold
