#pragma once
// The record of won standard puzzles, for all levels together and per level,
// and the statistics view that shows it. The record is read from the store
// before every change and every display and written after every change.
#include <array>
#include <string>
#include <vector>

#include "state/GameTypes.h"
#include "platform/Scene.h"

namespace tess {

class Text;

class StatisticData : public Component {
public:
    // The most wins a count keeps; stored counts beyond it read as it.
    static constexpr int MaxCount = 1'000'000;

    // All levels, then Easy (1) to Extreme (5); whole seconds. A shortest time
    // of 0 means none yet; the average is total div count.
    static inline int CompletedCount = 0, TotalTime = 0, ShortestTime = 0, AverageTime = 0;
    static inline int CompletedCount1 = 0, TotalTime1 = 0, ShortestTime1 = 0, AverageTime1 = 0;
    static inline int CompletedCount2 = 0, TotalTime2 = 0, ShortestTime2 = 0, AverageTime2 = 0;
    static inline int CompletedCount3 = 0, TotalTime3 = 0, ShortestTime3 = 0, AverageTime3 = 0;
    static inline int CompletedCount4 = 0, TotalTime4 = 0, ShortestTime4 = 0, AverageTime4 = 0;
    static inline int CompletedCount5 = 0, TotalTime5 = 0, ShortestTime5 = 0, AverageTime5 = 0;

    // The view's labels, set by the scene (any may be missing).
    Text* completedCountTxt = nullptr;
    Text* averageTimeTxt = nullptr;
    Text* shortestTimeTxt = nullptr;
    Text* completedCountTxt1 = nullptr;
    Text* averageTimeTxt1 = nullptr;
    Text* shortestTimeTxt1 = nullptr;
    Text* completedCountTxt2 = nullptr;
    Text* averageTimeTxt2 = nullptr;
    Text* shortestTimeTxt2 = nullptr;
    Text* completedCountTxt3 = nullptr;
    Text* averageTimeTxt3 = nullptr;
    Text* shortestTimeTxt3 = nullptr;
    Text* completedCountTxt4 = nullptr;
    Text* averageTimeTxt4 = nullptr;
    Text* shortestTimeTxt4 = nullptr;
    Text* completedCountTxt5 = nullptr;
    Text* averageTimeTxt5 = nullptr;
    Text* shortestTimeTxt5 = nullptr;
    // Custom games (opened or typed in): count, average, shortest; their own keys.
    std::array<Text*, 3> customTxt{};

    // Every text label below the panel (the 18 and any headings).
    std::vector<Text*> StatisticTexts() const;

    static void RecordedData(int time, StandardLevel level);
    static void Record1(int time);
    static void Record2(int time);
    static void Record3(int time);
    static void Record4(int time);
    static void Record5(int time);
    static void LoadData();
    static void SaveData();

    void DrawStatisticField();
    // "×" for 0, else the timer's form.
    static std::string TimeToString(int second);

    void OnShown() override;
};

}  // namespace tess
