#pragma once

#include "app/audio/PlayBGM.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"

#include <string>

namespace plyfold {

class ViewPanel;

// The music of a page: placed beside the page's panel, it restarts its setup `bgm` each time the
// page has been shown and stops it when the page has been hidden.
class PlayPanelBGM : public PlayBGM {
public:
    // The setup played while the page shows.
    std::string bgm = "bgm";

    // Restarts the page's music.
    void HandleOnPanelShown();
    void HandleOnViewPanelHidden();

    template <class V>
    void Fields(V& v) {
        PlayBGM::Fields(v);
        v.Field("bgm", bgm);
    }

protected:
    void OnCreated() override;
    void Teardown() override;

private:
    engine::Ref<ViewPanel> panel_;
    engine::Event<>::Token shownToken_ = 0;
    engine::Event<>::Token hiddenToken_ = 0;
};

}  // namespace plyfold
