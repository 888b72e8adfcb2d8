#pragma once
// The document-wide org-chart commands: the display settings (shape size,
// photo) and the list of fields the chart shapes show, each applied to
// every chart shape of every page as one undo step that also gives the
// document its former settings back.
#include <string>
#include <vector>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGDocument;
class sOrgFieldDisplay;
struct DGProperty;

namespace OrgChartFieldCommands {

// Which of the shape sizes the new settings change by more than a rounding:
// 0x2 the width, 0x4 the height.
unsigned SizeChanges(const sOrgFieldDisplay& before, const sOrgFieldDisplay& after);

// The document takes the settings and every chart shape follows them (the
// changed sizes included); with layOut the charts are laid out again, as
// shapes of another size need. Returns the active page's area to repaint.
Gdiplus::RectF ApplyDisplay(DGDocument& document, const sOrgFieldDisplay& chosen, bool layOut);

// The document's fields become those of the shape-data rows, after the
// fields named in removed went; every chart shape carries and shows them.
Gdiplus::RectF ApplyFields(DGDocument& document, const std::vector<DGProperty>& rows,
                           const std::vector<std::wstring>& removed);

}  // namespace OrgChartFieldCommands
