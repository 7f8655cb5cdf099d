// The desktop's access aids, each found when the window opens (no build or
// package needs them; without them nothing changes): announcements spoken
// through speech-dispatcher, and the desktop's "no animations" setting.
#include <dlfcn.h>

#include <memory>
#include <string>

#include "platform/Access.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "platform/sdl/SdlPlatform.h"

namespace tess {

namespace {

// The few entry points of libspeechd's C interface used here.
struct SpdConnection;
constexpr int kModeSingle = 0;  // SPD_MODE_SINGLE
constexpr int kPriorityText = 3;  // SPD_TEXT: cancelled by the next text
using OpenFn = SpdConnection* (*)(const char*, const char*, const char*, int);
using SayFn = int (*)(SpdConnection*, int, const char*);
using CancelFn = int (*)(SpdConnection*);
using LanguageFn = int (*)(SpdConnection*, const char*);
using CloseFn = void (*)(SpdConnection*);

class SpeechDispatcherSink : public AccessSink {
public:
    static std::unique_ptr<SpeechDispatcherSink> Open() {
        void* lib = dlopen("libspeechd.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!lib) return nullptr;
        auto sink = std::unique_ptr<SpeechDispatcherSink>(new SpeechDispatcherSink(lib));
        if (!sink->open_ || !sink->say_ || !sink->cancel_ || !sink->close_) {
            Log::Warning("speech: libspeechd lacks its usual functions; no speech");
            return nullptr;
        }
        sink->connection_ = sink->open_("tessaroo", "main", nullptr, kModeSingle);
        if (!sink->connection_) {
            Log::Warning("speech: speech-dispatcher does not answer; no speech");
            return nullptr;
        }
        return sink;
    }
    ~SpeechDispatcherSink() override {
        if (connection_) close_(connection_);
        dlclose(lib_);
    }

    void Language(std::string_view tag) override {
        // speech-dispatcher takes the language without a script ("zh", not "zh-Hans").
        if (language_) language_(connection_, std::string(tag.substr(0, tag.find('-'))).c_str());
    }
    void Say(const std::string& text) override {
        cancel_(connection_);
        if (!text.empty()) say_(connection_, kPriorityText, text.c_str());
    }

private:
    explicit SpeechDispatcherSink(void* lib)
        : lib_(lib),
          open_(reinterpret_cast<OpenFn>(dlsym(lib, "spd_open"))),
          say_(reinterpret_cast<SayFn>(dlsym(lib, "spd_say"))),
          cancel_(reinterpret_cast<CancelFn>(dlsym(lib, "spd_cancel"))),
          language_(reinterpret_cast<LanguageFn>(dlsym(lib, "spd_set_language"))),
          close_(reinterpret_cast<CloseFn>(dlsym(lib, "spd_close"))) {}

    void* lib_;
    OpenFn open_;
    SayFn say_;
    CancelFn cancel_;
    LanguageFn language_;
    CloseFn close_;
    SpdConnection* connection_ = nullptr;
};

// GNOME's "enable-animations" (GTK follows it too), read through GIO where
// it is installed; the schema is looked up first, as a missing one aborts.
bool AnimationsOff() {
    void* gio = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!gio) return false;
    using SourceFn = void* (*)();
    using LookupFn = void* (*)(void*, const char*, int);
    using NewFn = void* (*)(const char*);
    using GetFn = int (*)(void*, const char*);
    using HasKeyFn = int (*)(void*, const char*);
    using UnrefFn = void (*)(void*);
    auto source = reinterpret_cast<SourceFn>(dlsym(gio, "g_settings_schema_source_get_default"));
    auto lookup = reinterpret_cast<LookupFn>(dlsym(gio, "g_settings_schema_source_lookup"));
    auto hasKey = reinterpret_cast<HasKeyFn>(dlsym(gio, "g_settings_schema_has_key"));
    auto unrefSchema = reinterpret_cast<UnrefFn>(dlsym(gio, "g_settings_schema_unref"));
    auto make = reinterpret_cast<NewFn>(dlsym(gio, "g_settings_new"));
    auto get = reinterpret_cast<GetFn>(dlsym(gio, "g_settings_get_boolean"));
    auto unref = reinterpret_cast<UnrefFn>(dlsym(gio, "g_object_unref"));
    bool off = false;
    constexpr const char* kSchema = "org.gnome.desktop.interface";
    constexpr const char* kKey = "enable-animations";
    void* src = source && lookup && hasKey && unrefSchema && make && get && unref ? source() : nullptr;
    if (void* schema = src ? lookup(src, kSchema, 1) : nullptr) {
        if (hasKey(schema, kKey)) {
            void* settings = make(kSchema);
            off = settings && !get(settings, kKey);
            if (settings) unref(settings);
        }
        unrefSchema(schema);
    }
    // GIO stays loaded: its types cannot be unloaded once registered.
    return off;
}

}  // namespace

void SdlPlatform::StartAccess() {
    if (AnimationsOff()) {
        Log::Info("motion: the desktop asks for no animations; slides and fades are instant");
        Tween::SetReducedMotion(true);
    }
    if (auto sink = SpeechDispatcherSink::Open()) {
        Log::Info("speech: announcements go to speech-dispatcher");
        Access::SetSink(std::move(sink));
    }
}

}  // namespace tess
