#include "data/localization/LocalizedTextCore.h"

#include "data/localization/LocalizationManager.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"

namespace plyfold {

int LocalizedTextCore::InitFontSize(const engine::Text& text) {
    if (initFontSize_ == -1) initFontSize_ = text.fontSize();
    return initFontSize_;
}

std::string LocalizedTextCore::Render() const {
    std::string localized = LocalizationManager::Localize(key);
    return localized.empty() ? key : ProcessTextFormat(localized);
}

std::string LocalizedTextCore::ProcessTextFormat(const std::string& localized) const {
    std::string result;
    if (parameters) {
        try {
            result = engine::FormatArgs(formatProvider, localized, *parameters);
        } catch (const engine::FormatException&) {
            engine::Log::Error("Format Exception: Key: " + key + " localized: " + localized);
            result = localized;
        }
    } else {
        result = processTextFunc ? processTextFunc(localized) : localized;
    }
    // Texts written in one line by the content mark their line breaks as "\n".
    for (size_t at = result.find("\\n"); at != std::string::npos; at = result.find("\\n", at + 1))
        result.replace(at, 2, 1, '\n');  // a literal here: a false GCC 12 -Wrestrict (bug 105651)
    return result;
}

void LocalizedTextCore::ApplyLanguage(engine::Text& text, bool controlBold) {
    LocalizationManager& manager = LocalizationManager::Instance();
    const int designedSize = InitFontSize(text);
    // Without a current language (no languages in the content) the text keeps its designed looks.
    const LanguageSettings* language = manager.LanguageSettings();
    if (!language) return;
    // A language without fonts is a content error; the designed font still shows the text.
    std::string font = manager.GetLocalFont(manager.currentLanguageIndex(), text.fontStyle());
    if (!font.empty()) text.set_font(std::move(font));
    if (controlBold && text.fontStyle() == engine::FontStyle::Bold && language->frontControlBold)
        text.set_fontStyle(engine::FontStyle::Normal);
    // From the designed size each time, so that switching languages never compounds the factor.
    if (!text.resizeTextForBestFit())
        text.set_fontSize(static_cast<int>(language->fontSizeMultiplier * static_cast<float>(designedSize)));
}

void LocalizedTextCore::Subscribe(std::function<void()> onLocalize) {
    Unsubscribe();
    subscription_ = LocalizationManager::Instance().onLocalize.Add(std::move(onLocalize));
}

void LocalizedTextCore::Unsubscribe() {
    if (subscription_ == 0) return;
    LocalizationManager::Instance().onLocalize.Remove(subscription_);
    subscription_ = 0;
}

}  // namespace plyfold
