/*
 * Turns begin and end calls into updates of a shared flag and counter.
 */
#include "foundation/ProfilerUtil.h"

namespace plyfold {

void ProfilerUtil::ProfilerBeginSample(std::string_view /*name*/) {
    ProfilerEndSample();
    beginCalled = true;
    ++samplesBegun;
}

void ProfilerUtil::ProfilerEndSample() { beginCalled = false; }

}  // namespace plyfold
