#pragma once
// The run-time console. LogLine formats one console line (printf style, the
// newline added) and hands it to the log sink: standard output by default.
// SetLogSink redirects the lines (a test records them, an empty sink silences
// them) and returns the sink it replaced. One thread, like everything here.
#include <functional>
#include <string>

namespace ZEK {

using LogSink = std::function<void(const std::string& line)>;

void LogLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
LogSink SetLogSink(LogSink sink);

}  // namespace ZEK
