#pragma once
// File helpers: whole-file reads and atomic replacement (temp file, fsync, rename).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace Files {
// Reads a whole file; nullopt when it cannot be opened, is a folder or exceeds maxBytes.
std::optional<std::string> Read(const std::string& path, std::size_t maxBytes = 64u << 20);
// Writes data to path atomically: a crash leaves either the old or the new file.
// The temp file beside it has a name of its own (<path>.tmp-<pid>-<n>), so two
// writers never share one. On failure the old file is untouched and error (if
// given) says what failed and where. A file-size limit makes the write fail instead
// of ending the process.
bool WriteAtomic(const std::string& path, const std::string& data, std::string* error = nullptr);
// The same for data in pieces. durable = false skips the flushes: a crash may then
// leave the new file incomplete, so only for files checked when read (caches).
bool WriteAtomicParts(const std::string& path, const std::vector<std::string_view>& parts, bool durable,
                      std::string* error = nullptr);
// Removes the temp files of path that no running process is still writing: those of
// a writer that was killed or crashed before its rename.
void RemoveStaleTemps(const std::string& path);
// Moves path aside to path + suffix (or path + suffix + ".1", ".2", ... when that is
// taken: an earlier one is never replaced). Returns the name used, or "" when the
// file could be neither renamed nor copied. copy: a file stays where it is too (a
// folder is still moved), so nothing is missing until a new file replaces it.
std::string KeepAside(const std::string& path, const std::string& suffix, bool copy = false);
bool Exists(const std::string& path);
bool IsFolder(const std::string& path);
bool Remove(const std::string& path);
bool Rename(const std::string& from, const std::string& to);
bool Copy(const std::string& from, const std::string& to);
// Creates the directory and its parents.
bool MakeDirs(const std::string& path);

// Tests: every following WriteAtomic fails as a write of errnum would (ENOSPC for a
// full disk); 0 ends it.
void InjectWriteError(int errnum);
}  // namespace Files

}  // namespace engine
