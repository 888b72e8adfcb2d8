/*
 * Turns a line of text into glyph outlines and files them on a page as a shape. CreateVectorText
 * fills a path through OutlineText, then AddTextPathShape hands that path to a new shape and
 * records the insertion as a step. A path without points ends in null before any shape exists.
 */
#include "model/text/VectorTextEdit.h"

#include "model/core/TextIds.h"
#include "model/document/page/DGPage.h"
#include "model/render/DGView.h"
#include "model/text/DGTextPath.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/StepNames.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/text/FontFamily.h"
#include "platform/gdiplus/text/StringFormat.h"

namespace VectorTextEdit {

Gdiplus::Status OutlineText(Gdiplus::GraphicsPath& path, const std::wstring& text, const std::wstring& face, int size,
                            int style, const Gdiplus::RectF& layout) {
  path.Reset();
  const Gdiplus::FontFamily named(face.c_str());
  const Gdiplus::FontFamily* family = named.IsAvailable() ? &named : Gdiplus::FontFamily::GenericSansSerif();
  Gdiplus::StringFormat format;
  format.SetAlignment(Gdiplus::StringAlignmentCenter);
  format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
  return path.AddString(text.c_str(), static_cast<Gdiplus::INT>(text.size()), family, style,
                        static_cast<Gdiplus::REAL>(size), layout, &format);
}

DGTextPath* AddTextPathShape(DGPage& page, Gdiplus::GraphicsPath& path, Gdiplus::PointF pin,
                             const std::wstring& stepName) {
  if (path.GetPointCount() == 0) return nullptr;
  // The name must match the one RegisterTextItemKinds adds; the shape leaves its unique pointer
  // because AddShape takes a raw one.
  DGTextPath* shape = page.Create<DGTextPath>("TextPath").release();
  if (!shape) return nullptr;
  // The outlines go in first, so the shape is complete when the step is recorded.
  shape->InitData(path, pin);
  DGOpeAssist::AddShape(&page, shape, stepName);
  return shape;
}

DGTextPath* CreateVectorText(DGView& view, const std::wstring& text, const std::wstring& face, int size, int style) {
  DGPage* page = view.GetActivePage();
  if (text.empty() || !page) return nullptr;
  // Alternate filling keeps enclosed outlines, such as the middle of an "o", open.
  Gdiplus::GraphicsPath path(Gdiplus::FillModeAlternate);
  OutlineText(path, text, face, size, style, kShapeLayout);
  return AddTextPathShape(*page, path, view.GetCenterPt(), StepNames::Load(TextIds::Steps::kVectorText));
}

}  // namespace VectorTextEdit
