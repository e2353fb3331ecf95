/*
 * Builds a fixed list of rigs and writes them into one folder, carrying on past a rig that fails
 * so that the rest still come out.
 */
#include "Generate.h"

#include <cstdio>
#include <filesystem>

#include "Characters.h"

namespace SpineGen {

std::vector<Rig> BuildAll() {
  std::vector<Rig> rigs;
  rigs.push_back(BuildPlayer());
  rigs.push_back(BuildSkeleton());
  rigs.push_back(BuildSatyr());
  rigs.push_back(BuildCyclops());
  rigs.push_back(BuildFury());
  rigs.push_back(BuildMinotaur());
  rigs.push_back(BuildSampleChar());
  rigs.push_back(BuildEvrinFlame());
  rigs.push_back(BuildBackdrop());
  return rigs;
}

bool GenerateAll(const std::string& folder) {
  std::error_code created;
  std::filesystem::create_directories(folder, created);
  bool ok = true;
  for (const Rig& rig : BuildAll()) {
    std::string error;
    // A failed rig is reported and makes the result false, while the loop goes on.
    if (!rig.Write(folder, error)) {
      std::fprintf(stderr, "SpineGen: %s\n", error.c_str());
      ok = false;
    }
  }
  return ok;
}

}  // namespace SpineGen
