#include "app/audio/PlayPanelBGM.h"

namespace plyfold {

void PlayPanelBGM::HandleOnPanelShown() {
    Stop();
    if (!bgm.empty()) Play(bgm, true);
}

void PlayPanelBGM::HandleOnViewPanelHidden() {
    if (!bgm.empty()) Stop();
}

}  // namespace plyfold
