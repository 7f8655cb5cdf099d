#pragma once
// The record of techniques on the statistics card: a bar for found beside a
// bar for taught, for the techniques the player has met most, over the card's
// table while shown; the card's chart button turns between the two.
#include <array>
#include <string>

#include "platform/Scene.h"
#include "platform/Widgets.h"

namespace tess {

class Image;
class Text;

class TechniqueChart : public Component {
public:
    static constexpr int kRows = 5;
    static constexpr float kBarWidth = 420;  // the longest bar, in the card's units

    struct Row {
        SceneObject* row = nullptr;
        Text* name = nullptr;
        Image* found = nullptr;
        Image* taught = nullptr;
        Text* foundTxt = nullptr;
        Text* taughtTxt = nullptr;
    };
    // Set by the scene: the chart (its own card over the table), its rows, the button.
    SceneObject* chart = nullptr;
    std::array<Row, kRows> rows{};
    Button* toggle = nullptr;
    Text* glyph = nullptr;  // the button's: the view it turns to
    std::string chartGlyph, tableGlyph;

    void OnStart() override;
    void OnShown() override;
    // Shows the chart (true) or the table, drawn from the record now.
    void ShowChart(bool on);
    bool Showing() const;
    void Draw();

private:
    Subscriptions subscriptions_;
};

}  // namespace tess
