#pragma once
// Scene objects by name, for the code outside the scene builders. A lookup
// that finds nothing writes one error line naming the full path and the
// caller,
//   lookup: no "Game/SudokuPanel/NewMenu/MainMenu/StyleBtn" (MainMenu)
// and gives nullptr: a name misspelt here, or renamed in a builder, shows in
// the log (and fails the scene test) instead of leaving a feature silently
// dead. Paths are those of Scene::Find and SceneObject::Child.
#include <string_view>
#include <typeinfo>

#include "platform/Scene.h"

namespace tess {

// `path` in the current scene ("StyleMaster", "Game/SudokuPanel/SudokuGrid").
SceneObject* Lookup(std::string_view path, std::string_view caller);
// `path` below `parent` ("StyleInfo/StyleInfoTxt").
SceneObject* Lookup(const SceneObject* parent, std::string_view path, std::string_view caller);

// The component T of that object; an object without one is an error too:
//   lookup: "Game/SudokuPanel/NewMenu/MainMenu/StyleBtn" has no Button (MainMenu)
template <class T> T* Lookup(std::string_view path, std::string_view caller);
template <class T> T* Lookup(const SceneObject* parent, std::string_view path, std::string_view caller);

// The nearest T at or above `from` (SceneObject::FindAbove), or an error line.
template <class T> T* LookupAbove(const SceneObject* from, std::string_view caller);

namespace lookup {
void NoComponent(const SceneObject* o, const std::type_info& type, std::string_view caller);
void NothingAbove(const SceneObject* from, const std::type_info& type, std::string_view caller);

template <class T> T* ComponentOf(SceneObject* o, std::string_view caller) {
    if (!o) return nullptr;
    T* t = o->Get<T>();
    if (!t) NoComponent(o, typeid(T), caller);
    return t;
}
}  // namespace lookup

template <class T> T* Lookup(std::string_view path, std::string_view caller) {
    return lookup::ComponentOf<T>(Lookup(path, caller), caller);
}

template <class T> T* Lookup(const SceneObject* parent, std::string_view path, std::string_view caller) {
    return lookup::ComponentOf<T>(Lookup(parent, path, caller), caller);
}

template <class T> T* LookupAbove(const SceneObject* from, std::string_view caller) {
    T* t = from ? from->FindAbove<T>() : nullptr;
    if (!t) lookup::NothingAbove(from, typeid(T), caller);
    return t;
}

}  // namespace tess
