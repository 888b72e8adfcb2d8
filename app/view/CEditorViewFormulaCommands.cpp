// The formula functions that reach the user interface: DOCMD runs one of
// the view's commands for the item whose formula calls it, REPLACEPHOTO
// lets the user choose a new picture for an image shape.
#include <wx/filedlg.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "app/shell/CLanguageLibrary.h"
#include "app/view/CEditorView.h"
#include "base/DGException.h"
#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/formula/engine/ExpVariant.h"
#include "model/formula/engine/FormulaWord.h"
#include "model/gantt/DGGantt.h"
#include "model/picture/DGImage.h"
#include "model/tools/PictureReplaceEdit.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/UndoBpShape.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

// The commands DOCMD knows; each opens a dialog for the item.
constexpr int kShapeDataCommand = 1000;
constexpr int kHyperlinkCommand = 1001;
constexpr int kDataImportCommand = 1002;
constexpr int kFileChoiceCommand = 1003;
constexpr int kGanttSettingsCommand = 1005;
// The interpreter's code of a function called with the wrong arguments.
constexpr int kWrongArgumentCount = 8;

// The command number of DOCMD's one argument, truncated toward zero;
// nothing for a value that is no number or lies outside the integers.
std::optional<int> FormulaCommandNumber(const std::vector<ExpVariant>& arguments) {
  if (arguments.size() != 1) throw DGException(kWrongArgumentCount, "Two params expected!");
  const ExpVariant& value = arguments.front();
  if (value.kind != ExpVariant::Number || !std::isfinite(value.x)) return std::nullopt;
  const double number = std::trunc(value.x);
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(number);
}

// The image itself, or the first image among a group's members.
DGImage* PictureToReplace(DGItem& item) {
  if (DGImage* image = item.ObjToImage()) return image;
  if (item.GetObjectType() != eObjGroup) return nullptr;
  for (int i = 0; i < item.GetChildrenCount(); ++i)
    if (DGImage* image = item.GetChildAt(i)->ObjToImage()) return image;
  return nullptr;
}

}  // namespace

bool CEditorView::_Function_Execute(DGItem* item, int code, std::vector<ExpVariant>& arguments, bool check) {
  if (code == FW_DOCMD) return RunFormulaCommand(item, FormulaCommandNumber(arguments), check);
  if (code == FW_REPLACEPHOTO) return ReplacePhotoOf(item, check);
  return false;
}

bool CEditorView::RunFormulaCommand(DGItem* item, std::optional<int> command, bool check) {
  if (!item || !command) return false;
  switch (*command) {
    case kShapeDataCommand:
      if (!check) ShowShapeDataValues(*item);
      return true;
    case kHyperlinkCommand:
      if (!check) EditHyperlinksOf(*item);
      return true;
    case kDataImportCommand:
      if (!check) ImportShapeData(*item);
      return true;
    case kGanttSettingsCommand:
      if (!check) ShowGanttSettingsOf(*item);
      return true;
    case kFileChoiceCommand:
      if (!check)
        wxFileDialog(this, wxEmptyString, wxEmptyString, wxEmptyString, "All Files (*)|*", wxFD_SAVE).ShowModal();
      return true;
    default:
      return false;
  }
}

// The chart's own formula opens the sheet as the command does. The local
// conventions are not forced on the chart first: that rewrote its date and
// currency formats outside any undo step, even when the sheet was cancelled.
void CEditorView::ShowGanttSettingsOf(DGItem& item) {
  DGGantt* chart = item.ObjToGantt();
  if (chart && chart->GetPage()) ShowGanttSettings(*chart);
}

bool CEditorView::ReplacePhotoOf(DGItem* item, bool check) {
  if (!item) return false;
  DGImage* picture = check ? nullptr : PictureToReplace(*item);
  if (!picture) return true;
  wxFileDialog dialog(this, wxEmptyString, wxEmptyString, wxEmptyString, LoadResString(TextIds::Shell::kPictureFilter),
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() == wxID_OK) ReplacePicture(*picture, dialog.GetPath().ToStdWstring());
  return true;
}

bool CEditorView::ReplacePicture(DGImage& picture, const std::wstring& path) {
  std::unique_ptr<Gdiplus::Bitmap> bitmap = LoadPictureOrTell(path);
  if (!bitmap) return false;
  ViewInvalidateShapes(PictureReplaceEdit::Replace(picture, std::move(bitmap)), true, true, false);
  return true;
}
