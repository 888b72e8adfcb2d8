#include "thumbnail/CViewExtractor.h"

#include <glib.h>
#include <rapidxml/rapidxml.hpp>

#include <fstream>
#include <memory>

#include "archive/CGZip.h"
#include "archive/ZipReader.h"
#include "platform/core/CFree.h"
#include "platform/core/Paths.h"

namespace fs = std::filesystem;

namespace {

constexpr wchar_t kPackagePreview[] = L"thumbnail.jpeg";

// The first child element of parent named name, or failing that altName (exact case).
rapidxml::xml_node<>* ChildNamed(rapidxml::xml_node<>* parent, const char* name, const char* altName) {
  rapidxml::xml_node<>* child = parent->first_node(name);
  return child ? child : parent->first_node(altName);
}

// The base64 bytes of the `Preview` element of a single-file document;
// nothing when the text holds no such element or it is empty. The text may
// be wrapped over several lines: whitespace is skipped.
std::optional<std::string> PreviewBytesOfXml(std::string text) {
  rapidxml::xml_document<> document;
  try {
    document.parse<0>(text.data());  // parses in place; the string ends in its own terminator
  } catch (const rapidxml::parse_error&) {
    return std::nullopt;  // not XML: no preview
  }
  rapidxml::xml_node<>* root = ChildNamed(&document, "Document", "document");
  rapidxml::xml_node<>* preview = root ? ChildNamed(root, "Preview", "preview-image") : nullptr;
  if (!preview) return std::nullopt;
  const rapidxml::xml_base<>* holder =
      preview->first_node() ? static_cast<rapidxml::xml_base<>*>(preview->first_node()) : preview;
  if (holder->value_size() == 0) return std::nullopt;
  gsize size = 0;
  // rapidxml ended the value in place
  const std::unique_ptr<guchar, Platform::CFree<g_free>> decoded(g_base64_decode(holder->value(), &size));
  return std::string(reinterpret_cast<const char*>(decoded.get()), size);
}

// The bytes of the package's "thumbnail.jpeg"; nothing when the file is no
// package or holds no such entry, no bytes when the entry cannot be read.
std::optional<std::string> PreviewBytesOfPackage(const std::wstring& path) {
  std::unique_ptr<ZipArchive> archive = ZipReader::Open(path);
  if (!archive) return std::nullopt;
  ZipEntry entry;
  std::optional<std::string> bytes;
  if (ZipReader::FindItem(archive.get(), kPackagePreview, entry) == ZR_OK) {
    bytes.emplace();
    if (ZipReader::ExtractItemToMemory(archive.get(), entry.index, *bytes) != ZR_OK) bytes->clear();
  }
  ZipReader::Close(archive);
  return bytes;
}

// The whole file; empty when it cannot be read whole.
std::string ReadFile(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return {};  // a pipe or device could block or never end
  const uintmax_t size = fs::file_size(path, error);
  if (error) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::string bytes(size, '\0');
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return {};
  return bytes;
}

// The extension in lower case, for ".DgDx" and ".dgdx" alike.
std::wstring LowerExtension(const fs::path& path) {
  std::wstring extension = Platform::WideFromPath(path.extension());
  for (wchar_t& c : extension)
    if (c >= L'A' && c <= L'Z') c = c - L'A' + L'a';
  return extension;
}

}  // namespace

bool CViewExtractor::GetDateStamp(fs::file_time_type& stamp) const {
  const fs::path path = Platform::PathFromWide(m_path);
  std::error_code error;
  if (!fs::is_regular_file(path, error) || !std::ifstream(path, std::ios::binary)) return false;
  stamp = fs::last_write_time(path, error);
  return !error;
}

CViewExtractor::ExtractResult CViewExtractor::Extract(std::optional<ThumbnailPicture>& picture) const {
  const fs::path path = Platform::PathFromWide(m_path);
  const std::wstring extension = LowerExtension(path);
  std::optional<std::string> stored;
  if (extension == L".dgxz") {
    zlib::CGZip gzip;
    std::string text;
    if (!gzip.Open(m_path, zlib::CGZip::modeRead) || !gzip.ReadAll(text)) return noData;
    stored = PreviewBytesOfXml(std::move(text));
  } else if (extension == L".dgdx") {
    stored = PreviewBytesOfPackage(m_path);
  } else {
    stored = PreviewBytesOfXml(ReadFile(path));
  }
  if (!stored) return failed;
  std::optional<ThumbnailPicture> made = ThumbnailPicture::FromBytes(*stored);
  if (!made) return damaged;
  picture = std::move(made);
  return extracted;
}
