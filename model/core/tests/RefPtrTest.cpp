/*
 * Checks how RefPtr counts references on nodes and what a page's Create leaves bound. The
 * reference tests watch a node through a flag set by its destructor, so they can tell a lower
 * count from a node that is really gone. The creation test looks objects up by ID on the page.
 */
#include "model/core/RefPtr.h"

#include <gtest/gtest.h>

#include "model/core/DGObject.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"

namespace {

// A node that says when it is gone.
class WatchedNode : public DGObject {
 public:
  explicit WatchedNode(bool& gone) : DGObject(eObjShape), m_gone(gone) {}
  ~WatchedNode() override { m_gone = true; }
  DGObject* Clone(int) override { return nullptr; }

 private:
  // The flag belongs to the test and must outlive the node, since the destructor writes through
  // this reference.
  bool& m_gone;
};

TEST(RefPtrTest, AHeldNodeOutlivesItsParentsReleaseAndGoesWithItsLastHolder) {
  DGPage page(nullptr);
  bool gone = false;
  auto* node = new WatchedNode(gone);
  page.AppendChild(node, true);
  {
    RefPtr<WatchedNode> held(node);
    page.RemoveChild(node, true);
    EXPECT_FALSE(gone);
    EXPECT_EQ(held->GetRefCount(), 1);
  }
  EXPECT_TRUE(gone);
}

TEST(RefPtrTest, CopiesTakeAReferenceMovesHandItOnAndResetLetsGo) {
  bool gone = false;
  RefPtr<WatchedNode> first(new WatchedNode(gone));
  {
    const RefPtr<WatchedNode> copy = first;
    EXPECT_EQ(first->GetRefCount(), 2);
  }
  RefPtr<WatchedNode> moved = std::move(first);
  EXPECT_FALSE(first);
  EXPECT_EQ(moved->GetRefCount(), 1);
  moved = moved;  // a holder given itself keeps its one reference
  EXPECT_EQ(moved->GetRefCount(), 1);
  moved.reset();
  EXPECT_TRUE(gone);
  EXPECT_FALSE(moved);
}

TEST(RefPtrTest, AnAdoptedReferenceIsTheHoldersOwnAndGoesWithIt) {
  bool gone = false;
  auto* node = new WatchedNode(gone);
  // A new node counts 0 and Adopt adds nothing, so this call makes the 1 that the holder takes
  // over.
  node->AddRef();
  {
    const RefPtr<WatchedNode> held = RefPtr<WatchedNode>::Adopt(node);
    EXPECT_EQ(held->GetRefCount(), 1);
  }
  EXPECT_TRUE(gone);
  EXPECT_FALSE(RefPtr<WatchedNode>::Adopt(nullptr));
}

TEST(PageCreateTest, AKindOfTheAskedTypeIsMadeAndAnyOtherLeavesNothingBehind) {
  DGPage page(nullptr);
  const std::unique_ptr<DGLayer> layer = page.Create<DGLayer>("Layer");
  ASSERT_TRUE(layer);
  EXPECT_EQ(page.GetObjectByID(layer->GetID()), layer.get());

  const unsigned long before = page.GetUniqueID();
  EXPECT_FALSE(page.Create<DGLayer>("Rectangle"));
  // With before at 10 this asks for IDs 10 to 13, which is wide enough whether or not GetUniqueID
  // uses up a number itself.
  for (unsigned long id = before; id < before + 4; ++id)
    EXPECT_EQ(page.GetObjectByID(id), nullptr) << "the rectangle made on the way is unbound again";
  EXPECT_FALSE(page.Create<DGLayer>("NoSuchKind"));
}

}  // namespace
