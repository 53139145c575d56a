#pragma once

#include <any>
#include <map>
#include <string>

namespace plyfold {

// Implemented by components of a scene's root objects that accept the data handed to a scene
// switch (SceneLoadingManager::LoadScene). No component of the game takes any yet.
class ISceneDataReceiver {
public:
    using SceneData = std::map<std::string, std::any>;
    virtual ~ISceneDataReceiver() = default;
    virtual void ReceiveSceneData(const SceneData& sceneData) = 0;
};

}  // namespace plyfold
