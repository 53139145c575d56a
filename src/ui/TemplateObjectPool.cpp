/*
 * Builds each pooled copy from the held template, or returns null without one.
 */
#include "ui/TemplateObjectPool.h"

#include "engine/assets/ObjectTemplate.h"

namespace plyfold {

engine::Ref<engine::GameObject> TemplateObjectPool::CreateInstance() {
    if (!template_) return nullptr;
    return engine::Instantiate(template_.get(), nullptr);
}

}  // namespace plyfold
