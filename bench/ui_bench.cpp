// The UI's text and canvas costs. Shaping and laying out 1,000 glyphs of text whose runs are
// already shaped (a page of quest texts redrawn): target at most 200 µs. Rebuilding and batching a
// HUD-sized canvas (about 200 graphics) after one counter text changed: target at most 100 µs.
#include "engine/Engine.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string Words(int glyphs, int seed) {
    static const char* words[] = {"collect", "coins", "for", "the", "paper", "fox", "habitat", "level", "hearts", "offline"};
    std::string out;
    int i = seed;
    while (static_cast<int>(out.size()) < glyphs) {
        if (!out.empty()) out += ' ';
        out += words[i++ % 10];
    }
    out.resize(static_cast<size_t>(glyphs));
    return out;
}

void BM_TextShapeAndLayout1000Glyphs(benchmark::State& state) {
    engine::TextSettings s;
    s.fontSize = 24;
    s.box = {0, 0, 900, 2000};
    s.alignment = engine::TextAnchor::UpperCenter;
    // Two texts taken in turn, so that each pass parses, itemises, finds the shaped runs,
    // breaks lines and places glyphs; the shaping and the glyph images are warm.
    const std::string texts[2] = {Words(1000, 0), Words(1000, 3)};
    engine::TextGenerator gen;
    gen.Populate(texts[0], s);
    gen.Populate(texts[1], s);
    size_t quads = 0;
    int n = 0;
    for (auto _ : state) {
        gen.Populate(texts[n++ & 1], s);
        quads = gen.quads().size();
        benchmark::DoNotOptimize(quads);
    }
    state.counters["glyph_quads"] = static_cast<double>(quads);
    state.counters["lines"] = gen.lineCount();
}
BENCHMARK(BM_TextShapeAndLayout1000Glyphs)->Unit(benchmark::kMicrosecond);

void BM_HudRebuildAfterOneTextChange(benchmark::State& state) {
    engine::Engine engine;
    engine::Screen::SetSize(1080, 1920);
    auto* root = engine::GameObject::Create("hud");
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (int t = 0; t < 3; ++t) {
        auto tex = std::make_shared<engine::Texture2D>("atlas" + std::to_string(t), 256, 256,
                                                       std::vector<uint8_t>(256 * 256 * 4, 255));
        for (int i = 0; i < 8; ++i)
            sprites.push_back(std::make_shared<engine::Sprite>("s", tex, engine::SpriteRect{i * 32, 0, 32, 32}));
    }
    engine::Text* counter = nullptr;
    // 40 panels, each a sliced frame, an icon, a badge and a label with a number: 200 graphics.
    for (int p = 0; p < 40; ++p) {
        auto* panel = engine::GameObject::Create("panel");
        panel->transform().SetParent(&root->transform(), false);
        auto* prt = panel->AddComponent<engine::RectTransform>();
        prt->set_anchorMin({0, 0});
        prt->set_anchorMax({0, 0});
        prt->set_sizeDelta({240, 80});
        prt->set_anchoredPosition({130.0f + (p % 4) * 260.0f, 60.0f + (p / 4) * 90.0f});
        for (int g = 0; g < 5; ++g) {
            auto* go = engine::GameObject::Create("g");
            go->transform().SetParent(&panel->transform(), false);
            auto* rt = go->AddComponent<engine::RectTransform>();
            rt->set_sizeDelta(g == 0 ? glm::vec2(240, 80) : glm::vec2(60, 40));
            rt->set_anchoredPosition({g == 0 ? 0.0f : -90.0f + g * 45.0f, 0});
            if (g < 3) {
                auto* img = go->AddComponent<engine::Image>();
                img->set_spriteAsset(sprites[static_cast<size_t>((p * 3 + g) % sprites.size())]);
                if (g == 0) img->set_type(engine::Image::Type::Sliced);
            } else {
                auto* text = go->AddComponent<engine::Text>();
                text->set_fontSize(22);
                text->set_text(g == 3 ? "Lv 12" : "1.25K");
                if (!counter && g == 4) counter = text;
            }
        }
    }
    engine::Canvas::ForceUpdateCanvases();
    counter->set_text("9.99K");
    engine::Canvas::ForceUpdateCanvases();
    int n = 0;
    for (auto _ : state) {
        counter->set_text(n++ & 1 ? "1.26K" : "9.99K");
        engine::Canvas::ForceUpdateCanvases();
        benchmark::DoNotOptimize(canvas->batches().size());
    }
    state.counters["graphics"] = static_cast<double>(canvas->graphics().size());
    state.counters["batches"] = static_cast<double>(canvas->batches().size());
    state.counters["graphics_remade"] = canvas->lastRebuildGraphics();
    engine::Screen::Reset();
}
BENCHMARK(BM_HudRebuildAfterOneTextChange)->Unit(benchmark::kMicrosecond);

}  // namespace
