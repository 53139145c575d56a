/*
 * Lets callers change a localised text through a plain engine::Text pointer. A dynamic_cast picks
 * the component type, and a null pointer or a text of another type fails the cast, which makes the
 * call a no-op, except in SetKeyText, which writes finished text instead. The overloads taking a
 * vector wrap it in a new shared list and pass it on.
 */
#include "data/localization/LocalizedTextExtensions.h"

#include "data/localization/LocalizeText.h"
#include "data/localization/LocalizationManager.h"
#include "data/localization/LocalizeTextPic.h"
#include "engine/text/Format.h"

#include <memory>
#include <utility>

namespace plyfold {

void LocalizedTextExtensions::SetParameters(engine::Text* text, LocalizedTextCore::Parameters parameters) {
    if (auto* localized = dynamic_cast<LocalizeText*>(text)) {
        localized->SetParameters(std::move(parameters));
    } else if (auto* withPictures = dynamic_cast<LocalizeTextPic*>(text)) {
        withPictures->SetParameters(std::move(parameters));
    }
}

void LocalizedTextExtensions::SetParameters(engine::Text* text, std::vector<engine::FormatArg> parameters) {
    SetParameters(text, std::make_shared<const std::vector<engine::FormatArg>>(std::move(parameters)));
}

void LocalizedTextExtensions::SetParametersWithFormatProvider(engine::Text* text,
                                                              const engine::ICustomFormatter* formatProvider,
                                                              LocalizedTextCore::Parameters parameters) {
    auto* localized = dynamic_cast<LocalizeText*>(text);
    if (!localized) return;
    // Storing the provider does not render, so it goes first: the render that SetParameters starts
    // then already formats with it.
    localized->SetFormatProvider(formatProvider);
    localized->SetParameters(std::move(parameters));
}

void LocalizedTextExtensions::SetParametersWithFormatProvider(engine::Text* text,
                                                              const engine::ICustomFormatter* formatProvider,
                                                              std::vector<engine::FormatArg> parameters) {
    SetParametersWithFormatProvider(text, formatProvider,
                                    std::make_shared<const std::vector<engine::FormatArg>>(std::move(parameters)));
}

void LocalizedTextExtensions::SetKeyText(engine::Text* text, const std::string& key,
                                         std::vector<engine::FormatArg> parameters) {
    if (!text) return;
    if (auto* localized = dynamic_cast<LocalizeText*>(text)) {
        // Assigning the key renders once with the parameters the text had before; the new list
        // then renders it again, and that second result is what stays.
        localized->set_text(key);
        localized->SetParameters(std::move(parameters));
        return;
    }
    // Formatted here without a custom formatter; a plain engine::Text stores no key and keeps this
    // string when the language changes.
    text->set_text(engine::FormatArgs(nullptr, LocalizationManager::Localize(key), parameters));
}

void LocalizedTextExtensions::SetProcessTextFunction(engine::Text* text,
                                                     LocalizedTextCore::ProcessTextFunc processTextFunc) {
    auto* localized = dynamic_cast<LocalizeText*>(text);
    if (!localized) return;
    // This setter only stores, so the key assigned next gives the single render. The function has
    // no effect while the text has parameters, since the core then formats with those instead.
    localized->set_processTextFunc(std::move(processTextFunc));
    localized->set_text(localized->key());
}

}  // namespace plyfold
