// The board for assistive technology in the browser: beside the canvas, a
// grid of 81 cells that sighted players do not see (ARIA grid, row, gridcell),
// each over its cell's place on the canvas and named as the game names it,
// and a live region for the announcements. Focus and the arrow keys move
// through the grid and the game's selection follows; every other key pressed
// there goes into the game as the same key on the canvas would (tess_key).
#include <emscripten.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Access.h"
#include "platform/Tween.h"
#include "platform/sdl/SdlPlatform.h"

namespace tess {

namespace {

EM_JS(void, tess_a11y_init, (), {
    if (window.tessarooBoard) return;
    var canvas = Module.canvas;
    var frame = canvas.parentNode;
    var hide = 'position:absolute;width:1px;height:1px;margin:-1px;padding:0;overflow:hidden;' +
               'clip:rect(0 0 0 0);clip-path:inset(50%);white-space:nowrap;border:0;';
    var main = document.createElement('main');
    main.style.cssText = 'position:absolute;inset:0;pointer-events:none;';
    var grid = document.createElement('div');
    grid.id = 'board';
    grid.setAttribute('role', 'grid');
    grid.style.cssText = 'position:absolute;inset:0;';
    var cells = [];
    for (var r = 0; r < 9; ++r) {
        var row = document.createElement('div');
        row.setAttribute('role', 'row');
        for (var c = 0; c < 9; ++c) {
            var cell = document.createElement('div');
            cell.setAttribute('role', 'gridcell');
            cell.tabIndex = r == 4 && c == 4 ? 0 : -1;
            // Over its cell, unseen: the canvas draws the board.
            cell.style.cssText = 'position:absolute;overflow:hidden;opacity:0;font-size:1px;outline:none;';
            cell.dataset.cell = String(9 * r + c);
            row.appendChild(cell);
            cells.push(cell);
        }
        grid.appendChild(row);
    }
    var live = document.createElement('div');
    live.setAttribute('role', 'status');
    live.setAttribute('aria-live', 'polite');
    live.style.cssText = hide;
    var menu = document.createElement('div');
    menu.style.cssText = 'position:absolute;inset:0;';
    main.appendChild(grid);
    main.appendChild(menu);
    main.appendChild(live);
    frame.appendChild(main);
    canvas.setAttribute('aria-hidden', 'true');

    var at = 40;
    function move(to) {
        if (to < 0 || to > 80) return;
        cells[at].tabIndex = -1;
        at = to;
        cells[at].tabIndex = 0;
    }
    function keyName(e) {
        var code = String(e.code);
        var digit = code.replace('Numpad', 'Digit');
        var name = digit.length == 6 && digit.indexOf('Digit') == 0 && digit[5] >= '1' && digit[5] <= '9' ? digit[5] : {
            Backspace: 'backspace', Delete: 'delete', Escape: 'escape', Enter: 'enter',
            KeyZ: 'z', KeyY: 'y', KeyH: 'h', KeyR: 'r', KeyC: 'c', KeyB: 'b', KeyN: 'n'
        }[code];
        if (!name) return null;
        if (e.altKey) name = 'alt+' + name;
        if (e.ctrlKey || e.metaKey) name = 'ctrl+' + name;
        if (e.shiftKey) name = 'shift+' + name;
        return name;
    }
    // The game's selection, which follows the focused cell once a key acts on it.
    var selected = -1;
    grid.addEventListener('keydown', function(e) {
        var i = Number(e.target.dataset.cell);
        var step = {ArrowUp: -9, ArrowDown: 9, ArrowLeft: -1, ArrowRight: 1}[e.key];
        if (step !== undefined && !e.altKey && !e.ctrlKey) {
            var r = Math.floor(i / 9), c = i % 9;
            if (step == -9) r = (r + 8) % 9;
            if (step == 9) r = (r + 1) % 9;
            if (step == -1) c = (c + 8) % 9;
            if (step == 1) c = (c + 1) % 9;
            move(9 * r + c);
            cells[at].focus();
            e.preventDefault();
            return;
        }
        var name = keyName(e);
        if (!name) return;
        e.preventDefault();
        if (selected != at) Module.ccall('tess_a11y_focus', null, ['number'], [at]);
        Module.ccall('tess_key', null, ['string'], [name]);
    });
    // Focus the game moves here itself selects nothing: a sighted player's
    // board starts without a selection.
    var quiet = false;
    grid.addEventListener('focusin', function(e) {
        var i = Number(e.target.dataset.cell);
        if (isNaN(i)) return;
        move(i);
        if (!quiet) Module.ccall('tess_a11y_focus', null, ['number'], [i]);
    });
    // A screen reader's activation lands on the cell itself, not on the canvas.
    grid.addEventListener('click', function(e) {
        if (e.target.dataset && e.target.dataset.cell) e.target.focus();
    });
    // Keys reach the game at the canvas too: a tap on it takes the focus.
    canvas.addEventListener('pointerdown', function() { canvas.focus({preventScroll: true}); });
    // Tab moves through the page, never into the game (SDL would swallow it).
    window.addEventListener('keydown', function(e) { if (e.key == 'Tab') e.stopImmediatePropagation(); }, true);

    // Focus in the grid or on a menu's button (where the page starts) follows
    // the game to what replaces them: a hidden grid or a removed button holds none.
    var ours = true;
    main.addEventListener('focusin', function() { ours = true; });
    canvas.addEventListener('focus', function() { ours = false; });
    function refocus() {
        var a = document.activeElement;
        if (!ours || (main.contains(a) && !(grid.hidden && grid.contains(a)))) return;
        quiet = true;
        if (menu.firstChild) menu.firstChild.focus({preventScroll: true});
        else if (!grid.hidden) cells[at].focus({preventScroll: true});
        quiet = false;
    }

    window.tessarooBoard = {
        grid: grid, cells: cells, live: live, menu: menu, refocus: refocus,
        select: function(i) {
            selected = i;
            if (i < 0) return;
            move(i);
            if (grid.contains(document.activeElement) && document.activeElement !== cells[i]) cells[i].focus();
        },
        // Drawable pixels to the page's pixels, read once per canvas size:
        // reading the canvas's layout after the cells' styles were written
        // lays the page out again, 81 times a frame while the board moves.
        scale: function() {
            var canvas = Module.canvas;
            if (this.scaleOf !== canvas.width || !this.scaleNow) {
                this.scaleOf = canvas.width;
                this.scaleNow = canvas.width > 0 ? canvas.clientWidth / canvas.width : 1;
            }
            return this.scaleNow;
        },
    };
});

EM_JS(void, tess_a11y_cell, (int cell, const char* name), {
    window.tessarooBoard.cells[cell].textContent = UTF8ToString(name);
});

EM_JS(void, tess_a11y_selected, (int cell), { window.tessarooBoard.select(cell); });

EM_JS(void, tess_a11y_place, (int cell, float x, float y, float w, float h), {
    var k = window.tessarooBoard.scale();
    var s = window.tessarooBoard.cells[cell].style;
    s.left = (x * k) + 'px';
    s.top = (y * k) + 'px';
    s.width = (w * k) + 'px';
    s.height = (h * k) + 'px';
});

EM_JS(void, tess_a11y_board, (const char* name, int shown), {
    var grid = window.tessarooBoard.grid;
    grid.setAttribute('aria-label', UTF8ToString(name));
    grid.hidden = !shown;
    window.tessarooBoard.refocus();
});

EM_JS(void, tess_a11y_buttons_begin, (), {
    var menu = window.tessarooBoard.menu;
    // Kept across a refresh of the list: the focused button's index.
    var focused = Array.prototype.indexOf.call(menu.children, document.activeElement);
    window.tessarooBoard.focusedButton = focused;
    while (menu.firstChild) menu.removeChild(menu.firstChild);
});

EM_JS(void, tess_a11y_button_place, (int i, float x, float y, float w, float h), {
    var k = window.tessarooBoard.scale();
    var s = window.tessarooBoard.menu.children[i].style;
    s.left = (x * k) + 'px';
    s.top = (y * k) + 'px';
    s.width = (w * k) + 'px';
    s.height = (h * k) + 'px';
});

EM_JS(void, tess_a11y_button, (int i, const char* name, float x, float y, float w, float h), {
    var b = document.createElement('button');
    b.type = 'button';
    b.textContent = UTF8ToString(name);
    b.style.cssText = 'position:absolute;overflow:hidden;opacity:0;font-size:1px;padding:0;border:0;';
    window.tessarooBoard.menu.appendChild(b);
    tess_a11y_button_place(i, x, y, w, h);
    b.addEventListener('click', function() { Module.ccall('tess_a11y_press', null, ['number'], [i]); });
});

EM_JS(void, tess_a11y_buttons_end, (), {
    var board = window.tessarooBoard;
    var again = board.menu.children[board.focusedButton];
    if (again) again.focus({preventScroll: true});
    else board.refocus();
});

EM_JS(void, tess_a11y_language, (const char* tag), { document.documentElement.lang = UTF8ToString(tag); });

EM_JS(void, tess_a11y_say, (const char* text), { window.tessarooBoard.live.textContent = UTF8ToString(text); });

// The page's reduced-motion preference now, and again whenever it changes.
EM_JS(int, tess_watch_motion, (), {
    if (!window.matchMedia) return 0;
    var query = window.matchMedia('(prefers-reduced-motion: reduce)');
    query.addEventListener('change', function(e) { Module._tess_reduced_motion(e.matches ? 1 : 0); });
    return query.matches ? 1 : 0;
});

class PageSink : public AccessSink {
public:
    void Cell(int cell, const std::string& name) override { tess_a11y_cell(cell, name.c_str()); }
    void Selected(int cell) override { tess_a11y_selected(cell); }
    void Place(int cell, PixelRect r) override { tess_a11y_place(cell, r.x, r.y, r.w, r.h); }
    void Board(const std::string& name, bool shown) override { tess_a11y_board(name.c_str(), shown ? 1 : 0); }
    // The same names again (a menu sliding): the buttons only move, and the
    // focus stays where it is.
    void Buttons(const std::vector<AccessButton>& buttons) override {
        std::vector<std::string> names;
        for (const AccessButton& b : buttons) names.push_back(b.name);
        const bool rebuild = names != names_;
        names_ = std::move(names);
        if (rebuild) tess_a11y_buttons_begin();
        for (size_t i = 0; i < buttons.size(); ++i) {
            const AccessButton& b = buttons[i];
            if (rebuild) tess_a11y_button(int(i), b.name.c_str(), b.rect.x, b.rect.y, b.rect.w, b.rect.h);
            else tess_a11y_button_place(int(i), b.rect.x, b.rect.y, b.rect.w, b.rect.h);
        }
        if (rebuild) tess_a11y_buttons_end();
    }
    void Language(std::string_view tag) override { tess_a11y_language(std::string(tag).c_str()); }
    void Say(const std::string& text) override { tess_a11y_say(text.c_str()); }

private:
    std::vector<std::string> names_;
};

}  // namespace

void SdlPlatform::StartAccess() {
    Tween::SetReducedMotion(tess_watch_motion() != 0);
    tess_a11y_init();
    Access::SetSink(std::make_unique<PageSink>());
}

}  // namespace tess

extern "C" {

// A cell of the page's grid took the focus.
EMSCRIPTEN_KEEPALIVE void tess_a11y_focus(int cell) { tess::Access::FocusCell(cell); }

// A menu's button on the page was pressed.
EMSCRIPTEN_KEEPALIVE void tess_a11y_press(int button) { tess::Access::PressButton(button); }

// The page's reduced-motion preference changed.
EMSCRIPTEN_KEEPALIVE void tess_reduced_motion(int on) { tess::Tween::SetReducedMotion(on != 0); }

}
