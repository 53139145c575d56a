#pragma once

#include "tutorial/Step.h"

#include <string>

namespace plyfold {

// A step that can leave a record in the tutorial manager when it runs (in memory, for this run
// of the game) and skip itself when its record is already there: a tutorial that restarts, or
// runs again later, does not repeat work it has done.
class RecordedStep : public Step {
public:
    std::string recordId;
    bool skipIfRecorded = false;
    bool reportRecord = true;
    // A top-level step whose record goes when its tutorial completes.
    bool clearRecordOnTutorialEnd = false;

    // True when the step is to be skipped; otherwise records it (with reportRecord).
    virtual bool ShouldSkip();
    engine::Task<bool> Run(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        Step::Fields(v);
        v.Field("recordId", recordId);
        v.Field("skipIfRecorded", skipIfRecorded);
        v.Field("reportRecord", reportRecord);
        v.Field("clearRecordOnTutorialEnd", clearRecordOnTutorialEnd);
    }
};

}  // namespace plyfold
