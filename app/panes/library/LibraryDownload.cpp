/*
 * Works out where a library and its icons are fetched from and unpacks what arrived. The icon
 * archive's address is derived from the library's, so the library's address has to be worked out
 * first.
 */
#include "app/panes/library/LibraryDownload.h"

#include <fstream>

#include "archive/CGZip.h"
#include "base/FileHelpers.h"
#include "model/document/support/ProductStrings.h"
#include "platform/core/AsciiCase.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"

namespace {

constexpr char kTemplateWebFolder[] = "https://www.brantwick.example/templates/";
constexpr char kTemplatesFolder[] = "/templates/";
constexpr char kIconsFolder[] = "/templates/images/";

}  // namespace

std::optional<std::string> LibraryDownloadAddress(const std::wstring& download) {
  const std::string value = Platform::WideToUtf8(download);
  // This test only decides about the prefix; the check below judges the result. A plain "http:"
  // value stays unprefixed here and is therefore refused there.
  const std::string address = LooksLikeHTTP(download.c_str()) ? value : kTemplateWebFolder + value;
  if (!Platform::StartsWithIgnoringAsciiCase(address, "https://")) return std::nullopt;
  return address;
}

std::string IconArchiveAddress(const std::string& libraryAddress) {
  std::string address = libraryAddress;
  // The first match alone is replaced; sizeof counts the closing null, so 12 - 1 = 11 characters
  // go.
  if (const size_t at = address.find(kTemplatesFolder); at != std::string::npos)
    address.replace(at, sizeof kTemplatesFolder - 1, kIconsFolder);
  return address;
}

std::wstring LibraryDownloadFailedText() {
  return L"Failed to download template file. Please visit " + GetHomePageURL() + L" to download manually.";
}

bool UnpackDownloadedFile(const std::wstring& packed, const std::wstring& target) {
  std::string content;
  {
    zlib::CGZip gzip;
    if (!gzip.Open(packed, zlib::CGZip::modeRead) || !gzip.ReadAll(content)) return false;
  }
  std::ofstream file(Platform::PathFromWide(target), std::ios::binary | std::ios::trunc);
  // The flush is tested too, since a full disk may show only when buffered bytes are written out.
  return file.write(content.data(), static_cast<std::streamsize>(content.size())) && file.flush();
}
