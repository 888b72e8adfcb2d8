#pragma once
// What the print set-up dialog shows and stores, apart from any window: the
// paper row and orientation, a print scale or a number of sheets to spread
// each page over, and the print options. The controls change only these
// values; OK writes them into the document's print set-up, Cancel leaves
// the set-up exactly as it was.
#include <string>
#include <string_view>

class PrintInfo;

struct PrintSetupValues {
  // The sheet counts the dialog keeps.
  static constexpr int kFewestSheets = 1;
  static constexpr int kMostSheets = 50;
  // The scales of the scale list, by entry.
  static constexpr float kScales[] = {4, 2, 1, 0.75f, 0.5f, 0.25f};
  // A typed scale lies within these bounds.
  static constexpr float kLargestZoom = 10;

  bool portrait = true;
  // A row of the paper table, or a printer's own paper code beyond it.
  int paperRow = 0;
  float zoom = 1;
  bool fitToSheet = true;
  int across = 1;
  int down = 1;
  bool showGrid = false;
  bool showGuideLines = false;
  bool furtherOption = false;
  // A box that is never stored.
  bool unstoredOption = false;

  // The set-up as the dialog opens on it; a paper row outside the table
  // takes the default printer's, else A4.
  static PrintSetupValues Shown(const PrintInfo& info);
  // The scale list's entry of a zoom; -1 when the zoom has none.
  static int ScaleEntry(float zoom);
  // "60 %": the zoom as a whole percentage, halves away from zero.
  static std::wstring ScaleText(float zoom);
  // The sheets a zoomed side needs: the whole papers it covers, one more
  // when the rest is 0.05 or more, at least one.
  static int SheetsFor(float zoomedSide, float paperSide);

  // Entries other than the list's give 100 %.
  void ChooseScaleEntry(int entry);
  // The leading number as a percentage; none above 0 is refused, more than
  // the largest zoom is limited to it.
  void TypeScale(std::wstring_view text);
  // The leading whole number; a text without one changes nothing, a number
  // not above 0 gives 1.
  static void TypeSheets(std::wstring_view text, int& count);
  // The counts within 1 to 50, as the sketch draws them.
  void LimitSheets();
  // A printer chosen through the print dialog: its paper code (the table's
  // row with that code, the last one winning, or the code itself), and its
  // orientation when it reports one.
  void TakePrinter(int paperCode, short orientation);

  // The values into the print set-up; when any stored value changed, the
  // set-up no longer follows the page. The printer defaults follow.
  void ApplyOK(PrintInfo& info) const;
};
