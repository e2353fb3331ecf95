/*
 * Formats each message into a string of exactly the needed length and passes it to one replaceable
 * sink.
 */
#include "Platform/Log.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

namespace ZEK {

namespace {

void WriteToStdout(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

LogSink& Sink() {
  static LogSink sink = WriteToStdout;
  return sink;
}

}  // namespace

void LogLine(const char* format, ...) {
  if (!Sink()) return;
  va_list args;
  va_start(args, format);
  va_list sizing;
  // The measuring pass uses up its argument list, so it works on a copy.
  va_copy(sizing, args);
  const int length = std::vsnprintf(nullptr, 0, format ? format : "", sizing);
  va_end(sizing);
  std::string line(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
  // The extra byte is the terminator, which lands on the string's own.
  if (length > 0) std::vsnprintf(line.data(), line.size() + 1, format, args);
  va_end(args);
  Sink()(line);
}

LogSink SetLogSink(LogSink sink) { return std::exchange(Sink(), std::move(sink)); }

}  // namespace ZEK
