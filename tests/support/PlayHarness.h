#pragma once
// Plays a scene the way a player would, for behaviour tests. Each harness is
// a fresh process: every static reset, a fixed random seed, an in-memory
// store (optionally pre-filled), the null audio and render backends, the
// language "en", a 540 x 960 window. The scene ("Main" unless told) is loaded
// and started before the constructor returns; log lines from then on are
// captured (Logs()).
//
//   PlayHarness play({.scene = "Demo", .store = {{"DemoTaps", 3}}});
//   play.Tap("Game/Board/Zone0/Cell00");
//   EXPECT_EQ(play.StoreInt("DemoTaps"), 4);
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

namespace tess {

struct PlayOptions {
    std::string scene = "Main";
    std::map<std::string, StoreValue> store{};  // written before the scene loads
    std::string storeFile{};  // when set, the SQLite store at this path instead (store is ignored)
    uint64_t seed = 20240611;
    int widthPx = 540;
    int heightPx = 960;
    std::string language = "en";  // what SystemInfo::Language() answers
};

class PlayHarness {
public:
    explicit PlayHarness(PlayOptions options = {});
    ~PlayHarness();
    PlayHarness(const PlayHarness&) = delete;
    PlayHarness& operator=(const PlayHarness&) = delete;

    // Ends this "process" and starts a new one on the same store contents: the
    // statics are reset, the random engine re-seeded, the scene loaded afresh.
    void Restart();

    Runtime& GetRuntime() { return *runtime_; }
    Scene* CurrentScene() const { return SceneManager::Current(); }

    // The object at a scene path; nullptr when there is none.
    SceneObject* Find(const std::string& path) const;
    // A component of the object at path; a test failure (and nullptr) when either is missing.
    template <class T> T* Get(const std::string& path) const {
        SceneObject* o = Require(path);
        T* c = o ? o->Get<T>() : nullptr;
        if (o && !c) Fail(path + " has no such component");
        return c;
    }

    // Pointer actions on the centre of the object at path, through the real
    // routing. Each returns false, with a test failure, when the path is unknown.
    bool Tap(const std::string& path);    // down, one frame, up
    bool Press(const std::string& path);  // down, kept down
    bool MoveTo(const std::string& path); // the held pointer moves there
    void Release();                       // the held pointer goes up
    // Clicks the Button at path as a tap would, without pointer routing.
    bool Click(const std::string& path);
    void PressKey(Key key, bool shift = false, bool ctrl = false, bool alt = false);

    void RunFor(float seconds) { runtime_->RunFor(seconds); }
    void RunFrames(int frames, float step = 1.0f / 60.0f) { runtime_->RunFrames(frames, step); }

    // Clips started since the harness began (or ClearPlayed), oldest first.
    const std::vector<PlayedClip>& Played() const;
    std::vector<std::string> PlayedNames() const;
    void ClearPlayed();
    NullAudioBackend& AudioBackend() const;

    LogCapture& Logs() { return *log_; }

    int32_t StoreInt(const std::string& key, int32_t defaultValue = 0) const;
    float StoreFloat(const std::string& key, float defaultValue = 0) const;
    std::string StoreString(const std::string& key, const std::string& defaultValue = "") const;
    bool StoreHas(const std::string& key) const;
    std::map<std::string, StoreValue> StoreContents() const;

    // Draws the scene with the null renderer; the number of draw commands.
    int Render();

private:
    SceneObject* Require(const std::string& path) const;
    static void Fail(const std::string& message);
    void StartProcess(const std::map<std::string, StoreValue>& store);

    PlayOptions options_;
    std::unique_ptr<LogCapture> log_;
    std::unique_ptr<Runtime> runtime_;
    NullRenderBackend renderer_;
};

}  // namespace tess
