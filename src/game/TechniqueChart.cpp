/*
 * Draws how often techniques were found and taught as pairs of bars, and switches between that
 * chart and the table. Being shown always returns the card to the table, and the button flips
 * whatever is active. Draw runs each time the chart is turned on, so its counts are fresh.
 */
#include "game/TechniqueChart.h"

#include <algorithm>
#include <string>
#include <vector>

#include "board/HintGuide.h"
#include "state/TechniqueRecord.h"
#include "state/UILanguage.h"

namespace tess {

void TechniqueChart::OnStart() {
    subscriptions_.Clear();
    if (toggle) subscriptions_.Add(toggle, [this] { ShowChart(!Showing()); });
}

void TechniqueChart::OnShown() { ShowChart(false); }

bool TechniqueChart::Showing() const { return chart && chart->ActiveSelf(); }

void TechniqueChart::ShowChart(bool on) {
    if (!chart) return;
    chart->SetActive(on);
    if (glyph) glyph->text = on ? tableGlyph : chartGlyph;
    if (on) Draw();
}

void TechniqueChart::Draw() {
    struct Entry {
        HintTechnique t;
        TechniqueRecord::Counts c;
    };
    std::vector<Entry> met;
    for (HintTechnique t : TechniqueRecord::Techniques())
        if (const auto c = TechniqueRecord::Of(t); c.found + c.taught > 0) met.push_back({t, c});
    // The techniques met most, then in the ladder's order.
    std::stable_sort(met.begin(), met.end(),
                     [](const Entry& a, const Entry& b) { return a.c.found + a.c.taught > b.c.found + b.c.taught; });
    // Two sorts, because the cut must go by count and the display by ladder: sorting by technique
    // first would keep the earliest ones instead of the most met. On equal counts the stable sort
    // favours the one listed earlier.
    if (met.size() > rows.size()) met.resize(rows.size());
    std::stable_sort(met.begin(), met.end(), [](const Entry& a, const Entry& b) { return a.t < b.t; });
    int most = 1;
    for (const Entry& e : met) most = std::max({most, e.c.found, e.c.taught});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        if (r.row) r.row->SetActive(i < met.size());
        if (i >= met.size()) continue;
        const Entry& e = met[i];
        if (r.name) r.name->text = UILanguage::GetText(HintGuide::NameText(e.t));
        auto bar = [&](Image* img, Text* label, int n) {
            if (img) {
                SceneObject* o = img->Object();
                // Shifting the centre by half the width keeps every left edge at -210. With most
                // 10, a count of 5 is 210 wide at x -105; a count of 0 still shows a stub of 6 at
                // -207.
                const float w = std::max(6.0f, kBarWidth * static_cast<float>(n) / static_cast<float>(most));
                o->size.x = w;
                o->position.x = -kBarWidth / 2 + w / 2;
            }
            if (label) label->text = std::to_string(n);
        };
        bar(r.found, r.foundTxt, e.c.found);
        bar(r.taught, r.taughtTxt, e.c.taught);
    }
}

}  // namespace tess
