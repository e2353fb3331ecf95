#pragma once
// Tests and benchmarks never write into the checkout: they run in a scratch
// copy of data/ with HOME pointing at a temporary folder. EnterScratch makes
// that copy, points HOME at it and changes into it; the folder is removed at exit.
#include <string>
#include <vector>

#include "Platform/MessageBox.h"

namespace ZEKTest {

// Creates the scratch folder once per process and changes into it. Returns its path.
const std::string& EnterScratch();

// Every message box shown since the last Clear, answered with `answer`.
struct RecordedBox {
  std::string caption;
  std::string text;
  ZEK::MessageBoxButtons buttons;
};
std::vector<RecordedBox>& RecordedBoxes();
void InstallRecordingSink(ZEK::MessageBoxAnswer answer = ZEK::MessageBoxAnswer::Ignore);

}  // namespace ZEKTest
