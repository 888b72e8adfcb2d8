// Pictures put into the drawing: a picture file, or a bitmap, becomes an
// image or metafile shape in the middle of the view, as one undo step; a
// file is chosen from Insert > Picture.
// A picture file also becomes a shape for a mind-map topic.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <wx/filedlg.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/view/CEditorView.h"
#include "app/view/events/ContextCategoryEvent.h"
#include "base/StringConversions.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGPage.h"
#include "model/picture/DGImage.h"
#include "model/picture/DGMetafile.h"
#include "model/tools/PictureInsertEdit.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/StepNames.h"
#include "platform/core/AsciiCase.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/emf/Metafile.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

// A picture file's shape in a topic: its pixels kept at most
// kTopicPixelSide on a side, shown at most kTopicShownSide.
constexpr int kTopicPixelSide = 800;
constexpr float kTopicShownSide = 400;

// The bitmap's pixels as the topic keeps them: a resampled format larger
// than kTopicPixelSide drawn again at that size, anything else as it is.
std::unique_ptr<Gdiplus::Bitmap> TopicPixels(std::unique_ptr<Gdiplus::Bitmap> bitmap) {
  const int width = static_cast<int>(bitmap->GetWidth());
  const int height = static_cast<int>(bitmap->GetHeight());
  const int longer = std::max(width, height);
  if (longer <= kTopicPixelSide || !PictureInsertEdit::IsResampledFormat(*bitmap)) return bitmap;
  const float scale = static_cast<float>(kTopicPixelSide) / static_cast<float>(longer);
  const int newWidth = static_cast<int>(static_cast<float>(width) * scale);
  const int newHeight = static_cast<int>(static_cast<float>(height) * scale);
  auto copy = std::make_unique<Gdiplus::Bitmap>(newWidth, newHeight, Gdiplus::PixelFormat32bppARGB);
  Gdiplus::Graphics(copy.get()).DrawImage(bitmap.get(), 0, 0, newWidth, newHeight);
  return copy;
}

// A metafile's size in a topic: its longer side at most kTopicPixelSide
// in whole units, then both scaled to kTopicShownSide when either is
// larger, rounded half away from zero.
Gdiplus::SizeF TopicMetafileSize(int width, int height) {
  PictureInsertEdit::FitLongerSide(width, height, kTopicPixelSide);
  if (width <= kTopicShownSide && height <= kTopicShownSide)
    return {static_cast<float>(width), static_cast<float>(height)};
  const float scale = kTopicShownSide / static_cast<float>(std::max(width, height));
  return {std::round(static_cast<float>(width) * scale), std::round(static_cast<float>(height) * scale)};
}

// A bitmap's shown size in a topic: its pixel size, scaled to
// kTopicShownSide when either side is larger.
Gdiplus::SizeF TopicBitmapSize(int width, int height) {
  const float longer = static_cast<float>(std::max(width, height));
  const float scale = longer > kTopicShownSide ? kTopicShownSide / longer : 1.0f;
  return {static_cast<float>(width) * scale, static_cast<float>(height) * scale};
}

}  // namespace

DGItem* CEditorView::BuildTopicPicture(DGPage& page, const std::wstring& path) {
  Gdiplus::SizeF size;
  std::unique_ptr<DGItem> made;
  if (PictureInsertEdit::IsMetafilePath(path)) {
    auto metafile = std::make_unique<Gdiplus::Metafile>(path.c_str());
    const int width = static_cast<int>(metafile->GetWidth());
    const int height = static_cast<int>(metafile->GetHeight());
    if (width <= 0 || height <= 0) return nullptr;
    std::unique_ptr<DGMetafile> item = page.Create<DGMetafile>("MetaFile");
    if (!item) return nullptr;
    item->SetMetafile(metafile.release());
    made = std::move(item);
    size = TopicMetafileSize(width, height);
  } else {
    std::unique_ptr<Gdiplus::Bitmap> bitmap(Gdiplus::Bitmap::FromFile(path.c_str()));
    if (!bitmap || bitmap->GetLastStatus() != Gdiplus::Ok || bitmap->GetWidth() == 0 || bitmap->GetHeight() == 0)
      return nullptr;
    std::unique_ptr<DGImage> item = page.Create<DGImage>("Image");
    if (!item) return nullptr;
    bitmap = TopicPixels(std::move(bitmap));
    item->SetBitmap2(bitmap.get());
    made = std::move(item);
    size = TopicBitmapSize(static_cast<int>(bitmap->GetWidth()), static_cast<int>(bitmap->GetHeight()));
  }
  made->InitData({0, 0, size.Width, size.Height}, true, false);
  return made.release();
}

void CEditorView::OnInsertPicture(wxCommandEvent&) {
  wxFileDialog dialog(this, wxEmptyString, wxEmptyString, wxEmptyString, LoadResString(TextIds::Shell::kPictureFilter),
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() == wxID_OK) InsertPictureFile(dialog.GetPath().ToStdWstring());
}

void CEditorView::InsertPictureFile(const std::wstring& path) {
  InsertImage(path);
  if (PictureInsertEdit::IsMetafilePath(path)) return;
  TellContextCategory(ContextIds::kPictureTools, ContextCategoryAction::kShow);
  TellContextCategory(ContextIds::kPictureTools, ContextCategoryAction::kActivate);
  SetFocus();
}

bool CEditorView::InsertImage(const std::wstring& path) {
  DGPage* page = GetActivePage();
  return page && PictureInsertEdit::InsertFile(*page, path, GetCenterPt());
}

bool CEditorView::InsertImage(Gdiplus::Bitmap* bitmap, bool defaultFormats) {
  DGPage* page = GetActivePage();
  return page && bitmap && PictureInsertEdit::InsertBitmap(*page, *bitmap, GetCenterPt(), defaultFormats);
}
