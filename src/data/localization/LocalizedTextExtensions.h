#pragma once

#include "data/localization/LocalizedTextCore.h"
#include "engine/text/ICustomFormatter.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace plyfold {

// For code that holds a plain UI text which may be a localised one: each call changes a localised
// text and leaves any other text (or none) as it is.
class LocalizedTextExtensions {
public:
    // On a LocalizeText or a LocalizeTextPic: SetParameters.
    static void SetParameters(engine::Text* text, LocalizedTextCore::Parameters parameters);
    static void SetParameters(engine::Text* text, std::vector<engine::FormatArg> parameters);
    // On a LocalizeText only: the provider, then SetParameters.
    static void SetParametersWithFormatProvider(engine::Text* text, const engine::ICustomFormatter* formatProvider,
                                                LocalizedTextCore::Parameters parameters);
    static void SetParametersWithFormatProvider(engine::Text* text, const engine::ICustomFormatter* formatProvider,
                                                std::vector<engine::FormatArg> parameters);
    // A key with its parameters: a LocalizeText takes both and renders them itself; any other
    // text is given the key's formatted text in the current language.
    static void SetKeyText(engine::Text* text, const std::string& key, std::vector<engine::FormatArg> parameters);
    // On a LocalizeText only: stores the function and re-renders its key.
    static void SetProcessTextFunction(engine::Text* text, LocalizedTextCore::ProcessTextFunc processTextFunc);
};

}  // namespace plyfold
