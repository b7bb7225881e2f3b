#pragma once

#include <string>
#include <string_view>

namespace urchin {

/// The cipher of save files: Rijndael with a 256-bit key and block, CBC, zero padding. The key and initialisation
/// vector are the settings AesKey and AesIV; without them both operations throw.
class Crypt {
 public:
  /// Gives Base64 text.
  static std::string Encrypt(std::string_view text);
  /// The padding stays on the result. Throws for text that is not Base64 of whole blocks.
  static std::string Decrypt(std::string_view base64);
};

}  // namespace urchin
