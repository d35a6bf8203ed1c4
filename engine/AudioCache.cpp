/*
 * Stores synthesized clips in one file and restores them only when it fits the clips the caller
 * describes. Save hashes each clip's samples and lets BinaryFile::WriteCache write header and
 * samples. Load builds the same header shape from the given clips to learn the exact file size,
 * then compares checksum, key, names, rates and lengths, and reads the samples last. Clip order is
 * part of the format: the same clips in another order do not match.
 */
#include "engine/AudioCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "engine/BinaryFile.h"
#include "engine/Files.h"

namespace engine::AudioCache {
namespace {

using BinaryFile::Fd;
using BinaryFile::Get;
using BinaryFile::Put;
using BinaryFile::ReadAt;

constexpr char kMagic[8] = {'H', 'L', 'S', 'O', 'U', 'N', 'D', '1'};

size_t SampleBytes(const AudioClip& c) { return c.samples.size() * sizeof(int16_t); }

// Everything after the header checksum: the key, then per clip its name, rate, length
// and checksum.
std::string HeaderBody(const std::string& key, const std::vector<const AudioClip*>& clips,
                       const std::vector<uint64_t>& hashes) {
  std::string h;
  Put<uint32_t>(h, static_cast<uint32_t>(key.size()));
  h += key;
  Put<uint32_t>(h, static_cast<uint32_t>(clips.size()));
  for (size_t i = 0; i < clips.size(); ++i) {
    const AudioClip& c = *clips[i];
    Put<uint32_t>(h, static_cast<uint32_t>(c.name.size()));
    h += c.name;
    Put<uint32_t>(h, static_cast<uint32_t>(c.sampleRate));
    // The length is a count of samples, while SampleBytes gives twice that number in bytes.
    Put<uint64_t>(h, c.samples.size());
    Put<uint64_t>(h, hashes[i]);
  }
  return h;
}

}  // namespace

std::string FileIn(const std::string& folder) { return folder + "/sounds.bin"; }

bool Load(const std::string& path, const std::string& key, std::vector<AudioClip>& clips, std::string* why) {
  auto fail = [&](const std::string& reason) {
    if (why) *why = reason;
    return false;
  };
  // Fd closes the descriptor on each of the returns below.
  Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (f.fd < 0) return fail(std::string("cannot open: ") + std::strerror(errno));
  struct stat st {};
  if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) return fail("not a file");
  std::vector<const AudioClip*> shape;
  for (const AudioClip& c : clips) shape.push_back(&c);
  // The exact size is known from what the file is for.
  const size_t bodyBytes = HeaderBody(key, shape, std::vector<uint64_t>(clips.size(), 0)).size();
  // Magic and checksum take 16 bytes ahead of the body; the samples follow it directly.
  const size_t headerBytes = sizeof kMagic + sizeof(uint64_t) + bodyBytes;
  size_t expected = headerBytes;
  for (const AudioClip& c : clips) expected += SampleBytes(c);
  if (static_cast<uint64_t>(st.st_size) != expected)
    return fail("size " + std::to_string(st.st_size) + " where " + std::to_string(expected) + " was due");
  std::string header(headerBytes, '\0');
  if (!ReadAt(f.fd, header.data(), header.size(), 0)) return fail("cannot read the header");
  if (std::memcmp(header.data(), kMagic, sizeof kMagic) != 0) return fail("not a sound cache");
  size_t at = sizeof kMagic;
  const uint64_t headerHash = Get<uint64_t>(header, at);
  if (XXH3_64bits(header.data() + at, bodyBytes) != headerHash) return fail("damaged header");
  // Comparing the length first ensures that at then moves by what the file really holds for its
  // key. Names below are handled the same way.
  if (Get<uint32_t>(header, at) != key.size() || header.compare(at, key.size(), key) != 0)
    return fail("made by another build");
  at += key.size();
  if (Get<uint32_t>(header, at) != clips.size()) return fail("another number of clips");
  std::vector<uint64_t> hashes;
  for (const AudioClip& c : clips) {
    if (Get<uint32_t>(header, at) != c.name.size() || header.compare(at, c.name.size(), c.name) != 0)
      return fail("other clips");
    at += c.name.size();
    if (Get<uint32_t>(header, at) != static_cast<uint32_t>(c.sampleRate) ||
        Get<uint64_t>(header, at) != c.samples.size())
      return fail("another rate or length for " + c.name);
    // Kept in clip order for the sample loop, which indexes hashes and clips alike.
    hashes.push_back(Get<uint64_t>(header, at));
  }
  // Read into fresh buffers first: a damaged clip found late leaves every clip as it was.
  std::vector<std::vector<int16_t>> samples(clips.size());
  size_t offset = headerBytes;
  for (size_t i = 0; i < clips.size(); ++i) {
    // The count comes from the caller's clip, already found equal to the one in the file.
    samples[i].resize(clips[i].samples.size());
    const size_t bytes = SampleBytes(clips[i]);
    if (!ReadAt(f.fd, samples[i].data(), bytes, offset)) return fail("cannot read " + clips[i].name);
    if (XXH3_64bits(samples[i].data(), bytes) != hashes[i]) return fail(clips[i].name + " damaged");
    // Clips lie back to back without padding: 1000 samples move the offset by 2000 bytes.
    offset += bytes;
  }
  // Nothing can fail from here on. Each clip takes over a new buffer, so pointers into its old
  // samples must not be used afterwards.
  for (size_t i = 0; i < clips.size(); ++i) clips[i].samples = std::move(samples[i]);
  return true;
}

bool Save(const std::string& path, const std::string& key, const std::vector<const AudioClip*>& clips,
          std::string* error) {
  std::vector<uint64_t> hashes;
  for (const AudioClip* c : clips) hashes.push_back(XXH3_64bits(c->samples.data(), SampleBytes(*c)));
  std::vector<std::string_view> data;
  // The views borrow the clips' samples, which must stay unchanged until the write returns.
  for (const AudioClip* c : clips) data.emplace_back(reinterpret_cast<const char*>(c->samples.data()), SampleBytes(*c));
  return BinaryFile::WriteCache(path, std::string_view(kMagic, sizeof kMagic), HeaderBody(key, clips, hashes), data,
                                error);
}

}  // namespace engine::AudioCache
