#pragma once

namespace plyfold {

// Registers what tutorial content may create: the tutorial data asset ("Tutorial"), the step
// kinds its "$type" names, and the manager and finger overlay components of scene files.
class TutorialTypes {
public:
    static void Register();
};

}  // namespace plyfold
