// The dispatch of each item to its writer, and the link area of an item's
// first hyperlink over its outline.
#include <cmath>

#include "base/StringConversions.h"
#include "model/core/ForEachChildItem.h"
#include "model/document/DGDocument.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/gantt/DGGantt.h"
#include "model/geometry/DGGroup.h"
#include "model/geometry/DGShape.h"
#include "model/table/DGTable.h"
#include "pdf/Folioprint.h"
#include "pdf/LinkAnnotations.h"

namespace {

// Older documents mark files to be launched with this type as well.
constexpr int kLaunchedFile = 4;

// Truncated toward zero; coordinates that fit no int make no link.
bool ToLinkCoordinate(double value, int& out) {
  // The negated test also turns away NaN, for which every comparison is false. It must precede the
  // cast, which is undefined for values outside the range of int. 90.7 becomes 90 and -2.7 becomes
  // -2.
  if (!(std::fabs(value) < 2147483647.0)) return false;
  out = static_cast<int>(value);
  return true;
}

}  // namespace

// An item skipped here gets no link either, and with a skipped group its children go too.
void Folioprint::ExportItem(DGItem* item, bool groupShadow) {
  if (!item || item->ObjToGuideLine() || item->GetMiscSheet().IsHidden()) return;
  DrawTextsUnder(*item);
  // ExportShape takes groups as well, so the group test stays ahead of the shape test: only
  // ExportGroup draws the children.
  if (DGGroup* group = item->ObjToGroup())
    ExportGroup(group, groupShadow);
  else if (item->ObjToImage() || item->ObjToMetafile() || item->ObjToOle())
    ExportImage(item, groupShadow);
  else if (DGShape* shape = item->ObjToShape())
    ExportShape(shape, groupShadow);
  else if (DGTable* table = item->ObjToTable())
    ExportTable(table, groupShadow);
  else if (DGGantt* gantt = item->ObjToGantt())
    ExportGantt(gantt, groupShadow);
  AddItemLink(item);
}

void Folioprint::ExportGroup(DGGroup* group, bool groupShadow) {
  if (group->GetMiscSheet().IsHidden()) return;
  // True once this group or one around it casts the shadow for its children, and passed on through
  // nested groups. The group's own shape below gets the incoming value instead, so its own setting
  // does not suppress its shadow.
  const bool childrenShadow = groupShadow || group->GetGroupSheet().GroupShadow;
  ForEachChildItem(*group, [&](DGItem& child) { ExportItem(&child, childrenShadow); });
  // Called again because drawing the children came after the call in ExportItem, and the group's
  // shape is about to be painted over them.
  DrawTextsUnder(*group);
  ExportShape(group, groupShadow);
}

// Uses m_scale to turn page units into output units, so the scale must be set before.
void Folioprint::AddItemLink(DGItem* item) {
  const DGHyperLinkSheet& links = item->GetHyperLinkSheet();
  if (links.IsEmpty()) return;
  const Gdiplus::RectF outline = item->GetOutline();
  const double s = m_scale;
  AddLink(*links.GetAt(0), outline.X * s, outline.Y * s, (outline.X + outline.Width) * s,
          (outline.Y + outline.Height) * s);
}

// For pages made as pictures: nothing is drawn, only link areas are added, including those of the
// shown tasks in a chart.
void Folioprint::AddPictureLinks(DGItem* item) {
  AddItemLink(item);
  DGGantt* gantt = item->ObjToGantt();
  if (!gantt) return;
  for (const auto& task : gantt->Tasks) {
    if (task->Hidden) continue;
    for (const DGGanttCell& cell : task->Cells)
      if (cell.Type == DGGantt::kHyperlinkColumn) AddGanttTaskLinks(*gantt, *task);
  }
}

void Folioprint::AddLink(const DGHyperLink& link, double left, double top, double right, double bottom) {
  LinkAnnotations::Area area;
  if (!ToLinkCoordinate(left, area.left) || !ToLinkCoordinate(top, area.top) || !ToLinkCoordinate(right, area.right) ||
      !ToLinkCoordinate(bottom, area.bottom))
    return;
  // An address rules out a page link: if its type is neither web nor file, no link is made. Only
  // an empty address leads to the page lookup below.
  if (!link.Address.empty()) {
    if (link.Type == DGHyperLink::kWeb)
      m_links.AddWebLink(area, WCSToUTF8(link.GetWebPageUrl()));
    else if (link.Type == DGHyperLink::kFile || link.Type == kLaunchedFile)
      m_links.AddLaunchLink(area, WCSToUTF8(link.Address));
    return;
  }
  if (!m_document) return;
  const DGPage* target = m_document->GetPageByName(link.GetLinkedPageName());
  // Page indexes count from 0 and the link's page numbers from 1, so the first page is passed as
  // 1. A name that matches no page makes no link.
  if (target) m_links.AddLocalLink(area, m_document->GetPageIndex(target) + 1);
}
