#pragma once
// Small helpers for the cache files: native-order values appended to and read from a
// byte string, positioned reads, and a descriptor closed on scope exit.
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace engine::BinaryFile {

template <class T>
void Put(std::string& out, T v) {
  out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// Reads a value from `in` at `at`, moving on (the caller has checked the size).
template <class T>
T Get(const std::string& in, size_t& at) {
  T v{};
  std::memcpy(&v, in.data() + at, sizeof v);
  at += sizeof v;
  return v;
}

// Reads exactly bytes at offset; false when the file ends first or a read fails.
inline bool ReadAt(int fd, void* to, size_t bytes, size_t offset) {
  auto* p = static_cast<char*>(to);
  while (bytes > 0) {
    ssize_t n = ::pread(fd, p, bytes, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    offset += static_cast<size_t>(n);
    bytes -= static_cast<size_t>(n);
  }
  return true;
}

struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// Writes a cache file atomically (temp file, rename; not flushed), creating its folder:
// the magic, the XXH3 checksum of header, header, then the data parts.
bool WriteCache(const std::string& path, std::string_view magic, const std::string& header,
                const std::vector<std::string_view>& data, std::string* error);

}  // namespace engine::BinaryFile
