#include "engine/ui/Text.h"

#include <utility>

namespace engine {

void Text::set_text(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    onTextChanged.Raise();
}

}  // namespace engine
