/*
 * Builds an item from each configured record at Init and stores a copy in its command, so every
 * press uses the same type, metadata and quantity; null records get no command.
 */
#include "debug/developer/DebugVirtualItem.h"

#include "data/config/GameConfigManager.h"
#include "economy/VirtualItem.h"
#include "economy/VirtualItemManager.h"
#include "economy/config/VirtualItemConfig.h"

namespace plyfold::devtools {

void DebugVirtualItem::Init() {
    for (const VirtualItemConfig* config : GameConfigManager::Instance().virtualItemConfig.GetValues()) {
        if (!config) continue;
        VirtualItem item(config->type, config->metadataString, config->quantity);
        AddMenuButton([item] { VirtualItemManager::Instance()->UseVirtualItems({item}); }, config->id);
    }
}

}  // namespace plyfold::devtools
