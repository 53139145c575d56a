/*
 * Turns a callback-style reachability search into a request that a coroutine can await. The
 * returned request and the callbacks share one awaiter state and one node list, which is how the
 * answer gets back to the caller. The nodes are written before the awaiter completes, because
 * completing resumes the waiting routine on the spot. Whichever comes first, the answer or the
 * cancellation, decides the outcome.
 */
#include "animals/movement/PathAsyncExtensions.h"

#include "engine/core/Exception.h"
#include "engine/Engine.h"
#include "engine/nav/NavigationService.h"

namespace plyfold {

PathAsyncExtensions::ReachableRequest PathAsyncExtensions::RequestReachable(const glm::vec3& start, float maxCost,
                                                                            engine::CancellationToken token) {
    ReachableRequest request;
    engine::NavigationService* service = engine::Engine::CurrentOrNull() ? &engine::Engine::Current().navigation() : nullptr;
    if (!service) {
        // The failure is stored in the awaiter, so it is thrown where the caller awaits and not
        // out of this call.
        request.awaiter.Complete(std::make_exception_ptr(engine::InvalidOperationException("No navigation service")));
        return request;
    }
    if (token.IsCancellationRequested()) {
        request.awaiter.Complete(std::make_exception_ptr(engine::OperationCanceledException()));
        return request;
    }
    PathAwaiter awaiter = request.awaiter;
    auto nodes = request.nodes;
    // The search callback has to hold the registration, but that can only be made once the ticket
    // is known; both sides therefore share an empty one that is filled in below.
    auto registration = std::make_shared<engine::CancellationTokenRegistration>();
    const int ticket = service->RequestReachable(start, maxCost, [awaiter, nodes, registration](const std::vector<engine::NavNode>& found) {
        *nodes = found;
        registration->Dispose();
        awaiter.Complete();
    });
    *registration = token.Register([awaiter, ticket] {
        // Completed first: taking the request off the queue answers it with no nodes.
        awaiter.Complete(std::make_exception_ptr(engine::OperationCanceledException()));
        if (engine::Engine* e = engine::Engine::CurrentOrNull()) e->navigation().Cancel(ticket);
    });
    return request;
}

}  // namespace plyfold
