#include "Platform/InstanceLock.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace ZEK {

bool AcquireInstanceLock(const char* name) {
  // Names held by this process, for its whole life (the sockets are never closed). A forked
  // child inherits the map but not the right to the lock, hence the pid.
  static std::map<std::string, pid_t> held;
  if (auto it = held.find(name); it != held.end() && it->second == ::getpid()) return true;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    std::perror("instance lock: socket");
    return true;  // no way to tell; better to run than to refuse
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Abstract namespace: a leading zero byte, then the name (cut to fit).
  const std::size_t length = std::min(std::strlen(name), sizeof(address.sun_path) - 1);
  std::memcpy(address.sun_path + 1, name, length);
  const socklen_t size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0) {
    ::close(fd);
    return false;
  }
  held[name] = ::getpid();
  return true;
}

}  // namespace ZEK
