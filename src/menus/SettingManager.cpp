#include "menus/SettingManager.h"

#include "state/SaveLoad.h"
#include "platform/Lookup.h"
#include "platform/PreferenceStore.h"
#include "platform/System.h"
#include "platform/Widgets.h"

namespace tess {

void SettingManager::OnCreate() {
    InputSettings::multiTouchEnabled = false;
    Application::targetFrameRate = 60;
}

// The whole layout shows on every screen: fitted to the height where the
// screen is wider than the layout, to the width (the tall phones' rule) where
// it is narrower. The scaler works it out again whenever the window changes.
void SettingManager::OnShown() {
    if (CanvasScaler* scaler = Lookup<CanvasScaler>("Game", "SettingManager")) scaler->fitWhole = true;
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
