#pragma once
// The change messages that edits pass through the item tree. Files and the
// shape-sheet editor use the numbers, so they never change.

enum DGMessage_Type : int {
  eMsgMoveStart = 1,
  eMsgMove = 2,
  eMsgRotate = 3,
  eMsgSize = 4,
  eMsgHandleResize = 5,
  eMsgGeneric = 6,
  // Sent by the drawing importer: a connector whose ends moved while it was
  // read is routed anew.
  eMsgDrawingImported = 7,
  eMsgConnectorEdit = 8,
  eMsgKeyMove = 12,
  eMsgTextEdit = 13,
  eMsgControlDrag = 16,
  eMsgCPointDeleted = 26,
  eMsgCPointMoved = 27,
  eMsgCPointAdded = 28,
  eMsgFlipX = 50,
  eMsgFlipY = 51,
  eMsgAlign = 52,
  eMsgDistribute = 53,
  eMsgSameSize = 54,
  eMsgDeleting = 56,
  eMsgRemoved = 75,
  eMsgPartRemoved = 76,
  eMsgPartRestored = 77,
};

// Pass flags of a message.
constexpr int kMsgShapesPass = 0x1;
constexpr int kMsgConnectorsPass = 0x2;
constexpr int kMsgFromParent = 0x4;
constexpr int kMsgFromChild = 0x8;
