#include "model/document/DocumentFiles.h"

#include <cwctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include <rapidxml/rapidxml.hpp>

#include "archive/CGZip.h"
#include "base/XmlParser.h"
#include "model/document/DrawingPackageImport.h"
#include "model/document/support/TempFileManager.h"
#include "platform/core/Files.h"
#include "platform/core/Paths.h"

namespace DocumentFiles {

namespace {

constexpr wchar_t kPackageExtension[] = L".dgdx";

bool EndsWith(const std::wstring& path, std::wstring_view ending) {
  if (path.size() < ending.size()) return false;
  for (size_t i = 0; i < ending.size(); ++i)
    if (static_cast<wchar_t>(std::towlower(path[path.size() - ending.size() + i])) != ending[i]) return false;
  return true;
}

// The Visio forms, which are saved as packages of the same name.
bool IsVisioDrawing(const std::wstring& path) { return EndsWith(path, L".vdx") || EndsWith(path, L".vsdx"); }

// True when the file begins with the gzip magic bytes: a compressed file
// that cannot be inflated is damaged, any other file is no document.
bool BeginsAsGzip(const std::wstring& path) {
  constexpr std::string_view kMagic = "\x1F\x8B";
  return Platform::ReadFileStart(Platform::PathFromWide(path), kMagic.size()) == kMagic;
}

DocumentLoadResult OpenCompressed(DGDocument& document, const std::wstring& path, unsigned& parseFlags,
                                  DamageSpot& damage) {
  zlib::CGZip file;
  if (!file.Open(path, zlib::CGZip::modeRead)) return DocumentLoadResult::kUnreadable;
  std::string text;
  if (!file.ReadAll(text)) return BeginsAsGzip(path) ? DocumentLoadResult::kDamaged : DocumentLoadResult::kNotADocument;
  file.Close();
  return document.LoadXmlBuffer(std::move(text), parseFlags, damage);
}

// True when the file's first bytes hold the root element of another
// program's XML drawing.
bool BeginsAsDrawingXml(const std::wstring& path) {
  constexpr size_t kHeadSize = 1024;
  return Platform::ReadFileStart(Platform::PathFromWide(path), kHeadSize).find("<VisioDocument") != std::string::npos;
}

// Why an XML drawing could not be imported: one whose text breaks off is
// damaged from that line on; any other file is no such drawing.
DocumentLoadResult UnimportedDrawingXml(const std::wstring& path, DamageSpot& damage) {
  rapidxml::xml_document<> tree;
  int failedLine = 0;
  if (XmlParser::LoadFile(path, &tree, 0, failedLine) || !BeginsAsDrawingXml(path))
    return DocumentLoadResult::kNotADocument;
  damage = {failedLine > 0 ? DamageSpot::Kind::kLine : DamageSpot::Kind::kUnknown, {}, failedLine};
  return DocumentLoadResult::kDamaged;
}

// The import tells only success, so a file that cannot be opened at all is
// told apart first, and a failed one afterwards.
DocumentLoadResult OpenDrawingXml(DGDocument& document, const std::wstring& path, DamageSpot& damage) {
  if (!std::ifstream(Platform::PathFromWide(path), std::ios::binary)) return DocumentLoadResult::kUnreadable;
  return document.LoadFromDrawingXml(path) ? DocumentLoadResult::kLoaded : UnimportedDrawingXml(path, damage);
}

// The single file's text gzipped through a scratch file, then put in place.
bool SaveCompressed(DGDocument& document, const std::wstring& path, std::error_code& error) {
  const std::string text = document.PrintSingleFile(false);
  const std::wstring scratch = TempFileManager::GetTmpFileName(L"~dgdx");
  if (scratch.empty()) return false;
  zlib::CGZip file;
  bool written = file.Open(scratch, zlib::CGZip::modeWrite) && file.WriteBytes(text.data(), text.size());
  written = file.Close() && written;
  const std::optional<std::string> compressed = Platform::ReadFileContent(Platform::PathFromWide(scratch));
  written = written && compressed.has_value();
  std::error_code ignored;  // a scratch file left over goes with the program's others
  std::filesystem::remove(Platform::PathFromWide(scratch), ignored);
  return written && Platform::ReplaceFileContent(Platform::PathFromWide(path), *compressed, error);
}

}  // namespace

Form FormOf(const std::wstring& path) {
  if (EndsWith(path, kPackageExtension)) return Form::kPackage;
  if (EndsWith(path, L".dgxz") || EndsWith(path, L".ctxz")) return Form::kCompressed;
  if (EndsWith(path, L".dgx") || EndsWith(path, L".ctx")) return Form::kSingleFile;
  if (EndsWith(path, L".dgd")) return Form::kSingleFileTwin;
  if (EndsWith(path, L".vdx")) return Form::kDrawingXml;
  if (EndsWith(path, L".vsdx")) return Form::kDrawingPackage;
  return Form::kNone;
}

DocumentLoadResult Open(DGDocument& document, const std::wstring& path, unsigned& parseFlags) {
  DamageSpot ignored;  // the caller wants the outcome alone
  return Open(document, path, parseFlags, ignored);
}

DocumentLoadResult Open(DGDocument& document, const std::wstring& path, unsigned& parseFlags, DamageSpot& damage) {
  damage = {};
  DocumentLoadResult result = DocumentLoadResult::kNotADocument;
  switch (FormOf(path)) {
    case Form::kPackage:
      result = document.LoadPackage(path, parseFlags, damage);
      break;
    case Form::kCompressed:
      result = OpenCompressed(document, path, parseFlags, damage);
      break;
    case Form::kSingleFile:
      result = document.LoadXmlFile(path, parseFlags, damage);
      break;
    case Form::kSingleFileTwin:
      result = document.LoadXmlFile(path.substr(0, path.size() - 4) + L".dgx", parseFlags, damage);
      break;
    case Form::kDrawingXml:
      result = OpenDrawingXml(document, path, damage);
      break;
    case Form::kDrawingPackage:
      result = DrawingPackageImport::Open(document, path, damage);
      break;
    case Form::kNone:
      break;
  }
  if (result == DocumentLoadResult::kLoaded) document.SetModified(false);
  return result;
}

bool Save(DGDocument& document, std::wstring& path) {
  std::error_code ignored;  // the caller wants the outcome alone
  return Save(document, path, ignored);
}

bool Save(DGDocument& document, std::wstring& path, std::error_code& error) {
  error.clear();
  if (IsVisioDrawing(path)) path = path.substr(0, path.rfind(L'.')) + kPackageExtension;
  // What a save killed before its end left behind would pile up otherwise.
  TempFileManager::DeleteStaleTempFolders();
  Platform::RemoveStaleScratchFiles(Platform::PathFromWide(path));
  bool saved = false;
  switch (FormOf(path)) {
    case Form::kPackage:
      saved = document.SaveToZEV(path, false, error);
      break;
    case Form::kCompressed:
      saved = SaveCompressed(document, path, error);
      break;
    default:
      saved = document.SaveTo(path, false, error);
      break;
  }
  if (saved) document.SetModified(false);
  return saved;
}

}  // namespace DocumentFiles
