/*
 * Joins magic, header checksum and header into one block and hands it with the data parts to Files
 * for an atomic write.
 */
#include "engine/BinaryFile.h"

#include <xxhash.h>

#include <filesystem>

#include "engine/Files.h"

namespace engine::BinaryFile {

bool WriteCache(const std::string& path, std::string_view magic, const std::string& header,
                const std::vector<std::string_view>& data, std::string* error) {
  std::string head(magic);
  Put<uint64_t>(head, XXH3_64bits(header.data(), header.size()));
  head += header;
  // The parts only borrow head, so it must be complete by now: appending later could move its
  // bytes.
  std::vector<std::string_view> parts{head};
  parts.insert(parts.end(), data.begin(), data.end());
  const std::string folder = std::filesystem::path(path).parent_path().string();
  if (!folder.empty() && !Files::MakeDirs(folder)) {
    if (error) *error = "cannot create " + folder;
    return false;
  }
  Files::RemoveStaleTemps(path);
  return Files::WriteAtomicParts(path, parts, false, error);
}

}  // namespace engine::BinaryFile
