/*
 * Keeps one label up to date with the game and its running time, and switches play between running
 * and paused. OnFrame takes a snapshot of the game into played_ and seconds_, which Compose turns
 * into text, then sets the label's place and fading from its neighbours. Pause and Resume change
 * clock, model, cover and glyph together, guarded by paused_.
 */
#include "menus/StatusLine.h"

#include <cmath>

#include "game/TimerManager.h"
#include "menus/GameDataText.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Widgets.h"

namespace tess {

namespace {
double PlaySeconds(const TimerManager* clock) { return clock && clock->model ? clock->model->Seconds() : 0; }
}  // namespace

std::string StatusLine::Compose() const {
    return GameDataText::Describe(played_) + " · " + TimerManager::FormatSeconds(seconds_);
}

void StatusLine::OnStart() {
    if (!statusTxt || !pauseBtn || !pauseMask) Log::Error("StatusLine: missing its label, button or cover");
    if (pauseBtn) pauseBtn->onClick.Add([this] { paused_ ? Resume() : Pause(); });
    if (Button* cover = pauseMask ? pauseMask->Get<Button>() : nullptr) cover->onClick.Add([this] { Resume(); });
    if (pauseMask) pauseMask->SetActive(false);
    OnFrame(0);
}

void StatusLine::OnFrame(float) {
    if (!statusTxt) return;
    const bool won = clock && clock->model && clock->model->Won();
    if (!won) {
        played_ = GameDataText::Played::Now();
        seconds_ = clock && clock->model ? clock->model->WholeSeconds() : 0;
    }
    if (pauseBtn) pauseBtn->interactable = !won;  // nothing left to pause
    const bool banded = band && band->color.a > 0.01f;
    const bool said = banded || (infoBelow && infoBelow->color.a > 0.01f);
    std::string text = said ? TimerManager::FormatSeconds(seconds_) : Compose();
    // An asideSize without width means no second place was given; the box then stays where it is.
    if (SceneObject* box = statusTxt->Object(); box && asideSize.x > 0) {
        const Vec2 at = banded ? asideAt : textAt, size = banded ? asideSize : textSize;
        if (!(box->position == at) || !(box->size == size)) {
            box->position = at;
            box->size = size;
        }
    }
    if (text != statusTxt->text) statusTxt->text = std::move(text);
    // With the other label at alpha 0.25 this one gets 0.92 * 0.75 = 0.69; at 1 it is gone.
    const float alpha = TextAlpha * (givesWayTo ? 1 - givesWayTo->color.a : 1.0f);
    if (statusTxt->color.a != alpha) statusTxt->color.a = alpha;
    // The shown second changes on time even while the loop rests.
    const double t = PlaySeconds(clock);
    // Asks for a frame at the next whole second: at 12.3 s that is 0.7 s away. The 1e-6 makes a
    // time of exactly 12 s ask for 1 s instead of 0.
    if (!paused_ && !won) Time::RequestFrame(std::ceil(t + 1e-6) - t);
}

void StatusLine::Pause() {
    if (paused_ || (clock && clock->model && clock->model->Won())) return;
    paused_ = true;
    if (clock) clock->SetEnabled(false);  // no frames, no counted time
    if (clock && clock->model) clock->model->SetPaused(true);  // and no move
    if (pauseMask) pauseMask->SetActive(true);
    if (pauseIcon) pauseIcon->text = resumeGlyph;
}

// Both the cover and the button lead here; a call while not paused does nothing.
void StatusLine::Resume() {
    if (!paused_) return;
    paused_ = false;
    if (clock) clock->SetEnabled(true);
    if (clock && clock->model) clock->model->SetPaused(false);
    if (pauseMask) pauseMask->SetActive(false);
    if (pauseIcon) pauseIcon->text = pauseGlyph;
}

}  // namespace tess
