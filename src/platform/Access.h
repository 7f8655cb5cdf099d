#pragma once
// What assistive technology is told about the board, and what it sends back.
// The game tells the current sink the name of each of the 81 cells, which
// cell is selected, where the cells are on the screen, the interface
// language, and announcements of what just changed; the browser's page mirrors
// the board in a hidden grid, the desktop speaks the announcements where
// speech-dispatcher is installed, and everywhere else the sink does nothing.
// The buttons of a shown menu are told too, by name and place. A cell focused
// on the page comes back through FocusCell, a button pressed there through
// PressButton.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Renderer.h"

namespace tess {

struct AccessButton {
    std::string name;
    PixelRect rect;  // drawable pixels
    bool operator==(const AccessButton& o) const {
        return name == o.name && rect.x == o.rect.x && rect.y == o.rect.y && rect.w == o.rect.w && rect.h == o.rect.h;
    }
};

class AccessSink {
public:
    virtual ~AccessSink() = default;
    // The name of cell 9 * row + column.
    virtual void Cell(int /*cell*/, const std::string& /*name*/) {}
    // The selected cell, -1 for none.
    virtual void Selected(int /*cell*/) {}
    // The cell's rectangle in drawable pixels.
    virtual void Place(int /*cell*/, PixelRect /*rect*/) {}
    // The board as a whole: its name, and whether it is there to be played
    // (not under a menu or the win panel).
    virtual void Board(const std::string& /*name*/, bool /*shown*/) {}
    // The buttons of the menu shown over the board, none when the board is played.
    virtual void Buttons(const std::vector<AccessButton>& /*buttons*/) {}
    // A BCP 47 tag ("en", "zh-Hans").
    virtual void Language(std::string_view /*tag*/) {}
    // A short text read out at once, replacing what is still being read; an
    // empty one leaves nothing to read.
    virtual void Say(const std::string& /*text*/) {}
};

namespace Access {
// The sink from now on (nullptr: the one that does nothing).
void SetSink(std::unique_ptr<AccessSink> sink);
AccessSink& Sink();
inline void Say(const std::string& text) { Sink().Say(text); }

// The game's handler of a cell focused on the page; empty while no board is shown.
void SetFocusHandler(std::function<void(int cell)> handler);
void FocusCell(int cell);
// The game's handler of a button pressed on the page (its index in the last Buttons).
void SetPressHandler(std::function<void(int button)> handler);
void PressButton(int button);
}  // namespace Access

}  // namespace tess
