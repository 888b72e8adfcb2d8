#pragma once
// The numbers that the tools, their tool set and the view exchange: which
// tool, which variant of it, what its interaction is doing, which cursor it
// asks for and how it searches for items. They are plain numbers because
// every tool adds values of its own; the names below are those the tool base
// and the tool set read.

// A tool's kind: the key of the tool set's table.
enum DGTool_Type : unsigned {
  eToolNone = 0,
  eToolSelect = 1,
  eToolConnectLine = 2,
  eToolConnectAnchor = 3,
  eToolText = 4,
  eToolTextBlock = 5,
  eToolClip = 6,
  eToolMovePage = 7,
  eToolStyleBrush = 9,
  eToolEllipse = 11,
  eToolRect = 12,
  eToolLine = 13,
  eToolFreeLine = 17,
  eToolDrawingModeBase = 19,
  eToolDMVertex = 20,
  eToolDMAddVertex = 21,
  eToolDMReduceVertex = 22,
  eToolDMInterpolate = 23,
  eToolDMPen = 24,
  eToolDMPencil = 25,
  eToolDMShapes = 26,
};

// A variant of a tool; only the line tool has one.
using DGTool_Sub_Type = unsigned;
inline constexpr DGTool_Sub_Type kLineToolStraight = 3;

// What a tool's interaction is doing. The base knows these; every tool adds
// its own values in between.
using DGOperate_State = unsigned;
inline constexpr DGOperate_State kOperateInactive = 0;
inline constexpr DGOperate_State kOperateReady = 1;
inline constexpr DGOperate_State kOperateTextEditing = 25;
inline constexpr DGOperate_State kOperateDragFirst = 43;
inline constexpr DGOperate_State kOperateDragLast = 46;

// A cursor the view shows, by number; 0 leaves the cursor as it is.
using DGCursor_Style = unsigned;
inline constexpr DGCursor_Style kCursorUnchanged = 0;
inline constexpr DGCursor_Style kCursorArrow = 1;
inline constexpr DGCursor_Style kCursorHand = 2;
inline constexpr DGCursor_Style kCursorSizeNWSE = 7;
inline constexpr DGCursor_Style kCursorSizeNS = 8;
inline constexpr DGCursor_Style kCursorSizeNESW = 9;
inline constexpr DGCursor_Style kCursorSizeWE = 10;
inline constexpr DGCursor_Style kCursorMove = 11;
inline constexpr DGCursor_Style kCursorRotate = 13;

// How GetTopObjectAt searches: with kSelectLocked, items locked against
// selection are found as well.
using DGSelectObj_Mask = unsigned;
inline constexpr DGSelectObj_Mask kSelectLocked = 0x2;

// The key-state word of every mouse call of a tool.
inline constexpr unsigned kToolKeyControl = 0x100;
inline constexpr unsigned kToolKeyShift = 0x200;
inline constexpr unsigned kToolKeyLeftButton = 0x400;
