/*
 * Setters store a value and mark what it affects: the vertices alone, or the layout of the parents
 * as well. Drawing and measuring both build a TextSettings from the fields and hand it to a
 * TextGenerator, one for each purpose. Enabled texts are also kept in a shared list, because all
 * glyphs live in one atlas whose restart moves every glyph. RefreshAfterAtlasReset walks that list
 * and redraws the texts built against an older atlas generation.
 */
#include "engine/ui/Text.h"

#include "engine/assets/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Holds plain pointers, so a text must leave the list before it dies. OnDisabled and the
// destructor both erase it; erasing an absent entry does nothing.
std::vector<Text*>& Enabled() {
    static std::vector<Text*> texts;
    return texts;
}

uint64_t& SeenGeneration() {
    static uint64_t seen = 0;
    return seen;
}

}  // namespace

Text::Text() = default;

Text::~Text() { std::erase(Enabled(), this); }

void Text::OnEnabled() {
    Enabled().push_back(this);
    Graphic::OnEnabled();
    LayoutChanged();
}

void Text::OnDisabled() {
    std::erase(Enabled(), this);
    Graphic::OnDisabled();
}

void Text::RefreshAfterAtlasReset() {
    GlyphAtlas& atlas = FontLibrary::Instance().atlas();
    // The generation last seen is shared by all texts, so a frame without an atlas restart costs
    // one comparison.
    if (atlas.generation() != SeenGeneration()) {
        SeenGeneration() = atlas.generation();
        for (Text* t : Enabled())
            if (t->atlasGeneration_ != atlas.generation()) t->SetVerticesDirty();
    }
}

void Text::LayoutChanged() {
    SetVerticesDirty();
    if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void Text::set_text(std::string value) {
    // An equal text returns early, which spares the layout work and keeps onTextChanged for real
    // changes.
    if (value == text_) return;
    text_ = std::move(value);
    LayoutChanged();
    onTextChanged.Raise();
}

void Text::set_font(std::string value) {
    font_ = std::move(value);
    LayoutChanged();
}
void Text::set_fontStyle(FontStyle value) {
    fontStyle_ = value;
    LayoutChanged();
}
void Text::set_fontSize(int value) {
    fontSize_ = std::clamp(value, 1, 1000);
    LayoutChanged();
}
void Text::set_alignment(TextAnchor value) {
    alignment_ = value;
    // Alignment moves lines within the box but leaves the preferred size alone, so the parents
    // need no new layout.
    SetVerticesDirty();
}
void Text::set_supportRichText(bool value) {
    supportRichText_ = value;
    LayoutChanged();
}
void Text::set_resizeTextForBestFit(bool value) {
    resizeTextForBestFit_ = value;
    LayoutChanged();
}
void Text::set_resizeTextMinSize(int value) {
    resizeTextMinSize_ = std::clamp(value, 1, 1000);
    LayoutChanged();
}
void Text::set_resizeTextMaxSize(int value) {
    resizeTextMaxSize_ = std::clamp(value, 1, 1000);
    LayoutChanged();
}
void Text::set_horizontalOverflow(HorizontalOverflow value) {
    horizontalOverflow_ = value;
    LayoutChanged();
}
void Text::set_verticalOverflow(VerticalOverflow value) {
    verticalOverflow_ = value;
    LayoutChanged();
}
void Text::set_lineSpacing(float value) {
    // NaN or infinity would spread into every line position, so it falls back to normal spacing.
    lineSpacing_ = std::isfinite(value) ? value : 1.0f;
    LayoutChanged();
}

std::shared_ptr<Texture> Text::mainTexture() const { return FontLibrary::Instance().atlas().texture(); }

TextSettings Text::Settings(const Rect& box) const {
    TextSettings s;
    s.font = font_;
    s.fontSize = fontSize_;
    s.style = fontStyle_;
    s.color = color_;
    s.alignment = alignment_;
    s.richText = supportRichText_;
    s.wrap = horizontalOverflow_ == HorizontalOverflow::Wrap;
    s.truncate = verticalOverflow_ == VerticalOverflow::Truncate;
    s.lineSpacing = lineSpacing_;
    s.bestFit = resizeTextForBestFit_;
    s.bestFitMin = resizeTextMinSize_;
    s.bestFitMax = resizeTextMaxSize_;
    s.box = box;
    // The canvas is asked for only when the text sits on an object; otherwise pixelsPerUnit keeps
    // its default.
    if (gameObject())
        if (Canvas* c = canvas()) s.pixelsPerUnit = c->rootCanvas()->scaleFactor();
    return s;
}

bool Text::ResolvePicture(std::string_view, TextPicture&) const { return false; }

void Text::OnPopulateMesh(UiMesh& mesh) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    TextSettings s = Settings(rt->rect());
    TextGenerator::PictureResolver resolve;
    // The resolver stays empty for texts without pictures, which lets the generator reuse its
    // prepared items. It captures this, and is used only during the Populate calls below.
    if (hasPictures()) resolve = [this](std::string_view name, TextPicture& out) { return ResolvePicture(name, out); };
    GlyphAtlas& atlas = FontLibrary::Instance().atlas();
    uint64_t before = atlas.generation();
    generator_.Populate(text(), s, resolve);
    // The atlas started over while this text was placing its glyphs: the first ones moved.
    if (atlas.generation() != before) generator_.Populate(text(), s, resolve);
    // Read after the possible second pass, so it names the generation the quads' texture
    // coordinates belong to.
    atlasGeneration_ = atlas.generation();

    mesh.BeginSection(nullptr);
    // Letters go first, in one section. Each picture then gets a section with its own texture,
    // matched by the index stored in the quad.
    for (const TextGenerator::Quad& q : generator_.quads())
        if (q.picture < 0) mesh.AddQuad(q.min, q.max, q.uvMin, q.uvMax, q.color);
    const auto& pictures = generator_.pictures();
    for (size_t p = 0; p < pictures.size(); ++p) {
        mesh.BeginSection(pictures[p].texture);
        for (const TextGenerator::Quad& q : generator_.quads())
            if (q.picture == static_cast<int>(p)) mesh.AddQuad(q.min, q.max, q.uvMin, q.uvMax, q.color);
    }
}

void Text::CalculateLayoutInputHorizontal() {
    RectTransform* rt = rectTransform();
    TextSettings s = Settings(rt ? rt->rect() : Rect{});
    // Measuring has its own generator so that generator() keeps the layout of the last drawing.
    preferredWidth_ = measure_.PreferredWidth(text(), s);
}

void Text::CalculateLayoutInputVertical() {
    RectTransform* rt = rectTransform();
    Rect box = rt ? rt->rect() : Rect{};
    TextSettings s = Settings(box);
    // The height depends on the wrap width, so the rectangle's width must be settled before this
    // pass.
    preferredHeight_ = measure_.PreferredHeight(text(), s, box.width);
}

}  // namespace engine
