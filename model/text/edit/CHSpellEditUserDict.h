#pragma once
// The words the user accepted beyond the spelling dictionary: added words,
// kept in the user dictionary file, and ignored words, kept until the
// program ends. Words match exactly (case and accents matter), ordered by
// their UTF-16 code units as the file's readers on every platform order
// them.
//
// The file is a string array in the archive form: a 16-bit count (0xFFFF
// and a 32-bit count from 0xFFFF on), then each word as 0xFF, 0xFFFE, its
// length in UTF-16 units (one byte below 0xFF, else 0xFF and 16 bits below
// 0xFFFE, else 0xFF, 0xFFFF and 32 bits) and its units, little-endian;
// words greatest first. Words in the older one-byte form are read too.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CHSpellEditUserDict {
 public:
  // A binary search tree of words; the root of an empty tree holds the
  // empty word.
  class StringTree {
   public:
    virtual ~StringTree() = default;
    // No duplicates.
    void Add(const std::wstring& word);
    bool Contains(const std::wstring& word) const;
    // Greatest first, the empty root word included.
    void List(std::vector<std::wstring>& words) const;
    // A balanced tree of words given greatest first.
    static std::unique_ptr<StringTree> Balanced(const std::vector<std::wstring>& words, size_t lo, size_t hi);

   private:
    std::wstring m_word;
    std::unique_ptr<StringTree> m_greater;
    std::unique_ptr<StringTree> m_smaller;
  };

  // With `create` the file is written empty at once; otherwise it is read.
  CHSpellEditUserDict(const std::filesystem::path& path, bool create);

  void AddWord(const std::wstring& word) { m_added->Add(word); }
  void IgnoreWord(const std::wstring& word) { m_ignored.Add(word); }
  bool IsKnown(const std::wstring& word) const { return m_added->Contains(word) || m_ignored.Contains(word); }
  // Writes the added words, joined with those another program instance
  // wrote to the file meanwhile, in one step (a new file renamed over the
  // old). False when the file cannot be written; it is unchanged then.
  bool Save();

  // The archive form, and back; false for a damaged array.
  static std::string Encode(const std::vector<std::wstring>& words);
  static bool Decode(std::string_view bytes, std::vector<std::wstring>& words);
  // The order of the file: by UTF-16 code units.
  static int Compare(const std::wstring& a, const std::wstring& b);

 private:
  // Reads the file's words; false when it cannot be read or is damaged.
  bool ReadFile(std::vector<std::wstring>& words) const;
  void Load();
  // The added words become these, balanced.
  void SetAddedWords(std::vector<std::wstring> words);

  std::filesystem::path m_path;
  StringTree m_ignored;
  std::unique_ptr<StringTree> m_added;
};
