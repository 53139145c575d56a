// The bridges to optional outside services: the deep links are complete, the others stay inert.
#include "services/DeepLinkManager.h"
#include "services/VxQuestionnaireBridge.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using plyfold::DeepLinkEventArgs;
using plyfold::DeepLinkManager;
using Queries = engine::OrderedMap<std::string, std::string>;

// The handler copies the sender and the arguments into vectors, so the test can examine them after
// Open returns. A single entry proves that the link's own pair and the extra ones came in one
// event.
TEST(DeepLinks, ALinkWithAQueryGetsTheNewPairsAfterItsOwnAndOneEventHoldsThemAll) {
    DeepLinkManager links;
    std::vector<DeepLinkEventArgs> raised;
    std::vector<DeepLinkManager*> senders;
    links.DeepLinkActivated.Add([&](DeepLinkManager* sender, const DeepLinkEventArgs& args) {
        senders.push_back(sender);
        raised.push_back(args);
    });
    const Queries extra{{"campaign", "winter sale"}, {"ref", "mail"}};
    links.Open("plyfold://shop:8080/offers/today?id=7", &extra);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(senders[0], &links);
    EXPECT_EQ(raised[0].Authority, "shop:8080");
    EXPECT_EQ(raised[0].Path, "/offers/today");
    EXPECT_EQ(raised[0].Queries, (Queries{{"id", "7"}, {"campaign", "winter sale"}, {"ref", "mail"}}));

    // The link already has a query, so the new pairs are joined with an ampersand, and the space
    // in the value is written as %20.
    EXPECT_EQ(DeepLinkManager::WithQueries("plyfold://shop/offers?id=7", &extra),
              "plyfold://shop/offers?id=7&campaign=winter%20sale&ref=mail");
    // A link with only an authority gets a slash before the question mark, so the query never sits
    // directly against the host.
    EXPECT_EQ(DeepLinkManager::WithQueries("plyfold://shop", &extra), "plyfold://shop/?campaign=winter%20sale&ref=mail");
    // A null map means nothing to add: the text comes back as it was, fragment included.
    EXPECT_EQ(DeepLinkManager::WithQueries("plyfold://shop/a#top", nullptr), "plyfold://shop/a#top");
}

TEST(DeepLinks, WithoutHandlersNothingHappensAndWhatIsNoLinkIsRefused) {
    engine::LogCapture log;
    DeepLinkManager links;
    // This link is valid and no handler is attached yet, so the empty log shows that a missing
    // listener is not treated as an error.
    links.Open("plyfold://shop/offers");
    EXPECT_TRUE(log.Entries().empty());

    int raised = 0;
    links.DeepLinkActivated.Add([&](DeepLinkManager*, const DeepLinkEventArgs&) { ++raised; });
    // Each text breaks a different part: no scheme separator at all, an empty scheme, an empty
    // authority, a space in the scheme, and a line break inside the link.
    for (const char* bad : {"not a link", "://shop", "plyfold:///only-path", "ply fold://x", "plyfold://x\n/y"}) {
        links.Open(bad);
        EXPECT_TRUE(log.Contains(std::string("[DeepLinkManager] Not a link: ") + bad, engine::LogLevel::Error)) << bad;
    }
    EXPECT_EQ(raised, 0);
}

TEST(DeepLinks, QueriesAreDecodedOneEntryPerKey) {
    // The path and the queries are both decoded: claim%20now becomes "claim now" and red+fox
    // becomes "red fox". The key code comes twice and the later value, C, wins, while flag has no
    // equals sign and is kept with an empty value.
    auto args = DeepLinkManager::Parse("plyfold://gift/claim%20now?code=A%2BB&name=red+fox&code=C&flag");
    ASSERT_TRUE(args);
    EXPECT_EQ(args->Path, "/claim now");
    EXPECT_EQ(args->Queries, (Queries{{"code", "C"}, {"name", "red fox"}, {"flag", ""}}));
}

namespace {
class Questionnaire : public testing_support::EngineTest {};
}  // namespace

TEST_F(Questionnaire, EveryOperationIsHarmlessAndRaisesNothing) {
    auto* bridge = plyfold::VxQuestionnaireBridge::Instance();
    ASSERT_NE(bridge, nullptr);
    int ready = 0, finished = 0;
    bridge->questionnaireReady.Subscribe([&](const engine::rx::Unit&) { ++ready; });
    bridge->finishQuestionnaire.Subscribe([&](const engine::rx::Unit&) { ++finished; });
    bridge->InitQuestionnaire();
    bridge->FreshQuestionnaireAsync();
    bridge->ShowQuestionnaireDialog();
    bridge->DebugDoFreshQuestionnaire();
    bridge->DebugDoFinishQuestionnaire();
    // A few frames pass before the counters are read, so an event raised late by one of the calls
    // would be counted too.
    Frames(3);
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(finished, 0);
}
