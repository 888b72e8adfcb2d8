#pragma once
// What the block builders and the cell edits share: the positions of the
// flag words' TRUE/FALSE cells and the text such a cell shows, and the
// positions of a connector's line-jump numbers, and the names of the
// geometry rows' segment kinds and the Hyperlinks block's columns.
#include <array>
#include <string>

#include "model/geometry/DGPathSegType.h"

class DGConnectLine;
struct DGHyperLink;

namespace sheet_blocks {

// A label at column - 1 and the flag's text at column of the row.
struct LockPosition {
  int row;
  int column;
  const wchar_t* label;
  unsigned bit;
};

std::wstring FlagText(bool set);
// The Protection block's cells over the item's lock word.
const std::array<LockPosition, 20>& LockPositions();
// The Misc block's cells over the misc section's flag word.
const std::array<LockPosition, 6>& MiscFlagPositions();

// The Shape Layout block's numbers of a connector's line jumps.
struct JumpSetting {
  int row;
  int column;
  const wchar_t* label;
  int highest;
  int (DGConnectLine::*get)() const;
  void (DGConnectLine::*set)(int);
};
const std::array<JumpSetting, 5>& JumpSettings();

// The Hyperlinks block's columns after the row name: the heading, the
// width, and the link's text or flag the column shows.
struct HyperlinkField {
  const wchar_t* heading;
  int width;
  std::wstring DGHyperLink::*text;
  bool DGHyperLink::*flag;
};
const std::array<HyperlinkField, 6>& HyperlinkFields();

// The name a geometry row of the segment kind shows; empty for a kind the
// grid does not name.
const wchar_t* SegmentLabel(DGPathSegType type);

}  // namespace sheet_blocks
