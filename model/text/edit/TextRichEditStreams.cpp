// RTF and plain text in and out of strings, byte arrays and files, through
// the control's stream callbacks. Strings travel as UTF-8 both ways: RTF is
// 7-bit, and plain text keeps every character.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "model/text/edit/TextRichEdit.h"
#include "platform/core/Utf.h"
#include "platform/richtext/RtfWriter.h"

namespace {

// A read cursor over bytes it does not own: they must stay alive until StreamIn returns. The
// position never passes the size, because each read is cut to what is left.
struct ByteSource {
  const uint8_t* data;
  size_t size;
  size_t position = 0;
};

uint32_t StreamInBytes(uintptr_t cookie, unsigned char* buffer, long count, long* done) {
  auto* source = reinterpret_cast<ByteSource*>(cookie);
  *done = 0;
  if (source == nullptr || source->data == nullptr || count <= 0) return 0;
  // Once everything is read this is 0, and zero bytes with a zero return is how the control learns
  // of the end.
  const size_t n = std::min(static_cast<size_t>(count), source->size - source->position);
  std::memcpy(buffer, source->data + source->position, n);
  source->position += n;
  *done = static_cast<long>(n);
  return 0;
}

uint32_t StreamInFile(uintptr_t cookie, unsigned char* buffer, long count, long* done) {
  *done = 0;
  auto* file = reinterpret_cast<std::FILE*>(cookie);
  if (file == nullptr || count <= 0) return 0;
  *done = static_cast<long>(std::fread(buffer, 1, static_cast<size_t>(count), file));
  return 0;
}

// Appends each chunk to the string behind the cookie, so the control may deliver its output in
// pieces of any size.
uint32_t StreamOutBytes(uintptr_t cookie, unsigned char* buffer, long count, long* done) {
  auto* target = reinterpret_cast<std::string*>(cookie);
  if (target == nullptr || count <= 0) return 0;
  target->append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(count));
  *done = count;
  return 0;
}

uint32_t StreamOutFile(uintptr_t cookie, unsigned char* buffer, long count, long* done) {
  auto* file = reinterpret_cast<std::FILE*>(cookie);
  *done = static_cast<long>(std::fwrite(buffer, 1, static_cast<size_t>(count), file));
  // A failed write stops the stream.
  return *done == count ? 0 : 1;
}

bool LooksLikeRtf(const uint8_t* bytes, size_t size) {
  static constexpr char kSniff[] = "{\\rtf";
  // The five signature bytes alone are not enough; at least one more must follow. The comparison
  // ignores case, so "{\RTF1" passes too.
  if (size <= 5) return false;
  for (size_t i = 0; i < 5; ++i)
    if (std::tolower(bytes[i]) != kSniff[i]) return false;
  return true;
}

}  // namespace

void TextRichEdit::SetRTF(const std::wstring& rtf) {
  // The string stream ends with the string's terminating zero.
  const std::string bytes = RichText::AsciiRtf(rtf) + '\0';
  ByteSource source{reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
  EDITSTREAM stream{reinterpret_cast<uintptr_t>(&source), 0, StreamInBytes};
  StreamIn(SF_RTF, stream);
}

// The converted bytes go into a member buffer, which each call overwrites, and the text is worked
// out from them without streaming anything into this control.
std::wstring TextRichEdit::GetPlainTextOfRtf(const std::wstring& rtf) const {
  RichText::AsciiRtf(rtf, m_rtfBytes);
  return WindowTextOfRtf(m_rtfBytes);
}

void TextRichEdit::SetRTF(const std::vector<uint8_t>& bytes) {
  ByteSource source{bytes.data(), bytes.size()};
  EDITSTREAM stream{reinterpret_cast<uintptr_t>(&source), 0, StreamInBytes};
  // Unlike the string overload, which takes its input for RTF, this one looks at the first bytes
  // and reads anything else as plain text.
  StreamIn(LooksLikeRtf(bytes.data(), bytes.size()) ? SF_RTF : SF_TEXT, stream);
}

TextRichEdit::FileResult TextRichEdit::LoadRTF(const std::filesystem::path& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  // A path whose status cannot be read, or that names a directory, ends here; FailedToOpen is left
  // for one that passes but cannot be opened.
  if (error || std::filesystem::is_directory(status)) return InvalidFileName;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return FailedToOpen;
  // Six bytes are the fewest LooksLikeRtf can accept. A shorter file gives a smaller count and
  // loads as text.
  uint8_t head[6] = {};
  const size_t read = std::fread(head, 1, sizeof head, file);
  // Without going back, the stream would start after the bytes just examined and lose the RTF
  // header.
  std::rewind(file);
  EDITSTREAM stream{reinterpret_cast<uintptr_t>(file), 0, StreamInFile};
  StreamIn(LooksLikeRtf(head, read) ? SF_RTF : SF_TEXT, stream);
  std::fclose(file);
  return FileOk;
}

void TextRichEdit::GetRTF(std::wstring& out, bool rtf) const {
  std::string bytes;
  EDITSTREAM stream{reinterpret_cast<uintptr_t>(&bytes), 0, StreamOutBytes};
  StreamOut(rtf ? SF_RTF : SF_TEXT, stream);
  out = Platform::Utf8ToWide(bytes);
  // Anything streamed after the last closing brace is dropped, so "{\rtf1 a}" followed by a line
  // break comes back ending in the brace. Output without a brace is left whole.
  const size_t last = out.rfind(L'}');
  if (last != std::wstring::npos) out.resize(last + 1);
}

// The bytes are handed over exactly as streamed, with neither the widening nor the cut at the last
// brace that the string overload makes.
void TextRichEdit::GetRTF(std::vector<uint8_t>& out, bool rtf) const {
  std::string bytes;
  EDITSTREAM stream{reinterpret_cast<uintptr_t>(&bytes), 0, StreamOutBytes};
  StreamOut(rtf ? SF_RTF : SF_TEXT, stream);
  out.assign(bytes.begin(), bytes.end());
}

TextRichEdit::FileResult TextRichEdit::WriteRTF(const std::filesystem::path& path, bool rtf) const {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return FailedToSave;
  EDITSTREAM stream{reinterpret_cast<uintptr_t>(file), 0, StreamOutFile};
  StreamOut(rtf ? SF_RTF : SF_TEXT, stream);
  // Closing writes out what is still buffered, so a full disk may show only here. Success
  // therefore needs both a stream without error and a clean close.
  const bool closed = std::fclose(file) == 0;
  return stream.dwError == 0 && closed ? FileOk : FailedToSave;
}
