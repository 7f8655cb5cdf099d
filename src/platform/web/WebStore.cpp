#include "platform/web/WebStore.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/Log.h"
#include "platform/StoreText.h"

namespace tess {

namespace {

constexpr const char* kItem = "tessaroo";

// 1 with *out a malloc'd UTF-8 copy of the item, 0 when there is none, -1
// when the browser throws (storage blocked or damaged; the reason goes to the
// console).
EM_JS(int, tess_storage_read, (const char* item, char** out), {
    try {
        var v = window.localStorage.getItem(UTF8ToString(item));
        if (v === null) return 0;
        var n = lengthBytesUTF8(v) + 1;
        var p = _malloc(n);
        stringToUTF8(v, p, n);
        HEAP32[out >> 2] = p;
        return 1;
    } catch (e) {
        console.warn('tessaroo: the browser storage cannot be read: ' + e);
        return -1;
    }
});

// 1 stored; 0 the storage is full; -1 the browser refused; 2 this copy does
// not own the save yet (the write waits); 3 another copy took it.
EM_JS(int, tess_storage_write, (const char* item, const char* text), {
    var st = Module.tessOwner;
    if (st && st.state !== 'owner') return st.state === 'lost' ? 3 : 2;
    try {
        if (st) {
            // A copy thawed from the background may run before it hears that
            // another copy took the save: the owner mark is checked at each write.
            var mark = window.localStorage.getItem(st.markKey);
            if (mark !== st.token) {
                if (mark !== null) {
                    st.lose('another window took the save');
                    return 3;
                }
                window.localStorage.setItem(st.markKey, st.token);
            }
        }
        window.localStorage.setItem(UTF8ToString(item), UTF8ToString(text));
        return 1;
    } catch (e) {
        console.warn('tessaroo: the browser storage refused a save: ' + e);
        var full = e && (e.name === 'QuotaExceededError' || e.name === 'NS_ERROR_DOM_QUOTA_REACHED' ||
                         e.code === 22 || e.code === 1014);
        return full ? 0 : -1;
    }
});

// The owner dance; Module.tessOwner.state is 'waiting' (not owned yet),
// 'owner' or 'lost'. Module._tess_store_owned runs each time this copy takes
// the save.
EM_JS(void, tess_store_watch, (), {
    var st = Module.tessOwner = {
        state: 'waiting',
        token: Date.now().toString(36) + '-' + Math.random().toString(36).slice(2),
        markKey: 'tessaroo-owner',
        claiming: false,
    };
    st.lose = function(why) {
        if (st.state !== 'owner') return;
        st.state = 'lost';
        console.info('tessaroo: ' + why + '; this window stops saving until it is shown again');
    };
    function own() {
        try {
            window.localStorage.setItem(st.markKey, st.token);
        } catch (e) {
            // No room even for the mark: none is better than another copy's.
            try { window.localStorage.removeItem(st.markKey); } catch (e2) {}
        }
        st.state = 'owner';
        st.claiming = false;
        Module._tess_store_owned();
        st.release();
    }
    st.claim = function() {
        if (st.state === 'owner' || st.claiming || document.visibilityState !== 'visible') return;
        st.claiming = true;
        if (navigator.locks && navigator.locks.request) {
            // steal: a frozen background copy cannot keep the lock from the visible one.
            navigator.locks.request('tessaroo-save', {steal: true}, function() {
                own();
                return new Promise(function() {});  // held until another copy steals it
            }).catch(function() {
                st.claiming = false;
                held = [];
                st.lose('another window took the save');
            });
        } else {
            own();
        }
    };
    document.addEventListener('visibilitychange', st.claim);
    window.addEventListener('focus', st.claim);
    window.addEventListener('pageshow', st.claim);
    // Without Web Locks this is how a copy hears of another: it goes stale
    // and reads the game again before it may write.
    window.addEventListener('storage', function(e) {
        if (e.key === st.markKey ? e.newValue !== st.token : (e.key === null || e.key === 'tessaroo'))
            st.lose('another window saved the game');
    });
    // Moves only where the save is ours: a touch, click or key on a copy that
    // does not own it takes the save (reading the game again) and is held
    // until then; once the copy owns the save the held events go to the game
    // in their order, so that the tap that brought the tab forward counts.
    var held = [];
    var kHeld = 64;  // one gesture's events, with room to spare
    function copyOf(e) {
        var init = {bubbles: e.bubbles, cancelable: e.cancelable, composed: e.composed, view: e.view};
        if (typeof TouchEvent !== 'undefined' && e instanceof TouchEvent) {
            ['ctrlKey', 'shiftKey', 'altKey', 'metaKey'].forEach(function(k) { init[k] = e[k]; });
            init.touches = Array.from(e.touches);
            init.targetTouches = Array.from(e.targetTouches);
            init.changedTouches = Array.from(e.changedTouches);
            return new TouchEvent(e.type, init);
        }
        // Mouse, pointer, wheel and key events take the event itself as their init.
        var copy = new e.constructor(e.type, e);
        if (e instanceof KeyboardEvent) {
            Object.defineProperty(copy, 'keyCode', {value: e.keyCode});
            Object.defineProperty(copy, 'which', {value: e.which});
            Object.defineProperty(copy, 'charCode', {value: e.charCode});
        }
        return copy;
    }
    st.release = function() {
        var events = held;
        held = [];
        // Touches are handed on whole; the mouse events a browser makes from them would be a second tap.
        var touched = events.some(function(e) { return e.type.indexOf('touch') === 0; });
        events.forEach(function(e) {
            if (touched && e.type.indexOf('mouse') === 0) return;
            var copy = copyOf(e);
            copy.tessHeld = true;
            (e.target || window).dispatchEvent(copy);
        });
    };
    function gate(e) {
        if (st.state === 'owner' || e.tessHeld) return;
        e.stopImmediatePropagation();
        if (held.length < kHeld) held.push(e);
        st.claim();
    }
    ['pointerdown', 'pointerup', 'pointermove', 'mousedown', 'mouseup', 'mousemove', 'touchstart', 'touchend',
     'touchmove', 'touchcancel', 'keydown', 'keyup', 'keypress', 'wheel'].forEach(function(type) {
        window.addEventListener(type, gate, {capture: true});
    });
    // A phone may evict a site's storage when it runs short, unless asked to keep it.
    try {
        if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function() {});
    } catch (e) {}
    st.claim();
});

// The item now: 1 with *text, 0 none, -1 unreadable.
int ReadItem(std::string* text) {
    char* raw = nullptr;
    const int status = tess_storage_read(kItem, &raw);
    if (status == 1) {
        *text = raw;
        std::free(raw);
    }
    return status;
}

}  // namespace

std::unique_ptr<WebStore> WebStore::Open(StoreError* error) {
    std::unique_ptr<WebStore> store(new WebStore());
    std::string text;
    const int status = ReadItem(&text);
    if (status < 0) {
        *error = {SaveProblem::Refused, "the browser's storage cannot be read"};
        return nullptr;
    }
    if (status == 1) {
        std::string why;
        auto values = DecodeStore(text, &why);
        if (!values) {
            *error = {SaveProblem::Failed, "the saved game cannot be read: " + why};
            return nullptr;
        }
        store->values_ = std::move(*values);
        store->text_ = std::move(text);
        store->hadItem_ = true;
    }
    return store;
}

void WebStore::WatchOwnership() { tess_store_watch(); }

bool WebStore::ChangedElsewhere() const {
    std::string text;
    const int status = ReadItem(&text);
    if (status < 0) return false;  // cannot tell; the next write says more
    return status == 1 ? !hadItem_ || text != text_ : hadItem_;
}

CommitResult WebStore::Commit(const StoreBatch& batch, StoreError* error) {
    StoreContents next = values_;
    batch.ApplyTo(next);
    std::string text = EncodeStore(next);
    StoreError why;
    switch (tess_storage_write(kItem, text.c_str())) {
        case 1:
            values_ = std::move(next);
            text_ = std::move(text);
            hadItem_ = true;
            return CommitResult::Done;
        case 2:
            if (error) *error = {SaveProblem::None, "this window is taking the save over"};
            return CommitResult::Later;
        case 3: why = {SaveProblem::Elsewhere, "the game is open in another window, which saves it"}; break;
        case 0: why = {SaveProblem::NoRoom, "the browser's storage is full"}; break;
        default: why = {SaveProblem::Refused, "the browser refuses storage"}; break;
    }
    if (error) *error = why;
    return CommitResult::Failed;
}

}  // namespace tess
