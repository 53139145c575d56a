#pragma once

namespace plyfold {

// Property names the game sets on its shaders.
struct PlyfoldShaderIDs {
    struct Solid {
        static constexpr const char* MainTex = "_MainTex";
        static constexpr const char* BackTex = "_BackTex";
        // The shading texture chosen per appearance record.
        static constexpr const char* OcclusionTex = "_AlbedoTex";
        static constexpr const char* PaintableTex = "_PaintableTex";
        static constexpr const char* PaintableBackTex = "_PaintableBackTex";
        static constexpr const char* PaperTex = "_PaperTex";
        static constexpr const char* PaperBackTex = "_PaperBackTex";
        static constexpr const char* DirtTex = "_DirtTex";
        static constexpr const char* DirtBackTex = "_DirtBackTex";
        // Zeroed while a paper model fades.
        static constexpr const char* Cutoff = "_Cutoff";
        // Special-paint maps, front and back.
        static constexpr const char* SpecialPaintMap = "_SpecialPaintMap";
        static constexpr const char* SpecialPaintMapBack = "_SpecialPaintMapBack";
        // The shading variants a paper material carries: filled with variant + 1.
        static constexpr const char* OcclusionTexRefFormat = "_OcclusionTexRef{0}";
    };
    struct CommandSphere {
        struct ScratchTicket {
            static constexpr const char* BgColor = "_ScratchTicketBgColor";
            static constexpr const char* MapColors = "_ScratchTicketMapColors";
            static constexpr const char* MapTex = "_ScratchTicketMapTex";
        };
    };
};

}  // namespace plyfold
