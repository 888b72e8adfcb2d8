#pragma once
// Standard base64 (A-Z, a-z, 0-9, "+", "/", "=" padding, no line breaks) for
// raw bytes kept inside XML: pictures as text and embedded object data.
#include <string>
#include <string_view>

class Base64Util {
 public:
  // Nothing for a null buffer or a length not above 0.
  static std::string Encode(const char* data, int length);
  // Reads at most length characters and stops quietly at the first "=" or the
  // first character outside the alphabet; a final group of 2 or 3 characters
  // gives 1 or 2 bytes, a lone one none.
  static std::string Decode(const char* text, int length);

  // Constant from load on, before any other initialisation can encode.
  static constexpr std::string_view s_alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
};
