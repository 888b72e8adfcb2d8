/*
 * Maps text sizes to size list entries and menu commands to paragraph numbering, both by searching
 * small tables.
 */
#include "app/view/shapedialogs/NoteEditing.h"

#include "model/text/edit/TextRichEdit.h"
#include "platform/richtext/ParaFormatFlags.h"

namespace NoteEditing {
namespace {

constexpr int kTwipsPerPoint = 20;
// Styles are 16-bit values, so -1 cannot be mistaken for one.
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

// 240 twips are 12 points, entry 4; 230 match no entry.
int SizeEntryOf(int twips) {
  for (size_t entry = 0; entry < kSizes.size(); ++entry)
    if (kSizes[entry] * kTwipsPerPoint == twips) return static_cast<int>(entry);
  return -1;
}

void SetNumbering(TextRichEdit& editor, int command) {
  PARAFORMAT2 format;
  format.dwMask = PFM_NUMBERING | PFM_NUMBERINGSTYLE | PFM_OFFSET;
  // The current format is read first so that bullets, which set no style, write back the one
  // already there.
  editor.GetParaFormat(format);
  // Zero means no numbering and remains when no entry has the command.
  format.wNumbering = 0;
  for (const ListEntry& entry : kLists) {
    if (entry.command != command) continue;
    format.wNumbering = entry.numbering;
    if (entry.style != kKeepStyle) format.wNumberingStyle = static_cast<uint16_t>(entry.style);
  }
  format.dxOffset = 0;
  // The mask is set again so that all three fields apply, whatever the read left in it.
  format.dwMask = PFM_NUMBERING | PFM_NUMBERINGSTYLE | PFM_OFFSET;
  editor.SetParaFormat(format);
}

}  // namespace NoteEditing
