/*
 * Encrypts text to Base64 and back through libmcrypt. Encrypt pads to whole blocks, runs the
 * cipher and encodes; Decrypt decodes, checks the length and runs the cipher the other way. Both
 * share RunCipher, which reads the key and vector from SocialConfig at each call and throws Error
 * when it cannot work.
 */
#include "framework/data/Crypt.h"

#include <mcrypt.h>

#include <cstdint>
#include <memory>

#include "engine/core/Error.h"
#include "framework/shell/SocialConfig.h"

namespace urchin {
namespace {

constexpr size_t kBlockSize = 32;
constexpr size_t kKeySize = 32;
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ToBase64(std::string_view bytes) {
  std::string text;
  uint32_t bits = 0;
  int bitCount = 0;
  for (const unsigned char byte : bytes) {
    // Old bits run off the top of the word; only the low bitCount bits are still to be written.
    bits = bits << 8 | byte;
    for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += kAlphabet[bits >> (bitCount - 6) & 63];
  }
  // One byte left over has given one digit and leaves 2 bits. Shifted left by 4 they fill a second
  // digit, and two '=' complete the four.
  if (bitCount > 0) text += kAlphabet[bits << (6 - bitCount) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::string FromBase64(std::string_view text) {
  // For text of nothing but '=', npos + 1 wraps to 0 and digits is empty.
  const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
  if (text.size() % 4 != 0 || text.size() - digits.size() > 2 || digits.find_first_not_of(kAlphabet) != digits.npos) {
    throw Error("the ciphertext is not Base64");
  }
  std::string bytes;
  uint32_t bits = 0;
  int bitCount = 0;
  for (const char digit : digits) {
    bits = bits << 6 | static_cast<uint32_t>(kAlphabet.find(digit));
    bitCount += 6;
    if (bitCount < 8) continue;
    bitCount -= 8;
    // The cast keeps the low 8 bits, dropping those of bytes already written.
    bytes += static_cast<char>(bits >> bitCount);
  }
  return bytes;
}

/// Runs mcrypt_generic or mdecrypt_generic over whole blocks.
std::string RunCipher(int (*direction)(MCRYPT, void*, int), std::string blocks) {
  std::string key = SocialConfig::Instance().AesKey;
  std::string iv = SocialConfig::Instance().AesIV;
  if (key.size() != kKeySize || iv.size() != kBlockSize) {
    throw Error("save files need the settings AesKey and AesIV, of 32 characters each");
  }
  char algorithm[] = "rijndael-256";
  char mode[] = "cbc";
  const std::unique_ptr<CRYPT_STREAM, int (*)(MCRYPT)> cipher(mcrypt_module_open(algorithm, nullptr, mode, nullptr),
                                                              mcrypt_module_close);
  if (!cipher || mcrypt_generic_init(cipher.get(), key.data(), kKeySize, iv.data()) < 0)
    throw Error("the cipher is not available");
  const int result = blocks.empty() ? 0 : direction(cipher.get(), blocks.data(), static_cast<int>(blocks.size()));
  // Comes before the check of the result, so that a failed run ends the cipher's state too.
  mcrypt_generic_deinit(cipher.get());
  if (result != 0) throw Error("the cipher failed");
  return blocks;
}

}  // namespace

std::string Crypt::Encrypt(std::string_view text) {
  std::string blocks(text);
  // 33 bytes give (33 + 31) / 32 * 32 = 64, while 32 bytes stay 32.
  blocks.resize((blocks.size() + kBlockSize - 1) / kBlockSize * kBlockSize, '\0');
  return ToBase64(RunCipher(mcrypt_generic, std::move(blocks)));
}

std::string Crypt::Decrypt(std::string_view base64) {
  std::string blocks = FromBase64(base64);
  if (blocks.size() % kBlockSize != 0) throw Error("the ciphertext is not made of whole blocks");
  return RunCipher(mdecrypt_generic, std::move(blocks));
}

}  // namespace urchin
