#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <string>

namespace plyfold {

class IRewardedAd;

// What the game sees of a rewarded-advert gateway: its events (each with the advert that raised
// it as the sender) and the four placement operations. TEvent and TError are the gateway's event
// and error argument types.
template <class TEvent, class TError>
class IAdManager {
public:
    using EventCallback = std::function<void(IRewardedAd*, const TEvent&)>;
    using ErrorCallback = std::function<void(IRewardedAd*, const TError&)>;
    using Token = engine::Event<>::Token;

    virtual ~IAdManager() = default;

    virtual Token add_didPreload(EventCallback handler) = 0;
    virtual void remove_didPreload(Token token) = 0;
    virtual Token add_didStart(EventCallback handler) = 0;
    virtual void remove_didStart(Token token) = 0;
    virtual Token add_didFailToStart(ErrorCallback handler) = 0;
    virtual void remove_didFailToStart(Token token) = 0;
    virtual Token add_didStop(EventCallback handler) = 0;
    virtual void remove_didStop(Token token) = 0;
    virtual Token add_didFailPreload(ErrorCallback handler) = 0;
    virtual void remove_didFailPreload(Token token) = 0;
    virtual Token add_didFailReward(ErrorCallback handler) = 0;
    virtual void remove_didFailReward(Token token) = 0;
    virtual Token add_didConfirmReward(EventCallback handler) = 0;
    virtual void remove_didConfirmReward(Token token) = 0;

    virtual bool IsPlacementAdReady(const std::string& placement) const = 0;
    virtual void PreloadAd(const std::string& placement) = 0;
    virtual void StartAd(const std::string& placement) = 0;
    virtual void StopAd(const std::string& placement) = 0;
};

}  // namespace plyfold
