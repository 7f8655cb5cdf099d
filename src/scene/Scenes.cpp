/*
 * Gives SceneManager a name and a builder function for each scene; builders fill the Scene passed
 * in.
 */
#include "scene/Scenes.h"

#include "platform/Scene.h"

namespace tess {

void BuildMainScene(Scene& scene);  // MainScene.cpp
void BuildDemoScene(Scene& scene);  // DemoScene.cpp

void RegisterScenes() {
    SceneManager::Register("Main", BuildMainScene);
    SceneManager::Register("Demo", BuildDemoScene);
}

}  // namespace tess
