#pragma once

namespace plyfold {

// Shader keywords the game switches.
struct PlyfoldShaderKeyword {
    struct Solid {
        static constexpr const char* NeedFacing = "NEED_FACING";
        static constexpr const char* Dirt = "_PLYFOLD_DIRT";
        static constexpr const char* Wind = "_WIND";
        // The leading blank is part of the name.
        static constexpr const char* AlphaBlend = " _HAS_ALPHA_BLEND";
        static constexpr const char* SpecialPaint = "_SPECIAL_PAINT";
    };
    struct Decal {
        static constexpr const char* DisablePaintValidation = "_DISABLE_PAINT_VALIDATION";
    };
    struct CommandSphere {
        static constexpr const char* ScratchTicketMapColorValidation = "_SCRATCH_TICKET";
    };
};

}  // namespace plyfold
