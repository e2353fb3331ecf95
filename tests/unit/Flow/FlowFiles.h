#pragma once
// The committed files a run must leave as they are: the checkout's data/ is
// the reference and the working directory's data/ (the scratch copy) is what
// the run wrote. A difference is reported with the first line that differs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ZEKTest {

inline std::string Committed(const std::string& path) { return std::string(ZEK_SOURCE_DIR) + "/" + path; }

inline std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The committed ".json" files directly in folder ("data/Levels"), as "data/Levels/Intro.json", sorted.
inline std::vector<std::string> ShippedFiles(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(Committed(folder), ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      files.push_back(folder + "/" + entry.path().filename().string());
  std::sort(files.begin(), files.end());
  return files;
}

// "line N: committed ... / written ..." for the first line where the two texts part.
inline std::string FirstDifference(const std::string& committed, const std::string& written) {
  std::istringstream a(committed), b(written);
  std::string lineA, lineB;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA)), moreB = static_cast<bool>(std::getline(b, lineB));
    if (!moreA && !moreB) return "the same lines, different line ends";
    if (!moreA || !moreB || lineA != lineB)
      return "line " + std::to_string(line) + ": committed \"" + (moreA ? lineA : "<end>") + "\", written \"" +
             (moreB ? lineB : "<end>") + "\"";
  }
}

inline void ExpectCommitted(const std::string& path, const std::string& after) {
  const std::string committed = FileBytes(Committed(path)), written = FileBytes(path);
  if (!std::filesystem::exists(path))
    ADD_FAILURE() << path << " is gone " << after;
  else if (committed != written)
    ADD_FAILURE() << path << " changed " << after << "; " << FirstDifference(committed, written);
}

// Every committed file of folder is still as committed and no other file appeared in it.
inline void ExpectAllCommitted(const std::string& folder, const std::string& after) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(Committed(folder), ec))
    if (entry.is_regular_file()) ExpectCommitted(folder + "/" + entry.path().filename().string(), after);
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (!std::filesystem::exists(Committed(folder + "/" + entry.path().filename().string())))
      ADD_FAILURE() << entry.path().string() << " was written " << after << " and is not committed";
}

}  // namespace ZEKTest
