#pragma once
// Registers every scene the app can load: "Main" (the game) and "Demo" (a
// showcase of the platform layer, used by its own tests).
namespace tess {
void RegisterScenes();
}
