#pragma once

namespace engine {

// Registers the model components with the scene-file reader (once; later calls do nothing).
class ModelTypes {
public:
    static void Register();
};

}  // namespace engine
