#pragma once
// Ways a cache file gets damaged, for the tests that check a damaged one is never used.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Files.h"

namespace test {

// Flips one bit of the byte at `at`.
inline void FlipByte(const std::string& path, std::uintmax_t at) {
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  f.seekg(static_cast<std::streamoff>(at));
  char c = 0;
  f.read(&c, 1);
  f.seekp(static_cast<std::streamoff>(at));
  c = static_cast<char>(c ^ 0x10);
  f.write(&c, 1);
}

struct FileDamage {
  std::string name;
  std::function<void()> damage;
  bool rewritten = true;  // false: nothing can be written where it was
};

// What can happen to any file of `size` bytes at path, beginning with a magic of
// 8 bytes and a header checksum; a test adds those of its own layout.
inline std::vector<FileDamage> CommonDamages(const std::string& path, std::uintmax_t size) {
  namespace fs = std::filesystem;
  return {
      {"the magic", [=] { FlipByte(path, 0); }},
      {"the header checksum", [=] { FlipByte(path, 9); }},
      {"cut short", [=] { fs::resize_file(path, size - 1000); }},
      {"one byte longer", [=] { std::ofstream(path, std::ios::app | std::ios::binary) << 'x'; }},
      {"empty", [=] { fs::resize_file(path, 0); }},
      {"not ours", [=] { ASSERT_TRUE(engine::Files::WriteAtomic(path, std::string(size, 'x'))); }},
      {"a folder in its place",
       [=] {
         fs::remove(path);
         fs::create_directories(fs::path(path) / "x");
       },
       false},
  };
}

}  // namespace test
