#pragma once

#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "foundation/Singleton.h"

namespace plyfold {

// The questionnaire service's bridge. There is no questionnaire service on this platform: every
// operation does nothing and neither stream is ever raised, so the HUD never shows the
// questionnaire entry and no questionnaire reward is granted. A platform with a questionnaire
// service keeps these operations and streams: questionnaireReady when one can be answered,
// finishQuestionnaire when the player has answered it.
class VxQuestionnaireBridge : public Singleton<VxQuestionnaireBridge> {
public:
    engine::rx::Subject<engine::rx::Unit> finishQuestionnaire;
    engine::rx::Subject<engine::rx::Unit> questionnaireReady;

    void InitQuestionnaire() {}
    // Would raise questionnaireReady once a questionnaire can be answered.
    void FreshQuestionnaireAsync() {}
    // Would show the questionnaire and raise finishQuestionnaire when it is done.
    void ShowQuestionnaireDialog() {}
    void DebugDoFreshQuestionnaire() {}
    void DebugDoFinishQuestionnaire() {}
};

}  // namespace plyfold
