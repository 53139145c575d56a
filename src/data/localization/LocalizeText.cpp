/*
 * Turns a localisation key into shown text through the shared core. A non-empty key, a new
 * parameter list or a process function set here leads to OnLocalize, which renders the string and
 * then applies the language's looks. Enabling renders again and listens for language switches
 * until the text is disabled.
 */
#include "data/localization/LocalizeText.h"

#include <memory>
#include <utility>

namespace plyfold {

void LocalizeText::set_text(std::string value) {
    core_.key = std::move(value);
    if (core_.key.empty()) {
        engine::Text::set_text(std::string());
        return;
    }
    OnLocalize();
}

void LocalizeText::SetParameters(Parameters parameters) {
    // Compares pointers, not contents: a newly made list with equal values still renders again.
    if (parameters == core_.parameters) return;
    core_.parameters = std::move(parameters);
    OnLocalize();
}

void LocalizeText::SetParameters(std::vector<engine::FormatArg> parameters) {
    SetParameters(std::make_shared<const std::vector<engine::FormatArg>>(std::move(parameters)));
}

void LocalizeText::SetProcessTextFunction(ProcessTextFunc processTextFunc) {
    core_.processTextFunc = std::move(processTextFunc);
    OnLocalize();
}

void LocalizeText::Copy(LocalizeText& localizeText) const {
    // Hands over only what is set here; the other text keeps its own where this one has none.
    if (core_.parameters) localizeText.SetParameters(core_.parameters);
    if (core_.processTextFunc) localizeText.SetProcessTextFunction(core_.processTextFunc);
}

void LocalizeText::OnLocalize() {
    if (core_.key.empty()) return;
    engine::Text::set_text(core_.Render());
    core_.ApplyLanguage(*this, true);
}

void LocalizeText::OnEnabled() {
    engine::Text::OnEnabled();
    // A switch while the text was disabled went unseen.
    if (!core_.key.empty()) set_text(core_.key);
    core_.Subscribe([this] { OnLocalize(); });
}

void LocalizeText::OnDisabled() {
    engine::Text::OnDisabled();
    core_.Unsubscribe();
}

}  // namespace plyfold
