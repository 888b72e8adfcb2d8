#include "model/text/edit/CHSpellEditUserDict.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/core/AnsiCodePage.h"
#include "platform/core/Files.h"
#include "platform/core/Utf.h"

namespace {

// Where a character's first UTF-16 unit puts it: characters beyond the
// first plane begin with a surrogate, below U+E000.
uint32_t Utf16Rank(wchar_t ch) {
  const auto c = static_cast<uint32_t>(ch);
  return c >= 0xE000 && c <= 0xFFFF ? c + 0x200000 : c;
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : m_bytes(bytes) {}
  bool Byte(uint32_t& value) { return Read(1, value); }
  bool Word(uint32_t& value) { return Read(2, value); }
  bool Dword(uint32_t& value) { return Read(4, value); }
  bool Bytes(size_t count, std::string_view& out) {
    if (m_bytes.size() - m_pos < count) return false;
    out = m_bytes.substr(m_pos, count);
    m_pos += count;
    return true;
  }

 private:
  bool Read(int size, uint32_t& value) {
    if (m_bytes.size() - m_pos < static_cast<size_t>(size)) return false;
    value = 0;
    for (int i = 0; i < size; ++i)
      value |= static_cast<uint32_t>(static_cast<unsigned char>(m_bytes[m_pos++])) << (8 * i);
    return true;
  }
  std::string_view m_bytes;
  size_t m_pos = 0;
};

// The length after a first byte: the byte itself, or 16 or 32 bits more.
bool ReadLength(Reader& in, uint32_t first, uint32_t& length) {
  if (first < 0xFF) return length = first, true;
  uint32_t word;
  if (!in.Word(word)) return false;
  if (word < 0xFFFF) return length = word, true;
  return in.Dword(length);
}

bool ReadString(Reader& in, std::wstring& word) {
  uint32_t first, length;
  if (!in.Byte(first)) return false;
  bool wide = false;
  if (first == 0xFF) {
    uint32_t mark;
    if (!in.Word(mark)) return false;
    if (mark == 0xFFFE) {
      wide = true;
      if (!in.Byte(first) || !ReadLength(in, first, length)) return false;
    } else if (mark == 0xFFFF) {
      if (!in.Dword(length)) return false;
    } else {
      length = mark;
    }
  } else {
    length = first;
  }
  std::string_view data;
  if (!in.Bytes(wide ? size_t{length} * 2 : length, data)) return false;
  word = wide ? Platform::DecodeUtf16LE(data) : Platform::AnsiToWide(data);
  return true;
}

void AppendLittleEndian(std::string& out, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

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
    std::unique_ptr<StringTree>& child = order < 0 ? node->m_greater : node->m_smaller;
    if (!child) {
      child = std::make_unique<StringTree>();
      child->m_word = word;
      return;
    }
    node = child.get();
  }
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
  if (words.size() < 0xFFFF) {
    AppendLittleEndian(out, static_cast<uint32_t>(words.size()), 2);
  } else {
    AppendLittleEndian(out, 0xFFFF, 2);
    AppendLittleEndian(out, static_cast<uint32_t>(words.size()), 4);
  }
  for (const std::wstring& word : words) {
    const std::string units = Platform::EncodeUtf16LE(word);
    const auto length = static_cast<uint32_t>(units.size() / 2);
    out += "\xFF\xFE\xFF";
    if (length < 0xFF) {
      AppendLittleEndian(out, length, 1);
    } else if (length < 0xFFFE) {
      out += '\xFF';
      AppendLittleEndian(out, length, 2);
    } else {
      out += "\xFF\xFF\xFF";
      AppendLittleEndian(out, length, 4);
    }
    out += units;
  }
  return out;
}

bool CHSpellEditUserDict::Decode(std::string_view bytes, std::vector<std::wstring>& words) {
  Reader in(bytes);
  uint32_t count;
  if (!in.Word(count)) return false;
  if (count == 0xFFFF && !in.Dword(count)) return false;
  std::vector<std::wstring> read;
  for (uint32_t i = 0; i < count; ++i) {
    std::wstring word;
    if (!ReadString(in, word)) return false;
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
  if (ReadFile(words)) SetAddedWords(std::move(words));
}

void CHSpellEditUserDict::SetAddedWords(std::vector<std::wstring> words) {
  // Files written elsewhere need not be in order: sort them, greatest
  // first, without repeats or the empty root word.
  std::erase(words, std::wstring());
  std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) { return Compare(a, b) > 0; });
  words.erase(std::unique(words.begin(), words.end()), words.end());
  m_added = words.empty() ? std::make_unique<StringTree>() : StringTree::Balanced(words, 0, words.size());
}

bool CHSpellEditUserDict::Save() {
  if (m_path.empty()) return false;
  std::vector<std::wstring> words;
  if (ReadFile(words)) {
    m_added->List(words);
    SetAddedWords(std::move(words));
    words.clear();
  }
  m_added->List(words);
  std::error_code error;
  return Platform::ReplaceFileContent(m_path, Encode(words), error);
}
