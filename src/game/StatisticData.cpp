/*
 * Keeps count, total, shortest and average time for six groups of wins in static ints, reached
 * through one table of pointers so that loading, recording, saving and drawing share the same
 * loops. A win runs load, record for all levels, record for its own level, save. The view loads
 * again before it fills its labels. Custom games stand outside the table: their figures are read
 * straight from their own keys.
 */
#include "game/StatisticData.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/TimerManager.h"
#include "platform/PreferenceStore.h"
#include "platform/Widgets.h"
#include "state/SaveLoad.h"
#include "state/StyleColors.h"

namespace tess {

namespace {

struct Group {
    const char* suffix;  // "" for all levels, "1".."5" per level
    int* count;
    int* total;
    int* shortest;
    int* average;
};

// The order is fixed: index 0 is all levels and 1 to 5 are the levels, as Record1 to Record5 and
// the label rows in DrawStatisticField count on.
const std::array<Group, 6>& Groups() {
    using S = StatisticData;
    static const std::array<Group, 6> groups = {{
        {"", &S::CompletedCount, &S::TotalTime, &S::ShortestTime, &S::AverageTime},
        {"1", &S::CompletedCount1, &S::TotalTime1, &S::ShortestTime1, &S::AverageTime1},
        {"2", &S::CompletedCount2, &S::TotalTime2, &S::ShortestTime2, &S::AverageTime2},
        {"3", &S::CompletedCount3, &S::TotalTime3, &S::ShortestTime3, &S::AverageTime3},
        {"4", &S::CompletedCount4, &S::TotalTime4, &S::ShortestTime4, &S::AverageTime4},
        {"5", &S::CompletedCount5, &S::TotalTime5, &S::ShortestTime5, &S::AverageTime5},
    }};
    return groups;
}

// Clears the figures in memory only; the stored ones come back with the next LoadData.
const bool registered = OnProcessReset([] {
    for (const Group& g : Groups()) *g.count = *g.total = *g.shortest = *g.average = 0;
});

// Sums in 64 bits, kept inside the stored 32-bit ranges.
void Record(const Group& g, int time) {
    // With count 2, total 600 and shortest 250, a time of 200 gives count 3, total 800, shortest
    // 200 and average 266. The count goes up before the division, so the divisor is at least 1.
    time = std::clamp(time, 0, TimerManager::MaxSeconds);
    *g.total = int(std::min<int64_t>(int64_t(*g.total) + time, INT32_MAX));
    *g.count = std::min(*g.count + 1, StatisticData::MaxCount);
    // 0 means no time yet, so the first win's time is taken as it is.
    if (*g.shortest == 0 || time < *g.shortest) *g.shortest = time;
    *g.average = int(int64_t(*g.total) / *g.count);
}

// The all-levels group has an empty suffix and so uses the bare key name; level 3 adds "3" to it.
std::string StatKey(std::string_view name, const Group& g) { return std::string(name) + g.suffix; }

void SetLabel(Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

void StatisticData::RecordedData(int time, StandardLevel level) {
    // The figures in memory may be older than the store or still zero; recording on top of them
    // would overwrite the stored record with too little.
    LoadData();
    Record(Groups()[0], time);
    switch (level) {
        case StandardLevel::Easy: Record1(time); break;
        case StandardLevel::Medium: Record2(time); break;
        case StandardLevel::Hard: Record3(time); break;
        case StandardLevel::Unfair: Record4(time); break;
        case StandardLevel::Extreme: Record5(time); break;
    }
    SaveData();
}

// Record1 to Record5 change one level's figures in memory only. They leave the all-levels group
// and the store alone, so a caller needs LoadData before and SaveData after, as in RecordedData.
void StatisticData::Record1(int time) { Record(Groups()[1], time); }
void StatisticData::Record2(int time) { Record(Groups()[2], time); }
void StatisticData::Record3(int time) { Record(Groups()[3], time); }
void StatisticData::Record4(int time) { Record(Groups()[4], time); }
void StatisticData::Record5(int time) { Record(Groups()[5], time); }

void StatisticData::LoadData() {
    for (const Group& g : Groups()) {
        *g.count = PreferenceStore::GetIntIn(StatKey(SaveLoad::CompletedCountKey, g), 0, 0, MaxCount);
        *g.total = PreferenceStore::GetIntIn(StatKey(SaveLoad::TotalTimeKey, g), 0, 0, INT32_MAX);
        *g.shortest = PreferenceStore::GetIntIn(StatKey(SaveLoad::ShortestTimeKey, g), 0, 0, TimerManager::MaxSeconds);
        *g.average = PreferenceStore::GetIntIn(StatKey(SaveLoad::AverageTimeKey, g), 0, 0, TimerManager::MaxSeconds);
    }
}

void StatisticData::SaveData() {
    // Writes all 24 values, changed or not, so LoadData must have run first or zeros replace the
    // stored record.
    for (const Group& g : Groups()) {
        PreferenceStore::SetInt(StatKey(SaveLoad::CompletedCountKey, g), *g.count);
        PreferenceStore::SetInt(StatKey(SaveLoad::TotalTimeKey, g), *g.total);
        PreferenceStore::SetInt(StatKey(SaveLoad::ShortestTimeKey, g), *g.shortest);
        PreferenceStore::SetInt(StatKey(SaveLoad::AverageTimeKey, g), *g.average);
    }
}

std::string StatisticData::TimeToString(int second) {
    if (second == 0) return "×";
    return TimerManager::FormatSeconds(second);
}

void StatisticData::DrawStatisticField() {
    LoadData();
    const std::array<std::array<Text*, 3>, 6> labels = {{
        {completedCountTxt, averageTimeTxt, shortestTimeTxt},
        {completedCountTxt1, averageTimeTxt1, shortestTimeTxt1},
        {completedCountTxt2, averageTimeTxt2, shortestTimeTxt2},
        {completedCountTxt3, averageTimeTxt3, shortestTimeTxt3},
        {completedCountTxt4, averageTimeTxt4, shortestTimeTxt4},
        {completedCountTxt5, averageTimeTxt5, shortestTimeTxt5},
    }};
    // Row i of the labels belongs to group i; the columns are count, average, shortest, which is
    // not the order of the fields in Group.
    for (size_t i = 0; i < labels.size(); ++i) {
        const Group& g = Groups()[i];
        SetLabel(labels[i][0], *g.count == 0 ? "×" : std::to_string(*g.count));
        SetLabel(labels[i][1], TimeToString(*g.average));
        SetLabel(labels[i][2], TimeToString(*g.shortest));
    }
    const int count = PreferenceStore::GetIntIn(SaveLoad::CustomCountKey, 0, 0, MaxCount);
    const int total = PreferenceStore::GetIntIn(SaveLoad::CustomTotalTimeKey, 0, 0, 2'000'000'000);
    SetLabel(customTxt[0], count == 0 ? "×" : std::to_string(count));
    // No average is stored for custom games, so it is worked out here: 1000 seconds in 3 games
    // show as 333. A count of 0 is caught before the division.
    SetLabel(customTxt[1], TimeToString(count == 0 ? 0 : total / count));
    SetLabel(customTxt[2],
             TimeToString(PreferenceStore::GetIntIn(SaveLoad::CustomShortestTimeKey, 0, 0, TimerManager::MaxSeconds)));
}

std::vector<Text*> StatisticData::StatisticTexts() const {
    std::vector<Text*> texts;
    // A component without an object has no labels to give.
    if (!Object()) return texts;
    for (const auto& child : Object()->Children())
        for (Text* t : child->GetAllBelow<Text>()) texts.push_back(t);
    return texts;
}

// Figures and colours are set anew at each showing, so a record or style changed in the meantime
// is picked up.
void StatisticData::OnShown() {
    DrawStatisticField();
    if (Image* image = Get<Image>()) image->color = StyleColors::ZoneColor;
    for (Text* t : StatisticTexts()) t->color = StyleColors::DefaultNumColor;
}

}  // namespace tess
