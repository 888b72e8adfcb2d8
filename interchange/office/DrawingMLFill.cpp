// Fills: none, a solid colour, a gradient with its stops and shape, a
// preset pattern for a hatch, and a texture as a tiled picture stored as a
// media file of the package.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "base/StringConversions.h"
#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/DrawingMLWriter.h"
#include "interchange/office/OpenXmlNames.h"
#include "model/render/format/Paint.h"
#include "model/render/imaging/ImageUtil.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using DrawingMLNodes::Append;
using DrawingMLNodes::AppendColor;
using DrawingMLNodes::Node;
using DrawingMLNodes::Set;
using DrawingMLNodes::SetWhole;
using DrawingMLNodes::Whole;

// The preset pattern of each GDI+ hatch style, in the styles' order.
constexpr std::array<const char*, 53> kHatchPresets = {
    "ltHorz",   "ltVert",   "ltDnDiag",  "ltUpDiag",   "lgGrid",     "openDmnd", "pct5",     "pct10",      "pct20",
    "pct25",    "pct30",    "pct40",     "pct50",      "pct60",      "pct70",    "pct75",    "pct80",      "pct90",
    "ltDnDiag", "ltUpDiag", "dkDnDiag",  "dkUpDiag",   "wdDnDiag",   "wdUpDiag", "ltVert",   "ltHorz",     "narVert",
    "narHorz",  "dkVert",   "dkHorz",    "dashDnDiag", "dashUpDiag", "dashHorz", "dashVert", "smConfetti", "lgConfetti",
    "zigZag",   "wave",     "diagBrick", "horzBrick",  "weave",      "plaid",    "divot",    "dotGrid",    "dotDmnd",
    "shingle",  "trellis",  "sphere",    "smGrid",     "smCheck",    "lgCheck",  "openDmnd", "solidDmnd"};

// The radial centres: where the gradient starts, as the sides of the fill
// and tile rectangles that are set (l, t, r, b; 0 for a side left out).
struct RadialCentre {
  std::array<int, 4> fill;
  std::array<int, 4> tile;
};
constexpr std::array<RadialCentre, 5> kRadialCentres = {{
    {{100000, 100000, 0, 0}, {0, 0, -100000, -100000}},  // bottom right
    {{0, 100000, 100000, 0}, {-100000, 0, 0, -100000}},  // bottom left
    {{50000, 50000, 50000, 50000}, {0, 0, 0, 0}},        // centre
    {{100000, 0, 0, 100000}, {0, -100000, -100000, 0}},  // top right
    {{0, 0, 100000, 100000}, {-100000, -100000, 0, 0}},  // top left
}};
constexpr int kCentreOfShape = 2;
constexpr const char* kSideNames[4] = {"l", "t", "r", "b"};

// The sides that are set, in the order l, t, r, b; none for an empty list.
Node* AppendSides(Node* parent, const char* name, const std::array<int, 4>& sides) {
  Node* element = Append(parent, name);
  for (int i = 0; i < 4; ++i)
    if (sides[i] != 0) SetWhole(element, kSideNames[i], sides[i]);
  return element;
}

// Every side written, each a fraction of the size.
void AppendFractions(Node* parent, const char* name, const float* fractions) {
  Node* element = Append(parent, name);
  for (int i = 0; i < 4; ++i)
    SetWhole(element, kSideNames[i], Whole(fractions[i] * 100000.0, DrawingMLNodes::kIntLimit));
}

void AppendRadialShape(Node* fill, const char* outline, int centre, const float* fillRects) {
  Node* path = Append(fill, "a:path");
  Set(path, "path", outline);
  if (centre == kCentreOfShape && fillRects) {
    AppendFractions(path, "a:fillToRect", fillRects);
    AppendFractions(fill, "a:tileRect", fillRects + 4);
  } else if (centre >= 0 && centre < static_cast<int>(kRadialCentres.size())) {
    AppendSides(path, "a:fillToRect", kRadialCentres[centre].fill);
    if (centre != kCentreOfShape) AppendSides(fill, "a:tileRect", kRadialCentres[centre].tile);
  } else {
    Append(path, "a:fillToRect");
  }
}

// Stops at equal offsets are drawn 0.01 apart, the later one further on;
// radial and path gradients run from the outside in, so their positions
// are inverted.
void AppendStops(Node* fill, const Paint& paint, int count) {
  Node* list = Append(fill, "a:gsLst");
  const bool linear = paint.GetGradientType() == Paint::eGradientLinear;
  float previous = -1;
  for (int i = 0; i < count; ++i) {
    float offset = paint.GetOffsetAt(i);
    if (previous != -1 && offset == previous) offset = std::min(offset + 0.01f, 1.0f);
    previous = offset;
    const double position = linear ? offset : 1.0 - offset;
    Node* stop = Append(list, "a:gs");
    SetWhole(stop, "pos", Whole(std::clamp(position, 0.0, 1.0) * 100000));
    AppendColor(stop, paint.GetColorAt(i));
  }
}

void AppendGradient(Node* parent, const Paint& paint, const float* fillRects) {
  const int count = std::min(paint.GetColorCount(), Paint::kMaxStops);
  // A list of stops holds two at least: a single stop is its colour.
  if (count == 1) AppendColor(Append(parent, "a:solidFill"), paint.GetColorAt(0));
  if (count < 2) return;
  Node* fill = Append(parent, "a:gradFill");
  AppendStops(fill, paint, count);
  switch (paint.GetGradientType()) {
    case Paint::eGradientLinear: {
      Node* line = Append(fill, "a:lin");
      SetWhole(line, "ang", DrawingMLNodes::Direction(paint.GetLinearAngle()));
      Set(line, "scaled", "0");
      return;
    }
    case Paint::eGradientRadial:
      AppendRadialShape(fill, "circle", paint.GetRadialIdx(), fillRects);
      return;
    case Paint::eGradientRectangular:
      AppendRadialShape(fill, "rect", paint.GetRadialIdx(), fillRects);
      return;
    case Paint::eGradientPath:
      AppendRadialShape(fill, "shape", kCentreOfShape, nullptr);
      return;
    default:
      return;
  }
}

void AppendPattern(Node* parent, const Paint& paint) {
  const int style = paint.GetHatchIdx();
  // The model draws nothing for a style outside the table.
  if (style < 0 || style >= static_cast<int>(kHatchPresets.size())) return;
  Node* fill = Append(parent, "a:pattFill");
  Set(fill, "prst", kHatchPresets[static_cast<size_t>(style)]);
  AppendColor(Append(fill, "a:fgClr"), paint.GetColorAt(0));
  AppendColor(Append(fill, "a:bgClr"), paint.GetColorAt(1));
}

// The formats the package declares for media files; a picture of any
// other format is written as PNG.
bool IsDeclaredPictureFormat(const std::string& extension) {
  return extension == "jpeg" || extension == "png" || extension == "bmp" || extension == "gif" || extension == "tiff";
}

// Where a texture's picture goes and the numbers it takes: the next
// relationship of the slide and the next media file of the package.
struct TextureTarget {
  Node* slideRels;
  const std::wstring& mediaDir;
  int& relId;
  int& imageIndex;
  // Whether "a:blip" declares the relationships prefix its reference uses.
  bool declaresRelationships;
  const std::string& mediaTarget;
};

// The picture saved as media file "image" + number in its own format when
// the package declares that, else as PNG; the file's extension.
std::string SaveTexture(Gdiplus::Bitmap& picture, const std::wstring& base) {
  const std::string own = ImageUtil::GetImageExt(ImageUtil::GetImageFormatStr(&picture, Gdiplus::ImageFormatUndefined));
  const Gdiplus::GUID& format = IsDeclaredPictureFormat(own) ? Gdiplus::ImageFormatUndefined : Gdiplus::ImageFormatPNG;
  std::wstring extension;
  if (!ImageUtil::SaveImageToFile(&picture, base, extension, format) || !IsDeclaredPictureFormat(WCSToUTF8(extension)))
    ImageUtil::SaveImageToFile(&picture, base, extension, Gdiplus::ImageFormatPNG);
  return WCSToUTF8(extension);
}

// The texture tiled at full size from the top left; its transparency and
// placement are not written.
void AppendTexture(Node* parent, const Paint& paint, TextureTarget target) {
  Gdiplus::Bitmap* picture = paint.GetTextureBitmap();
  // Without a picture there is no media file to point to.
  if (!picture) return;
  Node* fill = Append(parent, "a:blipFill");
  Set(fill, "dpi", "0");
  Set(fill, "rotWithShape", "1");
  const std::string id = "rId" + std::to_string(target.relId++);
  Node* blip = Append(fill, "a:blip");
  if (target.declaresRelationships) Set(blip, "xmlns:r", OpenXml::kRelationshipsNs);
  Set(blip, "r:embed", id);
  Set(blip, "cstate", "print");
  Node* extension = Append(Append(blip, "a:extLst"), "a:ext");
  Set(extension, "uri", "{28A0092B-C50C-407E-A947-70E740481C1C}");
  Node* localDpi = Append(extension, "a14:useLocalDpi");
  Set(localDpi, "xmlns:a14", "http://schemas.microsoft.com/office/drawing/2010/main");
  Set(localDpi, "val", "0");
  Append(fill, "a:srcRect");
  Node* tile = Append(fill, "a:tile");
  for (const auto& [name, value] :
       {std::pair{"tx", "0"}, {"ty", "0"}, {"sx", "100000"}, {"sy", "100000"}, {"flip", "none"}, {"algn", "tl"}})
    Set(tile, name, value);
  const std::string base = "image" + std::to_string(target.imageIndex++);
  const std::string name = base + "." + SaveTexture(*picture, target.mediaDir + UTF8ToWCS(base));
  if (Node* relationship = Append(target.slideRels, "Relationship")) {
    Set(relationship, "Id", id);
    Set(relationship, "Type", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image");
    Set(relationship, "Target", target.mediaTarget + name);
  }
}

}  // namespace

void DrawingMLWriter::ExportPaint(const Paint* pFill, XmlNode* pParent, const float* pFillRects) {
  if (!pFill || !pParent || !pParent->document()) return;
  switch (pFill->GetType()) {
    case Paint::ePaintNone:
      Append(pParent, "a:noFill");
      return;
    case Paint::ePaintSolid:
      AppendColor(Append(pParent, "a:solidFill"), pFill->GetColorAt(0));
      return;
    case Paint::ePaintSingleGradient:
    case Paint::ePaintGradient:
      AppendGradient(pParent, *pFill, pFillRects);
      return;
    case Paint::ePaintHatch:
      AppendPattern(pParent, *pFill);
      return;
    case Paint::ePaintTexture:
      AppendTexture(pParent, *pFill,
                    {m_pSlideRels, m_strMediaDir, m_nRelId, m_nImageIndex, m_flavour.blipDeclaresRelationships,
                     m_strMediaTarget});
      return;
    default:
      return;
  }
}
