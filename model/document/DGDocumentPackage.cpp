// The package writer: every part is built in memory and printed into a
// fresh work folder (pages with their relationship lists, the document
// part, the theme part, the thumbnail, and the media files the records
// store), the folder is zipped, and the archive replaces the target file in
// one step. A part or media file that cannot be written fails the save, and
// the file at the target stays as it was.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "archive/ZipWriter.h"
#include "base/XmlParser.h"
#include "base/XmlPrinter.h"
#include "model/document/DGDocument.h"
#include "model/document/package/PackageFolder.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/SectionXml.h"
#include "platform/core/Files.h"
#include "platform/core/Paths.h"
#include "platform/gdiplus/imaging/Bitmap.h"

bool DGDocument::m_bSaveZEV = false;
int DGDocument::m_nResID = 1;
rapidxml::xml_node<>* DGDocument::m_pRelsNode = nullptr;
std::wstring DGDocument::m_wsMediaPath;
std::map<Gdiplus::Bitmap*, std::string> DGDocument::m_mapBitmaps;
std::map<std::string, std::string> DGDocument::m_mapPictureFiles;
bool DGDocument::m_bSaveFailed = false;
std::map<std::string, std::wstring> DGDocument::m_mapRels;

namespace {

using Node = rapidxml::xml_node<>;

constexpr const wchar_t* kPartFolders[] = {L"media", L"pages", L"rels"};

// The save state for the length of one package save: set up on entry,
// reset on every way out, so a failed save leaves no state behind.
class SaveStateScope {
 public:
  explicit SaveStateScope(const std::wstring& mediaPath) {
    DGDocument::m_bSaveZEV = true;
    DGDocument::m_bSaveFailed = false;
    DGDocument::m_nResID = 1;
    DGDocument::m_wsMediaPath = mediaPath;
    DGDocument::m_mapBitmaps.clear();
    DGDocument::m_mapPictureFiles.clear();
  }
  ~SaveStateScope() {
    DGDocument::m_bSaveZEV = false;
    DGDocument::m_pRelsNode = nullptr;
    DGDocument::m_mapBitmaps.clear();
    DGDocument::m_mapPictureFiles.clear();
  }
  SaveStateScope(const SaveStateScope&) = delete;
  SaveStateScope& operator=(const SaveStateScope&) = delete;
};

// A document holding the declaration and one empty root element.
Node* StartPart(rapidxml::xml_document<>& document, const char* root) {
  XmlParser::SaveDeclaration(&document, false);
  return SectionXml::AppendElement(&document, root);
}

bool PrintPart(rapidxml::xml_document<>& document, const std::wstring& path, std::error_code& error) {
  return XmlParser::SaveToFile(path, &document, false, error);
}

// The pixels of a bitmap as 32-bit ARGB rows; false when they cannot be read.
bool LockPixels(Gdiplus::Bitmap& bitmap, Gdiplus::BitmapData& data) {
  const Gdiplus::Rect all(0, 0, static_cast<int>(bitmap.GetWidth()), static_cast<int>(bitmap.GetHeight()));
  return bitmap.LockBits(&all, Gdiplus::ImageLockModeRead, Gdiplus::PixelFormat32bppARGB, &data) == Gdiplus::Ok;
}

bool SamePixels(const Gdiplus::BitmapData& a, const Gdiplus::BitmapData& b) {
  if (a.Width != b.Width || a.Height != b.Height || a.Stride != b.Stride || a.PixelFormat != b.PixelFormat)
    return false;
  const size_t rowBytes = static_cast<size_t>(a.Stride < 0 ? -a.Stride : a.Stride);
  for (unsigned y = 0; y < a.Height; ++y) {
    const auto* rowA = static_cast<const char*>(a.Scan0) + static_cast<ptrdiff_t>(y) * a.Stride;
    const auto* rowB = static_cast<const char*>(b.Scan0) + static_cast<ptrdiff_t>(y) * b.Stride;
    if (std::memcmp(rowA, rowB, rowBytes) != 0) return false;
  }
  return true;
}

// The whole file; false when it cannot be read.
bool ReadWhole(const std::filesystem::path& path, std::string& bytes) {
  std::optional<std::string> content = Platform::ReadFileContent(path);
  if (!content) return false;
  bytes = std::move(*content);
  return true;
}

// Zips the parts of the work folder in the package's entry order into an
// archive inside the same folder.
bool ZipParts(const std::wstring& folder, const std::wstring& archivePath, bool withThumbnail) {
  std::unique_ptr<ZipArchive> archive = ZipWriter::Create(archivePath);
  if (!archive) return false;
  bool complete = ZipWriter::AddFile(L"document.xml", folder + L"document.xml", archive.get()) == ZR_OK &&
                  ZipWriter::AddFile(L"theme.xml", folder + L"theme.xml", archive.get()) == ZR_OK;
  std::error_code error;
  if (complete && withThumbnail && std::filesystem::exists(Platform::PathFromWide(folder + L"thumbnail.jpeg"), error))
    complete = ZipWriter::AddFile(L"thumbnail.jpeg", folder + L"thumbnail.jpeg", archive.get()) == ZR_OK;
  for (const wchar_t* part : kPartFolders) complete = complete && ZipWriter::AddFolder(archive.get(), folder, part);
  return ZipWriter::Close(archive) == ZR_OK && complete;
}

}  // namespace

bool DGDocument::SaveToZEV(const std::wstring& path, bool noThumbnail) {
  std::error_code ignored;  // the caller wants the outcome alone
  return SaveToZEV(path, noThumbnail, ignored);
}

bool DGDocument::SaveToZEV(const std::wstring& path, bool noThumbnail, std::error_code& error) {
  error.clear();
  // A save that starts while another runs would reset the running one's
  // state under it: it is refused, and the running save goes on unharmed.
  if (m_bSaveZEV) return false;
  const PackageFolder folder;
  if (!folder.IsMade()) return false;
  for (const wchar_t* part : kPartFolders)
    if (!folder.MakeSubfolder(part)) return false;
  std::string package;
  {
    const SaveStateScope state(folder.Path() + L"media/");
    const std::wstring archivePath = folder.Path() + L"package.dgdx";
    if (!WritePackageParts(folder.Path(), noThumbnail, error) || m_bSaveFailed ||
        !ZipParts(folder.Path(), archivePath, !noThumbnail) || !ReadWhole(Platform::PathFromWide(archivePath), package))
      return false;
  }
  return Platform::ReplaceFileContent(Platform::PathFromWide(path), package, error);
}

bool DGDocument::WritePackageParts(const std::wstring& folder, bool noThumbnail, std::error_code& error) {
  int number = 1;
  for (DGPage* page : m_vecPages) {
    if (!page) continue;
    rapidxml::xml_document<> relations;
    m_pRelsNode = StartPart(relations, "Relationships");
    rapidxml::xml_document<> part;
    page->SaveTo(StartPart(part, "Page"), 0);
    m_pRelsNode = nullptr;
    const std::wstring n = std::to_wstring(number++);
    if (!PrintPart(part, folder + L"pages/page" + n + L".xml", error) ||
        !PrintPart(relations, folder + L"rels/page" + n + L"_rels.xml", error))
      return false;
  }
  rapidxml::xml_document<> documentPart;
  BuildPackageDocumentPart(documentPart);
  // The fill pictures of the theme's formats are listed in a relationship
  // part of the theme's own, so that they come back with it.
  rapidxml::xml_document<> themeRelations;
  m_pRelsNode = StartPart(themeRelations, "Relationships");
  rapidxml::xml_document<> themePart;
  m_theme.SaveTo(StartPart(themePart, "Themes"));
  const bool themeHasMedia = m_pRelsNode && m_pRelsNode->first_node();
  m_pRelsNode = nullptr;
  if (!PrintPart(documentPart, folder + L"document.xml", error) ||
      !PrintPart(themePart, folder + L"theme.xml", error) ||
      (themeHasMedia && !PrintPart(themeRelations, folder + L"rels/theme_rels.xml", error)))
    return false;
  // A page that cannot be rendered has no thumbnail; the document is whole
  // without one.
  if (!noThumbnail) SavePPTPreviewImg(folder + L"thumbnail.jpeg");
  return true;
}

void DGDocument::BuildPackageDocumentPart(rapidxml::xml_document<>& document) {
  Node* root = StartPart(document, "Document");
  SectionXml::AddAttribute(root, "Version", kVersion);
  SectionXml::AddAttribute(root, "DocGuid", m_sDocGuid);
  m_docConfig.SaveTo(root);
  m_orgFieldDisplay.SaveTo(root);
  SavePageNumberTo(root);
  SaveStencilsTo(root);
  m_printInfo.SaveTo(root);
  m_watermark.SaveTo(root, 0);
  SectionXml::AppendText(root, "ActivePageIndex", std::to_string(m_nActivePage));
  SectionXml::AppendText(root, "Pages", std::to_string(m_vecPages.size()));
}

std::string DGDocument::ExistInSavedList(Gdiplus::Bitmap* bitmap) {
  Gdiplus::BitmapData wanted{};
  if (!bitmap || !LockPixels(*bitmap, wanted)) return {};
  std::string found;
  for (const auto& [saved, name] : m_mapBitmaps) {
    if (saved == bitmap) {  // the very same picture, which is locked already
      found = name;
      break;
    }
    Gdiplus::BitmapData data{};
    if (!saved || !LockPixels(*saved, data)) continue;
    const bool same = SamePixels(wanted, data);
    saved->UnlockBits(&data);
    if (same) {
      found = name;
      break;
    }
  }
  bitmap->UnlockBits(&wanted);
  return found;
}
