/*
 * Finds scene objects by path and reports each miss as one error line that ends with the caller in
 * brackets. The header's templates build on these functions: they find the object first, then ask
 * it for the component, so a missing object is reported once and not again as a missing component.
 */
#include "platform/Lookup.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

#include "platform/Log.h"

namespace tess {

namespace {

// "Button" for tess::Button: the name a reader of the line knows.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangled name is allocated with malloc, so it is copied into name and then freed; free
    // accepts null when demangling fails.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // For "tess::Button" the last "::" is at 4, so the text from 6 on is kept.
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void Error(std::string text, std::string_view caller) {
    text += " (";
    text += caller;
    text += ')';
    Log::Error(text);
}

}  // namespace

SceneObject* Lookup(std::string_view path, std::string_view caller) {
    SceneObject* o = Find(path);
    if (!o) Error("lookup: no \"" + std::string(path) + "\"", caller);
    return o;
}

SceneObject* Lookup(const SceneObject* parent, std::string_view path, std::string_view caller) {
    if (!parent) {
        Error("lookup: no parent to find \"" + std::string(path) + "\" below", caller);
        return nullptr;
    }
    SceneObject* o = parent->Child(path);
    if (!o) Error("lookup: no \"" + parent->Path() + "/" + std::string(path) + "\"", caller);
    return o;
}

namespace lookup {

void NoComponent(const SceneObject* o, const std::type_info& type, std::string_view caller) {
    Error("lookup: \"" + o->Path() + "\" has no " + TypeName(type), caller);
}

void NothingAbove(const SceneObject* from, const std::type_info& type, std::string_view caller) {
    // A null start has no path to name, so the line shows "?" instead.
    Error("lookup: no " + TypeName(type) + " at or above \"" + (from ? from->Path() : std::string("?")) + "\"",
          caller);
}

}  // namespace lookup

}  // namespace tess
