#pragma once
// The browser's page colour and vibration behind Device (platform/System.h).
namespace tess {
void InstallWebDevice();
}  // namespace tess
