#include "app/view/shapedialogs/NoteEditing.h"

#include <algorithm>
#include <memory>

#include "model/core/DGItem.h"
#include "model/document/DGComment.h"
#include "model/document/support/DGUnits.h"
#include "model/text/DGText.h"
#include "model/text/edit/TextRichEdit.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "platform/gdiplus/emf/Metafile.h"
#include "platform/richtext/ParaFormatFlags.h"

namespace NoteEditing {
namespace {

constexpr int kNoteStep = 48;
constexpr int kTwipsPerPoint = 20;
constexpr int kMinWidth = 50;
constexpr int kMaxWidth = 500;
// The picture is drawn a little wider than measured, so that no line
// wraps again; the stored box leaves room around the text.
constexpr double kPictureWidening = 1.05;
constexpr int kBoxMargin = 10;
constexpr int kKeepStyle = -1;

struct ListEntry {
  int command;
  uint16_t numbering;
  int style;
};
constexpr ListEntry kLists[] = {
    {34076, PFN_BULLET, kKeepStyle},    {34077, PFN_ARABIC, PFNS_PERIOD},  {34080, PFN_ARABIC, PFNS_PAREN},
    {34079, PFN_ARABIC, PFNS_PARENS},   {34087, PFN_LCROMAN, PFNS_PERIOD}, {34088, PFN_UCROMAN, PFNS_PERIOD},
    {34081, PFN_LCLETTER, PFNS_PERIOD}, {34082, PFN_LCLETTER, PFNS_PAREN}, {34083, PFN_LCLETTER, PFNS_PARENS},
    {34084, PFN_UCLETTER, PFNS_PERIOD}, {34085, PFN_UCLETTER, PFNS_PAREN}, {34086, PFN_UCLETTER, PFNS_PARENS},
};

}  // namespace

int SizeEntryOf(int twips) {
  for (size_t entry = 0; entry < kSizes.size(); ++entry)
    if (kSizes[entry] * kTwipsPerPoint == twips) return static_cast<int>(entry);
  return -1;
}

void SetNumbering(TextRichEdit& editor, int command) {
  PARAFORMAT2 format;
  format.dwMask = PFM_NUMBERING | PFM_NUMBERINGSTYLE | PFM_OFFSET;
  editor.GetParaFormat(format);
  format.wNumbering = 0;
  for (const ListEntry& entry : kLists) {
    if (entry.command != command) continue;
    format.wNumbering = entry.numbering;
    if (entry.style != kKeepStyle) format.wNumberingStyle = static_cast<uint16_t>(entry.style);
  }
  format.dxOffset = 0;
  format.dwMask = PFM_NUMBERING | PFM_NUMBERINGSTYLE | PFM_OFFSET;
  editor.SetParaFormat(format);
}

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

}  // namespace NoteEditing
