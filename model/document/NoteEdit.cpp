#include "model/document/NoteEdit.h"

#include <algorithm>
#include <memory>

#include "model/core/DGItem.h"
#include "model/document/DGComment.h"
#include "model/document/support/DGUnits.h"
#include "model/text/DGText.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "platform/gdiplus/emf/Metafile.h"

namespace {

// The operation kind of a note change.
constexpr int kNoteStep = 48;
constexpr int kMinWidth = 50;
constexpr int kMaxWidth = 500;
// The picture is drawn a little wider than measured, so that no line
// wraps again; the stored box leaves room around the text.
constexpr double kPictureWidening = 1.05;
constexpr int kBoxMargin = 10;

}  // namespace

namespace NoteEdit {

NoteBox MeasureNote(const std::wstring& rtf) {
  NoteBox box;
  DGText::GetRtfBox(rtf, box.width, box.height);
  const int natural = box.width;
  box.width = std::clamp(box.width, kMinWidth, kMaxWidth);
  if (box.width < natural) DGText::GetRtfBox(rtf, box.width, box.height);
  return box;
}

void StoreNote(DGItem& item, const std::wstring& rtf, const std::wstring& plainText) {
  const bool empty = rtf.empty() || plainText.empty();
  // An empty editor on a shape without a note changes nothing to undo.
  if (empty && !item.GetComment()) return;
  DGOpeAssist::AddAction(&item, kNoteStep, std::wstring());
  if (empty) {
    item.SetComment(nullptr);
    return;
  }
  if (!item.GetComment()) item.SetComment(std::make_unique<DGComment>());
  DGComment& note = *item.GetComment();
  note.SetText(rtf);
  const NoteBox box = MeasureNote(rtf);
  note.SetSize(box.width + kBoxMargin, box.height);
  const CRect pictureArea(0, 0, static_cast<int>(RoundHalfAway(box.width * kPictureWidening)), box.height);
  note.SetTextPicture(DGText::CreateMetaFileW(rtf, pictureArea));
}

}  // namespace NoteEdit
