#pragma once
// Writes every character and piece of scenery into a folder (data/Spine in the checkout).
#include <string>

namespace SpineGen {

// False, with the first fault on stderr, when anything could not be built or written.
bool GenerateAll(const std::string& folder);

}  // namespace SpineGen
