// Script commands that look at what is not text: the sounds played, whether an
// object is shown, labels that do not fit their box, the size labels are drawn
// at and the face files the window opened.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "platform/Audio.h"
#include "platform/Number.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/sdl/SdlRenderBackend.h"

namespace tess {

namespace {

using Args = std::vector<std::string>;

// The first clip of the null backend's record not yet printed.
size_t soundsPrinted = 0;
// The count belongs to the process, not to a runner, so it is put back to 0 through this hook;
// otherwise a fresh record would be read from an old position.
const bool reset = OnProcessReset([] { soundsPrinted = 0; });

// Two decimals, so 1.5 gives "1.50". snprintf never writes past the buffer, and an overlong number
// would be cut short. PrintSounds uses it for volumes as well as times.
std::string Seconds(double t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", t);
    return buf;
}

// Prints what was played since the last print-sounds, not the whole record. One-shot clips are
// gathered on the "sounds:" line in the order played; the other clips go on a "music:" line with
// the time they started.
ScriptResult PrintSounds(ScriptContext& s, const Args&) {
    NullAudioBackend* audio = Audio::Null();
    if (!audio) return ScriptResult::Broken("the sounds are played by a device, not recorded");
    const std::vector<PlayedClip>& played = audio->Played();
    if (soundsPrinted > played.size()) soundsPrinted = 0;  // the record was cleared
    std::string sounds = "sounds:", music;
    for (size_t i = soundsPrinted; i < played.size(); ++i) {
        const PlayedClip& p = played[i];
        if (p.oneShot) {
            sounds += ' ' + p.clip + (p.mute ? "(muted)" : "");
            continue;
        }
        music += ' ' + p.clip + '@' + Seconds(p.at) + (p.loop ? "(loop)" : "") + (p.mute ? "(muted)" : "");
        if (std::fabs(p.volume - 1.0f) > 1e-4f) music += "(vol " + Seconds(p.volume) + ')';
    }
    // Moves the mark to the end of the record, so a second print-sounds right after this one
    // prints an empty "sounds:" line and no music line.
    soundsPrinted = played.size();
    s.Out() << sounds << '\n';
    if (!music.empty()) s.Out() << "music:" << music << '\n';
    return ScriptResult::Ok();
}

// A hidden object is an ordinary answer here, Ok with shown set to false. Only a path that finds
// nothing is an error, and then shown is left alone.
ScriptResult Shown(ScriptContext& s, const std::string& path, bool& shown) {
    SceneObject* o = s.Find(path);
    if (!o) return ScriptContext::UnknownPath(path);
    shown = o->ActiveInHierarchy();
    return ScriptResult::Ok();
}

// Lays out the current scene's labels for the present window size and prints one line for each
// that does not fit. No output means that they all fit.
ScriptResult PrintOverflow(ScriptContext& s, const Args&) {
    RenderBackend* renderer = s.Renderer();
    Scene* scene = SceneManager::Current();
    if (!renderer || !scene) return ScriptResult::Broken("there is no renderer to measure the labels with");
    Runtime& runtime = s.GetRuntime();
    for (const LabelLayout& l : LayOutLabels(*scene, *renderer, runtime.WidthPx(), runtime.HeightPx())) {
        // Decides which side to report: if the width is within the box, with half a pixel of
        // slack, the height must be at fault. A 180x60 layout in a 200x40 box at 2 pixels per unit
        // prints need=30 have=20 (height); a 230x60 one prints need=115 have=100.
        if (l.layout.fits) continue;
        // In canvas units, so that the figures do not depend on the window.
        const bool tooTall = l.layout.width <= l.box.w + 0.5f;
        const float need = (tooTall ? l.layout.height : l.layout.width) / l.pixelsPerUnit;
        const float have = (tooTall ? l.box.h : l.box.w) / l.pixelsPerUnit;
        s.Out() << "overflow " << l.text->Object()->Path() << " need=" << std::lround(need)
                << " have=" << std::lround(have) << (tooTall ? " (height)" : "") << '\n';
    }
    return ScriptResult::Ok();
}

// Each label a player can see (not faded out), at its font size as drawn
// after any shrinking, in window points.
ScriptResult PrintTextSizes(ScriptContext& s, const Args&) {
    RenderBackend* renderer = s.Renderer();
    Scene* scene = SceneManager::Current();
    if (!renderer || !scene) return ScriptResult::Broken("there is no renderer to measure the labels with");
    Runtime& runtime = s.GetRuntime();
    for (const LabelLayout& l : LayOutLabels(*scene, *renderer, runtime.WidthPx(), runtime.HeightPx())) {
        if (l.text->color.a <= 0) continue;
        // The layout's size is in pixels, so it is divided by the pixels per point: 36 pixels at 2
        // per point print as 18, the same figure on a dense display as on a plain one.
        s.Out() << "textsize " << l.text->Object()->Path() << " px=" << OneDecimal(l.layout.pixelSize / s.PixelsPerPoint())
                << '\n';
    }
    return ScriptResult::Ok();
}

// The face files the window's renderer has asked for and whether each is
// open, still being fetched (the browser's language faces) or missing.
ScriptResult PrintFonts(ScriptContext& s, const Args&) {
    auto* sdl = dynamic_cast<SdlRenderBackend*>(s.Renderer());
    if (!sdl) return ScriptResult::Broken("there is no window renderer whose fonts to print");
    for (const auto& [file, state] : sdl->Fonts().States()) s.Out() << "font " << file << ' ' << state << '\n';
    return ScriptResult::Ok();
}

const bool registered = [] {
    bool ok = ScriptRunner::RegisterCommand("print-sounds", {0, 0, false, "print-sounds", PrintSounds});
    ok &= ScriptRunner::RegisterCommand(
        "print-shown", {1, 1, false, "print-shown PATH", [](ScriptContext& s, const Args& a) {
                            bool shown = false;
                            ScriptResult r = Shown(s, a[0], shown);
                            if (r.status == ScriptStatus::Ok) s.Out() << a[0] << " shown=" << (shown ? 1 : 0) << '\n';
                            return r;
                        }});
    ok &= ScriptRunner::RegisterCommand(
        "expect-shown", {2, 2, false, "expect-shown PATH 0|1", [](ScriptContext& s, const Args& a) {
                             if (a[1] != "0" && a[1] != "1")
                                 return ScriptResult::Malformed("expect-shown wants 0 or 1, got '" + a[1] + "'");
                             bool shown = false;
                             ScriptResult r = Shown(s, a[0], shown);
                             if (r.status != ScriptStatus::Ok) return r;
                             if (shown != (a[1] == "1"))
                                 return ScriptResult::Fail("expected " + a[0] + (shown ? " hidden" : " shown") +
                                                           ", it is " + (shown ? "shown" : "hidden"));
                             return ScriptResult::Ok();
                         }});
    ok &= ScriptRunner::RegisterCommand("print-overflow", {0, 0, false, "print-overflow", PrintOverflow});
    ok &= ScriptRunner::RegisterCommand("print-text-sizes", {0, 0, false, "print-text-sizes", PrintTextSizes});
    ok &= ScriptRunner::RegisterCommand("print-fonts", {0, 0, false, "print-fonts", PrintFonts});
    return ok;
}();

}  // namespace

}  // namespace tess
