#pragma once
// The layout of enhanced metafiles (EMF), shared by what writes and what
// reads them: record types, the fixed sizes of the records and structures
// used, and the values of their fields. Every record starts with its type
// and its size in bytes (a multiple of 4), both 32-bit little-endian;
// coordinates are signed 32-bit logical units unless a record says
// otherwise, and colours are 0x00BBGGRR. Windows metafiles (WMF), which
// the player reads by turning them into EMF, close the file.
#include <cstdint>

namespace Emf {

enum RecordType : uint32_t {
  EMR_HEADER = 1,
  EMR_POLYBEZIER = 2,
  EMR_POLYGON = 3,
  EMR_POLYLINE = 4,
  EMR_POLYBEZIERTO = 5,
  EMR_POLYLINETO = 6,
  EMR_POLYPOLYLINE = 7,
  EMR_POLYPOLYGON = 8,
  EMR_SETWINDOWEXTEX = 9,
  EMR_SETWINDOWORGEX = 10,
  EMR_SETVIEWPORTEXTEX = 11,
  EMR_SETVIEWPORTORGEX = 12,
  EMR_SETBRUSHORGEX = 13,
  EMR_EOF = 14,
  EMR_SETPIXELV = 15,
  EMR_SETMAPPERFLAGS = 16,
  EMR_SETMAPMODE = 17,
  EMR_SETBKMODE = 18,
  EMR_SETPOLYFILLMODE = 19,
  EMR_SETROP2 = 20,
  EMR_SETSTRETCHBLTMODE = 21,
  EMR_SETTEXTALIGN = 22,
  EMR_SETCOLORADJUSTMENT = 23,
  EMR_SETTEXTCOLOR = 24,
  EMR_SETBKCOLOR = 25,
  EMR_OFFSETCLIPRGN = 26,
  EMR_MOVETOEX = 27,
  EMR_SETMETARGN = 28,
  EMR_EXCLUDECLIPRECT = 29,
  EMR_INTERSECTCLIPRECT = 30,
  EMR_SCALEVIEWPORTEXTEX = 31,
  EMR_SCALEWINDOWEXTEX = 32,
  EMR_SAVEDC = 33,
  EMR_RESTOREDC = 34,
  EMR_SETWORLDTRANSFORM = 35,
  EMR_MODIFYWORLDTRANSFORM = 36,
  EMR_SELECTOBJECT = 37,
  EMR_CREATEPEN = 38,
  EMR_CREATEBRUSHINDIRECT = 39,
  EMR_DELETEOBJECT = 40,
  EMR_ANGLEARC = 41,
  EMR_ELLIPSE = 42,
  EMR_RECTANGLE = 43,
  EMR_ROUNDRECT = 44,
  EMR_ARC = 45,
  EMR_CHORD = 46,
  EMR_PIE = 47,
  EMR_SELECTPALETTE = 48,
  EMR_CREATEPALETTE = 49,
  EMR_SETPALETTEENTRIES = 50,
  EMR_RESIZEPALETTE = 51,
  EMR_REALIZEPALETTE = 52,
  EMR_EXTFLOODFILL = 53,
  EMR_LINETO = 54,
  EMR_ARCTO = 55,
  EMR_POLYDRAW = 56,
  EMR_SETARCDIRECTION = 57,
  EMR_SETMITERLIMIT = 58,
  EMR_BEGINPATH = 59,
  EMR_ENDPATH = 60,
  EMR_CLOSEFIGURE = 61,
  EMR_FILLPATH = 62,
  EMR_STROKEANDFILLPATH = 63,
  EMR_STROKEPATH = 64,
  EMR_FLATTENPATH = 65,
  EMR_WIDENPATH = 66,
  EMR_SELECTCLIPPATH = 67,
  EMR_ABORTPATH = 68,
  EMR_GDICOMMENT = 70,
  EMR_FILLRGN = 71,
  EMR_FRAMERGN = 72,
  EMR_INVERTRGN = 73,
  EMR_PAINTRGN = 74,
  EMR_EXTSELECTCLIPRGN = 75,
  EMR_BITBLT = 76,
  EMR_STRETCHBLT = 77,
  EMR_MASKBLT = 78,
  EMR_PLGBLT = 79,
  EMR_SETDIBITSTODEVICE = 80,
  EMR_STRETCHDIBITS = 81,
  EMR_EXTCREATEFONTINDIRECTW = 82,
  EMR_EXTTEXTOUTA = 83,
  EMR_EXTTEXTOUTW = 84,
  EMR_POLYBEZIER16 = 85,
  EMR_POLYGON16 = 86,
  EMR_POLYLINE16 = 87,
  EMR_POLYBEZIERTO16 = 88,
  EMR_POLYLINETO16 = 89,
  EMR_POLYPOLYLINE16 = 90,
  EMR_POLYPOLYGON16 = 91,
  EMR_POLYDRAW16 = 92,
  EMR_CREATEMONOBRUSH = 93,
  EMR_CREATEDIBPATTERNBRUSHPT = 94,
  EMR_EXTCREATEPEN = 95,
  EMR_POLYTEXTOUTA = 96,
  EMR_POLYTEXTOUTW = 97,
  EMR_SETICMMODE = 98,
  EMR_CREATECOLORSPACE = 99,
  EMR_SETCOLORSPACE = 100,
  EMR_DELETECOLORSPACE = 101,
  EMR_GLSRECORD = 102,
  EMR_GLSBOUNDEDRECORD = 103,
  EMR_PIXELFORMAT = 104,
  EMR_DRAWESCAPE = 105,
  EMR_EXTESCAPE = 106,
  EMR_SMALLTEXTOUT = 108,
  EMR_FORCEUFIMAPPING = 109,
  EMR_NAMEDESCAPE = 110,
  EMR_COLORCORRECTPALETTE = 111,
  EMR_SETICMPROFILEA = 112,
  EMR_SETICMPROFILEW = 113,
  EMR_ALPHABLEND = 114,
  EMR_SETLAYOUT = 115,
  EMR_TRANSPARENTBLT = 116,
  EMR_GRADIENTFILL = 118,
  EMR_SETLINKEDUFIS = 119,
  EMR_SETTEXTJUSTIFICATION = 120,
  EMR_COLORMATCHTOTARGETW = 121,
  EMR_CREATECOLORSPACEW = 122,
};

// --- the header record
constexpr uint32_t Signature = 0x464D4520;  // " EMF"
constexpr uint32_t Version = 0x00010000;
// Type, size, bounds, frame, signature, version, bytes, records, handles,
// reserved, description length and offset, palette entries, device size
// in pixels and millimetres.
constexpr uint32_t HeaderBaseSize = 88;
// With the pixel-format fields (size, offset, OpenGL flag) and the device
// size in micrometres after the base.
constexpr uint32_t HeaderSize = HeaderBaseSize + 12 + 8;
constexpr uint32_t HeaderBytesOffset = 48;  // of the file's size in bytes
constexpr uint32_t HeaderRecordsOffset = 52;
constexpr uint32_t HeaderHandlesOffset = 56;  // 16-bit

// --- fixed parts of records (their variable data follows)
constexpr uint32_t EofSize = 20;  // no palette: count 0, offset 16, size again
constexpr uint32_t LogFontSize = 92;
constexpr uint32_t ExtCreateFontSize = 12 + LogFontSize;
constexpr uint32_t ExtCreatePenFixedSize = 52;  // through the style entry count
constexpr uint32_t ExtTextOutFixedSize = 76;    // through the dx offset
constexpr uint32_t StretchDIBitsFixedSize = 80;
constexpr uint32_t AlphaBlendFixedSize = 108;
constexpr uint32_t BitmapInfoHeaderSize = 40;
constexpr uint32_t RegionDataHeaderSize = 32;

// --- stock objects (an object index with the top bit set)
constexpr uint32_t StockObject = 0x80000000;
constexpr uint32_t WHITE_BRUSH = StockObject | 0;
constexpr uint32_t NULL_BRUSH = StockObject | 5;
constexpr uint32_t BLACK_PEN = StockObject | 7;
constexpr uint32_t NULL_PEN = StockObject | 8;
constexpr uint32_t SYSTEM_FONT = StockObject | 13;

// --- pens
constexpr uint32_t PS_STYLE_MASK = 0x0000000F;
constexpr uint32_t PS_ENDCAP_MASK = 0x00000F00;
constexpr uint32_t PS_JOIN_MASK = 0x0000F000;
constexpr uint32_t PS_SOLID = 0;
constexpr uint32_t PS_NULL = 5;
constexpr uint32_t PS_INSIDEFRAME = 6;
constexpr uint32_t PS_USERSTYLE = 7;
constexpr uint32_t PS_ENDCAP_ROUND = 0x0000;
constexpr uint32_t PS_ENDCAP_SQUARE = 0x0100;
constexpr uint32_t PS_ENDCAP_FLAT = 0x0200;
constexpr uint32_t PS_JOIN_ROUND = 0x0000;
constexpr uint32_t PS_JOIN_BEVEL = 0x1000;
constexpr uint32_t PS_JOIN_MITER = 0x2000;
constexpr uint32_t PS_COSMETIC = 0x00000;
constexpr uint32_t PS_GEOMETRIC = 0x10000;

// --- brushes
constexpr uint32_t BS_SOLID = 0;
constexpr uint32_t BS_NULL = 1;
constexpr uint32_t BS_HATCHED = 2;
constexpr uint32_t BS_PATTERN = 3;
constexpr uint32_t BS_DIBPATTERN = 5;
constexpr uint32_t BS_DIBPATTERNPT = 6;
constexpr uint32_t BS_PATTERN8X8 = 7;
constexpr uint32_t BS_DIBPATTERN8X8 = 8;
// Hatch styles 0 to 5: horizontal, vertical, forward diagonal, backward
// diagonal, cross, diagonal cross.
constexpr uint32_t HS_LAST = 5;

// --- modes and options
// Flood fills: up to a border of the colour, or over a surface of it.
constexpr uint32_t FLOODFILLBORDER = 0;
constexpr uint32_t FLOODFILLSURFACE = 1;
constexpr int32_t TRANSPARENT = 1;
constexpr int32_t OPAQUE = 2;
constexpr int32_t ALTERNATE = 1;
constexpr int32_t WINDING = 2;
constexpr uint32_t TA_BASELINE = 24;
constexpr int32_t GM_COMPATIBLE = 1;
constexpr int32_t GM_ADVANCED = 2;
constexpr uint32_t MWT_IDENTITY = 1;
constexpr uint32_t COLORONCOLOR = 3;
constexpr uint32_t HALFTONE = 4;
constexpr uint32_t RGN_AND = 1;
constexpr uint32_t RGN_OR = 2;
constexpr uint32_t RGN_XOR = 3;
constexpr uint32_t RGN_DIFF = 4;
constexpr uint32_t RGN_COPY = 5;
constexpr uint32_t RDH_RECTANGLES = 1;
constexpr uint32_t SRCCOPY = 0x00CC0020;
constexpr uint32_t DIB_RGB_COLORS = 0;
constexpr uint32_t BI_RGB = 0;
constexpr uint32_t BI_RLE8 = 1;
constexpr uint32_t BI_RLE4 = 2;
constexpr uint32_t BI_BITFIELDS = 3;
constexpr uint8_t AC_SRC_OVER = 0;
constexpr uint8_t AC_SRC_ALPHA = 1;
constexpr uint8_t ANTIALIASED_QUALITY = 4;

// --- what only reading needs
// Raster operations by their index (bits 16 to 23 of the code).
constexpr uint8_t RopBlackness = 0x00;
constexpr uint8_t RopSourceCopy = 0xCC;
constexpr uint8_t RopPatternCopy = 0xF0;
constexpr uint8_t RopWhiteness = 0xFF;
constexpr uint8_t RopIndex(uint32_t code) { return static_cast<uint8_t>(code >> 16); }

// Text alignment flags beside TA_BASELINE.
constexpr uint32_t TA_UPDATECP = 1;
constexpr uint32_t TA_RIGHT = 2;
constexpr uint32_t TA_CENTER = 6;
constexpr uint32_t TA_BOTTOM = 8;

// Text output options.
constexpr uint32_t ETO_OPAQUE = 2;
constexpr uint32_t ETO_CLIPPED = 4;
constexpr uint32_t ETO_GLYPH_INDEX = 0x10;
constexpr uint32_t ETO_PDY = 0x2000;  // advances come as x, y pairs

// Mapping modes.
enum MapMode : int32_t {
  MM_TEXT = 1,
  MM_LOMETRIC = 2,
  MM_HIMETRIC = 3,
  MM_LOENGLISH = 4,
  MM_HIENGLISH = 5,
  MM_TWIPS = 6,
  MM_ISOTROPIC = 7,
  MM_ANISOTROPIC = 8,
};

constexpr int32_t AD_CLOCKWISE = 2;  // arc direction
constexpr int32_t R2_MASKPEN = 9;    // mix mode

// --- Windows metafiles
// The key that starts a placeable Windows metafile (its header of bounds
// and units per inch precedes the plain one).
constexpr uint32_t PlaceableKey = 0x9AC6CDD7;

// Record functions (the record's function word).
enum WmfFunction : uint16_t {
  META_EOF = 0x0000,
  META_SAVEDC = 0x001E,
  META_REALIZEPALETTE = 0x0035,
  META_SETPALENTRIES = 0x0037,
  META_SETBKMODE = 0x0102,
  META_SETMAPMODE = 0x0103,
  META_SETROP2 = 0x0104,
  META_SETRELABS = 0x0105,
  META_SETPOLYFILLMODE = 0x0106,
  META_SETSTRETCHBLTMODE = 0x0107,
  META_DELETEOBJECT = 0x01F0,
  META_SETBKCOLOR = 0x0201,
  META_SETTEXTCOLOR = 0x0209,
  META_SETWINDOWORG = 0x020B,
  META_SETWINDOWEXT = 0x020C,
  META_SETVIEWPORTORG = 0x020D,
  META_SETVIEWPORTEXT = 0x020E,
  META_OFFSETWINDOWORG = 0x020F,
  META_OFFSETVIEWPORTORG = 0x0211,
  META_LINETO = 0x0213,
  META_MOVETO = 0x0214,
  META_OFFSETCLIPRGN = 0x0220,
  META_SELECTOBJECT = 0x012D,
  META_SETTEXTALIGN = 0x012E,
  META_SELECTCLIPREGION = 0x012C,
  META_SELECTPALETTE = 0x0234,
  META_CREATEPALETTE = 0x00F7,
  META_CREATEPATTERNBRUSH = 0x01F9,
  META_CREATEPENINDIRECT = 0x02FA,
  META_CREATEFONTINDIRECT = 0x02FB,
  META_CREATEBRUSHINDIRECT = 0x02FC,
  META_CREATEREGION = 0x06FF,
  META_POLYGON = 0x0324,
  META_POLYLINE = 0x0325,
  META_SCALEWINDOWEXT = 0x0410,
  META_SCALEVIEWPORTEXT = 0x0412,
  META_EXCLUDECLIPRECT = 0x0415,
  META_INTERSECTCLIPRECT = 0x0416,
  META_ELLIPSE = 0x0418,
  META_RECTANGLE = 0x041B,
  META_SETPIXEL = 0x041F,
  META_ROUNDRECT = 0x061C,
  META_PATBLT = 0x061D,
  META_RESTOREDC = 0x0127,
  META_TEXTOUT = 0x0521,
  META_POLYPOLYGON = 0x0538,
  META_CREATEDIBPATTERNBRUSH = 0x0142,
  META_EXTTEXTOUT = 0x0A32,
  META_ARC = 0x0817,
  META_PIE = 0x081A,
  META_CHORD = 0x0830,
  META_DIBBITBLT = 0x0940,
  META_DIBSTRETCHBLT = 0x0B41,
  META_STRETCHDIB = 0x0F43,
  META_SETDIBTODEV = 0x0D33,
};

}  // namespace Emf
