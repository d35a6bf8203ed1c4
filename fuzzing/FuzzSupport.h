#pragma once
// Shared by the fuzz targets: the entry point libFuzzer calls, and a scratch folder
// in memory when the system has one (targets that go through files write there on
// every run).
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

inline std::string ScratchDir(const char* tag) {
  std::filesystem::path base =
      std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
  std::string tmpl = (base / (std::string("holdline-fuzz-") + tag + "-XXXXXX")).string();
  char* p = mkdtemp(tmpl.data());
  if (!p) abort();
  return p;
}

// A broken promise of the code under test: libFuzzer keeps the input that led here.
[[noreturn]] inline void Broken() { __builtin_trap(); }

}  // namespace fuzz
