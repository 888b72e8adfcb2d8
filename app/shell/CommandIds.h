#pragma once
// Numeric ids of the commands the program's shell and frame route. The file
// commands keep the numbers the rest of the program knows them by.
namespace CommandIds {

constexpr int kFileNew = 57600;
constexpr int kFileOpen = 57601;
constexpr int kFileClose = 57602;
constexpr int kFileSave = 57603;
constexpr int kFileSaveAs = 57604;
// The status bar's zoom slider; the event's integer is the slider position.
constexpr int kZoomSlider = 32848;
// The zoom commands of the active view: 100 %, one slider step in and out.
constexpr int kZoom100 = 30311;
constexpr int kZoomIn = 30314;
constexpr int kZoomOut = 30315;
// The page tab before or after the active one becomes active.
constexpr int kPreviousPage = 33210;
constexpr int kNextPage = 33211;
// The page commands of the active view: a new page after the active one, a
// copy of the active page with its shapes or with its background only,
// renaming, removing and reordering the pages.
constexpr int kAddPage = 30833;
constexpr int kDuplicatePage = 32235;
constexpr int kDuplicatePageBackground = 32236;
constexpr int kRenamePage = 32887;
constexpr int kRemovePage = 32888;
constexpr int kReorderPages = 32889;
// The edit commands of the active view. Undo's integer, when positive, is
// the number of steps to undo at once.
constexpr int kEditCopy = 57634;
constexpr int kEditCut = 57635;
constexpr int kEditPaste = 57637;
constexpr int kEditUndo = 57643;
constexpr int kEditRedo = 57644;
constexpr int kEditDuplicate = 690;
constexpr int kEditDelete = 1158;

// The active connector's commands: its route kind, its route reset, fixed
// or freed, its own jump style (first to last), and the document's jump
// mode.
constexpr int kConnectorRightAngle = 30330;
constexpr int kConnectorCurved = 30331;
constexpr int kConnectorStraight = 30332;
constexpr int kConnectorResetRoute = 30336;
constexpr int kConnectorFreeRoute = 30337;
constexpr int kConnectorFixRoute = 30338;
constexpr int kConnectorJumpStyleFirst = 30341;
constexpr int kConnectorJumpStyleLast = 30346;
constexpr int kDocumentNoJumps = 30352;
constexpr int kDocumentHorizontalJumps = 30353;
constexpr int kDocumentVerticalJumps = 30354;

}  // namespace CommandIds
