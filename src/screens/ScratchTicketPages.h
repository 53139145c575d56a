#pragma once

#include <memory>

namespace plyfold {

class PopupViewController;
struct ScratchTicketConfig;

// The scratch-ticket pages of the popup layer: the ticket table, where a click plays a ticket,
// buys a ticket with a video or says why not, and the play page, which relays the play's events,
// grants each picked reward once, buys extra regions with videos and ends with the reward page and
// its flights. Without a popup layer (or without the pages) the flows still drive the mode.
class ScratchTicketPages {
public:
    static void ShowScratchTicketTable(PopupViewController* popups);
    static void ShowScratchTicketPanel(const ScratchTicketConfig& config, PopupViewController* popups);
    // What a click on a ticket's play button does.
    static void OnTicketClicked(const ScratchTicketConfig& config, PopupViewController* popups);
    // What a click on a ticket's video button does.
    static void OnTicketAdClicked(const ScratchTicketConfig& config, PopupViewController* popups);
    // What a click on a play-page button does.
    static void OnPlayButtonClicked(int buttonIndex, PopupViewController* popups);
    // The play page's way out (its close button and the back key): the rewards picked so far on
    // the reward page, as the finish button shows them; with nothing picked the play just ends,
    // and the ticket stays unused.
    static void LeavePlay(PopupViewController* popups);
};

}  // namespace plyfold
