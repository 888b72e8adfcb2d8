/*
 * Writes a shape as a text file and an icon file, keeping the pair consistent. Save makes both
 * contents in memory before it touches the disk, so a shape that yields no text or icon changes no
 * file.
 */
#include "app/view/SymbolFile.h"

#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "model/core/DGItem.h"
#include "model/render/imaging/ImageUtil.h"
#include "platform/core/AsciiCase.h"
#include "platform/core/Files.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

constexpr int kIconSide = 64;

bool IsSymbolExtension(const std::filesystem::path& extension) {
  const std::string text = extension.string();
  return Platform::EqualsIgnoringAsciiCase(text, ".dge") || Platform::EqualsIgnoringAsciiCase(text, ".cte");
}

}  // namespace

namespace SymbolFile {

// "a.DGE" gives "a.bmp", since case is ignored, while "a.b" gives "a.b.bmp".
std::filesystem::path IconPath(const std::filesystem::path& file) {
  std::filesystem::path icon = file;
  if (IsSymbolExtension(file.extension())) return icon.replace_extension(".bmp");
  return icon += ".bmp";
}

bool Save(DGItem& item, const std::filesystem::path& file) {
  const std::string text = item.ToString();
  const std::unique_ptr<Gdiplus::Bitmap> icon(item.ToIcon({kIconSide, kIconSide}, 0));
  const std::string iconBytes = icon ? ImageUtil::SaveImageToBytes(icon.get(), "image/bmp") : std::string();
  if (text.empty() || iconBytes.empty()) return false;
  // The old content must be read before the replacement, as it is what a failed icon write puts
  // back.
  const std::optional<std::string> previous = Platform::ReadFileContent(file);
  std::error_code error;
  if (!Platform::ReplaceFileContent(file, text, error)) return false;
  // The icon is written last, so its failure leaves just the symbol file to undo.
  if (Platform::ReplaceFileContent(IconPath(file), iconBytes, error)) return true;
  if (previous)
    (void)Platform::ReplaceFileContent(file, *previous, error);
  else
    std::filesystem::remove(file, error);
  return false;
}

}  // namespace SymbolFile
