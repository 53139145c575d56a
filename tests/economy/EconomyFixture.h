#pragma once

#include "support/EngineFixture.h"

#include "data/GameSave.h"
#include "data/GameSaveManager.h"

#include <memory>

namespace economy_testing {

// A headless engine on the manual clock with a fresh save record, so that no test sees what an
// earlier one saved.
class EconomyTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        plyfold::GameSaveManager::Instance().gameSave = std::make_shared<plyfold::GameSave>();
    }

    plyfold::GameSave& save() { return *plyfold::GameSaveManager::Instance().gameSave; }
};

}  // namespace economy_testing
