#pragma once
// The styles of a page of the older document layout, listed in its "defs"
// element and kept under their IDs in the page's map. The container holds
// its styles as children.
#include "model/core/DGObject.h"

class DGStyle;

class DGDefs : public DGObject {
 public:
  DGDefs();
  ~DGDefs() override;

  // A new container assigned from this one (the tree part by the flags).
  DGObject* Clone(int flags) override;

  // The style of the page under that ID; null for ID 0, a container on no
  // page, an ID the page does not hold, and an object that is no style.
  DGStyle* StyleFromID(unsigned long id) const;
  // Appends the style and gives its ID. With reuse, a style equal to one
  // the container holds is deleted and that one's ID given. The style
  // keeps its ID unless it has none or another object of the page holds
  // it; then it gets a fresh one. 0, nothing taken, for a null style and
  // a container on no page.
  unsigned long AddStyle(DGStyle* style, bool reuse);
};
