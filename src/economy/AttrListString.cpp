#include "economy/AttrListString.h"

#include "economy/AttributeEffect.h"
#include "foundation/IEnumerableExtensions.h"

namespace plyfold {

void AttrListString::RecalculateAttributeValue() {
    std::vector<std::string> list;
    list.reserve(effects().size());
    for (const std::shared_ptr<IAttributeEffect>& effect : effects())
        if (const auto* attributeEffect = dynamic_cast<const AttributeEffect*>(effect.get()))
            list.push_back(attributeEffect->TargetId());
    if (list == Value()) {
        // A fresh list is a change for the readers even when it holds the same ids.
        NotifyValueChanged();
        return;
    }
    SetValue(std::move(list));
}

std::string AttrListString::ToString() const { return IEnumerableExtensions::ToPrettyString(Value(), " "); }

}  // namespace plyfold
