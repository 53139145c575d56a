#pragma once

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "engine/platform/Platform.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace testing_support {

// A headless engine with the shipped tables read afresh and a save manager of its own, whose
// saves go to a temporary folder: the content tests see the tables as a new game does.
class ShippedTablesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Platform::SetPersistentDataPath(dir.path());
        plyfold::GameConfigManager::ResetInstanceForTests();
        plyfold::GameSaveManager::ResetInstanceForTests();
    }
    void TearDown() override {
        EngineTest::TearDown();
        plyfold::GameSaveManager::ResetInstanceForTests();
        plyfold::GameConfigManager::ResetInstanceForTests();
    }
    static plyfold::GameConfigManager& tables() { return plyfold::GameConfigManager::Instance(); }

    TempDir dir{"plyfold-shipped-tables"};
};

}  // namespace testing_support
