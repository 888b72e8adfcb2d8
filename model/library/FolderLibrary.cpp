/*
 * Turns the picture files of one folder into a symbol library. LibraryFromFolder lists the files
 * in sorted order, builds a metafile or bitmap item for each one that passes the image check,
 * titles it, adds a caption and stores its text form with a list icon. The page serves as the
 * factory for the items, and each item lives for one pass of the loop. Symbols and icons are
 * appended in pairs, so one index fits both lists.
 */
#include "model/library/FolderLibrary.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "model/document/page/DGPage.h"
#include "model/picture/DGImage.h"
#include "model/picture/DGMetafile.h"
#include "model/render/imaging/ImageUtil.h"
#include "model/text/DGText.h"
#include "platform/core/AsciiCase.h"
#include "platform/core/Utf.h"
#include "platform/gdiplus/drawing/Graphics.h"

using namespace Gdiplus;

namespace {

// Photographs and plain bitmaps are shrunk to this larger side; other
// formats keep their size.
constexpr int kLargestPhotoSide = 500;
// Symbols are drawn round this page point.
constexpr float kSymbolCentre = 100;
constexpr float kCaptionWidth = 100;
constexpr float kCaptionHeight = 20;

// A bitmap whose format cannot be read counts as not shrunk and keeps its size.
bool IsShrunkFormat(const Bitmap& bitmap) {
  GUID format{};
  if (bitmap.GetRawFormat(&format) != Ok) return false;
  return format == ImageFormatJPEG || format == ImageFormatBMP || format == ImageFormatMemoryBMP;
}

// A 500 by 250 picture gets its left edge at -150 and its top at -25. Halving in float keeps the
// half unit of odd sizes.
RectF SymbolBox(int width, int height) {
  return {kSymbolCentre - float(width) / 2, kSymbolCentre - float(height) / 2, float(width), float(height)};
}

std::unique_ptr<DGItem> MetafileItem(DGPage& page, const std::filesystem::path& file) {
  std::unique_ptr<DGMetafile> item = page.Create<DGMetafile>("MetaFile", false);
  if (!item) return nullptr;
  item->SetMetafile(new Metafile(Platform::Utf8ToWide(file.string()).c_str()));
  const Metafile* metafile = item->GetMetafile();
  if (!metafile) return nullptr;
  item->InitData(SymbolBox(int(metafile->GetWidth()), int(metafile->GetHeight())), true, false);
  return item;
}

std::unique_ptr<DGItem> ImageItem(DGPage& page, const std::filesystem::path& file) {
  Bitmap picture(Platform::Utf8ToWide(file.string()).c_str());
  std::unique_ptr<DGImage> item = page.Create<DGImage>("Image", false);
  if (!item || picture.GetLastStatus() != Ok) return nullptr;
  int width = int(picture.GetWidth()), height = int(picture.GetHeight());
  const int largest = std::max(width, height);
  if (largest > kLargestPhotoSide && IsShrunkFormat(picture)) {
    // Multiplying before dividing matters in whole numbers, as 500 / 2000 alone would give 0. A
    // 2000 by 1000 JPEG becomes 500 by 250; fractions are dropped.
    width = width * kLargestPhotoSide / largest;
    height = height * kLargestPhotoSide / largest;
    Bitmap shrunk(width, height, PixelFormat32bppARGB);
    // The temporary Graphics ends with this statement, so it has let go of the bitmap before the
    // item receives it.
    Graphics(&shrunk).DrawImage(&picture, RectF(0, 0, float(width), float(height)));
    item->SetBitmap2(&shrunk);
  } else {
    item->SetBitmap2(&picture);
  }
  item->InitData(SymbolBox(width, height), true, false);
  return item;
}

// The caption: a text block below the picture, placed by a handle that is
// hidden while the text is empty.
void AddCaption(DGItem& item) {
  DGControlSheet& controls = item.GetControlSheet();
  // Numbered from the current count, so an item with two controls gets TxtPos3. The formulas below
  // refer to the handle by this name.
  const std::string handle = "TxtPos" + std::to_string(controls.GetCount() + 1);
  auto row = std::make_unique<DGControl>();
  row->Name = handle;
  row->Position.X.SetFormula("Width*0.5");
  row->Position.Y.SetFormula("Height+12");
  row->Anchor.X.SetFormula("Controls." + handle + ".X");
  row->Anchor.Y.SetFormula("Controls." + handle + ".Y");
  row->XBehaviour.SetResultFloat(0);
  row->YBehaviour.SetResultFloat(4);
  // The row has been moved away here, so later steps go through the returned pointer. Without it
  // the item stays a symbol with no caption.
  DGControl* control = controls.AppendControl(std::move(row));
  if (!control) return;
  control->SetMaster(&item);
  control->BuildDeps();
  control->EvaluateFormula();

  auto text = std::make_unique<DGText>(&item);
  text->DefaultInit(item.GetTextSheet().GetValidID(), 1, 1, 0.5f, 0.5f, 0);
  text->GetDGWidth().SetResultFloat(kCaptionWidth);
  text->GetDGHeight().SetResultFloat(kCaptionHeight);
  // Both pins read the handle's position, so the text follows the handle when it moves.
  text->GetDGParentPin().X.SetFormula("GUARD(Controls." + handle + ".X)");
  text->GetDGParentPin().Y.SetFormula("GUARD(Controls." + handle + ".Y)");
  text->AddTextFlag(DGText::kFlagDirty);
  const DGText* attached = DGText::AttachToItem(std::move(text), &item);
  if (!attached) return;
  // Set only now because the formula needs the attached text's name, which is why dependencies are
  // built and evaluated a second time.
  control->Disabled.SetFormula("IFV(ISEMPTY(Text." + attached->GetTextName() + "),TRUE,FALSE)");
  control->BuildDeps();
  control->EvaluateFormula();
}

std::vector<std::filesystem::path> FilesByName(const std::wstring& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty list instead of throwing.
  // Subfolders are not entered.
  for (const auto& entry : std::filesystem::directory_iterator(Platform::WideToUtf8(folder), error))
    if (entry.is_regular_file(error) && entry.path().has_extension()) files.push_back(entry.path());
  // Directory order is unspecified, so sorting makes the library repeatable. The comparison is by
  // character: "10.png" comes before "2.png".
  std::sort(files.begin(), files.end());
  return files;
}

bool IsMetafileName(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  return Platform::EqualsIgnoringAsciiCase(extension, ".emf") || Platform::EqualsIgnoringAsciiCase(extension, ".wmf");
}

}  // namespace

std::string FolderLibraryName(const std::wstring& folder) {
  std::filesystem::path folderPath(Platform::WideToUtf8(folder));
  // A path ending in a separator has an empty filename; its parent path is the same folder without
  // the separator.
  if (!folderPath.has_filename()) folderPath = folderPath.parent_path();
  return folderPath.filename().string();
}

SymbolLibrary LibraryFromFolder(DGPage& page, const std::wstring& folder) {
  const std::string name = FolderLibraryName(folder);
  SymbolLibrary library{name, name, L"", {}, {}};
  for (const std::filesystem::path& file : FilesByName(folder)) {
    if (!IsImageGDIPLUSValid(Platform::Utf8ToWide(file.string()))) continue;
    const bool metafile = IsMetafileName(file);
    std::unique_ptr<DGItem> item = metafile ? MetafileItem(page, file) : ImageItem(page, file);
    if (!item) break;
    const std::string title = file.stem().string();
    item->SetName8(title);
    item->SetNameU8(title);
    // Must come before ToString, or the stored symbol would lack its caption.
    AddCaption(*item);
    if (metafile) item->SetDefaultFormats();
    std::unique_ptr<Bitmap> icon(item->ToIcon(Size(ImageUtil::kListIconSide, ImageUtil::kListIconSide), 0));
    // Checked before either list grows, so a failed icon leaves no symbol without its partner.
    if (!icon) break;
    library.symbols.push_back({title, title, title, title, item->ToString()});
    library.icons.push_back(std::move(icon));
  }
  return library;
}
