#pragma once

#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "foundation/Singleton.h"

namespace plyfold {

// The questionnaire service. Nothing raises its streams in this build; the full version bridges
// the questionnaire SDK (init, refresh, show the dialog).
class VxQuestionnaireBridge : public Singleton<VxQuestionnaireBridge> {
public:
    engine::rx::Subject<engine::rx::Unit> finishQuestionnaire;
    engine::rx::Subject<engine::rx::Unit> questionnaireReady;
};

}  // namespace plyfold
