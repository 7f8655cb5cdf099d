#pragma once
// Keys by name, as scripts and the browser's page send them: "5", "shift+5",
// "ctrl+z", "alt+r", "backspace", "up".
#include <optional>
#include <string_view>

#include "platform/Scene.h"

namespace tess {

std::optional<KeyEvent> KeyNamed(std::string_view name);

}  // namespace tess
