#pragma once
// The step of the document's page numbering: made before the numbering
// changes, it keeps the style and position from before, and every Execute
// or UnExecute exchanges them with the document's.
#include <string>

#include "model/undo/Action.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DocAction : public Action {
 public:
  // The rectangle is not used: the whole view shows page numbers.
  DocAction(DGDocument* document, std::wstring name, Gdiplus::RectF unused);

  bool Execute() override { return Switch(); }
  bool UnExecute() override { return Switch(); }

 private:
  // False without a document.
  bool Switch();

  int m_pageNumberStyle = 0;
  int m_pageNumberPos = 0;
};
