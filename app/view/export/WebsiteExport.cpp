/*
 * Gives the website commands their settings, file names, page pictures, filled web pages and
 * registration request. The functions share no state; results pass through the caller. A title
 * becomes a name through one of the name functions, the name fills a web page and the paths in a
 * Registration, and RegistrationUrl builds the address that SendRegistration requests. Neither of
 * those two checks for an empty registration address, so a caller must test for it first.
 */
#include "app/view/export/WebsiteExport.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>
#include <utility>

#include <glib.h>

#include "model/document/page/DGPage.h"
#include "model/render/imaging/ImageUtil.h"
#include "platform/core/Folders.h"
#include "platform/core/Paths.h"
#include "platform/core/ProfileString.h"
#include "platform/core/Utf.h"
#include "platform/net/HttpTransfer.h"

namespace {

constexpr wchar_t kFolderSection[] = L"wwwfolder";
constexpr wchar_t kFolderKey[] = L"SiteFolder";
constexpr wchar_t kRegistrationSection[] = L"registration";
constexpr wchar_t kAddressKey[] = L"Address";
constexpr size_t kSettingChars = 4096;
// The page is drawn without grid, guides and page breaks.
constexpr unsigned kThumbnailFlags = 0x701C6;
constexpr std::uint64_t kAnswerBytes = 1024;
constexpr char kAuthor[] = "Quillo Templates";

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// replaced again and the loop ends. The pattern must not be empty, since an empty one matches at
// every position and the loop would never finish.
void ReplaceAll(std::wstring& text, std::wstring_view from, std::wstring_view to) {
  for (size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

std::wstring Without(std::wstring text, std::wstring_view characters) {
  std::erase_if(text, [characters](wchar_t c) { return characters.find(c) != std::wstring_view::npos; });
  return text;
}

std::wstring BlanksAsDashes(std::wstring text) {
  std::replace(text.begin(), text.end(), L' ', L'-');
  return text;
}

// A plain web address: "http" or "https", printable ASCII, no blanks, so
// that nothing in the file can reach another protocol or split the request.
bool IsPlainWebAddress(const std::string& address) {
  // Bytes of non-ASCII characters fail this test whether char is signed or not: they are either
  // negative or above 0x7F.
  const bool printable = std::all_of(address.begin(), address.end(), [](char c) { return c > ' ' && c < 0x7F; });
  return printable && Platform::IsWebAddress(address);
}

// Works on UTF-8 bytes, so one non-ASCII character becomes several escapes. "#" is dropped, not
// escaped, and "/" stays as it is for the path values: "A&B #1" becomes "A%26B%201".
std::string PercentEncoded(const std::wstring& value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : Platform::WideToUtf8(Without(value, L"#"))) {
    // A negative char would be invalid for isalnum and would give a wrong index into kHex, hence
    // the unsigned byte.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0xF];
    }
  }
  return encoded;
}

}  // namespace

namespace WebsiteExport {

std::filesystem::path SettingsFile() { return Platform::ConfigFolder() / "WebsiteExport.ini"; }

Settings ReadSettings(const std::filesystem::path& file) {
  Settings settings;
  std::error_code error;
  // The error_code overload reports a failed lookup as false instead of throwing, so a missing or
  // unreachable file gives the default settings.
  if (!std::filesystem::is_regular_file(file, error)) return settings;
  settings.siteFolder =
      Platform::PathFromWide(Platform::ReadProfileString(file, kFolderSection, kFolderKey, L"", kSettingChars));
  const std::string address =
      Platform::WideToUtf8(Platform::ReadProfileString(file, kRegistrationSection, kAddressKey, L"", kSettingChars));
  if (IsPlainWebAddress(address)) settings.registrationAddress = address;
  return settings;
}

// Unicode's lower case, whatever the process's locale.
std::wstring LowerCase(const std::wstring& text) {
  const std::string utf8 = Platform::WideToUtf8(text);
  // GLib returns a newly allocated string, which has to be copied into the result before g_free
  // releases it.
  gchar* lower = g_utf8_strdown(utf8.data(), static_cast<gssize>(utf8.size()));
  std::wstring result = Platform::Utf8ToWide(lower);
  g_free(lower);
  return result;
}

// "Flow Chart 2" becomes "flowchart2" here and "flow-chart-2" in ExampleName.
std::wstring TemplateName(const std::wstring& title) { return LowerCase(Without(title, L" ")); }

std::wstring ExampleName(const std::wstring& title) { return LowerCase(BlanksAsDashes(title)); }

// The characters are removed before the blanks turn into dashes; the other way round, the new
// dashes would be removed too. "Flow-Chart (A4) 50%" becomes "flowchart-a4-50".
std::wstring SharedTemplateName(const std::wstring& title) {
  return LowerCase(BlanksAsDashes(Without(title, L"-%()")));
}

bool SavePageThumbnail(DGPage& page, int width, const std::filesystem::path& path, const std::wstring& format) {
  if (width <= 0) return false;
  const std::unique_ptr<Gdiplus::Bitmap> bitmap(
      page.ToBitmap(Gdiplus::Color(page.GetPageBackColor()), 1.0f, 1.0f, kThumbnailFlags));
  if (!bitmap || bitmap->GetWidth() == 0) return false;
  // Multiplies in 64 bits before dividing, so the product cannot overflow and the proportion is
  // kept: an 800 by 600 page at width 300 gets height 225. A very flat page can round down to 0,
  // which the next step raises to 1.
  const auto height =
      static_cast<unsigned>(static_cast<unsigned long long>(width) * bitmap->GetHeight() / bitmap->GetWidth());
  const std::unique_ptr<Gdiplus::Image> scaled(
      bitmap->GetThumbnailImage(static_cast<unsigned>(width), std::max<unsigned>(height, 1)));
  if (!scaled) return false;
  Gdiplus::CLSID encoder;
  const bool jpeg = LowerCase(format) == L"jpeg";
  if (GetEncoderClsid(jpeg ? L"image/jpeg" : L"image/png", &encoder) < 0) return false;
  return scaled->Save(Platform::WideFromPath(path).c_str(), &encoder) == Gdiplus::Ok;
}

bool FillWebPageTemplate(const std::filesystem::path& templatePath, const std::wstring& title,
                         const std::wstring& lowerTitle, const std::wstring& name) {
  std::ifstream in(templatePath, std::ios::binary);
  if (!in) return false;
  std::wstring text = Platform::Utf8ToWide(std::string(std::istreambuf_iterator<char>(in), {}));
  ReplaceAll(text, L"YYVYY", title);
  ReplaceAll(text, L"xxvxx", lowerTitle);
  ReplaceAll(text, L"xxxx", name);
  // Only the file's own name takes the name; the folders above it stay.
  std::wstring fileName = Platform::WideFromPath(templatePath.filename());
  // The longer markers must be shortened first, because they no longer match once "xxxx" is
  // replaced. With the name "flowchart", "template-xxxxmaker.php" becomes
  // "template-flowchart.php".
  ReplaceAll(fileName, L"xxxxmaker", L"xxxx");
  ReplaceAll(fileName, L"xxxxstudio", L"xxxx");
  ReplaceAll(fileName, L"xxxx", name);
  std::ofstream out(templatePath.parent_path() / Platform::PathFromWide(fileName), std::ios::binary | std::ios::trunc);
  const std::string bytes = Platform::WideToUtf8(text);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing here makes a late write error show in the returned state; the stream's destructor
  // would hide it.
  return static_cast<bool>(out.flush());
}

std::string RegistrationUrl(const std::string& address, const Registration& r) {
  const std::wstring lowerTitle = LowerCase(r.title);
  // Only the values are percent-encoded later, so each key must already be plain text that a query
  // can hold.
  const std::pair<const char*, std::wstring> fields[] = {
      {"info_author", Platform::Utf8ToWide(kAuthor)},
      {"info_title", r.title},
      {"info_thumurl", L"templates/thum/" + r.name + L".png"},
      {"info_imageurl", L"templates/images/" + r.name + L".png"},
      {"info_des", L"A simple " + lowerTitle + L" example, available in different format, created by quillo."},
      {"info_dgdxurl", L"templates/files/" + r.name + L".dgdx"},
      {"info_pdfurl", L"templates/pdf/" + r.name + L".pdf"},
      {"info_pageurl", L"template-" + r.name + L".php"},
      {"info_view", L"1"},
      {"info_favor", L"1"},
      {"info_category", r.category},
      {"info_subcategory", r.subCategory},
  };
  std::string url = address;
  // An address that already has a query is continued with "&", otherwise the first field opens one
  // with "?". The title "Flow Chart" is added as "info_title=Flow%20Chart".
  char separator = address.find('?') == std::string::npos ? '?' : '&';
  for (const auto& [key, value] : fields) {
    url += separator;
    url += key;
    url += '=';
    url += PercentEncoded(value);
    separator = '&';
  }
  return url;
}

// The callback discards the text it is handed and the result of HttpGet is dropped, so a caller
// cannot tell success from failure.
void SendRegistration(const std::string& url) {
  Platform::HttpLimits limits;
  limits.maxBytes = kAnswerBytes;
  limits.overflow = Platform::HttpLimits::Overflow::kCut;
  // The site's answer is not used, and a failed registration is not told:
  // the maintainer sees the gallery.
  static_cast<void>(Platform::HttpGet(url, limits, [](std::string_view) { return true; }));
}

}  // namespace WebsiteExport
