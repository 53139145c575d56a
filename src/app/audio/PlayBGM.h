#pragma once

#include "app/audio/PlaySFX.h"

#include <optional>
#include <string>
#include <vector>

namespace plyfold {

// A music player: its setups play as music through the sound manager. Music played through an
// overriding mixer group (one whose name contains "OverridedBGM") fades that group in over 5 s when
// it starts and out over 5 s when the component is disabled.
class PlayBGM : public PlaySFX {
public:
    using PlaySFX::Play;

    // Every music play id this component started and has not stopped.
    std::vector<int> playingId;
    // The setup of the last music play; none after StopLast.
    std::optional<PlaySFXSetup> lastPlayBGM;

    void Play(int index) override;
    void StopLast() override;
    // Stops every music play of the component.
    void Stop();

    static bool IsOverridedBGM(const PlaySFXSetup* setup);
    // The overriding group's exposed volume parameter: its name followed by "Vol"; empty for none.
    static std::string GetOverridedBGMVolKey(const PlaySFXSetup* setup);

protected:
    void OnDisabled() override;

private:
    engine::Routine DestroyDelay();
};

}  // namespace plyfold
