#pragma once
// A test fixture for the menus as a player meets them: a fresh game past the
// first-run tips, the main menu opened from the pad's menu button, what shows
// and which clips sounded.
//
//   class MyMenuTest : public MenuFixture {};
//   TEST_F(MyMenuTest, ...) { OpenMainMenu(); play_->Tap("Game/SudokuPanel/NewMenu/MainMenu/StyleBtn"); ... }
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/Audio.h"
#include "support/PlayHarness.h"

namespace tess {

class Menu;

class MenuFixture : public ::testing::Test {
protected:
    // A new harness on `store` with "FirstGame" set; the old one goes first,
    // since one harness is the whole process.
    void Start(std::map<std::string, StoreValue> store = {});
    // Start, let the entrance play, then tap the pad's menu button.
    void OpenMainMenu(std::map<std::string, StoreValue> store = {});

    bool Shown(const std::string& path) const;  // active in the hierarchy
    int Played(const ClipRef& clip) const;      // times the clip started

    std::unique_ptr<PlayHarness> play_;
    Menu* menu_ = nullptr;
};

}  // namespace tess
