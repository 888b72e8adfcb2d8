// Previews of the document's pages for its own files and for the packages
// of the presentation and drawing exporters.
#include <memory>

#include "model/core/PictureSize.h"
#include "model/document/DGDocument.h"
#include "model/document/DocumentPreview.h"
#include "model/document/page/DGPage.h"
#include "model/render/DrawFlags.h"
#include "model/render/imaging/ImageUtil.h"
#include "platform/gdiplus/imaging/OneLongParameter.h"

namespace {

// The page rendered over its background colour straight at the size of its
// thumbnail (the size its picture at scale 1 would shrink to), every line
// at least one pixel wide: a rendering at full size shrunk by averaging
// would thin a line of one pixel to a trace. Null when it cannot be
// rendered.
std::unique_ptr<Gdiplus::Bitmap> RenderPage(DGPage* page) {
  if (!page) return nullptr;
  PictureSize fullSize;
  if (!fullSize.Compute(page->GetOutline(), true)) return nullptr;
  const Gdiplus::Size size = DocumentPreview::ThumbnailSize(fullSize.width, fullSize.height);
  // A picture takes half a pixel more than it is asked for.
  const Gdiplus::SizeF asked(static_cast<float>(size.Width) - 0.5f, static_cast<float>(size.Height) - 0.5f);
  return std::unique_ptr<Gdiplus::Bitmap>(
      page->ToBitmap(page->GetPageBackColor(), asked, DocumentPreview::kRenderFlags | DrawFlags::kVisibleLines));
}

}  // namespace

void DGDocument::SavePreviewImgToXml(rapidxml::xml_node<>* node, int index) {
  if (const std::unique_ptr<Gdiplus::Bitmap> rendering = RenderPage(GetPageByIndex(index)))
    DocumentPreview::AppendGifPreview(node, *rendering);
}

void DGDocument::SavePPTPreviewImg(const std::wstring& path) {
  const std::unique_ptr<Gdiplus::Bitmap> rendering = RenderPage(GetPageByIndex(0));
  const std::unique_ptr<Gdiplus::Image> thumbnail = rendering ? DocumentPreview::MakeThumbnail(*rendering) : nullptr;
  Gdiplus::CLSID jpeg;
  if (!thumbnail || GetEncoderClsid(L"image/jpeg", &jpeg) < 0) return;
  long quality = 100;
  const Gdiplus::EncoderParameters parameters = Gdiplus::OneLongParameter(Gdiplus::EncoderQuality, &quality);
  // The preview is an extra beside the saved document: a preview that
  // cannot be written does not fail the save.
  static_cast<void>(thumbnail->Save(path.c_str(), &jpeg, &parameters));
}

void DGDocument::SaveVsdxPreviewEmf(const std::wstring& path) {
  if (DGPage* page = GetPageByIndex(0)) page->SaveToMetafile(path, 1.0f, 1.0f);
}
