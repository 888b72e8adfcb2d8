#pragma once
// The settings that travel with one document: connector line jumps, the
// default quick style, which page aids show, automatic page growth, page
// margins and the automatic layouts. A plain record; the members are in
// their declared order. Only the record exists yet: its XML form comes with
// the document's readers and writers.

struct DocConfig {
  int ConLineJumpCode = 7;
  int ConLineJumpStyle = 1;
  int ConLineJumpDirX = 1;
  int ConLineJumpDirY = 2;
  float ConLineJumpSize = 6;
  int DefaultQuickFmt = 22;
  bool ShowGrid = false;
  bool ShowRuler = true;
  bool ShowGuideline = true;
  bool ShowPageBreak = true;
  bool AutoPageSize = true;
  bool OrgAutoLayout = false;
  bool mmAutoLayout = true;
  bool mmLockCon = true;
  float PageMarginLeft = 5;
  float PageMarginRight = 5;
  float PageMarginTop = 5;
  float PageMarginBottom = 5;
  unsigned PageMarginUnit = 10001;  // mm
  int Solution = 501;               // eNone
  int SolMask = 0;
  float Scale = 1.5f;
};
