/*
 * Lists the hint techniques page by page and starts a practice game on the one chosen. The rows
 * are fixed widgets: ShowPage fills them for the current page through At, and a press asks At
 * again, so both read the same page_ and the same list. Trial stands for "no technique here"
 * throughout.
 */
#include "menus/PracticeMenu.h"

#include <algorithm>
#include <string>

#include "board/HintGuide.h"
#include "game/GameController.h"
#include "game/Travel.h"
#include "menus/Menu.h"
#include "menus/TravelMenus.h"
#include "platform/Lookup.h"
#include "platform/Random.h"
#include "state/TechniqueRecord.h"
#include "state/UILanguage.h"

namespace tess {

namespace {

const std::vector<HintTechnique>& Ladder() {
    // Built once on first use, so page counts and row positions refer to one unchanging list.
    static const std::vector<HintTechnique> all = TechniqueRecord::Techniques();
    return all;
}

}  // namespace

UITextIndex PracticeMenu::AboutText(HintTechnique t) {
    // Needs the about texts to stand in the same order as HintTechnique: value 3 takes the third
    // text after AboutFullHouse. A change to one enum alone shifts the descriptions.
    return static_cast<UITextIndex>(static_cast<int>(UITextIndex::AboutFullHouse) + static_cast<int>(t));
}

// Rounds up, so a part-filled last page counts as a page.
int PracticeMenu::Pages() { return (static_cast<int>(Ladder().size()) + kRows - 1) / kRows; }

HintTechnique PracticeMenu::At(int row) const {
    const std::size_t i = static_cast<std::size_t>(page_ * kRows + row);
    return i < Ladder().size() ? Ladder()[i] : HintTechnique::Trial;
}

void PracticeMenu::OnShown() {
    SceneObject* self = Object();
    menu_ = LookupAbove<Menu>(self, "PracticeMenu");
    game_ = Lookup<GameController>("Game", "PracticeMenu");
    subscriptions_.Clear();
    subscriptions_.Add(Lookup<Button>(self, "BackBtn", "PracticeMenu"), [this] {
        if (menu_) menu_->PopMenu(Object());
    });
    subscriptions_.Add(Lookup<Button>(self, "PrevBtn", "PracticeMenu"), [this] {
        if (menu_) menu_->ButtonSound();
        // Adding Pages() keeps the sum from going negative: from page 0 of 3, (0 + 3 - 1) % 3
        // gives 2, the last page.
        ShowPage((page_ + Pages() - 1) % Pages());
    });
    subscriptions_.Add(Lookup<Button>(self, "NextBtn", "PracticeMenu"), [this] {
        if (menu_) menu_->ButtonSound();
        ShowPage((page_ + 1) % Pages());
    });
    askBtn_ = Lookup<Button>(self, "AskBtn", "PracticeMenu");
    subscriptions_.Add(askBtn_, [this] {
        if (menu_) menu_->ButtonSound();
        HintGuide::SetAsks(!HintGuide::Asks());
        ShowAsks();
    });
    ShowAsks();
    // The handler keeps the row, not the technique, so it stays right after a page turn.
    for (int r = 0; r < kRows; ++r)
        if (rows[static_cast<std::size_t>(r)].button)
            subscriptions_.Add(rows[static_cast<std::size_t>(r)].button, [this, r] { Choose(At(r)); });
    // OnHidden leaves page_ alone, so the list reopens where it was.
    ShowPage(page_);
}

void PracticeMenu::OnHidden() {
    subscriptions_.Clear();
    menu_ = nullptr;
    game_ = nullptr;
    askBtn_ = nullptr;
}

void PracticeMenu::ShowAsks() {
    if (!askBtn_) return;
    auto toggles = askBtn_->Object()->GetAllBelow<Toggle>();
    if (!toggles.empty()) toggles.front()->SetIsOnWithoutNotify(HintGuide::Asks());
}

void PracticeMenu::ShowPage(int page) {
    page_ = std::clamp(page, 0, Pages() - 1);
    for (int r = 0; r < kRows; ++r) {
        const Row& row = rows[static_cast<std::size_t>(r)];
        const HintTechnique t = At(r);
        if (row.button) row.button->Object()->SetActive(t != HintTechnique::Trial);
        if (t == HintTechnique::Trial) continue;
        if (row.name) row.name->text = UILanguage::GetText(HintGuide::NameText(t));
        if (row.about) row.about->text = UILanguage::GetText(AboutText(t));
    }
    if (pageTxt) pageTxt->text = std::to_string(page_ + 1) + "/" + std::to_string(Pages());
}

void PracticeMenu::Choose(HintTechnique t) {
    if (!game_ || game_->MakingPuzzle() || t == HintTechnique::Trial) return;
    if (menu_) menu_->ButtonSound();
    // Each press draws a new seed. On false nothing has changed, so a message is enough.
    if (!Travel::StartPractice(*game_, t, Random::Engine()())) AskMenu::Tell(UILanguage::GetText(UITextIndex::PracticeNone));
}

}  // namespace tess
