// Saving the part of the page under the crop frame as a picture file, in
// one of five picture types chosen in the save dialog.
#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "app/view/CEditorView.h"
#include "model/core/DGItem.h"
#include "model/core/DGObjectType.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGPage.h"
#include "model/render/imaging/ImageUtil.h"
#include "model/tools/DGTool.h"
#include "model/undo/StepNames.h"
#include "platform/core/Files.h"
#include "platform/core/Paths.h"
#include "platform/gdiplus/imaging/Bitmap.h"

using Gdiplus::RectF;

namespace {

// The longest side saved, in page units.
constexpr float kLargestCrop = 5120;
// The page as a picture: no grid, guides, page breaks or margins.
constexpr unsigned kCropDrawing = 0x701C6;

struct PictureType {
  const char* extension;
  const char* mimeType;
};
// The dialog's filter, and the types in its order.
constexpr char kPictureFilter[] =
    "Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg|GIF (*.gif)|*.gif|TIFF (*.tif)|*.tif|PNG (*.png)|*.png";
constexpr std::array<PictureType, 5> kTypes = {{{".bmp", "image/bmp"},
                                                {".jpg", "image/jpeg"},
                                                {".gif", "image/gif"},
                                                {".tif", "image/tiff"},
                                                {".png", "image/png"}}};

}  // namespace

DGItem* CEditorView::ActiveClipFrame() const {
  const DGTool* tool = m_toolSet.GetActiveTool();
  DGItem* item = tool ? tool->GetActiveObj() : nullptr;
  return item && item->GetObjectType() == eObjClip ? item : nullptr;
}

// A file name without an extension takes the chosen type's. Once the
// frame has done its work, saved or refused, the select tool takes over.
void CEditorView::ClipView() {
  DGItem* frame = ActiveClipFrame();
  if (!frame) return;
  wxFileDialog dialog(this, wxFileSelectorPromptStr, wxEmptyString, wxEmptyString, kPictureFilter,
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK) return;
  const PictureType& type = kTypes[std::min<size_t>(dialog.GetFilterIndex(), kTypes.size() - 1)];
  wxFileName chosen(dialog.GetPath());
  if (!chosen.HasExt()) chosen.SetFullName(chosen.GetFullName() + type.extension);
  DGPage* page = GetActivePage();
  if (!page) return;
  const RectF crop = CropArea(*frame, *page);
  if (crop.Width > kLargestCrop || crop.Height > kLargestCrop) {
    m_toolSet.SetActiveTool(eToolSelect);
    ViewInvalidateClient(kRepaintOverlay, false, false);
    wxMessageBox(StepNames::Load(TextIds::View::kAreaTooLarge), wxTheApp->GetAppDisplayName(),
                 wxOK | wxICON_INFORMATION, this);
    return;
  }
  if (!SavePageArea(*page, crop, chosen.GetFullPath().ToStdWstring(), type.mimeType))
    wxMessageBox(StepNames::Load(TextIds::View::kNotSaved), wxTheApp->GetAppDisplayName(), wxOK | wxICON_ERROR, this);
  m_toolSet.SetActiveTool(eToolSelect);
  ViewInvalidateClient(kRepaintOverlay, false, false);
}

// The frame's box on the page; a box off the page gives one unit.
RectF CEditorView::CropArea(DGItem& frame, DGPage& page) {
  const Gdiplus::PointF corner = frame.GetTopLeftPt();
  RectF crop;
  if (!RectF::Intersect(crop, RectF(corner.X, corner.Y, frame.GetWidth(), frame.GetHeight()),
                        RectF(0, 0, page.GetWidth(), page.GetHeight())))
    crop = RectF(0, 0, 1, 1);
  return crop;
}

bool CEditorView::SavePageArea(DGPage& page, RectF area, const std::wstring& path, const char* mimeType) {
  const std::unique_ptr<Gdiplus::Bitmap> whole(
      page.ToBitmap(Gdiplus::Color(page.GetPageBackColor()), 1.0f, 1.0f, kCropDrawing));
  if (!whole) return false;
  const std::unique_ptr<Gdiplus::Bitmap> cut(whole->Clone(area, whole->GetPixelFormat()));
  if (!cut) return false;
  const std::string bytes = ImageUtil::SaveImageToBytes(cut.get(), mimeType);
  std::error_code error;
  return !bytes.empty() && Platform::ReplaceFileContent(Platform::PathFromWide(path), bytes, error);
}
