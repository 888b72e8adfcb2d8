/*
 * Writes edited colours and a name into a colour set itself, which always reports success, or into
 * a copy whose acceptance the list decides.
 */
#include "app/frame/ThemeColorSetEdit.h"

#include "model/render/ThemeColor.h"
#include "model/render/ThemeColors.h"

namespace ThemeColorSetEdit {

Gdiplus::Color Opaque(Gdiplus::Color picked) {
  return Gdiplus::Color(255, picked.GetR(), picked.GetG(), picked.GetB());
}

bool Apply(ThemeColors& list, ThemeColor& set, Mode mode, const Colors& colors, const std::wstring& name) {
  if (mode == kEditInPlace) {
    set.SetColors(colors.data(), static_cast<int>(colors.size()));
    set.SetName(name);
    return true;
  }
  // Editing a copy leaves the original as it was even when the list refuses.
  ThemeColor copy = set;
  copy.SetColors(colors.data(), static_cast<int>(colors.size()));
  copy.SetPreDefine(false);
  copy.SetName(name);
  return list.AddClrTheme(copy);
}

}  // namespace ThemeColorSetEdit
