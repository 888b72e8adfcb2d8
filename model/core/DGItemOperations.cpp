// The item's answers to the operations whose item-level work is done by the
// subsystems that draw, edit, style and store items. A plain item draws
// nothing, has no path, no text or picture format and does not move by
// itself; the kinds of item that carry such data give these slots bodies.
#include "model/core/DGItem.h"

void DGItem::SaveTo(rapidxml::xml_node<>* /*parent*/, unsigned /*flags*/) {}
void DGItem::OnPostBuild(const rapidxml::xml_node<>* /*element*/, unsigned /*flags*/) {}
void DGItem::OnBuildChild(const rapidxml::xml_node<>* /*element*/, unsigned /*flags*/, int /*index*/) {}
void DGItem::OnSetAttribute(int /*name*/, const char* /*value*/, unsigned /*flags*/) {}

void DGItem::Draw(Gdiplus::Graphics& /*graphics*/, unsigned /*flags*/) {}
void DGItem::ReplaceTextStr(std::wstring /*find*/, std::wstring /*replace*/) {}
Gdiplus::PointF DGItem::GetAutoCPoint(Gdiplus::RectF /*rect*/, Gdiplus::PointF /*from*/, Gdiplus::PointF to) {
  return to;
}
void DGItem::ApplyDefaultTheme() {}
void DGItem::ApplyTheme(const Theme& /*theme*/) {}
void DGItem::ApplyThemeColor(const ThemeColor& /*colors*/) {}
void DGItem::ApplyThemeEffect(const ThemeEffect& /*effect*/, const ThemeColor& /*colors*/) {}
void DGItem::ApplyThemeText(const ThemeText& /*text*/) {}
TextFormat* DGItem::GetTextFormat() { return nullptr; }
ImageFormat* DGItem::GetImageFormat() { return nullptr; }
void DGItem::SetFormat(const ShapeFormat& /*format*/, unsigned /*mask*/) {}
void DGItem::SetLineFormat(const LineFormat& /*format*/, unsigned /*mask*/) {}
void DGItem::SetFillFormat(const Paint& /*paint*/, unsigned /*mask*/) {}
void DGItem::SetEffectFormat(const EffectFormat& /*effect*/, unsigned /*mask*/) {}
void DGItem::SetTextFormat(const TextFormat& /*format*/, unsigned /*mask*/, bool /*preview*/) {}
void DGItem::SetImageFormat(const ImageFormat& /*format*/, Gdiplus::Bitmap* /*bitmap*/, unsigned /*mask*/) {}
void DGItem::GetModifySFormats(std::vector<ShapeFormat*>& /*formats*/, unsigned /*mask*/) {}
void DGItem::SetModifySFormats(std::vector<ShapeFormat*>& /*formats*/, unsigned /*mask*/, int& /*index*/) {}
void DGItem::GetModifyTFormats(std::vector<TextFormat*>& /*formats*/, std::vector<std::wstring>& /*rtfs*/,
                               unsigned /*mask*/) {}
void DGItem::SetModifyTFormats(std::vector<TextFormat*>& /*formats*/, std::vector<std::wstring>& /*rtfs*/,
                               unsigned /*mask*/, int& /*index*/) {}
void DGItem::UpdateTextPreviewOutline() {}
bool DGItem::SaveToMetafile(std::wstring /*path*/, Gdiplus::SizeF /*size*/) { return false; }
bool DGItem::SaveToMetafile(std::wstring /*path*/, float /*scaleX*/, float /*scaleY*/) { return false; }
void DGItem::SaveToMMXml(rapidxml::xml_node<>* /*parent*/, std::string /*name*/) {}
void DGItem::RebuildData() {
  SetMaster();
  BuildDependents();
}
DGMulSel* DGItem::GetToggleCloud(bool /*create*/) { return nullptr; }
Gdiplus::RectF DGItem::SetLayoutMode(int /*layout*/, int /*mode*/) { return m_outline; }
Gdiplus::RectF DGItem::SetFlexoStyle(eFlexoStyle /*style*/) { return m_outline; }
