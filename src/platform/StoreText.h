#pragma once
// The whole key-value store as one text, for a backend that can only keep a
// single string (the browser's localStorage): the text replaces the old one in
// one write, so a step is either stored whole or not at all.
//
//   tessaroo-store 1
//   i KEY<TAB>42
//   f KEY<TAB>0.25
//   s KEY<TAB>text with \n, \t, \r and \\ escaped
//
// A file that leaves the game (a backup) is version 2: the same lines and a
// last one, "end COUNT", so that a file cut short at a line's end is told
// from a whole one.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/PreferenceStore.h"

namespace tess {

using StoreMap = std::map<std::string, StoreValue, std::less<>>;

std::string EncodeStore(const StoreMap& values, bool counted = false);
// nullopt, with the reason in *error, for a text this code did not write
// (another program's, a newer version's, or a damaged one).
std::optional<StoreMap> DecodeStore(std::string_view text, std::string* error);

}  // namespace tess
