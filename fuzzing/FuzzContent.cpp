// One content file of each kind: the first byte chooses the file, the rest becomes
// its text in a copy of the shipped content (two levels, to keep each run short).
// Whatever the text, the check either passes or gives one line naming the file.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzSupport.h"
#include "engine/Log.h"
#include "progress/ContentLoader.h"

namespace fs = std::filesystem;

namespace {
const char* const kFiles[] = {"game.json",
                              "zombies.json",
                              "guns.json",
                              "defenses.json",
                              "supports.json",
                              "upgrades.json",
                              "rewards.json",
                              "shop.json",
                              "game_info.json",
                              "levels/level_1.json",
                              "levels/level_default.json"};
constexpr size_t kFileCount = sizeof kFiles / sizeof kFiles[0];

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void WriteAll(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary | std::ios::trunc) << s; }

struct Copy {
  std::string dir;
  std::string originals[kFileCount];
};

const Copy& ShippedCopy() {
  static const Copy c = [] {
    engine::Log::SetEnabled(false);
    Copy copy;
    copy.dir = fuzz::ScratchDir("content");
    const fs::path from = ContentDir();
    fs::create_directories(fs::path(copy.dir) / "levels");
    for (size_t i = 0; i < kFileCount; ++i) {
      std::string text = ReadAll(from / kFiles[i]);
      if (i == 0) {  // two levels
        auto at = text.find("\"TOTAL_LEVEL_IN_GAME\"");
        auto colon = text.find(':', at), end = text.find_first_of(",}", colon);
        if (at == std::string::npos || end == std::string::npos) abort();
        text = text.substr(0, colon + 1) + " 2" + text.substr(end);
      }
      copy.originals[i] = text;
      WriteAll(fs::path(copy.dir) / kFiles[i], text);
    }
    fs::copy_file(from / "levels/level_2.json", fs::path(copy.dir) / "levels/level_2.json");
    std::string message;
    if (!CheckContent(copy.dir, message)) abort();  // the copy itself must pass
    return copy;
  }();
  return c;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Copy& c = ShippedCopy();
  if (size == 0) return 0;
  const size_t which = data[0] % kFileCount;
  const fs::path file = fs::path(c.dir) / kFiles[which];
  WriteAll(file, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  std::string message;
  if (!CheckContent(c.dir, message)) {
    if (message.rfind(c.dir + "/", 0) != 0 || message.find('\n') != std::string::npos) fuzz::Broken();
  }
  WriteAll(file, c.originals[which]);
  return 0;
}
