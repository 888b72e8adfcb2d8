#pragma once
// The settings that travel with one document: connector line jumps, the
// default quick style, which page aids show, automatic page growth, page
// margins and the automatic layouts. A plain record; the members are in
// their declared order. Stored as the element "DocConfig".
#include <rapidxml/rapidxml.hpp>

struct DocConfig {
  // Drawing flags that suppress the grid, the guide lines and the page
  // breaks.
  static constexpr unsigned kHideGrid = 0x2;
  static constexpr unsigned kHideGuidelines = 0x80;
  static constexpr unsigned kHidePageBreaks = 0x40000;

  // Appends "DocConfig" with one child per stored key; nothing without a
  // parent inside a document. Solution and Scale are not stored.
  void SaveTo(rapidxml::xml_node<>* parent) const;
  // Reads the children of a "DocConfig" element by the names of the file's
  // layout: the flags carry its format version as (major << 8) | (minor <<
  // 4); files before 5.4 use the older names and hold neither the automatic
  // layouts nor SolMask. Empty values keep their members. False only for a
  // null element.
  bool Parse(const rapidxml::xml_node<>* element, unsigned flags);
  // The drawing flags the view adds for the page aids that are hidden.
  unsigned GetDrawFlags() const;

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
