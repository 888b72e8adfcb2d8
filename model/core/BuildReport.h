#pragma once
// What a build from XML had to leave out or change. Reading never stops at
// bad input: it keeps what it can and counts here what it dropped, so that
// a loader can tell the user. Process-wide like the rest of the build state;
// a loader resets it before a build and reads it afterwards.
struct BuildReport {
  // Elements below the deepest nesting a build follows, with their subtrees.
  int tooDeep = 0;
  // Child elements whose class name gives no object.
  int unknownClass = 0;
  // Objects whose written ID collided with another object of the page.
  int renumbered = 0;
  // Pictures and embedded objects' pictures whose "Res" names no media
  // file the package holds: the item is read without that content, and no
  // save can write the reference again.
  int missingMedia = 0;

  bool Clean() const { return tooDeep == 0 && unknownClass == 0 && renumbered == 0 && missingMedia == 0; }
};
