/*
 * Encrypts text with OpenSSL and wraps the bytes in Base64, and undoes both steps in reverse. Both
 * directions take their key from CreateRijndaelManaged, which reads the setting on first use and
 * keeps it in the static KEY_FOR_ENCRYPTION. A text can be read back only under the same first 16
 * bytes of the phrase. Failure shows in the return value: an empty string from EncryptData,
 * nullopt from DecryptData and Base64Decode.
 */
#include "progress/TheEncryptionManager.h"

#include <openssl/evp.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/AppPaths.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {
constexpr std::size_t kKeyBytes = 16;
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Lets unique_ptr free the context on every return path, the failing ones included.
struct CtxDeleter {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

// Empty stands for not read yet, so an assigned phrase is kept and the setting is not read again.
void EnsureKey() {
  if (TheEncryptionManager::KEY_FOR_ENCRYPTION.empty()) TheEncryptionManager::LoadPassphraseSetting();
}

// The inverse of kAlphabet: 'a' gives 26, '0' gives 52. Anything else, '=' included, gives -1, so
// the caller handles padding first.
int DecodeChar(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
}  // namespace

void TheEncryptionManager::LoadPassphraseSetting() {
  std::string phrase;
  const char* env = std::getenv("HOLDLINE_SAVE_PASSPHRASE");
  // A variable that is set but empty counts as unset, and the file is asked instead.
  if (env && *env) {
    phrase = env;
  } else {
    std::string path = engine::AppPaths::ConfigDir() + "/holdline.json";
    // When nothing can be read, phrase stays empty and the built-in one is chosen at the end.
    if (auto text = engine::Files::Read(path, 1u << 20)) {
      try {
        auto j = nlohmann::json::parse(*text);
        if (j.is_object() && j.contains("save_passphrase")) {
          if (j["save_passphrase"].is_string())
            phrase = j["save_passphrase"].get<std::string>();
          else
            engine::Log::Warning("save_passphrase in " + path + " is not a text; using the built-in one");
        }
      } catch (const std::exception&) {
        // The exception's own text is left out, because a parse error quotes the input near the
        // fault, which could be part of the phrase.
        engine::Log::Warning(path + " is not valid JSON; using the built-in save pass phrase");
      }
    }
  }
  // Holds for both sources and counts bytes, not characters: 15 are refused, 16 accepted.
  if (!phrase.empty() && phrase.size() < kKeyBytes) {
    // A shorter phrase cannot make a 16-byte key.
    engine::Log::Warning("the save pass phrase setting is shorter than 16 bytes; using the built-in one");
    phrase.clear();
  }
  KEY_FOR_ENCRYPTION = phrase.empty() ? std::string(kDefaultPassphrase) : phrase;
}

std::string TheEncryptionManager::CreateRijndaelManaged() {
  EnsureKey();
  // Phrases that agree in their first 16 bytes give the same key. The resize matters for a short
  // phrase assigned directly: OpenSSL reads 16 bytes from the pointer whatever the string's
  // length.
  std::string key = KEY_FOR_ENCRYPTION.substr(0, kKeyBytes);
  key.resize(kKeyBytes, '\0');
  return key;
}

std::string TheEncryptionManager::EncryptData(const std::string& text) {
  std::string key = CreateRijndaelManaged();
  Ctx ctx(EVP_CIPHER_CTX_new());
  // PKCS#7 adds 1 to 16 bytes, so this is always enough: 5 bytes become 16, and 16 become 32.
  std::string out(text.size() + 16, '\0');
  int n1 = 0, n2 = 0;
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  // The chain stops at the first failing step; the final step writes right behind the n1 bytes
  // already out.
  if (!ctx ||
      EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                         nullptr) != 1 ||
      EVP_EncryptUpdate(ctx.get(), o, &n1, reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<int>(text.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), o + n1, &n2) != 1)
    return {};
  // For 20 bytes of text, n1 is 16 and n2 is 16, so 32 of the 36 reserved bytes remain.
  out.resize(static_cast<std::size_t>(n1 + n2));
  return Base64Encode(out);
}

std::optional<std::string> TheEncryptionManager::DecryptData(const std::string& base64) {
  auto bytes = Base64Decode(base64);
  // Ciphertext comes in whole 16-byte blocks, and even an empty text encrypts to one block, so
  // empty input cannot be valid.
  if (!bytes || bytes->empty() || bytes->size() % 16 != 0) return std::nullopt;
  std::string key = CreateRijndaelManaged();
  Ctx ctx(EVP_CIPHER_CTX_new());
  // OpenSSL wants room for one block beyond the input when it decrypts with padding on.
  std::string out(bytes->size() + 16, '\0');
  int n1 = 0, n2 = 0;
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  // The final step checks the padding, which is where a wrong key normally shows.
  if (!ctx ||
      EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                         nullptr) != 1 ||
      EVP_DecryptUpdate(ctx.get(), o, &n1, reinterpret_cast<const unsigned char*>(bytes->data()),
                        static_cast<int>(bytes->size())) != 1 ||
      EVP_DecryptFinal_ex(ctx.get(), o + n1, &n2) != 1)
    return std::nullopt;
  out.resize(static_cast<std::size_t>(n1 + n2));
  return out;
}

// Three bytes become four characters of six bits each; one or two bytes left over are filled up
// with '='. "Man" gives "TWFu", "Ma" gives "TWE=" and "M" gives "TQ==".
std::string TheEncryptionManager::Base64Encode(std::string_view bytes) {
  std::string out;
  // Rounds up to whole groups: 4 bytes reserve (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  // Without the cast, a byte of 0x80 or more could be negative and spill ones into the higher
  // bits.
  auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
  for (; i + 3 <= bytes.size(); i += 3) {
    unsigned v = (at(i) << 16) | (at(i + 1) << 8) | at(i + 2);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  std::size_t rest = bytes.size() - i;
  if (rest == 1) {
    unsigned v = at(i) << 16;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += "==";
  } else if (rest == 2) {
    unsigned v = (at(i) << 16) | (at(i + 1) << 8);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

std::optional<std::string> TheEncryptionManager::Base64Decode(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  // White space goes first, so the length test and the group positions below count only real
  // characters.
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    clean += c;
  }
  // Text without its padding is refused here. Empty text passes and decodes to an empty string,
  // not to nullopt.
  if (clean.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(clean.size() / 4 * 3);
  for (std::size_t i = 0; i < clean.size(); i += 4) {
    const bool last = i + 4 == clean.size();
    int pad = 0;
    int v[4];
    for (int k = 0; k < 4; ++k) {
      unsigned char c = static_cast<unsigned char>(clean[i + k]);
      if (c == '=') {
        // Padding only at the end of the last quantum, never in its first two places.
        if (!last || k < 2) return std::nullopt;
        v[k] = 0;
        ++pad;
        continue;
      }
      // Once a '=' is seen, only another may follow in the group, so "TW=u" is refused.
      if (pad > 0) return std::nullopt;
      v[k] = DecodeChar(c);
      if (v[k] < 0) return std::nullopt;
    }
    unsigned bits = (static_cast<unsigned>(v[0]) << 18) | (static_cast<unsigned>(v[1]) << 12) |
                    (static_cast<unsigned>(v[2]) << 6) | static_cast<unsigned>(v[3]);
    // Each '=' drops one byte: "TQ==" has the values 19 and 16, whose top eight bits are 77, 'M',
    // and nothing more is written.
    out += static_cast<char>((bits >> 16) & 0xFF);
    if (pad < 2) out += static_cast<char>((bits >> 8) & 0xFF);
    if (pad < 1) out += static_cast<char>(bits & 0xFF);
  }
  return out;
}
