#pragma once

#include "economy/CommerceTestSupport.h"
#include "economy/DeviceTimeManager.h"
#include "engine/render/ImageEncoding.h"
#include "modes/PlyfoldScratchTicketMode.h"
#include "modes/config/ScratchTicketConfig.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace scratch_test {

// 2026-01-01 00:00:00 UTC, where the manual clock's wall clock starts.
inline constexpr double kNewYear = 1767225600;
inline constexpr double kHour = 3600;
inline constexpr double kDay = 86400;

using Rgba = std::array<uint8_t, 4>;
inline constexpr Rgba W{255, 255, 255, 255};  // the background
inline constexpr Rgba R{255, 0, 0, 255};
inline constexpr Rgba G{0, 255, 0, 255};
inline constexpr Rgba B{0, 0, 255, 255};

// Three distinct rewards in one pull: a ticket pulls them in a random order, once each.
inline constexpr const char* kPulls = R"({"data":[
  {"name":"pull_ticket","id":"pull_ticket","condition":"Distinct","contentSettings":[
    {"id":"coins","probability":1,"virtualItemType":"Currency","currencyType":"COIN","quantitySettings":[{"probability":1,"quantity":"100"}]},
    {"id":"hearts","probability":1,"virtualItemType":"Currency","currencyType":"HEART","quantitySettings":[{"probability":1,"quantity":"5"}]},
    {"id":"gems","probability":1,"virtualItemType":"Currency","currencyType":"GEM","quantitySettings":[{"probability":1,"quantity":"1"}]}]},
  {"name":"pull_one","id":"pull_one","contentSettings":[
    {"id":"coins","probability":1,"virtualItemType":"Currency","currencyType":"COIN","quantitySettings":[{"probability":1,"quantity":"100"}]}]}]})";
inline constexpr const char* kGachas = R"({"data":[
  {"name":"gacha_ticket","id":"gacha_ticket","gachaPullDict":{"pull_ticket":1}},
  {"name":"gacha_one","id":"gacha_one","gachaPullDict":{"pull_one":1}}]})";
// Locked until the player holds 1000 coins.
inline constexpr const char* kConditions = R"({"data":[
  {"name":"coin_1000","id":"coin_1000","type":11,"targetId":"COIN","target":1000}]})";

// Writes a region map into a content folder; `pixels` row by row from the bottom, as the map is read.
inline void WriteTicketMap(const std::filesystem::path& contentRoot, const std::string& path, int width, int height,
                           const std::vector<Rgba>& pixels) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 4; ++c)
                rgba[(static_cast<size_t>(height - 1 - y) * width + x) * 4 + c] = pixels[static_cast<size_t>(y) * width + x][c];
    std::filesystem::path file = contentRoot / (path + ".png");
    std::filesystem::create_directories(file.parent_path());
    const std::vector<uint8_t> png = engine::ImageEncoding::EncodeToPNG(width, height, rgba);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// The small map of the tests and one daily kind on it.
inline const std::vector<Rgba>& SmallMap() {
    static const std::vector<Rgba> map{R, R, G, W, R, B, W, G};
    return map;
}

// A headless game with a scratch-ticket table of the test's own and a 4 x 2 region map:
//   row 1 (top)     R B W G
//   row 0 (bottom)  R R G W
// red has 3 pixels, green 2 in two separate places, blue 1: the mean region is 2 pixels.
class ScratchTicketTest : public commerce_test::CommerceTest {
protected:
    void SetUp() override {
        CommerceTest::SetUp();
        content.WriteTable("GachaPullConfig", kPulls);
        content.WriteTable("GachaConfig", kGachas);
        content.WriteTable("UnlockConditionConfig", kConditions);
        WriteMap("ScratchTicket/map_small", 4, 2, SmallMap());
        WriteTickets(R"(
          {"name":"daily","id":"daily","available":true,"gachaId":"gacha_ticket","pickCount":1,"ticketCount":2,
           "videoPickCount":1,"videoTicketCount":2,"group":"daily","order":1,"map":"ScratchTicket/map_small"},
          {"name":"locked","id":"locked","available":true,"gachaId":"gacha_ticket","unlockConditionId":"coin_1000",
           "pickCount":1,"ticketCount":1,"group":"daily","order":2,"map":"ScratchTicket/map_small"},
          {"name":"off","id":"off","available":false,"gachaId":"gacha_ticket","pickCount":1,"ticketCount":1,
           "videoTicketCount":1,"group":"special","order":3,"map":"ScratchTicket/map_small"})");
    }

    // Replaces the ticket table; the next lookup reads it.
    void WriteTickets(const std::string& records) {
        content.WriteTable("ScratchTicketConfig", R"({"data":[)" + records + "]}");
        plyfold::GameConfigManager::Instance().scratchTicketConfig.Clear();
    }

    void WriteMap(const std::string& path, int width, int height, const std::vector<Rgba>& pixels) {
        WriteTicketMap(content.path(), path, width, height, pixels);
    }

    // Starts the game at that time of 2026-01-01 (device time follows the wall clock in a new save).
    void StartAt(double secondsAfterMidnight) { clock().AdjustWallClock(secondsAfterMidnight); }
    static double Now() { return plyfold::DeviceTimeManager::Instance()->QueryDeviceTimeInSecond(); }
    static plyfold::PlyfoldScratchTicketMode& mode() { return *plyfold::PlyfoldScratchTicketMode::Instance(); }
    static const plyfold::ScratchTicketConfig& Ticket(const std::string& id) {
        return *plyfold::GameConfigManager::Instance().scratchTicketConfig[id];
    }
    static plyfold::ScratchTicketData* Record(const std::string& id) {
        const std::shared_ptr<plyfold::ScratchTicketData>* found = save().scratchTicketData.data.find(id);
        return found ? found->get() : nullptr;
    }
    // The texture coordinate of the middle of map pixel (x, y) of the 4 x 2 map.
    static glm::vec2 Pixel(int x, int y) { return {(x + 0.5f) / 4.0f, (y + 0.5f) / 2.0f}; }
};

}  // namespace scratch_test
