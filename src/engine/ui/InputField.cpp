/*
 * Edits one line of UTF-8 text from set values and typed input. Text from either source passes
 * through Printable and the character limit before it reaches text_. The caret is counted in
 * characters, not bytes, and ByteOffset converts it wherever the string is cut. While focused,
 * Update applies the frame's input, then refreshes the display through Show and raises the events;
 * ActivateInputField and DeactivateInputField bracket the request for text input.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/input/InputManager.h"
#include "engine/input/Key.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/UiEventSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Length of the UTF-8 sequence a lead byte starts; 0 for a byte that cannot lead one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong forms, and leads above 0xF4 would pass the end of
    // Unicode.
    if ((lead & 0xE0) == 0xC0) return lead >= 0xC2 ? 2 : 0;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return lead <= 0xF4 ? 4 : 0;
    return 0;
}

// The well-formed characters of the text without control characters; a broken sequence is dropped.
std::string Printable(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int n = SequenceLength(lead);
        bool ok = n > 0 && i + static_cast<size_t>(n) <= text.size();
        for (int k = 1; ok && k < n; ++k) ok = (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0xC0) == 0x80;
        if (!ok) {
            // Moves on by one byte only, so a good character after a stray lead byte survives:
            // 0xC3 followed by A yields A.
            ++i;
            continue;
        }
        if (n > 1 || (lead >= 0x20 && lead != 0x7F)) out.append(text, i, static_cast<size_t>(n));
        i += static_cast<size_t>(n);
    }
    return out;
}

int CharCount(const std::string& text) {
    int count = 0;
    // Continuation bytes have the form 10xxxxxx and are not counted, so a two-byte letter counts
    // once.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

// Byte offset of the character at `index` (the end for an index at or past the count).
size_t ByteOffset(const std::string& text, int index) {
    size_t i = 0;
    // seen advances only on bytes that start a character. With a one-byte, a two-byte and a
    // one-byte character, index 2 gives offset 3.
    for (int seen = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == index) return i;
    return text.size();
}

std::string FirstChars(const std::string& text, int count) { return text.substr(0, ByteOffset(text, count)); }

}  // namespace

void InputField::set_text(std::string value) { Apply(std::move(value), true); }
void InputField::SetTextWithoutNotify(std::string value) { Apply(std::move(value), false); }

void InputField::Apply(std::string value, bool notify) {
    value = Printable(value);
    if (characterLimit_ > 0 && CharCount(value) > characterLimit_) value = FirstChars(value, characterLimit_);
    // Compared after cleaning and cutting, so a value that comes out the same raises no event.
    const bool changed = value != text_;
    text_ = std::move(value);
    caret_ = CharCount(text_);
    Show();
    if (changed && notify) onValueChanged.Raise(text_);
}

Text* InputField::textComponent() const { return textComponent_.get(); }
void InputField::set_textComponent(Text* text) {
    textComponent_ = text;
    Show();
}
Graphic* InputField::placeholder() const { return placeholder_.get(); }
void InputField::set_placeholder(Graphic* graphic) {
    placeholder_ = graphic;
    Show();
}
Image* InputField::caret() const { return caretImage_.get(); }

void InputField::set_characterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    // Setting the text again cuts it to the limit, which also moves the caret to the end and
    // raises onValueChanged.
    if (characterLimit_ > 0 && CharCount(text_) > characterLimit_) set_text(text_);
}

void InputField::set_caretPosition(int position) {
    caret_ = std::clamp(position, 0, CharCount(text_));
    ShowCaret();
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable() || !isActiveAndEnabled()) return;
    focused_ = true;
    // Restarts the blink in its visible half.
    focusTime_ = Time::unscaledTime();
    caret_ = CharCount(text_);
    InputManager::RequestTextInput(true);
    ShowCaret();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event is raised, so a listener that ends the edit again does not raise it
    // twice.
    focused_ = false;
    InputManager::RequestTextInput(false);
    ShowCaret();
    onEndEdit.Raise(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) ActivateInputField();
}

void InputField::Start() { Show(); }

void InputField::OnDisabled() {
    // A disabled field would otherwise keep its focus and the text input request.
    DeactivateInputField();
    Selectable::OnDisabled();
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    InputManager* input = InputManager::CurrentOrNull();
    if (!input) return;
    // A press anywhere else ends the edit, as a phone's field loses its keyboard.
    for (const Pointer& p : input->pointers())
        if (p.phase == PointerPhase::Began && !PressedOnSelf(p.position)) {
            // Returns before the frame's typed characters are read, so they are not applied.
            DeactivateInputField();
            return;
        }
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    const int before = caret_;
    // Kept to compare once after all of the frame's edits: several typed characters raise one
    // event, and a letter typed and deleted in the same frame raises none.
    const std::string old = text_;
    const bool ended = Type(input->inputString());
    if (!ended) {
        // Removes the character after the caret, which stays where it is; at the end of the text
        // nothing is removed.
        if (input->KeyPressed(Key::Delete)) Erase(caret_, 1);
        if (input->KeyPressed(Key::Left)) caret_ = std::max(0, caret_ - 1);
        if (input->KeyPressed(Key::Right)) caret_ = std::min(CharCount(text_), caret_ + 1);
    }
    // Comes before the edit is ended, so onValueChanged is raised ahead of onEndEdit.
    if (text_ != old) {
        Show();
        onValueChanged.Raise(text_);
    }
    if (ended) {
        DeactivateInputField();
        return;
    }
    if (caret_ != before || text_ != old) focusTime_ = Time::unscaledTime();  // the caret shows while typing
    ShowCaret();
}

bool InputField::Type(const std::string& typed) {
    std::string run;
    // Bytes are collected and inserted as a run because Printable would drop the parts of a
    // multi-byte character given one at a time. Flushing before a backspace lets it remove what
    // was just typed: a, b, backspace, c leaves ac.
    auto flush = [&] {
        if (!run.empty()) Insert(run);
        run.clear();
    };
    for (char c : typed) {
        if (c == '\b') {
            flush();
            if (caret_ > 0) {
                Erase(caret_ - 1, 1);
                --caret_;
            }
        } else if (c == '\n' || c == '\r') {
            // A one-line field: Return ends the edit, and what follows it in the frame is dropped.
            flush();
            return true;
        } else {
            run += c;
        }
    }
    flush();
    return false;
}

void InputField::Insert(const std::string& utf8) {
    std::string add = Printable(utf8);
    if (characterLimit_ > 0) {
        // With a limit of 10 and 8 characters present, typing three inserts the first two.
        const int room = characterLimit_ - CharCount(text_);
        if (room <= 0) return;
        if (CharCount(add) > room) add = FirstChars(add, room);
    }
    text_.insert(ByteOffset(text_, caret_), add);
    caret_ += CharCount(add);
}

void InputField::Erase(int from, int count) {
    // Offsets past the end stop at the end. The caret is not moved here; a caller erasing before
    // it has to step it back.
    const size_t begin = ByteOffset(text_, from);
    const size_t end = ByteOffset(text_, from + count);
    if (begin < end) text_.erase(begin, end - begin);
}

bool InputField::PressedOnSelf(glm::vec2 screenPoint) const {
    UiEventSystem* events = UiEventSystem::current();
    GameObject* hit = events ? events->RaycastTop(screenPoint) : nullptr;
    // Without an event system or a hit the press counts as elsewhere and ends the edit.
    if (!hit) return false;
    return hit == gameObject() || hit->transform().IsChildOf(&gameObject()->transform());
}

void InputField::Show() {
    if (Text* shown = textComponent_.get()) {
        // Markup typed by the user is shown as plain characters.
        shown->set_supportRichText(false);
        shown->set_text(text_);
    }
    if (Graphic* hint = placeholder_.get()) hint->gameObject()->SetActive(text_.empty());
    ShowCaret();
}

float InputField::CaretOffset() const {
    Text* shown = textComponent_.get();
    if (!shown) return 0.0f;
    auto* rect = shown->GetComponent<RectTransform>();
    const Rect box = rect ? rect->rect() : Rect{};
    TextSettings settings = shown->Settings(box);
    // Measured as one unwrapped, plain line, in keeping with what Show displays.
    settings.richText = false;
    settings.wrap = false;
    TextGenerator measure;
    const float before = measure.PreferredWidth(FirstChars(text_, caret_), settings);
    const float all = measure.PreferredWidth(text_, settings);
    switch (shown->alignment()) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        // For a box 200 wide, text 80 wide and 30 before the caret, centring gives 60 + 30 = 90
        // and right alignment 120 + 30 = 150.
        case TextAnchor::LowerCenter: return (box.width - all) * 0.5f + before;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight: return box.width - all + before;
        default: return before;
    }
}

void InputField::ShowCaret() {
    Text* shown = textComponent_.get();
    // The caret object is made on first need, so a field never focused has none.
    if (!focused_ && !caretImage_) return;
    if (!caretImage_ && shown) {
        auto* object = GameObject::Create("Caret");
        object->transform().SetParent(&shown->gameObject()->transform(), false);
        auto* rect = object->AddComponent<RectTransform>();
        // Anchored to the left edge over the full height, so the zero height in sizeDelta below
        // means as tall as the text's rectangle.
        rect->set_anchorMin({0.0f, 0.0f});
        rect->set_anchorMax({0.0f, 1.0f});
        rect->set_pivot({0.0f, 0.5f});
        caretImage_ = object->AddComponent<Image>();
        caretImage_->set_raycastTarget(false);
    }
    Image* image = caretImage_.get();
    if (!image) return;
    bool on = focused_;
    if (on && caretBlinkRate > 0.0f) {
        const double since = Time::unscaledTime() - focusTime_;
        // The rate is the length of one half of the blink: at 0.5 the caret shows for half a
        // second, then hides for as long. Zero or less keeps it on.
        on = std::fmod(since, 2.0 * caretBlinkRate) < caretBlinkRate;
    }
    image->gameObject()->SetActive(on);
    // A hidden caret needs no position, which saves measuring the text.
    if (!on) return;
    image->set_color(caretColor);
    if (auto* rect = image->GetComponent<RectTransform>()) {
        rect->set_sizeDelta({caretWidth, 0.0f});
        rect->set_anchoredPosition({CaretOffset(), 0.0f});
    }
}

}  // namespace engine
