#include "game/TimerManager.h"

#include <string>

#include "state/SaveLoad.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "state/UILanguage.h"

namespace tess {

namespace {
const bool registered = OnProcessReset([] { TimerManager::timer = 0; });
}

int TimerManager::Timer() { return timer <= 0 ? 0 : timer >= MaxSeconds ? MaxSeconds : static_cast<int>(timer); }

void TimerManager::StartTimer() {
    timer = 0;
    PreferenceStore::SetInt(SaveLoad::TimerKey, 0);
}

void TimerManager::ContinueTimer() {
    timer = PreferenceStore::GetIntIn(SaveLoad::TimerKey, 0, 0, MaxSeconds);
}

std::string TimerManager::GetTimer() { return FormatSeconds(Timer()); }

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
    if (timer < MaxSeconds) timer += dt;
    TestTimer = static_cast<float>(timer);
    t += dt;
    if (t > 10) {
        PreferenceStore::SetInt(SaveLoad::TimerKey, Timer());
        t = 0;
    }
}

}  // namespace tess
