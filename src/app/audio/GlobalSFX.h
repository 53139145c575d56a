#pragma once

#include "app/audio/PlaySFX.h"
#include "engine/scene/Ref.h"
#include "foundation/Singleton.h"

#include <string>

namespace plyfold {

// Sounds played from anywhere (the animal models' animation events play their named sounds here):
// the sound component on the manager's own object.
class GlobalSFX : public Singleton<GlobalSFX> {
public:
    engine::Ref<::plyfold::PlaySFX> playSFX;

    void SingletonInitialize() override;
    // Plays the setup of that name (a missing name is ignored) and answers the player's play id:
    // this play's, or the one it held before when this play was refused or recorded none.
    int PlaySFX(const std::string& name);
    void StopSfx(int id);
    bool Contains(const std::string& name) const;
};

}  // namespace plyfold
