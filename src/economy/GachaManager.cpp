#include "economy/GachaManager.h"

namespace plyfold {

std::vector<VirtualItem> GachaManager::OpenGachaAndSendItems(const GachaConfig*, ProbabilityModifier, PullRecord*) {
    return {};
}

}  // namespace plyfold
