/*
 * Keeps the user's added words in a binary search tree and stores them as a counted list of
 * strings. Loading decodes the file, sorts the words greatest first and builds a balanced tree;
 * saving lists the tree in that same order, after merging in what the file holds by then. An empty
 * word marks an unused root, so real words must not be empty.
 */
#include "model/text/edit/CHSpellEditUserDict.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "base/ArchiveBytes.h"
#include "platform/core/Files.h"

namespace {

// Where a character's first UTF-16 unit puts it: characters beyond the
// first plane begin with a surrogate, below U+E000.
uint32_t Utf16Rank(wchar_t ch) {
  const auto c = static_cast<uint32_t>(ch);
  // Lifts U+E000 to U+FFFF above the highest code point: U+FF01 ranks as 0x20FF01, after U+1F600,
  // just as its UTF-16 unit follows a surrogate.
  return c >= 0xE000 && c <= 0xFFFF ? c + 0x200000 : c;
}

}  // namespace

// A word sorts before its own extensions: "car" against "cart" gives -1.
int CHSpellEditUserDict::Compare(const std::wstring& a, const std::wstring& b) {
  const auto diff = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  if (diff.first == a.end()) return diff.second == b.end() ? 0 : -1;
  if (diff.second == b.end()) return 1;
  return Utf16Rank(*diff.first) < Utf16Rank(*diff.second) ? -1 : 1;
}

void CHSpellEditUserDict::StringTree::Add(const std::wstring& word) {
  StringTree* node = this;
  while (!node->m_word.empty()) {
    const int order = Compare(node->m_word, word);
    if (order == 0) return;
    // A negative order means the node's word is the lesser, so the new word belongs on the greater
    // side.
    std::unique_ptr<StringTree>& child = order < 0 ? node->m_greater : node->m_smaller;
    if (!child) {
      child = std::make_unique<StringTree>();
      child->m_word = word;
      return;
    }
    node = child.get();
  }
  // Reached only when the root is still unused.
  node->m_word = word;
}

bool CHSpellEditUserDict::StringTree::Contains(const std::wstring& word) const {
  for (const StringTree* node = this; node && !node->m_word.empty();) {
    const int order = Compare(node->m_word, word);
    if (order == 0) return true;
    node = order < 0 ? node->m_greater.get() : node->m_smaller.get();
  }
  return false;
}

// Appends in descending order without clearing the list, which Save relies on to merge. An unused
// root is listed as one empty word, which SetAddedWords drops on reading.
void CHSpellEditUserDict::StringTree::List(std::vector<std::wstring>& words) const {
  // An explicit stack: a tree built word by word from sorted input is a list.
  std::vector<const StringTree*> pending;
  const StringTree* node = this;
  while (node || !pending.empty()) {
    for (; node; node = node->m_greater.get()) pending.push_back(node);
    node = pending.back();
    pending.pop_back();
    words.push_back(node->m_word);
    node = node->m_smaller.get();
  }
}

// Needs words sorted greatest first, since the front half becomes the greater side. Five words put
// index 2 at the root, with 0 and 1 on the greater side and 3 and 4 on the smaller.
std::unique_ptr<CHSpellEditUserDict::StringTree> CHSpellEditUserDict::StringTree::Balanced(
    const std::vector<std::wstring>& words, size_t lo, size_t hi) {
  if (lo >= hi) return nullptr;
  const size_t middle = lo + (hi - lo) / 2;
  auto node = std::make_unique<StringTree>();
  node->m_word = words[middle];
  node->m_greater = Balanced(words, lo, middle);
  node->m_smaller = Balanced(words, middle + 1, hi);
  return node;
}

CHSpellEditUserDict::CHSpellEditUserDict(const std::filesystem::path& path, bool create)
    : m_path(path), m_added(std::make_unique<StringTree>()) {
  if (create)
    Save();
  else
    Load();
}

std::string CHSpellEditUserDict::Encode(const std::vector<std::wstring>& words) {
  std::string out;
  // 0xFFFF in the short count announces a long one, so 65535 words already take the long form;
  // 70000 is written FF FF 70 11 01 00.
  if (words.size() < 0xFFFF) {
    AppendLittleEndian(out, static_cast<uint32_t>(words.size()), 2);
  } else {
    AppendLittleEndian(out, 0xFFFF, 2);
    AppendLittleEndian(out, static_cast<uint32_t>(words.size()), 4);
  }
  for (const std::wstring& word : words) AppendArchiveString(out, word);
  return out;
}

bool CHSpellEditUserDict::Decode(std::string_view bytes, std::vector<std::wstring>& words) {
  ArchiveReader in(bytes);
  uint32_t count;
  if (!in.Word(count)) return false;
  if (count == 0xFFFF && !in.Dword(count)) return false;
  // Collected apart, so a file that breaks off leaves the caller's list unchanged. Nothing is
  // reserved from the count, which may be larger than the data.
  std::vector<std::wstring> read;
  for (uint32_t i = 0; i < count; ++i) {
    std::wstring word;
    if (!in.String(word)) return false;
    read.push_back(std::move(word));
  }
  words = std::move(read);
  return true;
}

bool CHSpellEditUserDict::ReadFile(std::vector<std::wstring>& words) const {
  std::ifstream file(m_path, std::ios::binary);
  if (!file) return false;
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return Decode(bytes, words);
}

void CHSpellEditUserDict::Load() {
  std::vector<std::wstring> words;
  // A missing or undecodable file leaves the empty tree made by the constructor.
  if (ReadFile(words)) SetAddedWords(std::move(words));
}

void CHSpellEditUserDict::SetAddedWords(std::vector<std::wstring> words) {
  // Files written elsewhere need not be in order: sort them, greatest
  // first, without repeats or the empty root word.
  std::erase(words, std::wstring());
  std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) { return Compare(a, b) > 0; });
  // Removes only neighbours, so it depends on the sort before it.
  words.erase(std::unique(words.begin(), words.end()), words.end());
  m_added = words.empty() ? std::make_unique<StringTree>() : StringTree::Balanced(words, 0, words.size());
}

bool CHSpellEditUserDict::Save() {
  if (m_path.empty()) return false;
  std::vector<std::wstring> words;
  // Words another process has saved since loading are kept: they are read first, ours appended,
  // and the tree rebuilt from both. If the file can't be read, only our own words are written.
  if (ReadFile(words)) {
    m_added->List(words);
    SetAddedWords(std::move(words));
    // The list was moved from, so it is emptied explicitly before being filled again.
    words.clear();
  }
  m_added->List(words);
  std::error_code error;
  return Platform::ReplaceFileContent(m_path, Encode(words), error);
}
