/*
 * Routes calls both ways between the game and assistive technology through file-wide state;
 * without a sink, a do-nothing one stands in, so callers need no null check.
 */
#include "platform/Access.h"

namespace tess {

namespace {
AccessSink gSilent;
std::unique_ptr<AccessSink> gSink;
std::function<void(int)> gFocus;
std::function<void(int)> gPress;
}  // namespace

void Access::SetSink(std::unique_ptr<AccessSink> sink) { gSink = std::move(sink); }

AccessSink& Access::Sink() { return gSink ? *gSink : gSilent; }

void Access::SetFocusHandler(std::function<void(int)> handler) { gFocus = std::move(handler); }

// Dropped without a handler or outside 0..80.
void Access::FocusCell(int cell) {
    if (gFocus && cell >= 0 && cell < 81) gFocus(cell);
}

void Access::SetPressHandler(std::function<void(int)> handler) { gPress = std::move(handler); }

void Access::PressButton(int button) {
    if (gPress && button >= 0) gPress(button);
}

}  // namespace tess
