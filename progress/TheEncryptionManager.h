#pragma once
// The save-file cipher: AES-128-ECB with PKCS#7 padding, Base64 text outside.
//
// The pass phrase is a setting: env HOLDLINE_SAVE_PASSPHRASE, else "save_passphrase"
// in <ConfigDir>/holdline.json, else the built-in default. Only its first 16 bytes
// are the key. It is never written to the log.
#include <optional>
#include <string>
#include <string_view>

class TheEncryptionManager {
 public:
  static constexpr const char* kDefaultPassphrase = "HoldTheLineSaveKey-21";
  // Read from the setting on first use when empty; tests may assign it.
  static inline std::string KEY_FOR_ENCRYPTION;

  static std::string EncryptData(const std::string& text);
  // nullopt when the text is not Base64, the padding is wrong or the key is.
  static std::optional<std::string> DecryptData(const std::string& base64);
  // The 16-byte key (KEY_FOR_ENCRYPTION after the setting is read).
  static std::string CreateRijndaelManaged();

  // Reads the pass-phrase setting into KEY_FOR_ENCRYPTION.
  static void LoadPassphraseSetting();

  // Standard Base64 with '=' padding and no line breaks; decoding skips white space
  // and rejects anything else that is not of the alphabet.
  static std::string Base64Encode(std::string_view bytes);
  static std::optional<std::string> Base64Decode(std::string_view text);
};
