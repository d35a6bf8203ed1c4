#pragma once
// File helpers: whole-file reads and atomic replacement (temp file, fsync, rename).
#include <cstddef>
#include <optional>
#include <string>

namespace engine {

namespace Files {
// Reads a whole file; nullopt when it cannot be opened or exceeds maxBytes.
std::optional<std::string> Read(const std::string& path, std::size_t maxBytes = 64u << 20);
// Writes data to path atomically: a crash leaves either the old or the new file.
// On failure the old file is untouched and error (if given) says why.
bool WriteAtomic(const std::string& path, const std::string& data, std::string* error = nullptr);
bool Exists(const std::string& path);
bool Remove(const std::string& path);
bool Rename(const std::string& from, const std::string& to);
bool Copy(const std::string& from, const std::string& to);
// Creates the directory and its parents.
bool MakeDirs(const std::string& path);
}  // namespace Files

}  // namespace engine
