/*
 * Turns a key's text name into a KeyEvent: modifier prefixes are stripped and set flags, then the
 * rest must be a digit from 1 to 9 or a name in the table. Matching is case-sensitive, and an
 * unknown name gives nullopt.
 */
#include "platform/KeyNames.h"

#include <map>

namespace tess {

std::optional<KeyEvent> KeyNamed(std::string_view name) {
    KeyEvent e;
    // Prefixes may come in any order: "ctrl+shift+z" takes two rounds and leaves "z".
    for (;;) {
        if (name.starts_with("shift+")) {
            e.shift = true;
            name.remove_prefix(6);
        } else if (name.starts_with("ctrl+")) {
            e.ctrl = true;
            name.remove_prefix(5);
        } else if (name.starts_with("alt+")) {
            e.alt = true;
            name.remove_prefix(4);
        } else {
            break;
        }
    }
    static const std::map<std::string_view, Key> keys = {
        {"up", Key::Up}, {"down", Key::Down}, {"left", Key::Left}, {"right", Key::Right},
        {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"escape", Key::Escape},
        {"enter", Key::Return}, {"z", Key::Z}, {"y", Key::Y}, {"h", Key::H}, {"v", Key::V},
        {"r", Key::R}, {"c", Key::C}, {"b", Key::B}, {"n", Key::N},
    };
    if (name.size() == 1 && name[0] >= '1' && name[0] <= '9') {
        // Needs consecutive digit enumerators: '5' - '1' is 4, so "5" gives Digit1 + 4.
        e.key = Key(int(Key::Digit1) + (name[0] - '1'));
        return e;
    }
    auto it = keys.find(name);
    if (it == keys.end()) return std::nullopt;
    e.key = it->second;
    return e;
}

}  // namespace tess
