#include "painting/PlyfoldRenderingSetup.h"

#include "painting/PlyfoldRenderManager.h"

namespace plyfold {

void PlyfoldRenderingSetup::Setup(const std::string& id, engine::GameObject* targetObject) {
    renderId = id;
    target = targetObject;
    appliedCount = 0;
    if (started_) Apply();
}

void PlyfoldRenderingSetup::Start() {
    started_ = true;
    changed_ = PlyfoldRenderManager::Instance()->OnRenderDataChanged.AsObservable().Subscribe(
        [this](const std::string& id) {
            if (id == renderId) Apply();
        });
    Apply();
}

void PlyfoldRenderingSetup::Teardown() { changed_.Dispose(); }

void PlyfoldRenderingSetup::Apply() {
    if (target.get() && PlyfoldRenderManager::GetRenderData(renderId)) ++appliedCount;
}

}  // namespace plyfold
