/*
 * Pops up a text saying why saving fails and takes it away again after a few seconds. OnFrame
 * polls PreferenceStore, calls Show when the failure count differs from the last one told, then
 * counts left_ down to Hide. The last count told is static, so the component of the next scene
 * does not repeat it.
 */
#include "menus/SaveNotice.h"

#include "platform/PreferenceStore.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/Widgets.h"
#include "state/UILanguage.h"

namespace tess {

namespace {
constexpr float kScaleTime = 0.35f;

UITextIndex TextFor(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::NoRoom: return UITextIndex::SaveNoRoom;
        case SaveProblem::Refused: return UITextIndex::SaveRefused;
        case SaveProblem::Elsewhere: return UITextIndex::SaveElsewhere;
        case SaveProblem::NoLock: return UITextIndex::SaveNoLock;
        case SaveProblem::None:
        // None and Failed both fall out to the general text after the switch.
        case SaveProblem::Failed: break;
    }
    return UITextIndex::SaveFailed;
}
}  // namespace

namespace {
const bool registered = OnProcessReset([] { SaveNotice::ResetShown(); });
}  // namespace

void SaveNotice::OnStart() {
    if (panel) panel->SetActive(false);
}

void SaveNotice::OnFrame(float dt) {
    if (PreferenceStore::SaveFailing() && PreferenceStore::FailureCount() != shownFailure) {
        shownFailure = PreferenceStore::FailureCount();
        Show();
    }
    if (left_ <= 0) return;
    if (!PreferenceStore::SaveFailing()) {  // saving works again: nothing left to tell
        Hide();
        return;
    }
    left_ -= dt;
    if (left_ <= 0) Hide();
    else Time::RequestFrame(left_);  // hidden on time at rest too
}

void SaveNotice::Show() {
    if (!panel) return;
    if (SceneObject* o = panel->Child("NoticeTxt"))
        if (Text* text = o->Get<Text>()) text->text = UILanguage::GetText(TextFor(PreferenceStore::Problem()));
    panel->SetActive(true);
    Tween::Scale(panel, 1.0f, kScaleTime).From(Vec2{0, 0}).SetEase(Ease::OutBack).SetId("saveNoticeIn");
    left_ = ShowTime;
}

// left_ goes to zero first, so OnFrame does not call Hide again during the shrink. The panel is
// switched off only when the shrink ends, or it would vanish at once.
void SaveNotice::Hide() {
    left_ = 0;
    if (!panel || !panel->ActiveSelf()) return;
    SceneObject* p = panel;
    Tween::Scale(p, 0.0f, kScaleTime).OnComplete([p] { p->SetActive(false); });
}

}  // namespace tess
