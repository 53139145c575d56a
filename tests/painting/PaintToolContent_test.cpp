/*
 * Walks the paint tool table and loads the picture of each sticker and paper pattern, so a row
 * without its picture fails here. The table's singleton is reset before and after, so the test
 * reads it afresh and leaves nothing behind.
 */
#include "data/config/GameConfigManager.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PaintToolContentTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        plyfold::GameConfigManager::ResetInstanceForTests();
        EngineTest::TearDown();
    }
};

TEST_F(PaintToolContentTest, EveryShippedStickerAndPaperPatternHasItsPicture) {
    plyfold::GameConfigManager::ResetInstanceForTests();
    auto& table = plyfold::GameConfigManager::Instance().paintToolConfig;
    ASSERT_NE(table.GetDict(), nullptr);
    int stickers = 0;
    int papers = 0;
    for (const plyfold::PaintToolConfig& tool : table) {
        std::string folder;
        if (tool.type == plyfold::PaintToolType::Sticker) {
            folder = "Textures/Sticker/";
            ++stickers;
        } else if (tool.type == plyfold::PaintToolType::Paper) {
            folder = "Textures/PaperPattern/";
            ++papers;
        } else {
            // Other tool types have no picture in these two folders to look for.
            continue;
        }
        auto picture = engine::Resources::Load<engine::Texture2D>(folder + tool.id);
        ASSERT_NE(picture, nullptr) << tool.id;
        EXPECT_GT(picture->width(), 0) << tool.id;
    }
    // Without these counts an empty table would pass, since the loop would have checked nothing.
    EXPECT_GT(stickers, 0);
    EXPECT_GT(papers, 0);
}

}  // namespace
