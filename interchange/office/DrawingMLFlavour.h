#pragma once
// Which Office package the DrawingML writers write into. The inner
// DrawingML elements ("a:xfrm", "a:custGeom", fills, lines, effects) are
// the same everywhere; the containers around them carry the package's own
// prefix, and a few package-only details differ. A null name means the
// package has no such element.

struct DrawingMLFlavour {
  // A shape and its non-visual, drawing and visual properties.
  const char* shape;
  const char* shapeNames;
  const char* itemName;
  const char* shapeDrawingNames;
  // The application-only non-visual properties of shapes, groups,
  // connectors and pictures.
  const char* appNames;
  const char* shapeProperties;
  const char* textBody;
  // A group and its properties.
  const char* group;
  const char* groupNames;
  const char* groupDrawingNames;
  const char* groupProperties;
  // A connection shape.
  const char* connector;
  const char* connectorNames;
  const char* connectorDrawingNames;
  // A picture and its image.
  const char* picture;
  const char* pictureNames;
  const char* pictureDrawingNames;
  const char* blipFill;
  // A picture's own name and visual properties (null: the shape's).
  const char* pictureName;
  const char* pictureProperties;
  // The namespace a picture declares itself; null when the part's root
  // declares it.
  const char* pictureNamespace;
  // Whether a picture locks its aspect ratio.
  bool pictureLocks;
  // Whether a shape carries the empty "macro" and "textlink" attributes.
  bool shapeMacro;
  // Whether "a:blip" declares the relationships prefix itself, the part's
  // root not declaring it.
  bool blipDeclaresRelationships;
  // Whether a picture's "a:blip" is marked as compressed for print.
  bool pictureForPrint;
  // Whether a connection shape's geometry follows its kind (a straight
  // line, a routed connector, any other outline) rather than always being
  // a straight line.
  bool connectorGeometryByKind;
  // Whether groups and text groups carry their item's click action on
  // their own name, rather than on a frame or on the text group's shape.
  bool groupsCarryLinks;
  // The left and right insets of a text block's body, in EMU at the
  // drawing's full size.
  long long textInsetX;
  // Whether a text block's empty run ends its paragraph with the run's size.
  bool textEndsEmptyRuns;
  // Whether a Gantt chart's grid draws its row lines a second time, last.
  bool ganttRowLinesTwice;
};

inline constexpr DrawingMLFlavour kPresentationFlavour{
    .shape = "p:sp",
    .shapeNames = "p:nvSpPr",
    .itemName = "p:cNvPr",
    .shapeDrawingNames = "p:cNvSpPr",
    .appNames = "p:nvPr",
    .shapeProperties = "p:spPr",
    .textBody = "p:txBody",
    .group = "p:grpSp",
    .groupNames = "p:nvGrpSpPr",
    .groupDrawingNames = "p:cNvGrpSpPr",
    .groupProperties = "p:grpSpPr",
    .connector = "p:cxnSp",
    .connectorNames = "p:nvCxnSpPr",
    .connectorDrawingNames = "p:cNvCxnSpPr",
    .picture = "p:pic",
    .pictureNames = "p:nvPicPr",
    .pictureDrawingNames = "p:cNvPicPr",
    .blipFill = "p:blipFill",
    .pictureName = nullptr,
    .pictureProperties = nullptr,
    .pictureNamespace = nullptr,
    .pictureLocks = true,
    .shapeMacro = false,
    .blipDeclaresRelationships = false,
    .pictureForPrint = false,
    .connectorGeometryByKind = false,
    .groupsCarryLinks = false,
    .textInsetX = 28000,
    .textEndsEmptyRuns = true,
    .ganttRowLinesTwice = true,
};

inline constexpr DrawingMLFlavour kSpreadsheetFlavour{
    .shape = "xdr:sp",
    .shapeNames = "xdr:nvSpPr",
    .itemName = "xdr:cNvPr",
    .shapeDrawingNames = "xdr:cNvSpPr",
    .appNames = nullptr,
    .shapeProperties = "xdr:spPr",
    .textBody = "xdr:txBody",
    .group = "xdr:grpSp",
    .groupNames = "xdr:nvGrpSpPr",
    .groupDrawingNames = "xdr:cNvGrpSpPr",
    .groupProperties = "xdr:grpSpPr",
    .connector = "xdr:cxnSp",
    .connectorNames = "xdr:nvCxnSpPr",
    .connectorDrawingNames = "xdr:cNvCxnSpPr",
    .picture = "xdr:pic",
    .pictureNames = "xdr:nvPicPr",
    .pictureDrawingNames = "xdr:cNvPicPr",
    .blipFill = "xdr:blipFill",
    .pictureName = nullptr,
    .pictureProperties = nullptr,
    .pictureNamespace = nullptr,
    .pictureLocks = true,
    .shapeMacro = true,
    .blipDeclaresRelationships = true,
    .pictureForPrint = true,
    .connectorGeometryByKind = true,
    .groupsCarryLinks = true,
    .textInsetX = 36000,
    .textEndsEmptyRuns = false,
    .ganttRowLinesTwice = false,
};

// Word has no connection shapes; a shape's and a group's names stand
// directly in the element.
inline constexpr DrawingMLFlavour kWordFlavour{
    .shape = "wps:wsp",
    .shapeNames = nullptr,
    .itemName = "wps:cNvPr",
    .shapeDrawingNames = "wps:cNvSpPr",
    .appNames = nullptr,
    .shapeProperties = "wps:spPr",
    .textBody = "wps:txbx",
    .group = "wpg:grpSp",
    .groupNames = nullptr,
    .groupDrawingNames = "wpg:cNvGrpSpPr",
    .groupProperties = "wpg:grpSpPr",
    .connector = nullptr,
    .connectorNames = nullptr,
    .connectorDrawingNames = nullptr,
    .picture = "pic:pic",
    .pictureNames = "pic:nvPicPr",
    .pictureDrawingNames = "pic:cNvPicPr",
    .blipFill = "pic:blipFill",
    .pictureName = "pic:cNvPr",
    .pictureProperties = "pic:spPr",
    .pictureNamespace = "http://schemas.openxmlformats.org/drawingml/2006/picture",
    .pictureLocks = false,
    .shapeMacro = false,
    .blipDeclaresRelationships = false,
    .pictureForPrint = true,
    .connectorGeometryByKind = true,
    .groupsCarryLinks = true,
    .textInsetX = 91440,
    .textEndsEmptyRuns = false,
    .ganttRowLinesTwice = true,
};
