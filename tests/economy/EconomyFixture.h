#pragma once

#include "support/EngineFixture.h"

#include "app/AppController.h"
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
        plyfold::AppController::ApplicationQuiting = false;
        plyfold::GameSaveManager::Instance().gameSave = std::make_shared<plyfold::GameSave>();
    }
    void TearDown() override {
        // A test that quits would keep every later test from creating its managers.
        plyfold::AppController::ApplicationQuiting = false;
        EngineTest::TearDown();
    }

    plyfold::GameSave& save() { return *plyfold::GameSaveManager::Instance().gameSave; }
};

}  // namespace economy_testing
