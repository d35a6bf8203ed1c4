// holdline-save: reads and writes save files for support.
//
//   holdline-save decode FILE            prints the player record's XML (and on
//                                        standard error what a load would set right)
//   holdline-save encode < in.xml > out  enciphers a player record's XML
//
// Both use the game's pass-phrase setting (HOLDLINE_SAVE_PASSPHRASE, else
// "save_passphrase" in the config folder's holdline.json, else the built-in one).
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "app/CommandLine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "progress/TheDataManager.h"
#include "progress/TheEncryptionManager.h"

namespace {

int Decode(const std::string& path) {
  if (!engine::Files::Exists(path)) {
    std::cerr << "holdline-save: " << path << ": no such file\n";
    return 1;
  }
  auto text = engine::Files::Read(path, TheDataManager::kMaxSaveBytes);
  if (!text) {
    std::cerr << "holdline-save: " << path << ": cannot be read or larger than 4 MiB\n";
    return 1;
  }
  if (!TheEncryptionManager::Base64Decode(*text)) {
    std::cerr << "holdline-save: " << path << ": not a save file (not Base64 text)\n";
    return 1;
  }
  auto plain = TheEncryptionManager::DecryptData(*text);
  if (!plain) {
    std::cerr << "holdline-save: " << path << ": cannot be deciphered (damaged, or written with another pass phrase)\n";
    return 1;
  }
  TheDataManager::ThePlayerData record;
  std::string why;
  TheDataManager::Repairs repairs;
  if (!TheDataManager::ParsePlayerData(*plain, record, why, &repairs)) {
    std::cerr << "holdline-save: " << path << ": deciphered, but not a player record: " << why << "\n";
    return 1;
  }
  // What the game would set right when it loads this save (the number of levels is
  // the content's, not checked here).
  TheDataManager::BringIntoRange(record, 0, repairs);
  for (const auto& r : repairs) std::cerr << "holdline-save: " << path << ": the game would set right: " << r << "\n";
  std::cout << *plain;
  if (!plain->empty() && plain->back() != '\n') std::cout << '\n';
  return std::cout.good() ? 0 : 1;
}

int Encode() {
  std::string xml((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  if (xml.size() > TheDataManager::kMaxSaveBytes) {
    std::cerr << "holdline-save: input larger than 4 MiB\n";
    return 1;
  }
  // Only what the game can load again is written.
  TheDataManager::ThePlayerData record;
  std::string why;
  if (!TheDataManager::ParsePlayerData(xml, record, why)) {
    std::cerr << "holdline-save: input is not a player record: " << why << "\n";
    return 1;
  }
  std::string out = TheEncryptionManager::EncryptData(xml);
  if (out.empty()) {
    std::cerr << "holdline-save: the cipher is not available\n";
    return 1;
  }
  std::cout << out;
  return std::cout.good() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  cli::CommandLine line("holdline-save",
                        "Reads and writes Hold the Line save files for support, with the game's pass phrase.");
  CLI::App& app = line.app();
  bool help = false;
  line.Flag("-h,--help", help, "print this help and exit");
  std::string file;
  CLI::App* decode = app.add_subcommand("decode", "print the player record's XML of the save FILE");
  decode->add_option("FILE", file, "the save file (PlayerData.xml)")->required();
  CLI::App* encode = app.add_subcommand("encode", "encipher a record's XML from standard input to standard output");
  app.require_subcommand(0, 1);
  if (std::string error = line.Parse(argc, argv); !error.empty()) {
    std::cerr << "holdline-save: " << error << "\n";
    return 2;
  }
  if (help || (!*decode && !*encode)) {
    (help ? std::cout : std::cerr) << line.Help();
    return help ? 0 : 2;
  }
  return *decode ? Decode(file) : Encode();
}
