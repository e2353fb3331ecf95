// Every test binary starts in a scratch copy of data/ with a recording message-box sink.
#include <gtest/gtest.h>

#include "Platform/Random.h"
#include "Scratch.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  ZEKTest::EnterScratch();
  ZEKTest::InstallRecordingSink();
  ZEK::SeedRandom15(1);
  return RUN_ALL_TESTS();
}
