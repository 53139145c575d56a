#pragma once

#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/TextTypingEffect.h"
#include "ui/ViewPanel.h"

#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace plyfold {

// The tutorial's dialog: pages of text typed one after the other once the page has shown. A tap
// while a page types shows it whole; a tap on a whole page types the next one, and a tap after
// the last announces the end of the dialog. Switch 0 (the end mark) is on once the last page is
// whole.
class DialogPopupPanel : public ViewPanel {
public:
    // ---- authored ----
    // Follows the target set with Setup(msg, target).
    engine::Ref<engine::RectTransform> anchorTransform;

    // Once per dialog: the player tapped on after its last page.
    engine::rx::Subject<engine::rx::Unit> OnDialogFinished;

    // The pages, localisation keys each; typing starts with the first when the page has shown.
    void Setup(const std::vector<std::string>& msgs);
    // One ready text, shown as it is.
    void Setup(const std::string& msg);
    void Setup(const std::string& msg, engine::GameObject* target);
    // Follows the target while showing; a target that is gone hides the page.
    void UpdatePosition();
    void UpdatePosition(glm::vec3 position);

    bool OnPanelButtonClick(int btnIdx) override;

    bool typingStarted() const { return typingStarted_; }
    int currentIdx() const { return currentIdx_; }
    const std::vector<std::string>& messageKeys() const { return messageKeys_; }

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("anchorTransform", anchorTransform);
    }

protected:
    void OnTweenShowComplete() override;
    void Teardown() override;

private:
    void StartTextTween();
    void SkipTextTween();
    void PageComplete();

    std::vector<std::string> messageKeys_;
    int currentIdx_ = 0;
    bool typingStarted_ = false;
    engine::Ref<engine::GameObject> target_;
    bool following_ = false;
    TextTypingEffect typing_;
};

}  // namespace plyfold
