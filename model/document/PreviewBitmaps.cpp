/*
 * The path's ending picks the route: a package is unzipped and its picture decoded in memory,
 * while other files and in-memory text are parsed as XML and share one lookup. A failure at any
 * step gives null, so a caller cannot tell a missing preview from an unreadable file.
 */
#include "model/document/PreviewBitmaps.h"

#include "archive/ZipReader.h"
#include "base/XmlParser.h"
#include "model/render/imaging/ImageUtil.h"

namespace {

using Node = rapidxml::xml_node<>;

constexpr std::wstring_view kPackageSuffix = L".dgdx";
constexpr Gdiplus::ARGB kBackground = 0xFFFFFFFF;

// The package thumbnail decoded from memory: nothing is written to disk.
std::unique_ptr<Gdiplus::DeviceBitmap> PackagePreview(const std::wstring& path) {
  std::unique_ptr<ZipArchive> archive = ZipReader::Open(path);
  if (!archive) return nullptr;
  ZipEntry entry;
  std::string bytes;
  const bool read = ZipReader::FindItem(archive.get(), L"thumbnail.jpeg", entry) == ZR_OK &&
                    ZipReader::ExtractItemToMemory(archive.get(), entry.index, bytes) == ZR_OK;
  // Closed before the result is checked, so a failed read releases the archive too; the picture
  // needs only the bytes.
  ZipReader::Close(archive);
  if (!read) return nullptr;
  const Gdiplus::Bitmap picture(reinterpret_cast<const Gdiplus::BYTE*>(bytes.data()), bytes.size());
  auto bits = std::make_unique<Gdiplus::DeviceBitmap>();
  if (picture.GetLastStatus() != Gdiplus::Ok ||
      picture.GetHBITMAP(Gdiplus::Color(kBackground), bits.get()) != Gdiplus::Ok)
    return nullptr;
  return bits;
}

// The older name counts only when the newer is absent: an empty "Preview" still hides a filled
// "preview-image".
const Node* FirstOf(const Node& parent, const char* name, const char* olderName) {
  const Node* found = parent.first_node(name);
  return found ? found : parent.first_node(olderName);
}

std::unique_ptr<Gdiplus::DeviceBitmap> XmlPreview(const rapidxml::xml_document<>& document) {
  const Node* root = FirstOf(document, "Document", "document");
  const Node* preview = root ? FirstOf(*root, "Preview", "preview-image") : nullptr;
  if (!preview) return nullptr;
  // RapidXML keeps CDATA text in a child node, not in the element's own value, so the first child
  // is read before the element itself.
  const rapidxml::xml_base<>* holder =
      preview->first_node() ? static_cast<const rapidxml::xml_base<>*>(preview->first_node()) : preview;
  if (holder->value_size() == 0) return nullptr;
  // The sized copy guarantees the terminating zero that a RapidXML value may lack.
  return ImageUtil::LoadHBitmapFromString(std::string(holder->value(), holder->value_size()).c_str());
}

}  // namespace

std::unique_ptr<Gdiplus::DeviceBitmap> GetPreviewBitmapFromFile(const std::wstring& path) {
  if (path.ends_with(kPackageSuffix)) return PackagePreview(path);
  rapidxml::xml_document<> document;
  if (!XmlParser::LoadFile(path, &document, 0)) return nullptr;
  return XmlPreview(document);
}

std::unique_ptr<Gdiplus::DeviceBitmap> GetPreviewBitmapFromString(std::string text) {
  if (text.empty()) return nullptr;
  rapidxml::xml_document<> document;
  if (!XmlParser::LoadBuffer(text.data(), text.size(), &document, 0)) return nullptr;
  return XmlPreview(document);
}
