#include "game/TimerManager.h"

#include <string>

#include "platform/Time.h"
#include "state/UILanguage.h"

namespace tess {

std::string TimerManager::FormatSeconds(int seconds) {
    const int s = seconds < 0 ? 0 : seconds;
    const int hours = s / 3600, minutes = (s % 3600) / 60, secs = s % 60;
    std::string out;
    if (s >= 3600) out += std::to_string(hours) + UILanguage::GetText(UITextIndex::Hour);
    if (s >= 60) out += std::to_string(minutes) + UILanguage::GetText(UITextIndex::Minute);
    out += std::to_string(secs) + UILanguage::GetText(UITextIndex::Second);
    return out;
}

void TimerManager::OnFrame(float dt) {
    if (!model) return;
    model->Tick(dt);
    // The clock counts in frames: at rest, one a second keeps each frame's
    // share within what a frame may hand on.
    Time::RequestFrame(1.0);
}

}  // namespace tess
