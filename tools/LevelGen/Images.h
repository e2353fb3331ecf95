#pragma once
// The pictures of the start levels, drawn from shapes with soft edges:
// three logo marks and the window icon.
// Deterministic: the same bytes on every run.
#include <string>

namespace LevelGen {

// Writes every picture into folder (".../data/Images"); false when one could not be written.
bool WriteImages(const std::string& folder);

}  // namespace LevelGen
