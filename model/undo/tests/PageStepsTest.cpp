// The steps that change a page's layers, tree and hidden branches: each
// edit of the table is done, undone, redone and undone again, and the page
// as its file records it (with its active layer) must match the state
// before or after the edit at every turn, with the document marked changed.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "base/XmlPrinter.h"
#include "model/core/XmlFlags.h"
#include "model/testing/EditedPage.h"
#include "model/undo/ChangeActiveLayerAction.h"

namespace {

using namespace edited_page;

class PageSteps : public EditedPage {
 public:
  using EditedPage::Box;
  using EditedPage::document;
  using EditedPage::Item;
  using EditedPage::Manager;
  using EditedPage::page;

  // The page as its file records it, and which layer is active.
  std::string Snapshot() const {
    rapidxml::xml_document<> xml;
    auto* root = xml.allocate_node(rapidxml::node_element, "Page");
    xml.append_node(root);
    page->SaveTo(root, XmlFlags::WithVersion(0, XmlFlags::kCurrentMajor, XmlFlags::kCurrentMinor));
    return PrintXml(*root, true) + "active layer " + std::to_string(page->GetActiveLayerIndex());
  }
  DGLayer& AddLayer() {
    auto* layer = static_cast<DGLayer*>(page->CreateObject("Layer", true));
    page->AppendChild(layer, true);
    return *layer;
  }
  // Files a step made before the change it records.
  void File(Action* step) {
    Manager().EmptyRedoStack();
    Manager().AddUndoAction(step);
  }
};

struct Edit {
  const char* name;
  // Builds the page the edit starts from.
  std::function<void(PageSteps&)> prepare;
  // Makes the edit and files its step.
  std::function<void(PageSteps&)> edit;
};

void PrintTo(const Edit& edit, std::ostream* out) { *out << edit.name; }

const Edit kEdits[] = {
    {"layer switch",
     [](PageSteps& t) {
       t.AddLayer();
       t.AddLayer();
     },
     [](PageSteps& t) { t.Manager().DoAction(new ChangeActiveLayerAction(&t.document, 2)); }},
};

class EditRoundTrip : public PageSteps, public ::testing::WithParamInterface<Edit> {};

TEST_P(EditRoundTrip, UndoAndRedoAlternateBetweenBeforeAndAfter) {
  GetParam().prepare(*this);
  const std::string before = Snapshot();
  GetParam().edit(*this);
  const std::string after = Snapshot();
  ASSERT_NE(before, after) << "the edit changes the page";
  ASSERT_EQ(Manager().GetUndoDepth(), 1);
  for (const bool undo : {true, false, true}) {
    document.SetModified(false);
    if (undo)
      Manager().Undo(1);
    else
      Manager().Redo(1);
    EXPECT_EQ(Snapshot(), undo ? before : after) << (undo ? "undone" : "redone");
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(Manager().GetUndoDepth() + Manager().GetRedoDepth(), 1) << "the step stays";
  }
}

std::string EditName(const ::testing::TestParamInfo<Edit>& edit) {
  std::string name = edit.param.name;
  for (char& c : name)
    if (c == ' ' || c == '-') c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Edits, EditRoundTrip, ::testing::ValuesIn(kEdits), EditName);

TEST_F(PageSteps, ALayerSwitchWhoseLayerWentAwayIsDropped) {
  AddLayer();
  DGLayer& last = AddLayer();
  page->SetActiveLayer(&last);
  Manager().DoAction(new ChangeActiveLayerAction(&document, 0));
  page->RemoveChild(&last);
  const std::string before = Snapshot();
  Manager().Undo(1);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(Manager().GetUndoDepth() + Manager().GetRedoDepth(), 0) << "no layer at the stored position: dropped";
}

}  // namespace
