#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/Selectable.h"

#include <glm/vec2.hpp>

#include <string>

namespace engine {

class Graphic;
class Image;
class Text;

// A one-line text the player types into. A tap on it gives it the focus (and asks the platform
// for text entry, a phone's keyboard); while focused it takes the frame's typed text from the
// input (InputManager::inputString: characters, Backspace, Return), Delete and the Left and Right
// arrows, and shows a blinking caret. Return, a press anywhere outside it, switching it off or
// ActivateInputField's counterpart end the edit, which onEndEdit tells with the text.
//
// The text is UTF-8; the caret and the character limit count characters (code points), never
// bytes, so an edit never cuts a character in two. Control characters are dropped, and the shown
// text component draws the typed text as it stands (its markup switched off), so typed tags
// never style the text.
class InputField : public Selectable, public PointerClickHandler {
public:
    const std::string& text() const { return text_; }
    // Takes the text (cut to the limit, control characters dropped), puts the caret at its end and
    // raises onValueChanged when it changed.
    void set_text(std::string value);
    void SetTextWithoutNotify(std::string value);

    // Where the typed text shows, and what shows while it is empty (optional).
    Text* textComponent() const;
    void set_textComponent(Text* text);
    Graphic* placeholder() const;
    void set_placeholder(Graphic* graphic);

    // Characters allowed; 0 for no limit.
    int characterLimit() const { return characterLimit_; }
    void set_characterLimit(int limit);

    // Characters before the caret.
    int caretPosition() const { return caret_; }
    void set_caretPosition(int position);
    // The caret's x in the text component's rectangle, from its left edge.
    float CaretOffset() const;
    // Shown while focused, blinking; made under the text component at the first focus.
    Image* caret() const;
    Color caretColor{0.2f, 0.2f, 0.2f, 1.0f};
    float caretWidth = 2.0f;
    // Seconds the caret stays on, then off; 0 keeps it on.
    float caretBlinkRate = 0.53f;

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // Every change of the text while typing or through set_text.
    Event<const std::string&> onValueChanged;
    // The edit ended, with the text.
    Event<const std::string&> onEndEdit;

    void OnPointerClick(PointerEventData& e) override;

    template <class V>
    void Fields(V& v) {
        v.Field("text", text_);
        v.Field("characterLimit", characterLimit_);
        v.Field("textComponent", textComponent_);
        v.Field("placeholder", placeholder_);
        v.Field("caretColor", caretColor);
        v.Field("caretWidth", caretWidth);
        v.Field("caretBlinkRate", caretBlinkRate);
    }

protected:
    void Start() override;
    void Update() override;
    void OnDisabled() override;

private:
    void Apply(std::string value, bool notify);
    // Applies the frame's typed text; true when it held a Return.
    bool Type(const std::string& typed);
    void Insert(const std::string& utf8);
    void Erase(int from, int count);
    // Whether a press at the screen point lands on this field (or anything under it).
    bool PressedOnSelf(glm::vec2 screenPoint) const;
    void Show();
    void ShowCaret();

    std::string text_;
    int characterLimit_ = 0;
    int caret_ = 0;
    bool focused_ = false;
    double focusTime_ = 0;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    Ref<Image> caretImage_;
};

}  // namespace engine
