#pragma once

#include "tutorial/Step.h"
#include "ui/Vector2JsonTraits.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>

namespace plyfold {

// Shows the tutorial's dialog with one page per key of `Key` ("|" between them; empty entries
// stay, so an empty Key is one empty page) and waits until the player has tapped past the last.
// The dialog stays shown; a later step hides it.
class DialogStep : public Step {
public:
    static constexpr char kSeparator = '|';

    std::string Key;
    // Wait for the dialog's show tween before waiting for its end.
    bool WaitShowFinish = false;
    // Authored with the dialog; the run reads none of them.
    int32_t Narrator = 0;
    int32_t Alignment = 0;
    bool customSize = false;
    glm::vec2 customAnchorMin{0, 0};
    glm::vec2 customAnchorMax{1, 1};

    engine::Task<bool> Run(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }
    // The keys as the dialog pages them.
    static std::vector<std::string> SplitKeys(const std::string& joined);

    template <class V>
    void Fields(V& v) {
        Step::Fields(v);
        v.Field("Key", Key);
        v.Field("WaitShowFinish", WaitShowFinish);
        v.Field("Narrator", Narrator);
        v.Field("Alignment", Alignment);
        v.Field("customSize", customSize);
        v.Field("customAnchorMin", customAnchorMin);
        v.Field("customAnchorMax", customAnchorMax);
    }
};

}  // namespace plyfold
