#include "economy/PlyfoldWorld.h"

#include "data/GameSaveManager.h"
#include "economy/Timer.h"

namespace plyfold {

void PlyfoldWorld::AddBuff(const std::shared_ptr<PlyfoldBuff>& buff) {
    auto& buffs = GameSaveManager::Instance().gameSave->plyfoldWorldEffectData.buffs;
    buffs.Add(buff);
    if (buff->timer && buff->timer->Interval() > 0) {
        std::weak_ptr<PlyfoldBuff> ending = buff;
        Timer::StartOrResumeTimer(
            buff->timer,
            [ending] {
                if (auto ended = ending.lock()) GameSaveManager::Instance().gameSave->plyfoldWorldEffectData.buffs.Remove(ended);
            },
            buff->timer->Interval());
    }
    GameSaveManager::Instance().Save();
}

}  // namespace plyfold
