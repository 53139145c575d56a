#pragma once

namespace plyfold {

// A paint command only reaches the paint textures of its own group, so one stroke never lands on
// the back paint or the special-paint maps by accident.
struct DaubGroup {
    static constexpr int kFront = 0;
    static constexpr int kBack = 1;
    static constexpr int kSpecialPaint = 999;

    int index = kFront;

    constexpr DaubGroup() = default;
    constexpr DaubGroup(int i) : index(i) {}  // NOLINT: groups are written as plain numbers
    friend constexpr bool operator==(DaubGroup, DaubGroup) = default;
};

}  // namespace plyfold
