#pragma once

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "foundation/PlainSingleton.h"
#include "services/DeepLinkEventArgs.h"

#include <optional>
#include <string>

namespace plyfold {

// Opens links into the game ("plyfold://..."): the link, with any extra query pairs added to its
// query, is announced to the handlers of DeepLinkActivated. The desktop hands it the link given on
// the command line; nothing in the game handles one yet.
class DeepLinkManager : public PlainSingleton<DeepLinkManager> {
public:
    engine::EventHandler<DeepLinkManager, DeepLinkEventArgs> DeepLinkActivated;

    // The link as it was opened, after its queries were added (`queries` may be none). A text that
    // is not an absolute link (scheme "://" authority) is refused with an error and nothing raised.
    // Without handlers nothing happens.
    void Open(const std::string& url, const engine::OrderedMap<std::string, std::string>* queries = nullptr);

    // The link with the pairs added to its query: "key=value" joined by "&", escaped for a link,
    // after "?" when it had no query, else after its query and "&". Empty for a text that is not
    // an absolute link.
    static std::string WithQueries(const std::string& url, const engine::OrderedMap<std::string, std::string>* queries);
    // The parts of an absolute link; none for a text that is not one.
    static std::optional<DeepLinkEventArgs> Parse(const std::string& url);
    // Percent-escapes what may not stand in a link (blanks, "%", quotes, non-ASCII bytes ...),
    // leaving the characters that give a link its structure.
    static std::string EscapeUriString(const std::string& text);
};

}  // namespace plyfold
