#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"
#include "engine/ui/FontStyle.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace engine {

// A text of the user interface: what it says and how it looks. It holds data only; the UI toolkit
// draws it. Components that compute their text (the localised ones) override the text accessors
// and show their result through the base setter.
class Text : public Component {
public:
    // The text as shown.
    virtual const std::string& text() const { return text_; }
    // Raises onTextChanged when the text differs from the shown one.
    virtual void set_text(std::string value);

    // The font by its name in the content; empty for none.
    const std::string& font() const { return font_; }
    void set_font(std::string value) { font_ = std::move(value); }
    FontStyle fontStyle() const { return fontStyle_; }
    void set_fontStyle(FontStyle value) { fontStyle_ = value; }
    int fontSize() const { return fontSize_; }
    void set_fontSize(int value) { fontSize_ = value; }
    const Color& color() const { return color_; }
    void set_color(const Color& value) { color_ = value; }
    TextAnchor alignment() const { return alignment_; }
    void set_alignment(TextAnchor value) { alignment_ = value; }
    // Whether markup in the text (bold, colour, size tags) is interpreted.
    bool supportRichText() const { return supportRichText_; }
    void set_supportRichText(bool value) { supportRichText_ = value; }
    // Best fit: the drawing sizes the text to its box, so fontSize is not the size shown.
    bool resizeTextForBestFit() const { return resizeTextForBestFit_; }
    void set_resizeTextForBestFit(bool value) { resizeTextForBestFit_ = value; }

    // Told after the shown text has changed.
    Event<> onTextChanged;

    template <class V>
    void Fields(V& v) {
        v.Field("text", text_);
        v.Field("font", font_);
        v.Field("fontStyle", fontStyle_);
        v.Field("fontSize", fontSize_);
        v.Field("color", color_);
        v.Field("alignment", alignment_);
        v.Field("supportRichText", supportRichText_);
        v.Field("resizeTextForBestFit", resizeTextForBestFit_);
    }

private:
    std::string text_;
    std::string font_;
    FontStyle fontStyle_ = FontStyle::Normal;
    int fontSize_ = 14;
    Color color_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool supportRichText_ = true;
    bool resizeTextForBestFit_ = false;
};

}  // namespace engine
