/*
 * Swaps the bitmap of an existing picture shape, with undo. ReducedForShape first shrinks a bitmap
 * that is too fine for the shape, then the shape is backed up, and after that it gets the new
 * picture; backing it up later would record the new picture in place of the old.
 */
#include "model/tools/PictureReplaceEdit.h"

#include <algorithm>

#include "model/core/TextIds.h"
#include "model/picture/DGImage.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/UndoBpShape.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {
// A picture is kept at most at twice the resolution its shape shows.
constexpr double kMaxPictureScale = 2;

std::unique_ptr<Gdiplus::Bitmap> ReducedForShape(std::unique_ptr<Gdiplus::Bitmap> bitmap, const DGImage& shape) {
  const double width = bitmap->GetWidth();
  const double height = bitmap->GetHeight();
  // The larger ratio rules, which keeps the proportions. A 400 by 100 bitmap in a 100 by 50 shape
  // has ratios 4 and 2, so it is reduced by 2 / 4 to 200 by 50.
  const double ratio = std::max(width / shape.GetWidth(), height / shape.GetHeight());
  // Written as a negation so that a ratio that is not a number also returns the bitmap whole.
  if (!(ratio > kMaxPictureScale)) return bitmap;
  // A very large ratio truncates the side to 0; the floor of 1 keeps the new bitmap from having no
  // pixels.
  const int reducedWidth = std::max(1, static_cast<int>(width * kMaxPictureScale / ratio));
  const int reducedHeight = std::max(1, static_cast<int>(height * kMaxPictureScale / ratio));
  auto reduced = std::make_unique<Gdiplus::Bitmap>(reducedWidth, reducedHeight, Gdiplus::PixelFormat32bppARGB);
  Gdiplus::Graphics graphics(reduced.get());
  graphics.DrawImage(bitmap.get(), 0, 0, reducedWidth, reducedHeight);
  return reduced;
}

}  // namespace

namespace PictureReplaceEdit {

Gdiplus::RectF Replace(DGImage& picture, std::unique_ptr<Gdiplus::Bitmap> bitmap) {
  bitmap = ReducedForShape(std::move(bitmap), picture);
  DGOpeAssist::PreUndoAction2(picture.GetPage(), TextIds::Steps::kReplacePicture);
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddBackupItem(&picture, UndoBpShape::kReplacedPictures);
  DGOpeAssist::AddUndoAction();
  picture.SetBitmap2(bitmap.get());
  return picture.GetOutline2(DGItem::kOutlinePainted);
}

}  // namespace PictureReplaceEdit
