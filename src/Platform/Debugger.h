#pragma once
// The debugger side: the output line that stands for the debugger output
// window (stderr), and a break that only happens when a debugger is attached
// (a trap without one would kill the process).
#include <string>

namespace ZEK {

void DebugOutput(const std::string& text);
bool DebuggerAttached();
// Raises a breakpoint trap when a debugger is attached; otherwise nothing.
void BreakIntoDebugger();

}  // namespace ZEK
