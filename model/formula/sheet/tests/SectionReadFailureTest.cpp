// A row reader hands a row to its section only once the row is read whole,
// so an allocation failure anywhere in a read leaves nothing behind: not
// the half-read row, not the rows read before it once the section goes.
// Geometry sections and the copies a shape makes of them hold to the same.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <string>

#include "model/formula/sheet/DGActionSheet.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/formula/sheet/DGVariableSheet.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/formula/sheet/tests/FailingAllocator.h"
#include "model/formula/sheet/tests/SectionTestSupport.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"

namespace {

using Node = rapidxml::xml_node<>;

// Reads the section element into a fresh section, which goes at the end.
template <class Sheet>
std::function<void(const Node*)> Current() {
  // The section is local to the call, so it is destroyed both on a normal return and while an
  // exception from Parse unwinds. Whatever is still allocated after the call was therefore lost by
  // the read.
  return [](const Node* node) {
    Sheet sheet;
    sheet.Parse(node);
  };
}

template <class Sheet>
std::function<void(const Node*)> Older() {
  // The section lives as long as in Current, but the row elements go through Parse3, which takes
  // the layout that keeps cell values in attributes. Its second argument is null in these reads.
  return [](const Node* node) {
    Sheet sheet;
    sheet.Parse3(node, nullptr);
  };
}

// Makes each allocation of the read fail in turn, until the read gets
// through. The read runs once beforehand, so that statics made on first use
// do not count.
::testing::AssertionResult LeavesNothingBehind(const std::function<void(const Node*)>& read, const Node* node) {
  read(node);
  // The loop has no bound of its own: it ends with the first round in which the armed failure is
  // never reached. A read that makes 5 allocations throws in rounds 0 to 4, gets through in round
  // 5 and is reported with 5 allocations.
  for (long failing = 0;; ++failing) {
    // The count is taken anew in each round and before the failure is armed, so that only blocks
    // from this one read enter the difference.
    const long before = FailingAllocator::Live();
    FailingAllocator::FailAfter(failing);
    bool threw = false;
    try {
      read(node);
    } catch (const std::bad_alloc&) {
      // Only bad_alloc is expected here. An exception of another type leaves the function and is
      // not counted as a failed allocation.
      threw = true;
    }
    // The failure must be disarmed before anything else allocates. In the last round it is still
    // pending, and building the result message below would otherwise run into it.
    FailingAllocator::FailAfter(-1);
    const long left = FailingAllocator::Live() - before;
    // Leftovers are looked for before the end of the loop is decided, so the final round, in which
    // the read succeeds, has to come out even as well.
    if (left != 0)
      return ::testing::AssertionFailure() << left << " blocks left when allocation " << failing << " failed";
    if (!threw) return ::testing::AssertionSuccess() << failing << " allocations";
  }
}

// A section with a row of every kind its reader knows.
constexpr const char* kGeometry =
    "<Geometry><NoFill>1</NoFill><Closed>0</Closed><MoveTo><X>0</X><Y>0</Y></MoveTo>"
    "<LineTo><X F='Width*0.5'>1</X><Y>0</Y></LineTo><CurveTo><X>2</X><Y>1</Y><A>1</A><B>0</B><C>2</C><D>0</D></CurveTo>"
    "<ArcTo><X>3</X><Y>0</Y><A>0.5</A></ArcTo><EllipseArcTo><X>4</X><Y>0</Y><A>3.5</A><B>1</B><C>0</C><D>1</D>"
    "</EllipseArcTo><EllipseArcTo2><X>5</X><Y>0</Y></EllipseArcTo2><PolyLineTo><X>6</X><Y>0</Y>"
    "<A>POLYLINE(0,0,1,1)</A></PolyLineTo><NURBSTo><X>7</X><Y>0</Y><E>NURBS(1,3,0,0,0,0,1,1)</E></NURBSTo>"
    "<InfiniteLine><X>0</X><Y>1</Y><A>1</A><B>1</B></InfiniteLine><Ellipse><X>1</X><Y>1</Y><A>2</A><B>1</B>"
    "<C>1</C><D>2</D></Ellipse><ClosePath/></Geometry>";

TEST(SectionReadFailure, LeavesNoRowBehind) {
  // The row sections hold a well-filled row followed by a sparse or empty one. Failures thus
  // strike in the middle of a row and also when an earlier row already belongs to the section.
  const struct {
    const char* name;
    std::function<void(const Node*)> read;
    std::string xml;
  } cases[] = {
      {"actions", Current<DGActionSheet>(),
       "<Actions><Act Name='Open' ID='4'><Menu>Open</Menu><Checked F='TRUE'>1</Checked></Act><Act/></Actions>"},
      {"older actions", Older<DGActionSheet>(), "<actions><action act='1' menu='Go'/><action check='1'/></actions>"},
      {"connection points", Current<DGCPointSheet>(),
       "<CPoints><CPoint Name='Pt1' ID='1' Type='2'><X F='Width*0.5'>1</X><Y>2</Y></CPoint><CPoint/></CPoints>"},
      {"older connection points", Older<DGCPointSheet>(), "<anchors><anchor x='1' y='2'/><anchor x='3'/></anchors>"},
      {"control handles", Current<DGControlSheet>(),
       "<Controls><Control Name='C1' ID='1' NoSnap='TRUE'><X>1</X><DynX F='Controls.C1.X'>1</DynX>"
       "<Prompt>Drag</Prompt></Control><Control/></Controls>"},
      {"older control handles", Older<DGControlSheet>(),
       "<controls><control x='1' y='2' comment='Drag' flag='6'/><control visible='1'/></controls>"},
      {"user cells", Current<DGVariantSheet>(),
       "<Variants><Variant Name='Size' ID='3'><Value>2</Value><Prompt>How big</Prompt></Variant><Variant/></Variants>"},
      {"numbers", Current<DGVariableSheet>(),
       "<Numbers><Number><X F='Width'>1</X><D>4</D></Number><Number/></Numbers>"},
      {"older numbers", Older<DGVariableSheet>(), "<numbers><number x='1' b='2'/><number/></numbers>"},
      {"shape data", Current<DGPropertySheet>(),
       "<Properties><Prop Name='Cost' ID='1'><Label>Cost</Label><Value>3</Value><Prompt>Euro</Prompt></Prop>"
       "<Prop/></Properties>"},
      {"older shape data", Older<DGPropertySheet>(),
       "<props><prop label='Cost' type='string' value='3' description='Euro'/><prop/></props>"},
      {"hyperlinks", Current<DGHyperLinkSheet>(),
       "<HyperLinks><HyperLink Name='H1' ID='1'><Address>https://example.org</Address></HyperLink>"
       "<HyperLink/></HyperLinks>"},
      {"older hyperlinks", Older<DGHyperLinkSheet>(),
       "<links><link address='https://example.org' default='true'/><link/></links>"},
      {"text blocks",
       [](const Node* node) {
         // Parse of this section is given a second argument, which the Current template does not
         // pass, so the read is written out here.
         DGTextSheet sheet;
         sheet.Parse(node, nullptr);
       },
       "<Texts><Text ID='1' Name='T1' Rtf='x'><Transform><Width F='Width'>1</Width></Transform>"
       "<TxtField>Hi</TxtField></Text><Text/></Texts>"},
      {"geometry",
       [](const Node* node) {
         // The segment list is constructed with a null argument instead of by default, so neither
         // template fits it.
         DGPathSegList section(nullptr);
         section.Parse(node);
       },
       kGeometry},
      {"older geometry",
       [](const Node* node) {
         DGPathSegList section(nullptr);
         section.Parse3(node, nullptr);
       },
       "<path nofill='1'><move-to x='0' y='0'/><line-to x='1' y='=Width'/>"
       "<curve-to x='2' y='1' a='1' b='0' c='2' d='0'/><arc-to x='3' y='0' a='2' b='1' c='0' d='1'/>"
       "<close-path/></path>"},
      {"geometry copied with its shape",
       [](const Node* node) {
         // Failures can strike while the shape is built, while its first segment list is read and
         // while it is cloned. The unique_ptr owns the clone, so shape and copy are both gone
         // before the blocks are counted.
         DGShape shape;
         shape.GetFirstSegList()->Parse(node);
         std::unique_ptr<DGObject> copy(shape.Clone(0));
       },
       kGeometry},
  };
  for (const auto& c : cases) {
    // The document is parsed outside the counted reads and must outlive all rounds, because every
    // round reads the same node tree and that tree points into the text buffer held by XmlIn.
    SectionTest::XmlIn in(c.xml);
    EXPECT_TRUE(LeavesNothingBehind(c.read, in.Top())) << c.name;
  }
}

}  // namespace
