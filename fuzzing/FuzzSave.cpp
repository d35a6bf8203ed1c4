// The save decoder: file text -> Base64 -> cipher -> XML -> record -> values in
// range, then the record written and read back must be the same record, in range.
//
// The first byte chooses what the rest is: even, the save file's text as found on
// disk; odd, the record's XML, enciphered first so the XML reader is reached through
// the whole decoder.
#include "FuzzSupport.h"
#include "engine/Log.h"
#include "progress/TheDataManager.h"
#include "progress/TheEncryptionManager.h"

namespace {
constexpr int kLevels = 45;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    engine::Log::SetEnabled(false);
    TheEncryptionManager::KEY_FOR_ENCRYPTION = TheEncryptionManager::kDefaultPassphrase;
    return true;
  }();
  (void)ready;
  if (size == 0) return 0;
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string file = (data[0] & 1) ? TheEncryptionManager::EncryptData(rest) : rest;

  TheDataManager::ThePlayerData record;
  TheDataManager::Repairs repairs;
  std::string why;
  if (!TheDataManager::DecodeSaveFile(file, record, why, &repairs)) {
    if (why.empty()) fuzz::Broken();  // a refusal always says why
    return 0;
  }
  TheDataManager::BringIntoRange(record, kLevels, repairs);

  TheDataManager::ThePlayerData back;
  TheDataManager::Repairs again;
  if (!TheDataManager::DecodeSaveFile(TheDataManager::EncodeSaveFile(record), back, why, &again)) fuzz::Broken();
  TheDataManager::BringIntoRange(back, kLevels, again);
  if (!again.empty() || !(back == record)) fuzz::Broken();
  return 0;
}
