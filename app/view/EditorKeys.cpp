/*
 * Translates wxWidgets key codes to virtual-key codes through a fixed table and tests for arrow
 * keys.
 */
#include "app/view/EditorKeys.h"

#include <wx/defs.h>

#include "platform/richtext/CRichEditCtrl.h"

unsigned EditorKeyOf(int code) {
  switch (code) {
    case WXK_LEFT:
      return VK_LEFT;
    case WXK_RIGHT:
      return VK_RIGHT;
    case WXK_UP:
      return VK_UP;
    case WXK_DOWN:
      return VK_DOWN;
    case WXK_HOME:
      return VK_HOME;
    case WXK_END:
      return VK_END;
    case WXK_DELETE:
      return VK_DELETE;
    case WXK_BACK:
      return VK_BACK;
    case WXK_SHIFT:
      return VK_SHIFT;
    case WXK_CONTROL:
      return VK_CONTROL;
    default:
      // Letters land here, and so do Return, Tab and the page keys; callers must treat 0 as no key
      // to pass on.
      return 0;
  }
}

bool IsArrowKey(int wxKeyCode) {
  return wxKeyCode == WXK_LEFT || wxKeyCode == WXK_RIGHT || wxKeyCode == WXK_UP || wxKeyCode == WXK_DOWN;
}
