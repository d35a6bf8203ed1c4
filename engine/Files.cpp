/*
 * Reads whole files and replaces them through a temp file that is renamed over the target. A write
 * goes to a name made from the process id and a counter, is flushed if durable, closed and then
 * renamed, so the target path never holds half-written data from a running writer.
 * RemoveStaleTemps relies on the same name format to tell which leftovers belong to dead
 * processes. Copy and KeepAside are built from these pieces.
 */
#include "engine/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine::Files {
namespace {
std::atomic<int> g_injectedError{0};
std::atomic<unsigned> g_tempCounter{0};

// Past a file-size limit the kernel sends SIGXFSZ, whose default ends the process
// in the middle of a save; ignored, the write fails with EFBIG and is reported.
void IgnoreFileSizeSignal() {
  // The static initializer runs once even if several threads save at the same time. The setting
  // applies to the whole process.
  static const bool once = [] {
    std::signal(SIGXFSZ, SIG_IGN);
    return true;
  }();
  (void)once;
}

std::string TempPrefix(const std::string& path) { return path + ".tmp-"; }

// "<pid>-<n>" after the prefix; 0 when the rest is not of that form.
long TempOwner(std::string_view rest) {
  // Reads the digits before the dash and checks that digits alone follow it: "123-4" gives 123,
  // while "123-", "-4" and "123-4x" give 0.
  long pid = 0;
  std::size_t i = 0;
  for (; i < rest.size() && rest[i] >= '0' && rest[i] <= '9'; ++i) pid = pid * 10 + (rest[i] - '0');
  if (i == 0 || i >= rest.size() || rest[i] != '-' || i + 1 == rest.size()) return 0;
  for (++i; i < rest.size(); ++i)
    if (rest[i] < '0' || rest[i] > '9') return 0;
  return pid;
}

// Signal 0 delivers nothing and only tests whether the process exists. EPERM means it exists but
// may not be signalled by us, so it counts as alive.
bool Alive(long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

bool WriteAll(int fd, std::string_view data) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    // Checked before each write call, so empty data passes even with an injected error.
    if (int e = g_injectedError.load()) {
      errno = e;
      return false;
    }
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may take fewer bytes than asked; the loop goes on with the rest.
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}
}  // namespace

std::optional<std::string> Read(const std::string& path, std::size_t maxBytes) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st;
  // Checks the opened descriptor, not the path, so the size and type belong to the very file that
  // is read below.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 ||
      static_cast<std::size_t>(st.st_size) > maxBytes) {
    ::close(fd);
    return std::nullopt;
  }
  std::string data(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t got = 0;
  while (got < data.size()) {
    ssize_t n = ::read(fd, data.data() + got, data.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  data.resize(got);  // a file that shrank while read
  return data;
}

bool WriteAtomic(const std::string& path, const std::string& data, std::string* error) {
  return WriteAtomicParts(path, {std::string_view(data)}, true, error);
}

bool WriteAtomicParts(const std::string& path, const std::vector<std::string_view>& parts, bool durable,
                      std::string* error) {
  IgnoreFileSizeSignal();
  const std::string tmp =
      TempPrefix(path) + std::to_string(::getpid()) + "-" + std::to_string(g_tempCounter.fetch_add(1));
  auto fail = [&](const char* what, const std::string& where, int fd) {
    // close and unlink may change errno, so it is saved first and restored for the caller.
    int e = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(tmp.c_str());
    if (error) *error = std::string(what) + " " + where + ": " + std::strerror(e);
    errno = e;
    return false;
  };
  // O_EXCL refuses a name that already exists, so another writer's file is never truncated.
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  // Does not go through fail, which would unlink a file this call did not create.
  if (fd < 0) {
    int e = errno;
    if (error) *error = "cannot create " + tmp + ": " + std::strerror(e);
    errno = e;
    return false;
  }
  for (std::string_view part : parts)
    if (!WriteAll(fd, part)) return fail("cannot write", tmp, fd);
  // The data must reach the disk before the rename; otherwise a crash could leave the new name on
  // incomplete contents.
  if (durable && ::fsync(fd) != 0) return fail("cannot flush", tmp, fd);
  // Passes -1 from here on, because the descriptor must not be closed a second time.
  if (::close(fd) != 0) return fail("cannot close", tmp, -1);
  if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("cannot replace", path, -1);
  if (!durable) return true;
  // Make the rename itself durable.
  std::string dir = std::filesystem::path(path).parent_path().string();
  // A bare file name has no parent part; its folder is the current one.
  if (dir.empty()) dir.assign(1, '.');
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

void RemoveStaleTemps(const std::string& path) {
  const std::filesystem::path p(path);
  std::string dir = p.parent_path().string();
  if (dir.empty()) dir.assign(1, '.');
  const std::string name = p.filename().string();
  const std::string prefix = name + ".tmp-";
  DIR* d = ::opendir(dir.c_str());
  if (!d) return;
  while (dirent* e = ::readdir(d)) {
    std::string_view entry(e->d_name);
    bool stale = entry == name + ".tmp";  // the single temp name of earlier versions
    if (!stale && entry.size() > prefix.size() && entry.substr(0, prefix.size()) == prefix) {
      long pid = TempOwner(entry.substr(prefix.size()));
      // Our own pid is skipped, since another thread may be in the middle of a write.
      stale = pid > 0 && pid != ::getpid() && !Alive(pid);
    }
    if (stale) ::unlink((dir + "/" + std::string(entry)).c_str());
  }
  ::closedir(d);
}

std::string KeepAside(const std::string& path, const std::string& suffix, bool copy) {
  std::string kept = path + suffix;
  // With suffix ".bad", and both "a.bad" and "a.bad.1" taken, the loop ends at "a.bad.2".
  for (int i = 1; Exists(kept); ++i) kept = path + suffix + "." + std::to_string(i);
  if (copy && !IsFolder(path) && Copy(path, kept)) return kept;
  // Also reached when the requested copy failed: the file is then moved instead. The copy after a
  // failed rename helps where rename cannot work, as between file systems.
  if (Rename(path, kept) || Copy(path, kept)) return kept;
  return "";
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

bool IsFolder(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool Rename(const std::string& from, const std::string& to) { return ::rename(from.c_str(), to.c_str()) == 0; }

bool Copy(const std::string& from, const std::string& to) {
  // Read's default limit applies, so a file over 64 MiB is not copied.
  auto data = Read(from);
  return data && WriteAtomic(to, *data);
}

bool MakeDirs(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  // create_directories returns false for a folder that already exists, so success is judged by the
  // folder being there.
  return !ec && std::filesystem::is_directory(path, ec);
}

void InjectWriteError(int errnum) { g_injectedError.store(errnum); }

}  // namespace engine::Files
