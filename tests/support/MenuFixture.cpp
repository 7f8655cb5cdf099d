/*
 * Starts a harness with the first-run flag forced on, keeps a pointer to its menu, and answers
 * what is visible and what has sounded from that harness, so Start or OpenMainMenu must come
 * before the queries.
 */
#include "support/MenuFixture.h"

#include <utility>

#include "menus/Menu.h"

namespace tess {

void MenuFixture::Start(std::map<std::string, StoreValue> store) {
    store["FirstGame"] = 1;
    play_.reset();
    play_ = std::make_unique<PlayHarness>(PlayOptions{.store = store});
    menu_ = play_->Get<Menu>("Game/SudokuPanel/NewMenu");
}

void MenuFixture::OpenMainMenu(std::map<std::string, StoreValue> store) {
    Start(std::move(store));
    play_->RunFor(1.7f);
    play_->Tap("Game/SudokuPanel/NewMenu/DoubleNumMenu/Buttons/MenuBtn");
}

bool MenuFixture::Shown(const std::string& path) const {
    SceneObject* o = play_->Find(path);
    return o && o->ActiveInHierarchy();
}

int MenuFixture::Played(const ClipRef& clip) const {
    int n = 0;
    // The comparison adds 0 or 1, so repeated starts all count.
    for (const auto& name : play_->PlayedNames()) n += name == clip->name;
    return n;
}

}  // namespace tess
