#include "menus/SettingManager.h"

#include "state/SaveLoad.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/System.h"
#include "platform/Widgets.h"

namespace tess {

void SettingManager::OnCreate() {
    InputSettings::multiTouchEnabled = false;
    Application::targetFrameRate = 60;
}

void SettingManager::OnShown() {
    const float ratio = static_cast<float>(Screen::height) / static_cast<float>(Screen::width);
    if (!(ratio < kTallRatio)) return;
    SceneObject* game = Find("Game");
    if (CanvasScaler* scaler = game ? game->Get<CanvasScaler>() : nullptr) scaler->matchWidthOrHeight = 1;
    else Log::Error("SettingManager: no canvas scaler on \"Game\"");
}

void SettingManager::OnStart() {
    if (!PreferenceStore::HasKey(SaveLoad::NotFirstGameKey)) {
        PreferenceStore::SetInt(SaveLoad::NotFirstGameKey, 1);
        if (tips) tips->SetActive(true);
    }
    Screen::neverSleep = true;
}

void SettingManager::OnApplicationQuit() { PreferenceStore::Save(); }

void SettingManager::DeleteAll() {
    PreferenceStore::DeleteAll();
    SaveLoad::LoadScene();
}

}  // namespace tess
