// The picture commands of the drawing view: brightness, contrast and
// recolouring of the pictures inside the selected shapes, their reset,
// resampling to the shapes' size and replacing by a file. Each of them
// changes one field of the view's working picture format and hands the
// whole format on with its change code, as one undo step of the document.
// Two more open the Format Shape sheet on its picture page.
#include <wx/colordlg.h>
#include <wx/filedlg.h>

#include <array>
#include <memory>
#include <vector>

#include "app/format/CFormatShapeDlg.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/ShowMessage.h"
#include "app/view/CEditorView.h"
#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/picture/DGImage.h"
#include "model/tools/ShapeFormatEdit.h"
#include "platform/gdiplus/imaging/Bitmap.h"

using Gdiplus::RectF;

namespace {

// Brightness and contrast by gallery item, from lightest to darkest.
constexpr std::array<int, 9> kAdjustmentLevels = {40, 30, 20, 10, 0, -10, -20, -30, -40};
// Recolour colours (0x00BBGGRR) by gallery item; item 0 resets instead.
constexpr std::array<int, 19> kRecolorColors = {ImageFormat::kNoRecolor,
                                                0x000000,
                                                0x17365D,
                                                0xF79646,
                                                0xFFFFFF,
                                                0xE5C0B1,
                                                0xFFC6A0,
                                                0x9EA0FF,
                                                0xA5FFE0,
                                                0xF3B6CD,
                                                0xFFF29A,
                                                0x7BBBFF,
                                                0xDCDFE0,
                                                0xD4BFAC,
                                                0xA2A3D1,
                                                0xB2D4C9,
                                                0xCFB9C3,
                                                0xD3C8A0,
                                                0x9DBDE5};

// Negative choices fail before the cast, and an index equal to the size fails after it: with the
// nine adjustment levels, 0 to 8 pass while -1 and 9 do not. Callers index the array right after
// this test, so it must be made against the same array.
template <size_t N>
bool IsGalleryItem(int chosen, const std::array<int, N>& items) {
  return chosen >= 0 && static_cast<size_t>(chosen) < items.size();
}

}  // namespace

// Ten ids share one command handler and one enabling handler. OnPictureCommand tells them apart by
// id, so an id added to this list also needs a case there; without one it falls to the default and
// does nothing.
void CEditorView::BindPictureCommands() {
  using namespace CommandIds;
  for (const int id :
       {kPictureBrightness, kPictureContrast, kPictureRecolorGallery, kPictureResample, kPictureReplace, kPictureReset,
        kPictureRecolorButton, kPictureRecolorDialog, kPictureFormatButton, kPictureFormatDialog}) {
    Bind(wxEVT_MENU, &CEditorView::OnPictureCommand, this, id);
    Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdatePictureCommand, this, id);
  }
  // Bound without the enabling handler, since inserting needs no selected picture.
  Bind(wxEVT_MENU, &CEditorView::OnInsertPicture, this, kInsertPicture);
}

// Every member of a multiple selection counts, not only the selection's
// own children, so that the pictures of all selected shapes change.
std::vector<DGItem*> CEditorView::SelectedPictureHolders() {
  DGItem* selected = GetActiveObj();
  std::vector<DGItem*> items;
  if (!selected || !m_pEditorDoc) return items;
  selected->GetObjectVector(items);
  // One item with a picture is enough to return the whole list, including items that have none: of
  // three shapes with a single picture among them, all three come back. An empty result means no
  // selection, no document or no picture.
  for (DGItem* item : items)
    if (item->GetImagesCount() > 0) return items;
  return {};
}

// The same test guards OnPictureCommand, so a command is enabled exactly when the handler would
// get past its first return.
void CEditorView::OnUpdatePictureCommand(wxUpdateUIEvent& event) { event.Enable(!SelectedPictureHolders().empty()); }

void CEditorView::OnPictureCommand(wxCommandEvent& event) {
  const std::vector<DGItem*> items = SelectedPictureHolders();
  if (items.empty()) return;
  const int chosen = event.GetInt();
  switch (event.GetId()) {
    case CommandIds::kPictureBrightness:
      if (!IsGalleryItem(chosen, kAdjustmentLevels)) return;
      // Item 0 gives 40, item 4 gives 0 and item 8 gives -40. The level stays in the working
      // format after the command, so later commands hand it on too; the change code says which
      // change is meant.
      m_pictureFormat.m_brightness = kAdjustmentLevels[chosen];
      ChangePictures(items, DGImage::kFormatBrightness);
      return;
    case CommandIds::kPictureContrast:
      if (!IsGalleryItem(chosen, kAdjustmentLevels)) return;
      m_pictureFormat.m_contrast = kAdjustmentLevels[chosen];
      ChangePictures(items, DGImage::kFormatContrast);
      return;
    case CommandIds::kPictureRecolorGallery:
      // Entry 0 of the table is never applied as a colour. A choice of -1 passes neither test and
      // changes nothing.
      if (chosen == 0) ChangePictures(items, DGImage::kFormatReset);
      if (chosen > 0 && IsGalleryItem(chosen, kRecolorColors)) RecolorPictures(items, kRecolorColors[chosen]);
      return;
    case CommandIds::kPictureResample:
      ChangePictures(items, DGImage::kFormatScaleToBox);
      return;
    case CommandIds::kPictureReset:
      ChangePictures(items, DGImage::kFormatReset);
      return;
    case CommandIds::kPictureRecolorButton:
      // The button's integer is the colour itself, not an index into the table. Its "no recolour"
      // value is ignored here, whereas gallery item 0 resets the pictures.
      if (chosen != ImageFormat::kNoRecolor) RecolorPictures(items, chosen);
      return;
    case CommandIds::kPictureRecolorDialog: {
      wxColourData start;
      start.SetColour(*wxBLACK);
      wxColourDialog dialog(this, &start);
      // GetRGB packs the colour as 0x00BBGGRR, the layout of the table, so pure red arrives as
      // 0x0000FF. Cancelling leaves the working format untouched.
      if (dialog.ShowModal() == wxID_OK)
        RecolorPictures(items, static_cast<int>(dialog.GetColourData().GetColour().GetRGB()));
      return;
    }
    case CommandIds::kPictureFormatButton:
    case CommandIds::kPictureFormatDialog:
      ShowFormatShapeDialog(CFormatShapeDlg::kPicturePage);
      return;
    case CommandIds::kPictureReplace: {
      wxFileDialog dialog(this, wxEmptyString, wxEmptyString, wxEmptyString,
                          LoadResString(TextIds::Shell::kPictureFilter), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
      if (dialog.ShowModal() != wxID_OK) return;
      // The bitmap is owned here and freed when this statement ends, so the pointer handed on is
      // good for the length of the call.
      if (const std::unique_ptr<Gdiplus::Bitmap> picture = LoadPictureOrTell(dialog.GetPath().ToStdWstring()))
        ChangePictures(items, DGImage::kFormatReplacePicture, picture.get());
      return;
    }
    default:
      return;
  }
}

// The colour travels in the working format, not as an argument, so it has to be stored before
// ChangePictures runs.
void CEditorView::RecolorPictures(const std::vector<DGItem*>& items, int color) {
  m_pictureFormat.m_recolor = color;
  ChangePictures(items, DGImage::kFormatRecolor);
}

// Needs a document, which it does not check: a non-empty list from SelectedPictureHolders implies
// one. The edit runs first because its returned rectangle is what the view then invalidates.
void CEditorView::ChangePictures(const std::vector<DGItem*>& items, unsigned code, Gdiplus::Bitmap* picture) {
  const RectF before =
      ShapeFormatEdit::ChangePictures(m_pEditorDoc->GetActionManager(), items, m_pictureFormat, code, picture);
  ViewInvalidateShapes(before, true, true, false);
}

std::unique_ptr<Gdiplus::Bitmap> CEditorView::LoadPictureOrTell(const std::wstring& path) {
  std::unique_ptr<Gdiplus::Bitmap> bitmap(Gdiplus::Bitmap::FromFile(path.c_str()));
  // FromFile can return an object even when loading failed, so the status is tested as well as the
  // pointer, and a picture with an empty side is refused. On failure the user has already been
  // told, and callers just stop on null.
  if (bitmap && bitmap->GetLastStatus() == Gdiplus::Ok && bitmap->GetWidth() > 0 && bitmap->GetHeight() > 0)
    return bitmap;
  ShowMessage(FormatResString(TextIds::Shell::kOpenFailed, {path, LoadResString(TextIds::Shell::kNotAPicture)}),
              wxOK | wxICON_ERROR);
  return nullptr;
}
