#pragma once
// Formatted text: the characters with one character format each, split into
// paragraphs by carriage returns, each paragraph with its paragraph format.
// The last paragraph has no carriage return; its mark is implicit and keeps
// a character format of its own (the end format), which is what an empty
// document shows and what typing at its end takes.
//
// Character formats are interned: each character holds the number of its
// format in a table of distinct formats, so runs compare by number.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/richtext/CharFormat.h"
#include "platform/richtext/ParaFormatFlags.h"

namespace RichText {

// The masked members of `change` written over `target`. Both scripts share
// one mask, so setting one clears the other as the change says.
void ApplyCharFormat(CHARFORMAT2W& target, const CHARFORMAT2W& change);
void ApplyParaFormat(PARAFORMAT2& target, const PARAFORMAT2& change);
// The mask bits whose attributes differ between the two formats.
uint32_t CharFormatDifference(const CHARFORMAT2W& a, const CHARFORMAT2W& b);
uint32_t ParaFormatDifference(const PARAFORMAT2& a, const PARAFORMAT2& b);

// A control's defaults when nobody set them: 10 points Arial, black text on
// no background; left-aligned paragraphs.
CHARFORMAT2W DefaultCharFormat();
PARAFORMAT2 DefaultParaFormat();

class RichTextDocument {
 public:
  using FormatId = uint32_t;
  struct Run {
    int start;
    int length;
    FormatId format;
  };

  RichTextDocument();

  // Empties the text; the end format and the one paragraph take these.
  void Reset(const CHARFORMAT2W& charFormat, const PARAFORMAT2& paraFormat);

  const std::wstring& Text() const { return m_text; }
  int Length() const { return static_cast<int>(m_text.size()); }

  // Replaces [start, end) (clamped to the text) with `text` in one format.
  // Line feeds and CR LF pairs become paragraph breaks; new paragraphs take
  // the format of the paragraph they are split from, and paragraphs joined
  // by the removal keep the format of the last of them.
  void Replace(int start, int end, std::wstring_view text, const CHARFORMAT2W& format);

  // Appends text as it is read, in time linear in its length: every
  // carriage return starts a paragraph in the last paragraph's format.
  void Append(std::wstring_view text, const CHARFORMAT2W& format);
  // The same in a format already numbered by Intern: a reader appending
  // many pieces in one format looks it up once.
  void Append(std::wstring_view text, FormatId format);
  // The same for bytes in a code page, decoded straight onto the text.
  void AppendDecoded(std::string_view bytes, int codePage, FormatId format);
  // Takes back a carriage return that ends the text, with the empty
  // paragraph after it: readers meet the last paragraph's mark as a break.
  void DropFinalBreak();

  // The format of the character at `index`; the end format at Length().
  const CHARFORMAT2W& CharFormatAt(int index) const;
  const CHARFORMAT2W& Format(FormatId id) const { return m_formats[id]; }
  // The number of the format in the document's table, added when new.
  FormatId Intern(const CHARFORMAT2W& format);
  FormatId FormatIdAt(int index) const;
  // The format of [start, end) (its first character's) and the mask of the
  // attributes that are the same over all of it; an empty range answers
  // the format at the insertion point with every bit set.
  uint32_t GetCharFormat(int start, int end, CHARFORMAT2W* format) const;
  // Writes the masked attributes over [start, end); a range reaching the
  // end of the text also changes the end format.
  void SetCharFormat(int start, int end, const CHARFORMAT2W& change);
  void SetEndFormat(const CHARFORMAT2W& format) { m_endFormat = Intern(format); }

  int ParagraphCount() const { return static_cast<int>(m_paras.size()); }
  int ParagraphOf(int index) const;
  int ParagraphStart(int paragraph) const;
  // The index of the paragraph's carriage return, or Length() for the last.
  int ParagraphEnd(int paragraph) const;
  const PARAFORMAT2& ParaFormat(int paragraph) const { return m_paras[paragraph]; }
  void SetParagraphFormat(int paragraph, const PARAFORMAT2& format) { m_paras[paragraph] = format; }
  // As for characters, over the paragraphs the range touches.
  uint32_t GetParaFormat(int start, int end, PARAFORMAT2* format) const;
  void SetParaFormat(int start, int end, const PARAFORMAT2& change);

  // Runs of one format within [start, end).
  std::vector<Run> Runs(int start, int end) const;

 private:
  // The members that make a format, without padding, the face zeroed past
  // its terminator: equal formats have equal bytes.
  struct FormatKey {
    uint32_t effects;
    int32_t height;
    int32_t offset;
    COLORREF textColor;
    COLORREF backColor;
    int16_t style;
    uint16_t weight;
    uint8_t charset;
    uint8_t pitchAndFamily;
    uint8_t underlineType;
    uint8_t unused;
    wchar_t face[LF_FACESIZE];
    size_t faceLength;
    bool operator==(const FormatKey& other) const;
  };
  struct FormatKeyHash {
    size_t operator()(const FormatKey& key) const;
  };
  static FormatKey KeyOf(const CHARFORMAT2W& format);
  FormatId Add(const FormatKey& key, const CHARFORMAT2W& format);

  int Clamp(int index) const;
  // Gives the characters appended from `start` on their format and the
  // paragraphs their carriage returns start.
  void Appended(size_t start, FormatId format);

  std::wstring m_text;
  std::vector<FormatId> m_charFormats;  // one per character
  FormatId m_endFormat = 0;
  std::vector<PARAFORMAT2> m_paras;
  std::vector<CHARFORMAT2W> m_formats;
  // The formats' keys, by number. Most documents have a handful of
  // formats: they are searched in order, and only a longer table is
  // indexed, so that reading a short text allocates nothing for them.
  static constexpr size_t kUnindexedFormats = 16;
  std::vector<FormatKey> m_keys;
  std::unordered_map<FormatKey, FormatId, FormatKeyHash> m_formatIds;
};

}  // namespace RichText
