#pragma once
// Packaged drawings built in place: the parts a test names, zipped, and
// opened through the importer into a document.
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "archive/tests/ZipTestSupport.h"
#include "interchange/vsdx/VsdxImporter.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/render/format/DGColor.h"
#include "platform/testing/TestFolder.h"

namespace vsdx_test {

using Parts = std::map<std::string, std::string>;

inline std::string Zipped(const Parts& parts) {
  RawArchive archive;
  for (const auto& [name, content] : parts) archive.entries.push_back({name, content});
  return BuildZip(archive);
}

// A drawing of one page part per entry of pages (its shapes and
// connections as the text inside "PageContents"), each page listed with
// the attributes and page sheet given.
struct PageSpec {
  std::string attributes;  // of the "Page" element in "pages.xml"
  std::string sheet;       // the page sheet's cells
  std::string contents;    // inside "PageContents"; no part when empty
};

inline Parts Drawing(const std::vector<PageSpec>& pages, const std::string& styles = {}) {
  Parts parts;
  parts["visio/document.xml"] = "<VisioDocument><StyleSheets>" + styles + "</StyleSheets></VisioDocument>";
  std::string list = "<Pages>";
  std::string relationships = "<Relationships>";
  for (size_t i = 0; i < pages.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    list += "<Page " + pages[i].attributes + "><PageSheet>" + pages[i].sheet + "</PageSheet>";
    if (!pages[i].contents.empty()) {
      list += "<Rel r:id='rId" + number + "'/>";
      relationships += "<Relationship Id='rId" + number + "' Target='page" + number + ".xml'/>";
      parts["visio/pages/page" + number + ".xml"] = "<PageContents>" + pages[i].contents + "</PageContents>";
    }
    list += "</Page>";
  }
  parts["visio/pages/pages.xml"] = list + "</Pages>";
  parts["visio/pages/_rels/pages.xml.rels"] = relationships + "</Relationships>";
  return parts;
}

inline uint32_t Argb(DGColor color) { return color.GetColor().GetValue(); }
// A "Cell" element; a formula only when one is given.
inline std::string Cell(const std::string& name, const std::string& value, const std::string& unit = {},
                        const std::string& formula = {}) {
  return "<Cell N='" + name + "' V='" + value + "'" + (unit.empty() ? "" : " U='" + unit + "'") +
         (formula.empty() ? "" : " F='" + formula + "'") + "/>";
}

// A box of 2 by 1 inches whose pin is its centre, at the pin given.
inline std::string Box(int id, const std::string& pinX, const std::string& pinY, const std::string& extra = {}) {
  return "<Shape ID='" + std::to_string(id) + "' NameU='Box" + std::to_string(id) + "' Type='Shape'>" +
         Cell("PinX", pinX) + Cell("PinY", pinY) + Cell("Width", "2") + Cell("Height", "1") + Cell("LocPinX", "1") +
         Cell("LocPinY", "0.5") + extra + "</Shape>";
}

inline std::string Shapes(const std::string& shapes) { return "<Shapes>" + shapes + "</Shapes>"; }

inline std::string Size(const std::string& width, const std::string& height, const std::string& unit = "IN") {
  return Cell("PageWidth", width, unit) + Cell("PageHeight", height, unit);
}

inline DGItem* First(DGPage& page) {
  DGLayer* layer = page.GetActiveLayer();
  DGObject* child = layer ? layer->GetFirstChild() : nullptr;
  return child ? child->ObjToItem() : nullptr;
}

inline DocumentLoadResult Open(const TestFolder& folder, const std::string& bytes, DGDocument& document) {
  return VsdxImporter::OpenPackage(document, folder.Write("drawing.vsdx", bytes).wstring());
}

// Glue records and formulas find objects by ID: no two objects of a page
// may share one, and each must be the one the page's map finds.
inline ::testing::AssertionResult IDsAreUnique(DGPage& page) {
  std::set<ShapeID> seen;
  DGObject* node = nullptr;
  while (page.PreTraverseIterate(node, true)) {
    if (!seen.insert(node->GetID()).second)
      return ::testing::AssertionFailure() << "two objects of ID " << node->GetID();
    if (page.GetObjectByID(node->GetID()) != node)
      return ::testing::AssertionFailure() << "the page's map does not find the object of ID " << node->GetID();
  }
  return ::testing::AssertionSuccess();
}

}  // namespace vsdx_test
