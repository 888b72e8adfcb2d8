#pragma once
// The kinds of object a page makes by element name when it reads a
// document (DGPage::CreateObject). Each folder that defines kinds adds them
// through its own registration function: the drawing kinds of the lower
// model when this registry starts (ItemKinds.cpp), the diagram kinds above
// it (connectors, tables, charts, Gantt charts) from the one place that
// calls theirs (model/tools/UpperModelHooks.cpp). The page itself knows no
// kind.
#include <string_view>

#include "model/core/DGObjectType.h"

class DGObject;

namespace ItemKinds {

using Factory = DGObject* (*)();

// The names a kind answers to: those of the document vocabulary, or those
// of the older lower-case layout. A document name outside the vocabulary
// names nothing, and an older name answers only when the vocabulary does
// not know it.
enum class Names { kDocument, kOlder };

// Adds the kind under the name; a name the vocabulary rule keeps out is
// not added. Called before main, by the registration functions.
void Add(Names names, std::string_view name, Factory make);
// The factory of the name, or null for a name no kind answers to.
Factory Find(std::string_view name);

template <class T>
DGObject* Make() {
  return new T;
}

template <class T, DGObject_Type type>
DGObject* MakeTyped() {
  return new T(type);
}

}  // namespace ItemKinds
