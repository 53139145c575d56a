/*
 * Plays the game's economy by itself for a set stretch of game time and measures how soon a new
 * save reaches its milestones. Play prepares the process-wide state (data folder, log, console)
 * and runs one Session. The Session steps the engine in fixed ticks and at regular looks taps,
 * shops and notes milestones. The game state lives in the managers' singletons, so sessions must
 * run one after another, and the save and tables are reset on both sides of each. The resulting
 * Report is plain data, which MeetsTargets judges and Describe turns into text.
 */
#include "pacing/FirstSessionPlayer.h"

#include "animals/PlyfoldAnimalManager.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "data/GameSave.h"
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/CurrencyManager.h"
#include "economy/GameFormula.h"
#include "economy/PlyfoldWorld.h"
#include "economy/VirtualItem.h"
#include "economy/VirtualItemCost.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "foundation/RandomUtil.h"
#include "services/SorrelUtils.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/HeartCurrencyGenerator.h"
#include "world/PlyfoldHabitatManager.h"
#include "world/SimulationController.h"
#include "world/config/BoxConfig.h"
#include "world/config/HabitatConfig.h"
#include "world/config/HabitatMultiplierConfig.h"
#include "world/config/IslandConfig.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <sstream>
#include <system_error>

namespace plyfold::pacing {
namespace {

enum class OfferKind { Unlock, Upgrade, Evolve, Animal };

// One thing the shop could buy at this moment. The id names a habitat for the first three kinds
// and an animal for the last, so Buy has to switch on the kind before using it.
struct Offer {
    OfferKind kind;
    std::string id;
    Currency price;
};

// The data folder of one session: the one asked for, or a fresh temporary one that goes with it.
class SessionFolder {
public:
    // The data path is process-wide, so the old one is read into previous_ before the new one
    // replaces it. The save must not be initialised until this has run.
    explicit SessionFolder(const std::filesystem::path& asked) : previous_(engine::Platform::PersistentDataPath()) {
        path_ = asked;
        if (path_.empty()) {
            std::random_device random;
            // Exactly large enough: 15 characters of prefix, two groups of 8 hex digits and the
            // terminating zero make 32. A longer prefix needs a larger buffer, or the random part
            // is cut short.
            char name[32];
            std::snprintf(name, sizeof name, "plyfold-pacing-%08x%08x", random(), random());
            path_ = std::filesystem::temp_directory_path() / name;
            temporary_ = true;
        }
        std::filesystem::create_directories(path_);
        engine::Platform::SetPersistentDataPath(path_);
    }
    ~SessionFolder() {
        // The path is put back before the folder goes, so it does not point at a deleted folder.
        // Removal uses the error_code overload because a file that cannot be deleted must not
        // throw out of a destructor.
        engine::Platform::SetPersistentDataPath(previous_);
        std::error_code ec;
        if (temporary_) std::filesystem::remove_all(path_, ec);
    }
    // A copy would restore the path and delete the folder a second time, while the first was still
    // using it.
    SessionFolder(const SessionFolder&) = delete;
    SessionFolder& operator=(const SessionFolder&) = delete;

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
    // Set only for a folder named here. A folder the caller asked for stays on disk with what the
    // session wrote.
    bool temporary_ = false;
};

// The index of the map area a habitat stands in, 0 when its island or box is unknown.
int MapAreaIndex(const HabitatConfig& habitat) {
    // The 0 for an unknown place is harmless to Note, which takes the largest index and looks for
    // 2 or more.
    const IslandConfig* island = habitat.island();
    if (!island) return 0;
    const BoxConfig* box = GameConfigManager::Instance().boxConfig[island->boxId];
    return box ? box->index : 0;
}

class Session {
public:
    explicit Session(const FirstSessionPlayer::Options& options)
        : engine_(std::make_unique<engine::Engine>()), options_(options) {}

    // Time is counted in whole steps, without the hair each frame adds. The loop ends at the first
    // step that reaches the duration, so played can exceed it by less than one step.
    FirstSessionPlayer::Report Run() {
        SetUp();
        const double step = static_cast<double>(options_.step);
        // Frames a hair longer than the tick: the clock ticks exactly once in every frame.
        const double frame = step * (1.0 + 1e-6);
        // Starting at 0 makes the first look follow the first frame. Later looks are counted from
        // the previous due time, not from played, so lateness does not add up: with a step of 0.5
        // and a look every 2, they fall at 0.5, 2, 4 and so on.
        double nextLook = 0;
        while (report_.played < options_.duration) {
            engine_->Step(frame);
            report_.played += step;
            // The small allowance absorbs rounding in the summed steps. If they come to
            // 0.9999999999 when the look is due at 1, it still happens in this frame and not one
            // step late.
            if (report_.played + 1e-9 < nextLook) continue;
            nextLook += options_.tapEvery;
            // The order matters: what is tapped can be spent in the same look, and a milestone
            // reached by a purchase is noted at the time of that purchase.
            Tap();
            Shop();
            Note();
        }
        // These figures are read from the live managers, so they must be taken here, while the
        // Session still holds its engine.
        report_.coinsPerSecond = GameFormula::Statistic::CalculateCoinPerSecond();
        report_.habitatsOwned = static_cast<int>(PlyfoldHabitatManager::habitats().Count());
        report_.animalsOwned = PlyfoldAnimalManager::Instance()->GetAnimalCountByType(PlyfoldAnimalType::None);
        return report_;
    }

private:
    // A new save and the economy's managers, started in the order the main scene starts them.
    void SetUp() {
        GameSaveManager::ResetInstanceForTests();
        GameConfigManager::ResetInstanceForTests();
        // Seeded before the save and the managers start, so that random draws made during their
        // start-up already follow the session's seed.
        RandomUtil::SetSeed(options_.seed);
        GameSaveManager::Instance().InitializeSave();
        PlyfoldHabitatManager::Instance()->Initialize();
        PlyfoldAnimalManager::Instance()->Initialize();
        // The engine caps a frame at a third of a second; a longer step must pass whole, or the
        // simulation's timer would see a third of the game time the session counts.
        engine::Time::set_maximumDeltaTime(std::max(engine::Time::maximumDeltaTime(), 2.0 * options_.step));
        SimulationController* simulation = SimulationController::Instance();
        // One simulation update per step. Together with the slightly longer frame, this keeps the
        // simulation's time level with the time Run counts.
        simulation->updateInterval = options_.step;
        simulation->Initialize();
        PlyfoldWorld::Instance()->Initialize();
    }

    // Every coin marker and heart bubble that waits is tapped.
    void Tap() {
        for (const auto& habitat : SimulationController::Instance()->GetSimulationEntites<HabitatCurrencyGenerator>())
            if (habitat->CurrencyPendingCollectList.Count() > 0) habitat->CollectPending();
        for (const auto& heart : SimulationController::Instance()->GetSimulationEntites<HeartCurrencyGenerator>())
            if (heart->CurrencyPendingCollectList.Count() > 0) heart->CollectPending(-1);
    }

    // Lists what is on sale in the present state, affordable or not. The cost checks are called
    // for the price they write into the offer; Shop decides whether it can be paid.
    std::vector<Offer> Offers() const {
        PlyfoldHabitatManager& habitats = *PlyfoldHabitatManager::Instance();
        GameConfigManager& tables = GameConfigManager::Instance();
        std::vector<Offer> offers;
        for (const HabitatConfig& habitat : tables.habitatConfig) {
            if (!habitat.available || PlyfoldHabitatManager::habitats().ContainsKey(habitat.id)) continue;
            if (!habitats.CheckPreviousHabitatUnlock(habitat.id)) continue;
            Offer offer{OfferKind::Unlock, habitat.id, {}};
            habitats.CheckUnlockHabitatCost(habitat.id, offer.price);
            offers.push_back(std::move(offer));
        }
        for (const auto& [id, data] : PlyfoldHabitatManager::habitats()) {
            Offer upgrade{OfferKind::Upgrade, id, {}};
            habitats.CheckUpgradeHabitatIncomeCost(id, data->incomeLevel.Value(), upgrade.price);
            offers.push_back(std::move(upgrade));
            const HabitatMultiplierConfig* multipliers = data->config() ? data->config()->multipliers() : nullptr;
            // With three multipliers, levels 0 and 1 bring an offer and level 2 does not, since 2
            // + 1 is no longer below 3.
            const int32_t evolution = data->incomeMultiplierLevel.Value();
            // The habitat pages offer an evolution only while the next level has a multiplier.
            if (multipliers && static_cast<size_t>(evolution) + 1 < multipliers->multiplier.size()) {
                Offer evolve{OfferKind::Evolve, id, {}};
                habitats.CheckUpgradeHabitatIncomeMultiplierCost(id, evolution, evolve.price);
                offers.push_back(std::move(evolve));
            }
        }
        PlyfoldAnimalManager& animals = *PlyfoldAnimalManager::Instance();
        for (const PlyfoldAnimalConfig& animal : tables.plyfoldAnimalConfig) {
            if (!animals.CheckUnlockCondition(animal.id, true)) continue;
            VirtualItemCost cost;
            animals.GetCost(animal.id, cost);
            // Only animals sold for coins: gems, cards and merges are not earned here.
            if (!cost.Has(VirtualItemCostType::Currency) || cost.currencyCost.type != "COIN") continue;
            offers.push_back({OfferKind::Animal, animal.id, cost.currencyCost});
        }
        return offers;
    }

    // Buys, currency by currency, the cheapest offer as long as it is affordable.
    void Shop() {
        // The offers are built anew for every purchase, because each one can change prices and
        // open new offers. The guard bounds a look at 10000 purchases, should prices ever stop
        // outrunning the income.
        for (int guard = 0; guard < 10000; ++guard) {
            const std::vector<Offer> offers = Offers();
            const Offer* chosen = nullptr;
            // Coins come first; hearts are tried only when the cheapest coin offer is out of
            // reach. With 60 coins, 5 hearts and offers at 50 coins, 80 coins and 3 hearts, the 50
            // is bought first, then the hearts offer if the remaining coins buy nothing. On equal
            // prices the earlier offer in the list wins.
            for (const char* currency : {"COIN", "HEART"}) {
                const Offer* cheapest = nullptr;
                for (const Offer& offer : offers)
                    if (offer.price.type == currency && (!cheapest || offer.price.value < cheapest->price.value))
                        cheapest = &offer;
                if (cheapest && CurrencyManager::Instance()->IsCostAffordable(cheapest->price)) {
                    chosen = cheapest;
                    break;
                }
            }
            // A refusal ends the look. Otherwise the same offer would be chosen again and fill the
            // report with the same error until the guard ran out.
            if (!chosen || !Buy(*chosen)) return;
        }
    }

    bool Buy(const Offer& offer) {
        PlyfoldHabitatManager& habitats = *PlyfoldHabitatManager::Instance();
        Currency paid;
        std::string what;
        bool bought = false;
        switch (offer.kind) {
            case OfferKind::Unlock: {
                std::vector<VirtualItem> rewards;
                bought = habitats.PurchaseNewHabitat(offer.id, rewards, paid);
                what = "unlock " + offer.id;
                break;
            }
            case OfferKind::Upgrade:
                // The level is read before the purchase, so the text names the level being bought:
                // from level 4 it says "to 5". Read afterwards, it would be one too high. The
                // evolution below follows the same order.
                what = "upgrade " + offer.id + " to " + std::to_string(habitats.GetHabitatLevel(offer.id) + 1);
                bought = habitats.UpgradeHabitatIncome(offer.id, 1, paid);
                break;
            case OfferKind::Evolve:
                what = "evolve " + offer.id + " to " + std::to_string(habitats.GetHabitatEvoLevel(offer.id) + 1);
                bought = habitats.UpgradeHabitatIncomeMultiplier(offer.id, 1, paid);
                // The habitat page pays what waited from before the evolution.
                if (bought)
                    if (auto generator = habitats.GetHabitatCurrencyGenerator(offer.id)) generator->CollectPending();
                break;
            case OfferKind::Animal:
                bought = PlyfoldAnimalManager::Instance()->PurchaseAnimal(offer.id);
                // PurchaseAnimal hands back no price, so the one quoted in the offer is recorded.
                paid = offer.price;
                what = "animal " + offer.id;
                break;
        }
        if (bought) report_.purchases.push_back({report_.played, what, paid.type, paid.value});
        else report_.errors.push_back("the offer was affordable but refused: " + what);
        return bought;
    }

    // The milestones, the first time each holds.
    void Note() {
        // Works from the habitats owned now, so it needs no word from Buy. Each milestone is
        // written only while still empty, which keeps the first time even though the condition
        // holds in later looks too.
        int mapArea = 0;
        bool evolved = false;
        for (const auto& [id, data] : PlyfoldHabitatManager::habitats()) {
            if (data->incomeMultiplierLevel.Value() > 0) evolved = true;
            if (const HabitatConfig* config = data->config()) mapArea = std::max(mapArea, MapAreaIndex(*config));
        }
        if (!report_.secondHabitat && PlyfoldHabitatManager::habitats().Count() >= 2) report_.secondHabitat = report_.played;
        if (!report_.firstEvolution && evolved) report_.firstEvolution = report_.played;
        if (!report_.secondMapArea && mapArea >= 2) report_.secondMapArea = report_.played;
    }

    // First, so that it goes last, with the scene singletons it holds.
    std::unique_ptr<engine::Engine> engine_;
    // A copy, so the Session does not depend on the caller's options staying alive.
    FirstSessionPlayer::Options options_;
    FirstSessionPlayer::Report report_;
};

// Fractions of a second are cut off and minutes are not turned into hours: 125.9 gives "2:05" and
// 3725 gives "62:05".
std::string Minutes(const std::optional<double>& seconds) {
    if (!seconds) return "never";
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", static_cast<int>(*seconds) / 60, static_cast<int>(*seconds) % 60);
    return text;
}

}  // namespace

// The folder is declared first and so destroyed last, after the save and tables have been reset.
// The console's former state is kept to be restored at the end.
FirstSessionPlayer::Report FirstSessionPlayer::Play(const Options& options) {
    SessionFolder folder(options.dataFolder);
    engine::LogCapture log;
    const bool console = engine::Log::ConsoleEnabled();
    engine::Log::SetConsoleEnabled(false);
    SorrelUtils::SetLogServiceEnabled(false);
    Report report;
    // The session's engine goes first, with the scene singletons; then the save and the tables.
    { report = Session(options).Run(); }
    GameSaveManager::ResetInstanceForTests();
    GameConfigManager::ResetInstanceForTests();
    RandomUtil::SetRandom(nullptr);
    SorrelUtils::SetLogServiceEnabled(true);
    engine::Log::SetConsoleEnabled(console);
    // Read after the session has been torn down, so errors logged during the teardown are
    // included. They follow the refused purchases already in the report.
    for (const std::string& line : log.Messages(engine::LogLevel::Error)) report.errors.push_back(line);
    return report;
}

// A milestone that was never reached fails the check. The limits themselves count as met, and the
// second map area can also come too early. Errors in the report do not affect the result.
bool FirstSessionPlayer::MeetsTargets(const Report& report) {
    return report.secondHabitat && *report.secondHabitat <= kSecondHabitatBy && report.firstEvolution &&
           *report.firstEvolution <= kFirstEvolutionBy && report.secondMapArea &&
           *report.secondMapArea >= kSecondMapAreaFrom && *report.secondMapArea <= kSecondMapAreaBy;
}

std::string FirstSessionPlayer::Describe(const Report& report, bool withPurchases) {
    std::ostringstream out;
    out << "second habitat   " << Minutes(report.secondHabitat) << "  (target: by " << Minutes(kSecondHabitatBy) << ")\n";
    out << "first evolution  " << Minutes(report.firstEvolution) << "  (target: by " << Minutes(kFirstEvolutionBy) << ")\n";
    out << "second map area  " << Minutes(report.secondMapArea) << "  (target: " << Minutes(kSecondMapAreaFrom) << " to "
        << Minutes(kSecondMapAreaBy) << ")\n";
    out << "after " << Minutes(report.played) << ": " << report.habitatsOwned << " habitats, " << report.animalsOwned
        << " animals, " << report.coinsPerSecond.ToString() << " coins/sec\n";
    for (const std::string& error : report.errors) out << "error: " << error << "\n";
    // Purchases appear in the order they were made, so several from one look share the same time.
    if (withPurchases)
        for (const Purchase& p : report.purchases)
            out << Minutes(p.time) << "  " << p.what << "  " << p.price.ToString() << " " << p.currency << "\n";
    return out.str();
}

}  // namespace plyfold::pacing
