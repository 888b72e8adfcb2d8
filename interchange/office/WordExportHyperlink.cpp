// An item's first hyperlink as the click action of the element naming it,
// with its relationship in the main document's relationship part, which
// every page shares.
#include <string>

#include "base/StringConversions.h"
#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/OfficeXml.h"
#include "interchange/office/OpenXmlNames.h"
#include "interchange/office/WordExport.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"

void WordExport::ExportHyperlink(DGHyperLinkSheet& pLinks, XmlNode* pParent) {
  const DGHyperLink* link = pLinks.GetAt(0);
  if (!link || !pParent || !pParent->document()) return;
  // A Word document has no slides to jump to and its pages are not parts:
  // a link into the document is left out rather than naming a part the
  // package does not hold.
  if (link->Type == DGHyperLink::kInDocument || link->Address.empty()) return;
  const std::string id = "rId" + std::to_string(m_nRelId++);
  XmlNode* click = DrawingMLNodes::Append(pParent, "a:hlinkClick");
  DrawingMLNodes::Set(click, "r:id", id);
  DrawingMLNodes::Set(click, "action", "ppaction://hlinkfile");
  if (m_pSlideRels)
    OfficeXml::AppendRelationship(m_pSlideRels, id, OpenXml::kHyperlinkRel,
                                  WCSToUTF8(link->Type == DGHyperLink::kWeb ? link->GetWebPageUrl() : link->Address),
                                  true);
}
