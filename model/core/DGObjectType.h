#pragma once
// The kind of a tree node: a few bits that classify it (item, shape with
// geometry, group, one-dimensional) and a kind number in the low bits. Files
// and formulas compare these values, so they never change.

enum DGObject_Type : unsigned {
  // Classifying bits.
  eObjItemBit = 0x1000,
  eObjShapeBit = 0x2000,
  eObjGroupBit = 0x10000,
  eObjOneDimBit = 0x100000,

  eObjDefs = 1,
  eObjStyle = 2,
  eObjClip = 3,
  eObjPage = 0x1001,
  eObjLayer = 0x1002,
  eObjMulSel = 0x1003,
  eObjImage = 0x1004,
  eObjMetafile = 0x1005,
  eObjOle = 0x1006,
  eObjTable = 0x1007,
  eObjGantt = 0x1008,
  eObjShape = 0x3000,
  eObjRect = 0x3001,
  eObjEllipse = 0x3002,
  eObjGuideLine = 0x3003,
  eObjTextBlock = 0x3004,
  eObjTextPath = 0x3005,
  eObjChart = 0x3007,
  eObjGroup = 0x13000,
  eObjConnector = 0x103000,
  eObjLine = 0x103010,
  eObjBezier = 0x103020,
  eObjArc = 0x103030,
  eObjFreeLine = 0x103040,
  eObjConnectLine = 0x103050,
  eObjFlexibleLine = 0x103060,
  eObjCurve = 0x103070,
};
