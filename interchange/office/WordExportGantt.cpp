// A Gantt chart as a WordprocessingML drawing group: the group carries
// the chart's name, hyperlink and box, the shared chart drawing fills it
// with Word shapes, text boxes and pictures through the Word primitives.
#include <optional>
#include <string>

#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/OfficeXml.h"
#include "interchange/office/OpenXmlNames.h"
#include "interchange/office/PPTXml.h"
#include "interchange/office/TextShapePlacement.h"
#include "interchange/office/WordExport.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/gantt/DGGantt.h"
#include "platform/gdiplus/imaging/Image.h"

using DrawingMLNodes::Append;
using DrawingMLNodes::Set;
using DrawingMLNodes::SetWhole;
using Gdiplus::PointF;
using Gdiplus::RectF;

void WordExport::ExportGantt(DGGantt* pGantt, XmlNode* pParent, PointF ptOffset, bool bOwnAnchor) {
  if (!pGantt || pGantt->GetMiscSheet().IsHidden() || !pParent || !pParent->document()) return;
  XmlNode* group = Append(pParent, bOwnAnchor ? "wpg:wgp" : "wpg:grpSp");
  XmlNode* names = Append(group, "wpg:cNvPr");
  SetWhole(names, "id", pGantt->GetID());
  DrawingMLNodes::SetText(names, "name", pGantt->GetName8());
  if (pGantt->GetHyperLinkSheet().GetCount() > 0) ExportHyperlink(pGantt->GetHyperLinkSheet(), names);
  Append(group, "wpg:cNvGrpSpPr");
  const PointF origin = ExportTransform(pGantt, Append(group, "wpg:grpSpPr"), ptOffset, true);
  DrawGanttChart(*pGantt, group, origin);
}

void WordExport::ExportPic(RectF rect, Gdiplus::Image* pImage, XmlNode* pParent, PointF ptOffset,
                           DGHyperLinkSheet* pLinks, const Gdiplus::GUID& format) {
  if (!pImage || !pParent || !pParent->document()) return;
  // The media file comes first: a picture naming a part the package does
  // not hold makes readers report the whole package as damaged.
  const std::optional<std::string> media = SaveMediaFile(pImage, format);
  if (!media) return;

  const int id = ++m_nShapeId;
  XmlNode* pic = Append(pParent, "pic:pic");
  Set(pic, "xmlns:pic", OpenXml::kPictureNs);
  XmlNode* nv = Append(pic, "pic:nvPicPr");
  XmlNode* names = Append(nv, "pic:cNvPr");
  SetWhole(names, "id", id);
  Set(names, "name", "image " + std::to_string(id));
  if (pLinks && pLinks->GetCount() > 0) ExportHyperlink(*pLinks, names);
  Append(nv, "pic:cNvPicPr");
  const std::string relationshipId = "rId" + std::to_string(m_nRelId++);
  PPTXml::AppendBlipFill(pic, m_flavour, relationshipId);
  XmlNode* spPr = Append(pic, "pic:spPr");
  PPTXml::AppendOffExt(Append(spPr, "a:xfrm"), m_nEmuPerPixel, rect, ptOffset);
  Set(Append(spPr, "a:prstGeom"), "prst", "rect");
  if (m_pSlideRels)
    OfficeXml::AppendRelationship(m_pSlideRels, relationshipId, OpenXml::kImageRel, m_strMediaTarget + *media);
  ++m_nImageIndex;
}
