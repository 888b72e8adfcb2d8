/*
 * Reads and writes symbol files and derives the path of the picture beside them. A write replaces
 * the text first and the picture second, so when the picture fails the new text is already in
 * place.
 */
#include "model/library/SymbolFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "model/render/imaging/ImageUtil.h"
#include "platform/core/Files.h"
#include "platform/core/Utf.h"
#include "platform/gdiplus/drawing/Graphics.h"

using namespace Gdiplus;

namespace {

constexpr std::uintmax_t kLargestSymbolFile = 256u << 20;

}  // namespace

std::string ReadSymbolText(const std::wstring& path) {
  const std::filesystem::path file(Platform::WideToUtf8(path));
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size > kLargestSymbolFile) return {};
  std::string text = Platform::ReadFileContent(file).value_or(std::string());
  // Without a zero byte `find` gives npos, and the smaller value keeps the whole text; five bytes
  // with a zero at index 2 are cut to two.
  text.resize(std::min(text.size(), text.find('\0')));
  return text;
}

// "box.dge" gives "box.bmp", and so does plain "box", which has nothing to cut.
std::wstring SymbolIconPath(const std::wstring& symbolPath) {
  const bool named = symbolPath.find(L".cte") != std::wstring::npos || symbolPath.find(L".dge") != std::wstring::npos;
  return (named && symbolPath.size() >= 4 ? symbolPath.substr(0, symbolPath.size() - 4) : symbolPath) + L".bmp";
}

bool WriteSymbolFile(const std::wstring& path, const SymbolRecord& symbol, Bitmap& icon, std::string& error) {
  std::error_code failure;
  if (!Platform::ReplaceFileContent(Platform::WideToUtf8(path), symbol.xml, failure)) {
    error = "\"" + Platform::WideToUtf8(path) + "\": " + failure.message();
    return false;
  }
  Bitmap picture(INT(icon.GetWidth()), INT(icon.GetHeight()), PixelFormat24bppRGB);
  Graphics graphics(&picture);
  // The 24-bit picture has no alpha, so transparent parts of the icon show this white.
  graphics.Clear(Color(0xFF, 0xFF, 0xFF, 0xFF));
  graphics.DrawImage(&icon, 0, 0);
  const std::wstring iconPath = SymbolIconPath(path);
  const std::string bytes = ImageUtil::SaveImageToBytes(&picture, "image/bmp");
  if (!bytes.empty() && Platform::ReplaceFileContent(Platform::WideToUtf8(iconPath), bytes, failure)) return true;
  // Without a system error the cause is the encoder, which gave no bytes.
  error = "\"" + Platform::WideToUtf8(iconPath) + "\": " + (failure ? failure.message() : "the icon cannot be encoded");
  return false;
}
