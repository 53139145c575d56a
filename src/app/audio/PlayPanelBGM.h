#pragma once

#include "app/audio/PlayBGM.h"

#include <string>

namespace plyfold {

// The music of a page: its page's panel tells it when the page is shown and hidden.
class PlayPanelBGM : public PlayBGM {
public:
    // The setup played while the page shows.
    std::string bgm = "bgm";

    // Restarts the page's music.
    void HandleOnPanelShown();
    void HandleOnViewPanelHidden();
};

}  // namespace plyfold
