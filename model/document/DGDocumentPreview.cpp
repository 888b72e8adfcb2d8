// Previews of the document's pages for its own files and for the packages
// of the presentation and drawing exporters.
#include <memory>

#include "model/document/DGDocument.h"
#include "model/document/DocumentPreview.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/ImageUtil.h"

namespace {

// The page rendered at scale 1 over its background colour; null when it
// cannot be rendered.
std::unique_ptr<Gdiplus::Bitmap> RenderPage(DGPage* page) {
  if (!page) return nullptr;
  return std::unique_ptr<Gdiplus::Bitmap>(
      page->ToBitmap(page->GetPageBackColor(), 1.0f, 1.0f, DocumentPreview::kRenderFlags));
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
  Gdiplus::EncoderParameters parameters;
  parameters.Count = 1;
  parameters.Parameter[0].Guid = Gdiplus::EncoderQuality;
  parameters.Parameter[0].Type = Gdiplus::EncoderParameterValueTypeLong;
  parameters.Parameter[0].NumberOfValues = 1;
  parameters.Parameter[0].Value = &quality;
  thumbnail->Save(path.c_str(), &jpeg, &parameters);
}

void DGDocument::SaveVsdxPreviewEmf(const std::wstring& path) {
  if (DGPage* page = GetPageByIndex(0)) page->SaveToMetafile(path, 1.0f, 1.0f);
}
