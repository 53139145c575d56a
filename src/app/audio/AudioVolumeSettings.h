#pragma once

namespace plyfold {

// The two volumes of the player's saved settings, 0 to 1 (1 in a new save). Stands for the
// save record's common settings section until the manager reads that section directly.
struct AudioVolumeSettings {
    float bgmVolume = 1;
    float sfxVolume = 1;
};

}  // namespace plyfold
