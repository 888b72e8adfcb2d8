/*
 * Drives the object tree through small nodes hung under a page and checks what a maintainer of
 * that tree may rely on. Parents hold counted references to their children in a doubly linked
 * list, and the page keeps a separate map from ID to object, so most edits must keep list, counts
 * and map in step. A node gets its ID when it joins the page, and its map entry in the same call
 * or in a later bind. The ID counter is shared by the whole process, so tests compare against a
 * value read beforehand. Later tests cover equality, casts, text IDs and page copies.
 */
#include "model/core/DGObject.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/QuarkManager.h"
#include "model/document/page/DGPage.h"

namespace {

// A plain node kind for the tree tests.
class Node : public DGObject {
 public:
  explicit Node(DGObject_Type type = eObjShape) : DGObject(type) {}
  // Without kCopyRefCount the copy starts with a count of 0, so nobody owns it yet. The caller
  // either gives it to a parent or calls AddRef and then Release to delete it together with its
  // children.
  DGObject* Clone(int flags) override {
    Node* copy = new Node(m_type);
    copy->Assign(*this, flags);
    return copy;
  }
};

// Children of a node in list order, named by their IDs.
std::vector<DGObject*> ChildrenOf(const DGObject& parent) {
  std::vector<DGObject*> children;
  // Follows the forward links alone; the result holds plain pointers without references, so it is
  // good only while the nodes live.
  for (DGObject* child = parent.GetFirstChild(); child; child = child->GetNext()) children.push_back(child);
  return children;
}

// gtest builds a new fixture for each test, so every test starts with an empty page. The nodes
// left on it are released when the page goes; a test has to clean up just those it took out or
// holds an extra reference to.
class TreeTest : public ::testing::Test {
 protected:
  // A node under the page, with a fresh ID, bound.
  Node* AddToPage(DGObject& parent) {
    // The page takes the reference and the returned pointer is borrowed. It dangles once the node
    // is removed with release, unless the test called AddRef.
    Node* node = new Node;
    parent.AppendChild(node, true);
    return node;
  }

  DGPage m_page{nullptr};
};

TEST_F(TreeTest, AddChildGivesASubtreeFreshIdsAndBindsThem) {
  Node* group = new Node(eObjGroup);
  Node* member = new Node;
  Node* inner = new Node;
  group->AppendChild(member, false);
  member->AppendChild(inner, false);
  EXPECT_EQ(member->GetID(), 0u);  // no page yet, nothing to draw from

  // Has to come after the subtree is built and before it joins the page: the call passes the page
  // down to the descendants, and a descendant without a page keeps ID 0.
  group->SetPage(&m_page);
  m_page.AppendChild(group, true);
  for (DGObject* node :
       {static_cast<DGObject*>(group), static_cast<DGObject*>(member), static_cast<DGObject*>(inner)}) {
    EXPECT_NE(node->GetID(), 0u);
    EXPECT_EQ(m_page.GetObjectByID(node->GetID()), node);
  }
  EXPECT_NE(group->GetID(), member->GetID());
  // A new node starts at 0 and the parent's list adds the one reference; binding in the map adds
  // none.
  EXPECT_EQ(group->GetRefCount(), 1);
  EXPECT_EQ(member->GetParent(), group);
}

TEST_F(TreeTest, AddChildWithoutBindLeavesTheMapAlone) {
  Node* node = new Node;
  m_page.AppendChild(node, false);
  // Drawing an ID and registering it are separate steps. A node added without binding can't be
  // looked up until BindToID runs.
  EXPECT_NE(node->GetID(), 0u);
  EXPECT_EQ(m_page.GetObjectByID(node->GetID()), nullptr);
}

TEST_F(TreeTest, DeeperNodesWithoutPageDrawButKeepNoId) {
  Node* group = new Node(eObjGroup);
  Node* member = new Node;
  group->AppendChild(member, false);
  // Both nodes draw from the counter, but the member's number is dropped. From a counter of 200
  // the group would keep one ID, the member would stay at 0 and the counter would stand at 202.
  const unsigned before = DGPage::currentMaxID;
  m_page.AppendChild(group, true);
  EXPECT_NE(group->GetID(), 0u);
  EXPECT_EQ(member->GetID(), 0u);  // it has no page of its own
  EXPECT_EQ(DGPage::currentMaxID, before + 2);
}

// The second argument of AddChild is the sibling to insert after, and null means the front. The
// list grows as a b, front a b, front a b last, front a middle b last. Indexes start at 0, so with
// five children index 5 is already past the end.
TEST_F(TreeTest, InsertionPointsOrderTheList) {
  Node* a = AddToPage(m_page);
  Node* b = AddToPage(m_page);
  Node* front = new Node;
  m_page.AddChild(front, nullptr, false);
  Node* last = new Node;
  m_page.AddChild(last, b, false);
  Node* middle = new Node;
  m_page.AddChild(middle, a, false);
  EXPECT_EQ(ChildrenOf(m_page), (std::vector<DGObject*>{front, a, middle, b, last}));
  EXPECT_EQ(m_page.GetLastChild(), last);
  EXPECT_EQ(m_page.GetChildrenCount(), 5);
  EXPECT_EQ(m_page.GetChildAt(2), middle);
  EXPECT_EQ(m_page.GetChildAt(5), nullptr);
  EXPECT_EQ(m_page.GetChildAt(-1), nullptr);
  EXPECT_EQ(m_page.GetChildIndex(b), 3);
  EXPECT_EQ(m_page.GetChildIndex(&m_page), -1);
  EXPECT_EQ(b->GetPrev(), middle);
  EXPECT_EQ(front->GetPrev(), nullptr);
}

TEST_F(TreeTest, RemoveChildWithReleaseDeletesAndUnbindsTheSubtree) {
  Node* group = AddToPage(m_page);
  Node* member = AddToPage(*group);
  // The IDs are read before the removal because it deletes both nodes, and the pointers can't be
  // used afterwards.
  const unsigned long groupID = group->GetID();
  const unsigned long memberID = member->GetID();
  const int instances = DGObject::GetNumInstances();

  m_page.RemoveChild(group);
  // Two fewer instances: the group loses its only reference, and its deletion releases the member
  // in turn.
  EXPECT_EQ(DGObject::GetNumInstances(), instances - 2);
  EXPECT_EQ(m_page.GetObjectByID(groupID), nullptr);
  EXPECT_EQ(m_page.GetObjectByID(memberID), nullptr);
  EXPECT_EQ(m_page.GetFirstChild(), nullptr);
  EXPECT_EQ(m_page.GetLastChild(), nullptr);
}

TEST_F(TreeTest, RemoveChildWithoutReleaseHandsTheChildOver) {
  Node* a = AddToPage(m_page);
  Node* b = AddToPage(m_page);
  m_page.RemoveChild(b, false);
  // The list's reference is given back without deleting at 0, so the caller now owns a node that
  // no list holds and has to delete it or add it again.
  EXPECT_EQ(b->GetRefCount(), 0);
  EXPECT_EQ(b->GetParent(), nullptr);
  EXPECT_EQ(m_page.GetLastChild(), a);
  EXPECT_EQ(a->GetNext(), nullptr);
  delete b;
}

TEST_F(TreeTest, MoveChildToCarriesTheReference) {
  Node* from = AddToPage(m_page);
  Node* to = AddToPage(m_page);
  Node* child = AddToPage(*from);
  child->AddRef();  // an outside holder
  from->MoveChildTo(child, to);
  // One reference from the parent and one from the outside holder. The move passes the parent's
  // share from one list to the other, so the count stays at 2 and the map entry survives.
  EXPECT_EQ(child->GetRefCount(), 2);
  EXPECT_EQ(child->GetParent(), to);
  EXPECT_EQ(from->GetFirstChild(), nullptr);
  EXPECT_EQ(m_page.GetObjectByID(child->GetID()), child);
  child->Release();
}

// The second argument is again the sibling to follow, with null for the front. From a b c, moving
// a after c gives b c a, and moving it to the front restores a b c. The last-child pointer has to
// change both times.
TEST_F(TreeTest, ChangeOrderMovesAChild) {
  Node* a = AddToPage(m_page);
  Node* b = AddToPage(m_page);
  Node* c = AddToPage(m_page);
  m_page.ChangeOrder(b, a);  // its own previous sibling: nothing changes
  EXPECT_EQ(ChildrenOf(m_page), (std::vector<DGObject*>{a, b, c}));
  m_page.ChangeOrder(a, c);
  EXPECT_EQ(ChildrenOf(m_page), (std::vector<DGObject*>{b, c, a}));
  EXPECT_EQ(m_page.GetLastChild(), a);
  m_page.ChangeOrder(a, nullptr);
  EXPECT_EQ(ChildrenOf(m_page), (std::vector<DGObject*>{a, b, c}));
  EXPECT_EQ(m_page.GetLastChild(), c);
}

// The children walked from the last one back through their previous
// siblings, in list order.
std::vector<DGObject*> ChildrenBackwards(const DGObject& parent) {
  std::vector<DGObject*> children;
  // Puts every node at the front of the vector, which undoes the backward walk. The result equals
  // ChildrenOf only when the previous links mirror the next links.
  for (DGObject* child = parent.GetLastChild(); child; child = child->GetPrev())
    children.insert(children.begin(), child);
  return children;
}

TEST_F(TreeTest, EveryEditKeepsTheListTheSameWalkedEitherWay) {
  std::vector<Node*> n;
  for (int i = 0; i < 5; ++i) n.push_back(AddToPage(m_page));
  // The edits build on each other, so their order matters. By index the list runs 01234, 1234,
  // 123, 13, 013, 0213, 02134, 40213, 02134 and finally 0234. Nodes taken out without release stay
  // alive with a count of 0 until they are added back.
  const std::vector<std::pair<const char*, std::function<void()>>> edits = {
      {"first out", [&] { m_page.RemoveChild(n[0], false); }},
      {"last out", [&] { m_page.RemoveChild(n[4], false); }},
      {"middle out", [&] { m_page.RemoveChild(n[2], false); }},
      {"in at the front", [&] { m_page.AddChild(n[0], nullptr, true); }},
      {"in after the first", [&] { m_page.AddChild(n[2], n[0], true); }},
      {"in at the end", [&] { m_page.AppendChild(n[4], true); }},
      {"last to the front", [&] { m_page.ChangeOrder(n[4], nullptr); }},
      {"front to the end", [&] { m_page.ChangeOrder(n[4], m_page.GetLastChild()); }},
      {"moved away", [&] { m_page.MoveChildTo(n[1], n[3]); }},
  };
  for (const auto& [name, edit] : edits) {
    edit();
    EXPECT_EQ(ChildrenBackwards(m_page), ChildrenOf(m_page)) << name;
    // The first child must have no previous sibling, which an edit at the front can easily leave
    // behind.
    EXPECT_EQ(m_page.GetFirstChild() ? m_page.GetFirstChild()->GetPrev() : nullptr, nullptr) << name;
  }
  EXPECT_EQ(ChildrenOf(m_page), (std::vector<DGObject*>{n[0], n[2], n[3], n[4]}));
  EXPECT_EQ(n[1]->GetPrev(), nullptr) << "the only child of its new parent";
}

#ifdef QUILLO_ASSERTIONS
// An insertion point under another parent would splice the child into that
// parent's list while it counts as this one's: the strict build stops there.
using TreeDeathTest = TreeTest;

TEST_F(TreeDeathTest, InsertionPointsUnderAnotherParentAreCaught) {
  // This style runs the statement in a freshly started process. The abort and the extra node stay
  // there, and the page in this process remains unchanged for the next check.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Node* a = AddToPage(m_page);
  Node* b = AddToPage(m_page);
  Node* nephew = AddToPage(*a);
  // The pattern is a regular expression, so the bars of the asserted condition are escaped; bare
  // ones would mean alternatives.
  EXPECT_DEATH(m_page.ChangeOrder(b, nephew), "assertion failed: !after \\|\\| after->m_parent == this");
  EXPECT_DEATH(m_page.AddChild(new Node, nephew, true), "assertion failed: !after \\|\\| after->m_parent == this");
}
#endif

TEST_F(TreeTest, ReplaceChildTakesThePlaceOfTheOld) {
  Node* a = AddToPage(m_page);
  Node* b = AddToPage(m_page);
  Node* c = AddToPage(m_page);
  // Saved first, since the replaced node isn't to be touched after the call. The new node gets an
  // ID and a map entry without a bind argument.
  const unsigned long oldID = b->GetID();
  Node* fresh = new Node;
  m_page.ReplaceChild(oldID, fresh);
  EXPECT_EQ(ChildrenOf(m_page), (std::vector<DGObject*>{a, fresh, c}));
  EXPECT_EQ(m_page.GetObjectByID(fresh->GetID()), fresh);
  EXPECT_EQ(m_page.GetObjectByID(oldID), nullptr);
}

TEST_F(TreeTest, PreTraverseIterateWalksTheSubtreeOnly) {
  Node* root = AddToPage(m_page);
  Node* a = AddToPage(*root);
  Node* a1 = AddToPage(*a);
  Node* b = AddToPage(*root);
  AddToPage(m_page);  // a sibling of root: outside the walk

  std::vector<DGObject*> visited;
  // A null cursor starts the walk. Each call moves it to the next node in pre-order, and the call
  // that finds none returns false and sets it back to null, ready for another walk.
  DGObject* cursor = nullptr;
  while (root->PreTraverseIterate(cursor, true)) visited.push_back(cursor);
  EXPECT_EQ(visited, (std::vector<DGObject*>{root, a, a1, b}));
  EXPECT_EQ(cursor, nullptr);

  cursor = nullptr;
  // With false the root itself is left out, so the first stop is its first child.
  ASSERT_TRUE(root->PreTraverseIterate(cursor, false));
  EXPECT_EQ(cursor, a);
}

TEST_F(TreeTest, SearchesByIdAndAncestry) {
  Node* root = AddToPage(m_page);
  Node* a = AddToPage(*root);
  Node* a1 = AddToPage(*a);
  // The search starts with the node itself and goes down, not up. IsChildren likewise reaches a
  // grandchild, while HasChild accepts direct children alone.
  EXPECT_EQ(root->GetSubObjByID(a1->GetID()), a1);
  EXPECT_EQ(root->GetSubObjByID(root->GetID()), root);
  EXPECT_EQ(a->GetSubObjByID(root->GetID()), nullptr);
  EXPECT_TRUE(root->IsChildren(a1->GetID()));
  EXPECT_TRUE(a1->IsAncestor(root));
  EXPECT_FALSE(root->IsAncestor(a1));
  EXPECT_FALSE(a1->IsAncestor(nullptr));
  EXPECT_EQ(a1->GetRoot(), &m_page);
  EXPECT_TRUE(root->HasChild(a));
  EXPECT_FALSE(root->HasChild(a1));
  EXPECT_FALSE(root->HasChild(nullptr));

  // The 7 shows that the IDs are appended in pre-order and what the vector already held is kept.
  std::vector<unsigned long> ids{7};
  root->GetIDVector(ids);
  EXPECT_EQ(ids, (std::vector<unsigned long>{7, root->GetID(), a->GetID(), a1->GetID()}));
}

TEST_F(TreeTest, SetIdUnbindsTheOldIdOnly) {
  Node* node = AddToPage(m_page);
  const unsigned long old = node->GetID();
  // 0 stands for having no ID, so it is refused and the old binding stays.
  EXPECT_FALSE(node->SetID(0));
  ASSERT_TRUE(node->SetID(5000));
  EXPECT_EQ(node->GetID(), 5000u);
  EXPECT_EQ(m_page.GetObjectByID(old), nullptr);
  EXPECT_EQ(m_page.GetObjectByID(5000), nullptr);  // not registered yet
  node->BindToID(false);
  EXPECT_EQ(m_page.GetObjectByID(5000), node);

  Node loose;
  // The ID is refused because this node has no page.
  EXPECT_FALSE(loose.SetID(5));
}

TEST_F(TreeTest, RecursiveBindStopsAtTheFirstNodeWithoutId) {
  Node* root = new Node;
  Node* second = new Node;
  Node* third = new Node;
  root->AppendChild(second, false);
  root->AppendChild(third, false);
  root->SetPage(&m_page);
  root->SetIDNoBind(9001);
  third->SetIDNoBind(9003);
  // The walk goes root, second, third, and ends at second because its ID is 0. It doesn't skip
  // ahead, so third stays out of the map although it has an ID.
  root->BindToID(true);
  EXPECT_EQ(m_page.GetObjectByID(9001), root);
  EXPECT_EQ(m_page.GetObjectByID(9003), nullptr);
  // Binding null removes the entry, here before the node it points to is deleted.
  m_page.BindObjectToID(nullptr, 9001);
  // No parent ever held root, so its count is 0; taking one reference and dropping it deletes the
  // subtree.
  root->AddRef();
  root->Release();
}

TEST_F(TreeTest, ReleaseOfTheLastReferenceDeletesTheSubtree) {
  const int instances = DGObject::GetNumInstances();
  Node* root = new Node;
  Node* kept = new Node;
  root->AppendChild(new Node, false);
  root->AppendChild(kept, false);
  kept->AddRef();  // held elsewhere as well
  root->AddRef();
  root->Release();
  // Three nodes were made and two are gone: root and its unnamed child. The outside reference
  // keeps the third.
  EXPECT_EQ(DGObject::GetNumInstances(), instances + 1);
  EXPECT_EQ(kept->GetParent(), nullptr);  // its parent is gone
  EXPECT_EQ(kept->GetRefCount(), 1);
  kept->Release();
  EXPECT_EQ(DGObject::GetNumInstances(), instances);
}

TEST_F(TreeTest, PageDestructionLeavesSurvivorsWithoutPage) {
  Node* survivor = nullptr;
  {
    DGPage page(nullptr);
    survivor = new Node;
    page.AppendChild(survivor, true);
    // The extra reference lets the node outlive the page at the end of the block. Its page and
    // parent pointers must then be cleared, or they would point at a destroyed object.
    survivor->AddRef();
  }
  EXPECT_EQ(survivor->GetPage(), nullptr);
  EXPECT_EQ(survivor->GetParent(), nullptr);
  survivor->Release();
}

TEST_F(TreeTest, CloneCopiesByFlags) {
  Node* source = AddToPage(m_page);
  AddToPage(*source);
  source->AddRef();

  Node bare;
  // Flags of 0 still copy the page pointer, but not the ID, the parent, the children or the count.
  bare.Assign(*source, 0);
  EXPECT_EQ(bare.GetPage(), &m_page);
  EXPECT_EQ(bare.GetID(), 0u);
  EXPECT_EQ(bare.GetParent(), nullptr);
  EXPECT_EQ(bare.GetFirstChild(), nullptr);
  EXPECT_EQ(bare.GetRefCount(), 0);

  bare.Assign(*source, DGObject::kCopyParent | DGObject::kCopyRefCount);
  EXPECT_EQ(bare.GetParent(), &m_page);
  EXPECT_EQ(bare.GetRefCount(), 2);
  // The copied parent never listed this node, so the pointer is cleared before the node goes out
  // of scope.
  bare.SetParent(nullptr);

  DGObject* full = source->Clone(DGObject::kCopyID | DGObject::kCopyChildren);
  EXPECT_EQ(full->GetID(), source->GetID());
  ASSERT_NE(full->GetFirstChild(), nullptr);
  // Children are copied deeply: the copy's child is a new object with its own single reference,
  // though it carries the same ID as the source's child.
  EXPECT_EQ(full->GetFirstChild()->GetRefCount(), 1);
  EXPECT_EQ(full->GetFirstChild()->GetID(), source->GetFirstChild()->GetID());
  EXPECT_NE(full->GetFirstChild(), source->GetFirstChild());
  EXPECT_TRUE(*full == *source);
  // Not in the page's tree: off the page before it goes, so the page's map
  // keeps the source's entries.
  full->SetPage(nullptr);
  full->AddRef();
  full->Release();
  source->Release();
}

// Equality looks at the type and the children and ignores IDs: 1 and 2 still compare equal, while
// one more child or another type makes the nodes differ.
TEST(ObjectEquality, ComparesTypesAndChildrenNotIds) {
  Node a;
  Node b;
  a.AppendChild(new Node(eObjRect), false);
  b.AppendChild(new Node(eObjRect), false);
  a.SetIDNoBind(1);
  b.SetIDNoBind(2);
  EXPECT_TRUE(a == b);
  b.AppendChild(new Node, false);
  EXPECT_TRUE(a != b);
  Node c(eObjEllipse);
  EXPECT_FALSE(Node() == c);
}

TEST(ObjectTypes, ElementNamesAndTypeWithoutConnectorBit) {
  const struct {
    DGObject_Type type;
    const char* name;
  } cases[] = {
      {eObjPage, "Page"}, {eObjLayer, "Layer"}, {eObjGroup, "Shape"}, {eObjConnectLine, "Shape"}, {eObjStyle, "Shape"}};
  for (const auto& c : cases) EXPECT_STREQ(Node(c.type).GetElementName(), c.name) << c.type;
  EXPECT_EQ(Node(eObjLine).GetTypeIgnCon(), 0x3010u);
}

TEST(ObjectCasts, OnlyTheNamedClassAnswers) {
  DGPage page(nullptr);
  const DGObject& object = page;
  EXPECT_EQ(object.ObjToPage(), &page);
  // A page answers as an item as well as a page. The plain node below derives straight from
  // DGObject, so it isn't an item.
  EXPECT_NE(object.ObjToItem(), nullptr);
  EXPECT_EQ(object.ObjToLayer(), nullptr);
  EXPECT_EQ(object.ObjToShape(), nullptr);
  Node node;
  EXPECT_EQ(node.ObjToItem(), nullptr);
  EXPECT_EQ(page.GetPage(), &page);  // a page is its own page
}

TEST(StrToID, DecimalTextsAndNamesOfThePage) {
  DGPage page(nullptr);
  EXPECT_EQ(DGObject::StrToID(nullptr, &page), 0u);
  EXPECT_EQ(DGObject::StrToID("", &page), 0u);
  EXPECT_EQ(DGObject::StrToID("42", &page), 42u);
  // Leading blanks are skipped and reading stops at the first character that isn't a digit, so
  // this gives 17.
  EXPECT_EQ(DGObject::StrToID(" 17abc", &page), 17u);
  // Names are numbered by the page from 165, one ID per distinct name.
  EXPECT_EQ(DGObject::StrToID("defs", &page), 165u);
  // Reads as the number 0, which is no ID, so the text is treated as a name and gets the next
  // number, 166. On a fresh page the same text gets 165, and without a page a name gives 0.
  EXPECT_EQ(DGObject::StrToID("0", &page), 166u);
  EXPECT_EQ(DGObject::StrToID("defs", &page), 165u);
  DGPage other(nullptr);
  EXPECT_EQ(DGObject::StrToID("0", &other), 165u);
  EXPECT_EQ(DGObject::StrToID("defs", nullptr), 0u);
}

// Names read from files stay with their page: however many a file holds,
// the process-wide open table does not grow.
TEST(StrToID, NamesFromFilesNeverEnterTheProcessWideTable) {
  // Finds the first number the process-wide table hasn't given out. If that number is still free
  // after 5000 names, nothing was added.
  int next = 1;
  while (QuarkManager::QuarkToString(next)) ++next;
  {
    DGPage page(nullptr);
    std::vector<unsigned long> ids;
    for (int i = 0; i < 5000; ++i) ids.push_back(DGObject::StrToID(("shape name " + std::to_string(i)).c_str(), &page));
    std::sort(ids.begin(), ids.end());
    // std::unique compares neighbours only, hence the sort before it; getting the end back means
    // no two names shared an ID.
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
  }
  EXPECT_EQ(QuarkManager::QuarkToString(next), nullptr);
}

TEST(PageCopies, TakeTheIdMapOnlyWhenAsked) {
  DGPage page(nullptr);
  Node bound;
  page.BindObjectToID(&bound, 4242);
  page.GetDGWidth().SetResultFloat(300);

  DGObject* plain = page.Clone(0);
  EXPECT_EQ(plain->ObjToPage()->GetObjectByID(4242), nullptr);
  // A copied page must point at itself, not at the page it was copied from.
  EXPECT_EQ(plain->GetPage(), plain);
  EXPECT_EQ(plain->ObjToPage()->GetWidth(), 300);
  DGObject* withMap = page.Clone(DGPage::kCopyIDMap);
  // The copied map points at the very same object, not at a copy of it.
  EXPECT_EQ(withMap->ObjToPage()->GetObjectByID(4242), &bound);

  DGPage other(nullptr);
  const float width = other.GetWidth();
  other.Assign(bound, DGPage::kCopyIDMap);  // not a page: nothing changes
  EXPECT_EQ(other.GetObjectByID(4242), nullptr);
  EXPECT_EQ(other.GetWidth(), width);
  for (DGObject* copy : {plain, withMap}) {
    copy->AddRef();
    copy->Release();
  }
  // The bound node is declared after the page and so is destroyed first; its entry is removed
  // before that.
  page.BindObjectToID(nullptr, 4242);
}

TEST(UniqueIDs, SkipIdsTheMapAlreadyBinds) {
  DGPage page(nullptr);
  Node bound;
  // With a counter of 100, 100 and 101 are bound here, so the next ID is 102 and the counter ends
  // at 103.
  const unsigned next = DGPage::currentMaxID;
  page.BindObjectToID(&bound, next);
  page.BindObjectToID(&bound, next + 1);
  EXPECT_EQ(page.GetUniqueID(), next + 2);
  EXPECT_EQ(DGPage::currentMaxID, next + 3);
  page.BindObjectToID(nullptr, next);
  page.BindObjectToID(nullptr, next + 1);
  EXPECT_EQ(page.GetObjectByID(next), nullptr);
}

}  // namespace
