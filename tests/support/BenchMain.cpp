// The main of every benchmark without one of its own: it runs in a scratch copy of data/.
#include <benchmark/benchmark.h>

#include "Scratch.h"

int main(int argc, char** argv) {
  ZEKTest::EnterScratch();
  ZEKTest::InstallRecordingSink();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
