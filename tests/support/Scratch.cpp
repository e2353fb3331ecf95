/*
 * Makes one temporary folder per process, copies the source tree's data/ into it, points HOME and
 * the working directory there, and deletes it in an exit handler. The path in scratchRoot doubles
 * as the flag that this has been done. Separately, message boxes go to a sink that records each
 * one and returns a fixed answer.
 */
#include "Scratch.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace ZEKTest {
namespace {

std::string scratchRoot;

void RemoveScratch() {
  if (scratchRoot.empty()) return;
  std::error_code ec;
  // Leaves the folder before deleting it; the error codes keep a failure from throwing during
  // exit.
  fs::current_path("/", ec);
  fs::remove_all(scratchRoot, ec);
}

}  // namespace

const std::string& EnterScratch() {
  if (!scratchRoot.empty()) return scratchRoot;
  std::string pattern = (fs::temp_directory_path() / "zek-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    std::abort();
  }
  // mkdtemp has replaced the six X characters in place, so pattern now holds the real path.
  scratchRoot = pattern;
  const fs::path source = fs::path(ZEK_SOURCE_DIR) / "data";
  std::error_code ec;
  if (fs::exists(source)) fs::copy(source, fs::path(scratchRoot) / "data", fs::copy_options::recursive, ec);
  if (ec) std::fprintf(stderr, "could not copy data/: %s\n", ec.message().c_str());
  const std::string home = scratchRoot + "/home";
  fs::create_directories(home + "/Documents", ec);
  setenv("HOME", home.c_str(), 1);
  fs::current_path(scratchRoot);
  std::atexit(RemoveScratch);
  return scratchRoot;
}

std::vector<RecordedBox>& RecordedBoxes() {
  static std::vector<RecordedBox> boxes;
  return boxes;
}

void InstallRecordingSink(ZEK::MessageBoxAnswer answer) {
  ZEK::SetMessageBoxSink([answer](const std::string& caption, const std::string& text, ZEK::MessageBoxButtons b) {
    RecordedBoxes().push_back({caption, text, b});
    return answer;
  });
}

}  // namespace ZEKTest
