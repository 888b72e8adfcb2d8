#pragma once
// A view whose program ships the mind-map library: each shape a rectangle
// of its topic kind with one text block and the numbering cell (a truth value), as the
// topic commands take them from the library.
#include <map>
#include <memory>
#include <string>

#include "model/core/ShapeKinds.h"
#include "model/geometry/DGRect.h"
#include "model/layout/mmManager.h"
#include "model/testing/EditedPage.h"
#include "model/text/DGText.h"

namespace mm_test {

class TopicLibraryView : public edited_page::ToolView {
 public:
  explicit TopicLibraryView(DGDocument& document) : ToolView(document) {
    DGPage& page = *document.GetPageByIndex(0);
    shapes["Main Idea"] = TopicText(page, ShapeKinds::kCentralTopic, 120, 50, mmLytBalanced);
    shapes["Main Topic"] = TopicText(page, 16, 90, 30);
    shapes["Sub Topic"] = TopicText(page, ShapeKinds::kSubTopic, 70, 20);
  }

  std::string GetLibShapeData(const std::string& library, const std::string& shape, std::string& name) override {
    ++asked;
    if (library != "Mind Map\\Mind Shapes") return {};
    const auto found = shapes.find(shape);
    if (found == shapes.end()) return {};
    name = shape;
    return found->second;
  }

  // The saved text of a topic shape of the kind, w by h, with the layout
  // code.
  static std::string TopicText(DGPage& page, int kind, float w, float h, int layout = 0) {
    std::unique_ptr<DGObject> made(page.CreateObject("Rectangle", true));
    auto& shape = static_cast<DGRect&>(*made);
    shape.SetRectSize(Gdiplus::PointF(0, 0), Gdiplus::PointF(w, h));
    shape.GetMiscSheet().SetShapeType(kind);
    shape.GetMiscSheet().Layout = layout;
    shape.AddTextObj(std::make_unique<DGText>(&shape));
    DGVariant* bullet = shape.GetUserSheet().AutoAddVariant();
    bullet->Name = "mmBullet";
    bullet->Value.SetResultBoolForce(false);
    return shape.ToString();
  }

  std::map<std::string, std::string> shapes;
  int asked = 0;
};

}  // namespace mm_test
