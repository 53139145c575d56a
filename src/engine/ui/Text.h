#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/core/Event.h"
#include "engine/ui/Color.h"
#include "engine/ui/FontStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextGenerator.h"

#include <string>

namespace engine {

// A text of the user interface: what it says and how it looks, drawn with the game's fonts
// (TextGenerator lays it out). Components that compute their text (the localised ones) override
// the text accessors and show their result through the base setter. Its preferred layout size
// is the text's: one line per paragraph wide, and as tall as it wraps at its width.
class Text : public Graphic, public LayoutSource {
public:
    enum class HorizontalOverflow { Wrap = 0, Overflow = 1 };
    enum class VerticalOverflow { Truncate = 0, Overflow = 1 };

    Text();
    ~Text() override;

    // The text as shown.
    virtual const std::string& text() const { return text_; }
    // Raises onTextChanged when the text differs from the shown one.
    virtual void set_text(std::string value);

    // The font by its name in the content; empty for the default face.
    const std::string& font() const { return font_; }
    void set_font(std::string value);
    FontStyle fontStyle() const { return fontStyle_; }
    void set_fontStyle(FontStyle value);
    int fontSize() const { return fontSize_; }
    void set_fontSize(int value);
    TextAnchor alignment() const { return alignment_; }
    void set_alignment(TextAnchor value);
    // Whether markup in the text (bold, colour, size tags) is interpreted.
    bool supportRichText() const { return supportRichText_; }
    void set_supportRichText(bool value);
    // Best fit: the drawing sizes the text to its box, so fontSize is not the size shown.
    bool resizeTextForBestFit() const { return resizeTextForBestFit_; }
    void set_resizeTextForBestFit(bool value);
    int resizeTextMinSize() const { return resizeTextMinSize_; }
    void set_resizeTextMinSize(int value);
    int resizeTextMaxSize() const { return resizeTextMaxSize_; }
    void set_resizeTextMaxSize(int value);
    HorizontalOverflow horizontalOverflow() const { return horizontalOverflow_; }
    void set_horizontalOverflow(HorizontalOverflow value);
    VerticalOverflow verticalOverflow() const { return verticalOverflow_; }
    void set_verticalOverflow(VerticalOverflow value);
    float lineSpacing() const { return lineSpacing_; }
    void set_lineSpacing(float value);

    std::shared_ptr<Texture> mainTexture() const override;
    // The layout of the last drawing (lines, size used under best fit).
    const TextGenerator& generator() const { return generator_; }
    // What the layout settings are now, for a box of the given rectangle.
    TextSettings Settings(const Rect& box) const;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float preferredWidth() const override { return preferredWidth_; }
    float preferredHeight() const override { return preferredHeight_; }

    // Texts draw again after the shared glyph atlas started over; the canvases call it per frame.
    static void RefreshAfterAtlasReset();

    // Told after the shown text has changed.
    Event<> onTextChanged;

    template <class V>
    void Fields(V& v) {
        v.Field("text", text_);
        v.Field("font", font_);
        v.Field("fontStyle", fontStyle_);
        v.Field("fontSize", fontSize_);
        // The colour and whether it takes taps, as every graphic authors them.
        Graphic::Fields(v);
        v.Field("alignment", alignment_);
        v.Field("supportRichText", supportRichText_);
        v.Field("resizeTextForBestFit", resizeTextForBestFit_);
        v.Field("resizeTextMinSize", resizeTextMinSize_);
        v.Field("resizeTextMaxSize", resizeTextMaxSize_);
        v.Field("horizontalOverflow", horizontalOverflow_);
        v.Field("verticalOverflow", verticalOverflow_);
        v.Field("lineSpacing", lineSpacing_);
    }

protected:
    void OnPopulateMesh(UiMesh& mesh) override;
    void OnEnabled() override;
    void OnDisabled() override;
    // Inline pictures by name; the plain text has none.
    virtual bool ResolvePicture(std::string_view name, TextPicture& out) const;
    virtual bool hasPictures() const { return false; }
    // The layout changed: redraw and tell the groups above.
    void LayoutChanged();

private:
    std::string text_;
    std::string font_;
    FontStyle fontStyle_ = FontStyle::Normal;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool supportRichText_ = true;
    bool resizeTextForBestFit_ = false;
    int resizeTextMinSize_ = 10;
    int resizeTextMaxSize_ = 40;
    HorizontalOverflow horizontalOverflow_ = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow_ = VerticalOverflow::Truncate;
    float lineSpacing_ = 1.0f;
    float preferredWidth_ = 0;
    float preferredHeight_ = 0;
    uint64_t atlasGeneration_ = 0;
    mutable TextGenerator generator_;
    TextGenerator measure_;
};

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::Text::HorizontalOverflow, Wrap, Overflow)
ENGINE_DESCRIBE_ENUM(engine::Text::VerticalOverflow, Truncate, Overflow)
