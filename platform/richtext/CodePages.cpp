/*
 * Maps character sets to code pages and decodes 8-bit text by one of three routes: byte values
 * kept for the symbol page, iconv for other pages it knows, and the platform's ANSI conversion for
 * the rest. Decoders and the per-byte answers are built on first use and kept per thread, so
 * neither needs a lock. Decoding appends to the caller's text and leaves what is already there.
 */
#include "platform/richtext/CodePages.h"

#include <iconv.h>

#include <array>
#include <bitset>
#include <cerrno>
#include <map>
#include <memory>
#include <string>

#include "platform/core/AnsiCodePage.h"

namespace RichText {

namespace {

constexpr int kAnsiCodePage = 1252;

// Owns one iconv descriptor, which carries conversion state between calls; copying is deleted
// because two owners would close it twice.
class Decoder {
 public:
  explicit Decoder(int codePage)
      : m_cd(iconv_open("WCHAR_T", codePage == 10000 ? "MACINTOSH" : ("CP" + std::to_string(codePage)).c_str())) {}
  ~Decoder() {
    if (Valid()) iconv_close(m_cd);
  }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  bool Valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

  // Undecodable bytes are replaced one by one, so the rest still reads.
  void Decode(std::string_view bytes, std::wstring& result) {
    // Clears any shift state the previous text left, as the descriptor is reused.
    iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(bytes.data());
    size_t srcLeft = bytes.size();
    while (srcLeft > 0) {
      wchar_t buffer[256];
      char* dst = reinterpret_cast<char*>(buffer);
      size_t dstLeft = sizeof buffer;
      const size_t done = iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
      result.append(buffer, (sizeof buffer - dstLeft) / sizeof(wchar_t));
      // E2BIG only means the buffer is full, so the loop goes on with the remaining bytes. Other
      // errors, a sequence cut off at the end included, cost one byte: if the second of three
      // single-byte characters fails, the result is the first, U+FFFD and the third.
      if (done == static_cast<size_t>(-1) && errno != E2BIG) {
        result.push_back(L'\uFFFD');
        ++src, --srcLeft;
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
      }
    }
  }

 private:
  iconv_t m_cd;
};

Decoder* DecoderFor(int codePage) {
  thread_local std::map<int, std::unique_ptr<Decoder>> decoders;
  auto& decoder = decoders[codePage];
  // A page iconv cannot open keeps its invalid decoder here, so opening it is not tried again for
  // each text.
  if (!decoder) decoder = std::make_unique<Decoder>(codePage);
  return decoder->Valid() ? decoder.get() : nullptr;
}

}  // namespace

int CodePageOfCharset(int charset) {
  switch (charset) {
    case 2:
      return kSymbolCodePage;
    case 77:
      return 10000;
    case 128:
      return 932;
    case 129:
      return 949;
    case 134:
      return 936;
    case 136:
      return 950;
    case 161:
      return 1253;
    case 162:
      return 1254;
    case 163:
      return 1258;
    case 177:
      return 1255;
    case 178:
      return 1256;
    case 186:
      return 1257;
    case 204:
      return 1251;
    case 222:
      return 874;
    case 238:
      return 1250;
    default:
      return 0;
  }
}

int CodePageOfFontName(int charset, int documentCodePage) {
  const int codePage = CodePageOfCharset(charset);
  return codePage && codePage != kSymbolCodePage ? codePage : documentCodePage;
}

void AppendDecoded(std::string_view bytes, int codePage, std::wstring& text) {
  if (codePage == kSymbolCodePage) {
    // Without the unsigned cast, a byte such as 0xB7 would be sign-extended where char is signed.
    for (char byte : bytes) text.push_back(static_cast<unsigned char>(byte));
    return;
  }
  // Page 0, numbers out of range and pages without a decoder fall through to the ANSI conversion.
  if (codePage != kAnsiCodePage && codePage > 0 && codePage < 65536)
    if (Decoder* decoder = DecoderFor(codePage)) return decoder->Decode(bytes, text);
  Platform::AppendAnsiAsWide(bytes, text);
}

const std::array<wchar_t, 256>* CharactersOfBytes(int codePage) {
  // The symbol page keeps byte values as characters.
  static constexpr std::array<wchar_t, 256> kSymbolCharacters = [] {
    std::array<wchar_t, 256> characters{};
    for (size_t byte = 0; byte < characters.size(); ++byte) characters[byte] = static_cast<wchar_t>(byte);
    return characters;
  }();
  if (codePage == kAnsiCodePage) return &Platform::AnsiCharacters();
  return codePage == kSymbolCodePage ? &kSymbolCharacters : nullptr;
}

std::wstring DecodeCodePage(std::string_view bytes, int codePage) {
  std::wstring text;
  AppendDecoded(bytes, codePage, text);
  return text;
}

bool ByteReadsAsItself(unsigned char byte, int codePage) {
  // Asked for nearly every character written outside ASCII: each code
  // page's answers are worked out once, by the decoder that reads them.
  thread_local std::map<int, std::bitset<256>> answers;
  const auto [known, added] = answers.try_emplace(codePage);
  if (added)
    for (int value = 0; value < 256; ++value) {
      const char single = static_cast<char>(value);
      // In page 1251, 0x41 reads as U+0041 and answers true, while 0xE9 reads as U+0439 and
      // answers false.
      known->second[static_cast<size_t>(value)] =
          DecodeCodePage(std::string_view(&single, 1), codePage) == std::wstring(1, static_cast<wchar_t>(value));
    }
  return known->second[byte];
}

}  // namespace RichText
