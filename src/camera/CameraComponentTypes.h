#pragma once

namespace plyfold {

// Lists the camera and world-input components (and the minimap navigator's page) under the type
// names that scene files use.
class CameraComponentTypes {
public:
    static void Register();
};

}  // namespace plyfold
