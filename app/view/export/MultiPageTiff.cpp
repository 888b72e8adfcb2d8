/*
 * Draws a document's pages one by one and writes them as frames of a single TIFF through GDI+. The
 * first picture opens the file and must live until the final flush, because later frames are added
 * through it; each later picture is released once added.
 */
#include "app/view/export/MultiPageTiff.h"

#include <memory>

#include "app/view/export/ImageExport.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/render/imaging/ImageUtil.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/imaging/OneLongParameter.h"

namespace {

constexpr Gdiplus::ARGB kLaterPagesBackground = 0xFFFFFFFF;

std::unique_ptr<Gdiplus::Bitmap> PagePicture(DGPage& page, Gdiplus::ARGB background) {
  return std::unique_ptr<Gdiplus::Bitmap>(
      page.ToBitmap(Gdiplus::Color(background), 1.0f, 1.0f, ImageExport::kDrawingFlags));
}

}  // namespace

namespace MultiPageTiff {

bool Write(DGDocument& document, const std::wstring& path) {
  Gdiplus::CLSID tiff;
  if (GetEncoderClsid(L"image/tiff", &tiff) < 0) return false;
  std::unique_ptr<Gdiplus::Bitmap> first;
  int next = 0;
  // Leaves next just past the page that gave the first picture, so the second loop goes on from
  // there without repeating it.
  while (!first && next < document.GetPagesCount()) {
    DGPage* page = document.GetPageByIndex(next++);
    if (page) first = PagePicture(*page, page->GetPageBackColor());
  }
  if (!first) return false;
  long flag = Gdiplus::EncoderValueMultiFrame;
  // The parameters point at flag instead of copying it, so each later assignment to flag changes
  // what the next SaveAdd asks for.
  const Gdiplus::EncoderParameters parameters = Gdiplus::OneLongParameter(Gdiplus::EncoderSaveFlag, &flag);
  if (first->Save(path.c_str(), &tiff, &parameters) != Gdiplus::Ok) return false;
  flag = Gdiplus::EncoderValueFrameDimensionPage;
  for (; next < document.GetPagesCount(); ++next) {
    DGPage* page = document.GetPageByIndex(next);
    if (const std::unique_ptr<Gdiplus::Bitmap> picture = page ? PagePicture(*page, kLaterPagesBackground) : nullptr)
      if (first->SaveAdd(picture.get(), &parameters) != Gdiplus::Ok) return false;
  }
  flag = Gdiplus::EncoderValueFlush;
  return first->SaveAdd(&parameters) == Gdiplus::Ok;
}

}  // namespace MultiPageTiff
