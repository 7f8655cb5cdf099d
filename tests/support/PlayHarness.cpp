/*
 * Drives one scene on top of process-wide state. The constructor and Restart both go through
 * StartProcess, which resets the statics, picks the store, builds a Runtime and loads the scene.
 * Pointer actions find an object by its path and hand it to the runtime, while the sound and store
 * queries read the global services. Those services are shared, so two live harnesses would
 * overwrite each other's setup.
 */
#include "support/PlayHarness.h"

#include <gtest/gtest.h>

#include "game/PuzzleSupply.h"
#include "platform/Random.h"
#include "platform/System.h"
#include "platform/Widgets.h"
#include "scene/Clips.h"
#include "scene/Scenes.h"

namespace tess {

PlayHarness::PlayHarness(PlayOptions options) : options_(std::move(options)) {
    // Created before StartProcess so that the capture already exists while the scene loads.
    log_ = std::make_unique<LogCapture>();
    StartProcess(options_.store);
}

PlayHarness::~PlayHarness() {
    ResetProcessState();  // unloads the scene while the capture still listens
    // The language override, audio backend and store outlive the harness, so each is replaced
    // here; a store opened from storeFile would otherwise stay in use in the next test.
    SystemInfo::SetLanguageOverride("");
    Audio::SetBackend(std::make_unique<NullAudioBackend>());
    PreferenceStore::UseMemory();
    runtime_.reset();
    log_.reset();
}

void PlayHarness::StartProcess(const std::map<std::string, StoreValue>& store) {
    // The reset comes first because it could undo the settings below, and these all precede
    // LoadScene because the scene's start-up may read them.
    ResetProcessState();
    Random::Seed(options_.seed);
    PuzzleSupply::Seed(options_.seed);
    SystemInfo::SetLanguageOverride(options_.language);
    Audio::SetBackend(std::make_unique<NullAudioBackend>());
    if (!options_.storeFile.empty()) {
        PreferenceStore::UseMemory();  // the last "process" lets go of the file and its folder's lock
        PreferenceStore::OpenFile(options_.storeFile);
    }
    else PreferenceStore::SetBackend(MakeMemoryStore(tess::StoreContents(store.begin(), store.end())));
    runtime_ = std::make_unique<Runtime>();
    runtime_->SetWindowSize(options_.widthPx, options_.heightPx);
    RegisterScenes();
    // The null backend plays the music's stand-ins at once: nothing to wait for.
    runtime_->LoadScene(options_.scene);
    Scene* scene = SceneManager::Current();
    if (!scene || scene->Name() != options_.scene) Fail("the scene \"" + options_.scene + "\" did not load");
}

void PlayHarness::Restart() {
    runtime_.reset();  // ends a step that waits for a scene load
    // Copied out before StartProcess replaces the backend. With storeFile set the copy goes unused
    // and the same file is opened again.
    const tess::StoreContents durable = PreferenceStore::Backend().Load();
    StartProcess({durable.begin(), durable.end()});
}

SceneObject* PlayHarness::Find(const std::string& path) const { return tess::Find(path); }

// ADD_FAILURE is non-fatal: the test runs on, so callers still have to cope with the null or false
// result.
void PlayHarness::Fail(const std::string& message) { ADD_FAILURE() << message; }

SceneObject* PlayHarness::Require(const std::string& path) const {
    SceneObject* o = Find(path);
    if (!o) Fail("no object at \"" + path + "\"");
    return o;
}

bool PlayHarness::Tap(const std::string& path) {
    SceneObject* o = Require(path);
    if (o) runtime_->Tap(o);
    return o != nullptr;
}

bool PlayHarness::Press(const std::string& path) {
    SceneObject* o = Require(path);
    if (o) runtime_->Press(o);
    return o != nullptr;
}

bool PlayHarness::MoveTo(const std::string& path) {
    SceneObject* o = Require(path);
    if (o) runtime_->MoveTo(o);
    return o != nullptr;
}

void PlayHarness::Release() { runtime_->Release(); }

bool PlayHarness::Click(const std::string& path) {
    auto* button = Get<Button>(path);
    // Lives until the function returns, so store writes made by the click fall inside it.
    PreferenceStore::Transaction step;  // as the pointer event would
    if (button) button->Click();
    return button != nullptr;
}

void PlayHarness::PressKey(Key key, bool shift, bool ctrl, bool alt) {
    KeyEvent e;
    e.key = key;
    e.shift = shift;
    e.ctrl = ctrl;
    e.alt = alt;
    runtime_->Key(e);
}

NullAudioBackend& PlayHarness::AudioBackend() const {
    NullAudioBackend* null = Audio::Null();
    if (!null) {
        // Something replaced the backend; put a recording one back so the test can go on.
        Fail("the audio backend is not the null one");
        Audio::SetBackend(std::make_unique<NullAudioBackend>());
        null = Audio::Null();
    }
    return *null;
}

// The vector comes from the current backend, so don't keep the reference across Restart, which
// installs a new one; PlayedNames returns copies.
const std::vector<PlayedClip>& PlayHarness::Played() const { return AudioBackend().Played(); }

std::vector<std::string> PlayHarness::PlayedNames() const {
    std::vector<std::string> names;
    for (const PlayedClip& p : Played()) names.push_back(p.clip);
    return names;
}

void PlayHarness::ClearPlayed() { AudioBackend().ClearPlayed(); }

int32_t PlayHarness::StoreInt(const std::string& key, int32_t defaultValue) const {
    return PreferenceStore::GetInt(key, defaultValue);
}

float PlayHarness::StoreFloat(const std::string& key, float defaultValue) const {
    return PreferenceStore::GetFloat(key, defaultValue);
}

std::string PlayHarness::StoreString(const std::string& key, const std::string& defaultValue) const {
    return PreferenceStore::GetString(key, defaultValue);
}

bool PlayHarness::StoreHas(const std::string& key) const { return PreferenceStore::HasKey(key); }

std::map<std::string, StoreValue> PlayHarness::StoreContents() const {
    std::map<std::string, StoreValue> contents;
    // A key for which Get yields no value is left out of the result.
    for (const std::string& key : PreferenceStore::Keys())
        if (auto v = PreferenceStore::Get(key)) contents.emplace(key, *v);
    return contents;
}

int PlayHarness::Render() {
    runtime_->Render(renderer_);
    return renderer_.commands;
}

}  // namespace tess
