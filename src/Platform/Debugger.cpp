/*
 * Writes debug text to stderr and breaks only when a debugger traces the process.
 */
#include "Platform/Debugger.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace ZEK {

void DebugOutput(const std::string& text) {
  std::fputs(text.c_str(), stderr);
  std::fflush(stderr);
}

bool DebuggerAttached() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // Linux gives the tracer's process id after this 10-character label, 0 for none.
    if (line.rfind("TracerPid:", 0) == 0) return std::atoi(line.c_str() + 10) != 0;
  }
  return false;
}

void BreakIntoDebugger() {
  if (DebuggerAttached()) std::raise(SIGTRAP);
}

}  // namespace ZEK
