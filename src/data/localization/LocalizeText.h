#pragma once

#include "data/localization/LocalizedTextCore.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace plyfold {

// A UI text whose text is a localisation key: it shows the key's text in the current language,
// formatted with optional parameters, in the language's font and size, and follows every language
// switch while it is enabled. Code sets the key by assigning the text.
class LocalizeText : public engine::Text {
public:
    using Parameters = LocalizedTextCore::Parameters;
    using ProcessTextFunc = LocalizedTextCore::ProcessTextFunc;

    // Sets the key and re-renders; an empty key empties the shown text.
    void set_text(std::string value) override;
    using engine::Text::text;

    const std::string& key() const { return core_.key; }
    const Parameters& parameters() const { return core_.parameters; }
    const ProcessTextFunc& processTextFunc() const { return core_.processTextFunc; }
    // Stores the function without re-rendering.
    void set_processTextFunc(ProcessTextFunc value) { core_.processTextFunc = std::move(value); }
    const engine::ICustomFormatter* formatProvider() const { return core_.formatProvider; }

    // The designed font size, captured on first use.
    int initFontSize() { return core_.InitFontSize(*this); }

    // Stores the arguments and re-renders; the list already stored changes nothing.
    void SetParameters(Parameters parameters);
    void SetParameters(std::vector<engine::FormatArg> parameters);
    // Takes effect at the next render.
    void SetFormatProvider(const engine::ICustomFormatter* formatProvider) { core_.formatProvider = formatProvider; }
    void SetProcessTextFunction(ProcessTextFunc processTextFunc);
    // Gives another text this one's parameters and process function (not its format provider).
    void Copy(LocalizeText& localizeText) const;

    // The re-render: the key's text, then the language's font, style and size.
    void OnLocalize();

    template <class V>
    void Fields(V& v) {
        engine::Text::Fields(v);
        v.Field("key", core_.key);
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    LocalizedTextCore core_;
};

}  // namespace plyfold
