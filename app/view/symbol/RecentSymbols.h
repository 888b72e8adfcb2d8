#pragma once
// The insert-symbol dialog's memory, apart from any window: the strip of
// recently used symbols (font and character code, at most twelve, oldest
// first) and the symbol colour, kept from one run to the next in
// "CharImg.cfg" of the user's configuration folder. The file holds a
// 32-bit count, then the font names as archive strings (ArchiveBytes.h),
// each followed by its 32-bit code, then the colour as a 32-bit COLORREF.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class RecentSymbols {
 public:
  struct Symbol {
    std::wstring font;
    int code = 0;
    bool operator==(const Symbol&) const = default;
  };
  static constexpr size_t kMaxSymbols = 12;
  // A longer name is no font's face name: a file holding one is damaged.
  static constexpr size_t kMaxFontName = 255;
  static constexpr const char* kFileName = "CharImg.cfg";

  // Appends the symbol; with twelve kept the oldest goes first. True when
  // one was dropped.
  bool Add(const std::wstring& font, int code);
  const std::vector<Symbol>& GetSymbols() const { return m_symbols; }
  uint32_t GetColor() const { return m_color; }
  void SetColor(uint32_t colorRef) { m_color = colorRef; }

  // The file's bytes and back. Decode adds every stored symbol in file
  // order and takes the colour; damaged bytes (a count the bytes cannot
  // hold, a string cut short, a name too long, bytes missing) leave the
  // strip empty and the colour black and answer false.
  std::string Encode() const;
  bool Decode(std::string_view bytes);

  // "CharImg.cfg" in the folder.
  static std::filesystem::path FileIn(const std::filesystem::path& folder);
  // A missing or damaged file (or one over 64 KiB) is as Decode leaves it.
  bool Load(const std::filesystem::path& file);
  // Writes the file anew, its folder made when missing; false when it
  // cannot be written.
  bool Save(const std::filesystem::path& file) const;

 private:
  std::vector<Symbol> m_symbols;
  uint32_t m_color = 0;
};
