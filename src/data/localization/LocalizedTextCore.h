#pragma once

#include "engine/core/Event.h"
#include "engine/text/FormatArg.h"
#include "engine/text/ICustomFormatter.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plyfold {

// What the two localised text components (LocalizeText on a plain text, LocalizeTextPic on a text
// with inline pictures) share: the key and how its text is made, the language's looks, and the
// subscription to language switches.
class LocalizedTextCore {
public:
    // The format arguments. A component tells a new argument list from the one it has by identity,
    // so callers that change numbers pass a new list.
    using Parameters = std::shared_ptr<const std::vector<engine::FormatArg>>;
    using ProcessTextFunc = std::function<std::string(const std::string&)>;

    std::string key;
    Parameters parameters;
    // Post-processing of texts without parameters.
    ProcessTextFunc processTextFunc;
    // Formats with parameters when set (the research texts' number formats).
    const engine::ICustomFormatter* formatProvider = nullptr;

    // The designed font size: the text's size when first asked.
    int InitFontSize(const engine::Text& text);
    // The text to show for the key in the current language; the key itself when its text is empty.
    std::string Render() const;
    // Parameters (or the process function) and "\n" escapes applied to a localised text. A text
    // that does not fit its parameters logs "Format Exception: Key: " and stays unformatted.
    std::string ProcessTextFormat(const std::string& localized) const;
    // The current language's font, style (when controlBold) and size on the text.
    void ApplyLanguage(engine::Text& text, bool controlBold);

    void Subscribe(std::function<void()> onLocalize);
    void Unsubscribe();

private:
    int initFontSize_ = -1;
    engine::Event<>::Token subscription_ = 0;
};

}  // namespace plyfold
