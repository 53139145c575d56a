/*
 * Gives a step copy its event label and its cancellation. WaitToken makes the copy's own source on
 * first use and joins it to the run's, so that either Dispose or a cancelled tutorial ends the
 * waits.
 */
#include "tutorial/Step.h"

#include "engine/scene/Object.h"

#include <algorithm>
#include <cctype>
#include <typeinfo>

namespace plyfold {

Step::~Step() = default;

std::string Step::GetStepName() const {
    std::string type = engine::DemangledTypeName(typeid(*this).name());
    if (auto dot = type.rfind('.'); dot != std::string::npos) type.erase(0, dot + 1);
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (auto at = type.find("step"); at != std::string::npos; at = type.find("step")) type.erase(at, 4);
    return type;
}

void Step::Dispose() {
    life_.disposed = true;
    if (life_.own) life_.own->Cancel();
}

engine::CancellationToken Step::WaitToken(const CancellationSource& cancellation) {
    if (!life_.own) life_.own = std::make_shared<engine::CancellationTokenSource>();
    // Dispose has no source to cancel when the copy has not waited yet. The flag makes up for that
    // here: a wait begun after the disposal gets a token that is already cancelled.
    if (life_.disposed) life_.own->Cancel();
    if (!cancellation) return life_.own->Token();
    if (!life_.linked || life_.linkedRun != cancellation) {
        life_.linked = std::make_shared<engine::CancellationTokenSource>(
            engine::CancellationTokenSource::CreateLinked({cancellation->Token(), life_.own->Token()}));
        life_.linkedRun = cancellation;
    }
    return life_.linked->Token();
}

}  // namespace plyfold
