// The desktop's clipboard (SDL's) and the player's files: backups are saved
// into the data folder, beside the saved game, and Restore opens the newest
// one there; a file dropped on the window is opened.
#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "platform/Transfer.h"
#include "platform/sdl/SdlPlatform.h"

namespace tess {

namespace {

std::string Folder(const std::string& dataDir) {
    const std::string dir = SdlPlatform::ScreenshotDir(dataDir);
    return dir.empty() ? "." : dir;
}

void OpenFile(const std::string& path) {
    std::string error;
    if (auto text = SdlPlatform::ReadTextFile(path, Transfer::kMaxIncoming, &error)) {
        Transfer::Deliver(*text);
        return;
    }
    Log::Error("open: " + path + ": " + error);
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) > Transfer::kMaxIncoming) {
        char head[64] = {};
        std::ifstream in(path, std::ios::binary);
        in.read(head, sizeof head);
        Transfer::DeliverTooLarge(std::string(head, size_t(in.gcount())));  // told why, not "not a puzzle"
        return;
    }
    Transfer::Deliver("");  // the player is told that this is not a puzzle
}

}  // namespace

void SdlPlatform::InstallTransfer(const std::string& dataDir) {
    const std::string folder = Folder(dataDir);
    Transfer::Backend b;
    b.copy = [](const std::string& text) {
        if (SDL_SetClipboardText(text.c_str()) != 0) Log::Error(std::string("clipboard: ") + SDL_GetError());
    };
    b.requestPaste = [] {
        std::string text;
        if (SDL_HasClipboardText()) {
            char* clip = SDL_GetClipboardText();
            if (clip) text = clip;
            SDL_free(clip);
        }
        Transfer::Deliver(text);
    };
    b.saveFile = [folder](const std::string& name, const std::string& text) -> std::string {
        const std::filesystem::path path = std::filesystem::path(folder) / name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            Log::Error("save: cannot write " + path.string());
            return {};
        }
        return path.string();
    };
    b.pickFile = [folder](const std::string& prefix) {
        std::error_code ec;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0 && entry.is_regular_file(ec)) names.push_back(entry.path().string());
        }
        if (names.empty()) return false;
        // Dated names: the last by name is the newest.
        OpenFile(*std::max_element(names.begin(), names.end()));
        return true;
    };
    Transfer::SetBackend(std::move(b));
}

void SdlPlatform::OpenDroppedFile(const std::string& path) { OpenFile(path); }

}  // namespace tess
