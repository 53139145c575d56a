#pragma once

#include "data/localization/LocalizedTextCore.h"
#include "engine/ui/PictureText.h"

#include <string>
#include <vector>

namespace plyfold {

class LocalizeText;

// LocalizeText on a text with inline pictures: the same key, parameters and re-rendering, except
// that it never changes the designed font style.
class LocalizeTextPic : public engine::PictureText {
public:
    using Parameters = LocalizedTextCore::Parameters;
    using ProcessTextFunc = LocalizedTextCore::ProcessTextFunc;

    // Sets the key and re-renders; an empty key empties the shown text.
    void set_text(std::string value) override;
    using engine::PictureText::text;

    const std::string& key() const { return core_.key; }
    const Parameters& parameters() const { return core_.parameters; }
    const ProcessTextFunc& processTextFunc() const { return core_.processTextFunc; }
    void set_processTextFunc(ProcessTextFunc value) { core_.processTextFunc = std::move(value); }
    const engine::ICustomFormatter* formatProvider() const { return core_.formatProvider; }

    int initFontSize() { return core_.InitFontSize(*this); }

    void SetParameters(Parameters parameters);
    void SetParameters(std::vector<engine::FormatArg> parameters);
    void SetFormatProvider(const engine::ICustomFormatter* formatProvider) { core_.formatProvider = formatProvider; }
    void SetProcessTextFunction(ProcessTextFunc processTextFunc);
    // Onto a plain localised text, as LocalizeText::Copy.
    void Copy(LocalizeText& localizeText) const;

    void OnLocalize();

    template <class V>
    void Fields(V& v) {
        engine::PictureText::Fields(v);
        v.Field("key", core_.key);
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    LocalizedTextCore core_;
};

}  // namespace plyfold
