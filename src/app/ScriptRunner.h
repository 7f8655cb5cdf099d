#pragma once
// Plays a script of player actions and checks against a Runtime: one command
// a line, blank lines and `#` comments ignored. The built-in commands:
//
//   tap PATH          pointer down on the object's centre, one frame, up
//   down PATH         pointer down on the object's centre, kept down
//   move PATH         the held pointer moves to the object's centre
//   up                the held pointer goes up
//   wait SECONDS      frames of 1/60 s for that long
//   key NAME          1-9, shift+1..9, up, down, left, right, backspace,
//                     delete, escape, enter, ctrl+z, ctrl+y, ctrl+v, h
//   screenshot FILE   draws the screen and writes it as PNG
//   print-store KEY   prints "KEY=value" or "KEY missing"
//   print-writes      prints "writes=N", the store writes and deletes so far
//   store-fail on|off the in-memory store fails every save from now on, or not
//   print-text PATH   prints "PATH=text" of the object's Text (or the first below it)
//   rect PATH         prints "PATH x=X y=Y w=W h=H": the object's rectangle on
//                     the screen in window points (CSS pixels in the browser)
//   expect-store KEY VALUE   (VALUE is the rest of the line)
//   expect-text PATH TEXT    (TEXT is the rest of the line; "" is the empty text)
//   print-frame-stats prints the frame figures (see FrameStats.h) of the
//                     frames since the last print-frame-stats
//   quit              ends the script here (so does the game calling Application::Quit)
//
// Every input command is followed by one frame, so that what it started
// (a click, a deferred scene load) has happened before the next line.
// Exit codes: 0 when the script ran and every expectation held; 1 at the first
// failed expectation; 2 for a malformed line or an unknown path; 3 when the
// run itself failed (a screenshot could not be written). Errors go to `err`
// as "FILE:LINE: message".
//
// Other modules add commands without touching this file: a .cpp in src/app
// registers them at static-initialisation time (src/app is an object library,
// so such a file is always linked in):
//
//   namespace { const bool registered = tess::ScriptRunner::RegisterCommand(
//       "print-cell", {2, 2, false, "print-cell R C", [](tess::ScriptContext& s, const auto& args) {...}}); }
#include <functional>
#include <ostream>  // command files print through Out()
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Runtime.h"

namespace tess {

enum class ScriptStatus { Ok = 0, Failed = 1, Malformed = 2, Broken = 3, Quit = 4 };

struct ScriptResult {
    ScriptStatus status = ScriptStatus::Ok;
    std::string message;
    static ScriptResult Ok() { return {}; }
    static ScriptResult Fail(std::string m) { return {ScriptStatus::Failed, std::move(m)}; }
    static ScriptResult Malformed(std::string m) { return {ScriptStatus::Malformed, std::move(m)}; }
    static ScriptResult Broken(std::string m) { return {ScriptStatus::Broken, std::move(m)}; }
    static ScriptResult Quit() { return {ScriptStatus::Quit, {}}; }
};

// What a command sees while it runs.
class ScriptContext {
public:
    ScriptContext(Runtime& runtime, std::ostream& out, std::function<bool(const std::string&)> screenshot,
                  RenderBackend* renderer = nullptr)
        : runtime_(runtime), out_(out), screenshot_(std::move(screenshot)), renderer_(renderer) {}
    Runtime& GetRuntime() { return runtime_; }
    // The backend that draws the screen (it measures text); nullptr when there is none.
    RenderBackend* Renderer() const { return renderer_; }
    std::ostream& Out() { return out_; }
    // Draws and writes the screen; false when there is no renderer or the write failed.
    bool Screenshot(const std::string& path) { return screenshot_ && screenshot_(path); }
    // Window pixels per window point (CSS pixel in the browser).
    float PixelsPerPoint() const { return pixelsPerPoint_; }
    void SetPixelsPerPoint(float scale) { pixelsPerPoint_ = scale; }

    // The object at a scene path, or nullptr; UnknownPath gives the matching result.
    SceneObject* Find(const std::string& path) const;
    static ScriptResult UnknownPath(const std::string& path);
    // Whole numbers and reals of a script; nullopt when the word is not one.
    static std::optional<int> ParseInt(std::string_view word);
    static std::optional<float> ParseFloat(std::string_view word);

private:
    Runtime& runtime_;
    std::ostream& out_;
    std::function<bool(const std::string&)> screenshot_;
    RenderBackend* renderer_;
    float pixelsPerPoint_ = 1.0f;
};

class ScriptRunner {
public:
    // A script is a text file of at most 1 MB with lines of at most 4 KB;
    // anything else (a folder, a device, a binary) is refused with exit 2.
    static constexpr size_t kMaxScriptBytes = 1024 * 1024;
    static constexpr size_t kMaxLineBytes = 4096;

    using Handler = std::function<ScriptResult(ScriptContext&, const std::vector<std::string>& args)>;
    struct Command {
        int minArgs = 0;
        int maxArgs = 0;
        bool restOfLine = false;  // the last argument takes the rest of the line, spaces and all
        std::string usage;        // shown when the arguments do not fit
        Handler run;
    };
    // Adds a command for every runner of the process; false (and nothing
    // changes) when the name is taken.
    static bool RegisterCommand(std::string name, Command command);
    static bool HasCommand(std::string_view name);

    ScriptRunner(Runtime& runtime, std::ostream& out, std::ostream& err);
    // How `screenshot FILE` draws and writes the screen (the app's renderer).
    void SetScreenshot(std::function<bool(const std::string&)> screenshot) { screenshot_ = std::move(screenshot); }
    // The backend that draws the screen, for commands that measure what it shows.
    void SetRenderer(RenderBackend* renderer) { renderer_ = renderer; }

    // The script's lines are checked (command names, argument counts) before
    // the first runs. `name` labels error lines.
    int Run(std::string_view script, const std::string& name = "script");
    int RunFile(const std::string& path);
    // One line on its own (the live game's command handle): the same commands
    // and exit codes; an error goes to `err` as "command: message".
    int RunLine(std::string_view line);
    // Window pixels per window point, for `rect` (2 on a 2x screen).
    void SetPixelsPerPoint(float scale) { pixelsPerPoint_ = scale > 0 ? scale : 1.0f; }

private:
    ScriptStatus Execute(const Command* command, const std::string& commandName, const std::vector<std::string>& args,
                         const std::string& where);
    Runtime& runtime_;
    std::ostream& out_;
    std::ostream& err_;
    std::function<bool(const std::string&)> screenshot_;
    RenderBackend* renderer_ = nullptr;
    float pixelsPerPoint_ = 1.0f;
};

}  // namespace tess
