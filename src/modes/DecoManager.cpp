#include "modes/DecoManager.h"

#include "data/GameSaveManager.h"

namespace plyfold {

DecoDataCollection& DecoManager::decoData() { return GameSaveManager::Instance().gameSave->decoData; }

}  // namespace plyfold
