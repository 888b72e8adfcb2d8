// The view's side of a theme preview: the drawing asks it for each item's
// format while a theme gallery's entry is hovered, and it answers with the
// item's format under the previewed theme, as applying it would make it.
#include "app/view/CEditorView.h"
#include "app/view/GalleryFormats.h"
#include "app/view/GalleryTextFormats.h"
#include "model/document/DGDocument.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/render/ShapeFormat.h"
#include "model/render/Theme.h"

void CEditorView::SetPreviewTheme(const Theme& theme) { m_previewTheme = std::make_unique<Theme>(theme); }

// Follows the locks that applying the theme to the item obeys: a shadow
// lock keeps the item's shadow.
bool CEditorView::SetPreShapeFmt(ShapeFormat& format, unsigned lockWord, int /*mode*/) {
  if (ShowPreviewedFormat(GetPreFormat(), m_previewShapeFormat, format)) return true;
  if (!m_previewTheme || !m_pEditorDoc) return false;
  using Lock = DGProtectionSheetU;
  if (lockWord & (Lock::kLockFormat | Lock::kLockFromTheme)) return false;
  const bool shadowLocked = (lockWord & Lock::kLockShadow) != 0;
  const ThemeColor& colors = m_previewTheme->GetThemeColor();
  switch (GetPreFormat()) {
    case kPreviewThemeColors:
      colors.ApplyShapeFmt(format);
      return true;
    case kPreviewThemeEffects:
      if (shadowLocked) return false;
      m_previewTheme->GetThemeEffect().ApplyShapeFmt(format, m_pEditorDoc->GetTheme().GetThemeColor());
      return true;
    case kPreviewWholeTheme:
      if (shadowLocked) format.SetQuickMaskForce(format.GetQuickMask() | static_cast<int>(ShapeFormat::kProtectShadow));
      m_previewTheme->GetThemeEffect().ApplyShapeFmt(format, colors);
      colors.ApplyShapeFmt(format);
      return true;
    default:
      return false;
  }
}

bool CEditorView::SetPreTextFmt(TextFormat& format, unsigned /*lockWord*/, int /*option*/) {
  return ShowPreviewedTextFormat(GetPreFormat(), m_previewTextFormat, format) ||
         ShowPreviewedTextField(GetPreFormat(), m_previewTextFormat, format);
}
