#pragma once

namespace plyfold {

// Whether an interaction clip starts or ends its interaction.
enum class PlyfoldInteractionAnimationClipType { Start = 0, End = 1 };

}  // namespace plyfold
