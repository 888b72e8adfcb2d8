// An item's first hyperlink as a click action: a jump to the slide of a
// page of the document, or an external link to a file or web address, each
// with its relationship in the slide's relationship part.
#include <string>

#include "base/StringConversions.h"
#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/OfficeXml.h"
#include "interchange/office/OpenXmlNames.h"
#include "interchange/office/PPTExport.h"
#include "model/document/DGDocument.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"

namespace {

using DrawingMLNodes::Set;

bool IsExternalLink(const DGHyperLink& link) { return link.Type != DGHyperLink::kInDocument && !link.Address.empty(); }

}  // namespace

void PPTExport::ExportHyperlink(DGHyperLinkSheet& pLinks, XmlNode* pParent) {
  const DGHyperLink* link = pLinks.GetAt(0);
  if (!link || !pParent || !pParent->document()) return;
  const bool external = IsExternalLink(*link);
  std::string target;
  if (external) {
    target = WCSToUTF8(link->Type == DGHyperLink::kWeb ? link->GetWebPageUrl() : link->Address);
  } else {
    // A page that has no slide here (only the active page is exported)
    // cannot be jumped to: naming its slide part would damage the package.
    // A name that matches no page jumps to the first slide.
    const DGPage* page = m_pDocument ? m_pDocument->GetPageByName(link->GetLinkedPageName()) : nullptr;
    const int slide = page ? PageNumberOf(page) : 1;
    if (slide == 0) return;
    target = "slide" + std::to_string(slide) + ".xml";
  }
  const std::string id = "rId" + std::to_string(m_nRelId++);
  XmlNode* click = DrawingMLNodes::Append(pParent, "a:hlinkClick");
  Set(click, "r:id", id);
  Set(click, "action", external ? "ppaction://hlinkfile" : "ppaction://hlinksldjump");
  // Without a relationship part the click keeps an id that names nothing.
  if (m_pSlideRels)
    OfficeXml::AppendRelationship(m_pSlideRels, id, external ? OpenXml::kHyperlinkRel : OpenXml::kSlideRel, target,
                                  external);
}
