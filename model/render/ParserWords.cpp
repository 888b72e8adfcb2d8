// The parsers of words and font attributes: font family, size, weight,
// style and decoration, alignments, line caps and joins, fill rules and
// marker types.
#include <algorithm>
#include <climits>
#include <cwchar>
#include <initializer_list>
#include <optional>
#include <utility>

#include "model/render/Parser.h"
#include "platform/core/Numbers.h"

namespace {

// The value that the text names among the pairs; nothing for another word,
// or an empty text.
template <typename Value>
std::optional<Value> Lookup(std::string_view text, std::initializer_list<std::pair<std::string_view, Value>> words) {
  for (const auto& [word, value] : words)
    if (text == word) return value;
  return std::nullopt;
}

template <typename Value>
bool StoreWord(std::string_view text, Value& out, std::initializer_list<std::pair<std::string_view, Value>> words) {
  const std::optional<Value> value = Lookup(text, words);
  if (!value) return false;
  out = *value;
  return true;
}

// The alignment a text names; any other non-empty text gives the fallback.
bool StoreAlign(std::string_view text, DGText_Align& align, DGText_Align fallback,
                std::initializer_list<std::pair<std::string_view, DGText_Align>> words) {
  if (text.empty()) return false;
  align = Lookup(text, words).value_or(fallback);
  return true;
}

// A decimal integer as the C library's atol reads it (white space, sign,
// digits, the rest ignored), 0 for no digits; nothing when it does not fit
// the font record's 32-bit fields.
std::optional<int32_t> ReadFontNumber(std::string_view text) {
  const std::optional<long long> number = Platform::ParseInteger(text);
  if (!number) return 0;
  if (*number < INT32_MIN || *number > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(*number);
}

bool StoreFontNumber(std::optional<int32_t> number, int32_t& field) {
  if (!number || *number == 0) return false;
  field = *number;
  return true;
}

bool IsSeparator(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\r' || c == '\n'; }

// Calls each word of the list in order until it returns false.
template <typename Each>
void ForEachWord(std::string_view text, Each each) {
  while (!text.empty()) {
    while (!text.empty() && IsSeparator(text.front())) text.remove_prefix(1);
    const auto end = static_cast<size_t>(std::find_if(text.begin(), text.end(), IsSeparator) - text.begin());
    if (end == 0) return;
    if (!each(text.substr(0, end))) return;
    text.remove_prefix(end);
  }
}

}  // namespace

bool Parser::ParseFontFamily(const wchar_t* text, LOGFONTW& font) {
  if (!text) return false;
  const size_t length = std::wcslen(text);
  if (length == 0 || length >= LF_FACESIZE) return false;
  std::copy_n(text, length + 1, font.lfFaceName);
  return true;
}

bool Parser::ParseFontSize(Text text, LOGFONTW& font) {
  if (text.View().empty()) return false;
  return StoreFontNumber(ReadFontNumber(text.View()), font.lfHeight);
}

bool Parser::ParseFontWeight(Text text, LOGFONTW& font) {
  const std::string_view word = text.View();
  if (word.empty()) return false;
  const std::optional<int32_t> named = Lookup<int32_t>(word, {{"normal", FW_NORMAL}, {"bold", FW_BOLD}});
  return StoreFontNumber(named ? named : ReadFontNumber(word), font.lfWeight);
}

bool Parser::ParseFontStyle(Text text, LOGFONTW& font) {
  if (text.View().empty()) return false;
  bool italic = false;
  ForEachWord(text.View(), [&](std::string_view word) {
    if (word == "all") {
      italic = true;
      return false;
    }
    if (word == "normal")
      italic = false;
    else if (word == "italic")
      italic = true;
    return true;
  });
  font.lfItalic = italic;
  return true;
}

bool Parser::ParseTextDecoration(Text text, LOGFONTW& font) {
  if (text.View().empty()) return false;
  bool underline = false;
  bool strikeOut = false;
  ForEachWord(text.View(), [&](std::string_view word) {
    if (word == "none") {
      underline = strikeOut = false;
      return false;
    }
    if (word == "underline")
      underline = true;
    else if (word == "line-through")
      strikeOut = true;
    return true;
  });
  font.lfUnderline = underline;
  font.lfStrikeOut = strikeOut;
  return true;
}

bool Parser::ParseTextOffset(Text text, LOGFONTW& /*font*/) { return !text.View().empty(); }

bool Parser::ParseTextAlignH(Text text, DGText_Align& align) {
  return StoreAlign(text.View(), align, DGText_Align_Justify,
                    {{"Left", DGText_Align_Left}, {"Center", DGText_Align_Center}, {"Right", DGText_Align_Right}});
}

bool Parser::ParseTextAlignV(Text text, DGText_Align& align) {
  return StoreAlign(text.View(), align, DGText_Align_Bottom,
                    {{"Top", DGText_Align_Top}, {"Middle", DGText_Align_Middle}});
}

bool Parser::ParseLineCap(Text text, Gdiplus::LineCap& cap) {
  return StoreWord(
      text.View(), cap,
      {{"butt", Gdiplus::LineCapFlat}, {"round", Gdiplus::LineCapRound}, {"square", Gdiplus::LineCapSquare}});
}

bool Parser::ParseLineJoin(Text text, Gdiplus::LineJoin& join) {
  return StoreWord(
      text.View(), join,
      {{"miter", Gdiplus::LineJoinMiter}, {"round", Gdiplus::LineJoinRound}, {"bevel", Gdiplus::LineJoinBevel}});
}

bool Parser::ParseFillRule(Text text, Gdiplus::FillMode& mode) {
  return StoreWord(text.View(), mode, {{"nonzero", Gdiplus::FillModeWinding}, {"evenodd", Gdiplus::FillModeAlternate}});
}

bool Parser::ParseMarkerType(Text text, MarkerType& type) {
  return StoreWord(text.View(), type, {{"stroke", MarkerType_Stroke}, {"fill", MarkerType_Fill}});
}
