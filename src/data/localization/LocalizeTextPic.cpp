/*
 * Runs the key-to-text path of the shared core on a text with inline pictures. Setters store into
 * the core and re-render through OnLocalize, which does nothing while the key is empty. The
 * subscription to language switches lasts from enabling to disabling.
 */
#include "data/localization/LocalizeTextPic.h"

#include "data/localization/LocalizeText.h"

#include <memory>
#include <utility>

namespace plyfold {

void LocalizeTextPic::set_text(std::string value) {
    core_.key = std::move(value);
    if (core_.key.empty()) {
        engine::PictureText::set_text(std::string());
        return;
    }
    OnLocalize();
}

void LocalizeTextPic::SetParameters(Parameters parameters) {
    if (parameters == core_.parameters) return;
    core_.parameters = std::move(parameters);
    OnLocalize();
}

// Wraps the values in a new list, which never matches the stored pointer, so this overload renders
// on each call.
void LocalizeTextPic::SetParameters(std::vector<engine::FormatArg> parameters) {
    SetParameters(std::make_shared<const std::vector<engine::FormatArg>>(std::move(parameters)));
}

void LocalizeTextPic::SetProcessTextFunction(ProcessTextFunc processTextFunc) {
    core_.processTextFunc = std::move(processTextFunc);
    OnLocalize();
}

void LocalizeTextPic::Copy(LocalizeText& localizeText) const {
    if (core_.parameters) localizeText.SetParameters(core_.parameters);
    if (core_.processTextFunc) localizeText.SetProcessTextFunction(core_.processTextFunc);
}

void LocalizeTextPic::OnLocalize() {
    if (core_.key.empty()) return;
    engine::PictureText::set_text(core_.Render());
    // Pictures sit in the text by its layout; a change of weight would move them.
    core_.ApplyLanguage(*this, false);
}

void LocalizeTextPic::OnEnabled() {
    engine::PictureText::OnEnabled();
    // Renders again, because language switches are not heard while the text is disabled.
    if (!core_.key.empty()) set_text(core_.key);
    // The handler captures a bare this, so OnDisabled has to drop the subscription.
    core_.Subscribe([this] { OnLocalize(); });
}

void LocalizeTextPic::OnDisabled() {
    engine::PictureText::OnDisabled();
    core_.Unsubscribe();
}

}  // namespace plyfold
