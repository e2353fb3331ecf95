/*
 * Reads and writes whole files in binary mode, so line endings reach the caller unchanged until
 * SplitLines removes them. The functions that take a path run it through NativePath first, and
 * failures come back as false rather than as exceptions from the filesystem calls. No state is
 * kept between calls.
 */
#include "Platform/Files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ZEK {

std::string NativePath(std::string_view path) {
  std::string out(path);
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

bool FileExists(std::string_view path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(NativePath(path), ec);
}

bool ReadTextFile(std::string_view path, std::string& out) {
  const std::string native = NativePath(path);
  std::ifstream in(native, std::ios::binary);
  if (!in) return false;
  // One read of the size a regular file has (a picture of megabytes copied through a string
  // stream takes several times as long), then whatever a growing file added since.
  std::error_code ec;
  // Only a regular file has a usable size; anything else starts at 0 and is read entirely by the
  // second stage.
  std::uintmax_t size = std::filesystem::is_regular_file(native, ec) ? std::filesystem::file_size(native, ec) : 0;
  if (ec) size = 0;
  std::string text(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // The file may have shrunk since its size was taken, so only the bytes that arrived are kept.
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) return false;
  // A short read leaves the end and fail bits set, and peek would then give up without looking for
  // more.
  in.clear();
  std::ostringstream rest;
  if (in.peek() != std::ifstream::traits_type::eof()) rest << in.rdbuf();
  if (in.bad()) return false;
  out = std::move(text) + std::move(rest).str();
  return true;
}

bool WriteFileAtomic(std::string_view path, std::string_view data) {
  const std::filesystem::path target(NativePath(path));
  std::filesystem::path temp = target;
  // The process id keeps two processes that write the same target from sharing a temporary file.
  temp += ".tmp" + std::to_string(::getpid());
  {
    // The inner scope closes the stream before the rename below.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.flush();
    if (!out) {
      out.close();
      std::remove(temp.c_str());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

// "a\r\n\nb\n" gives "a", "" and "b": empty lines are kept, but a final newline adds no extra one.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

}  // namespace ZEK
