/*
 * Holds the program's single pending shape, created at first use.
 */
#include "app/view/PendingLibraryShape.h"

PendingLibraryShape& PendingLibraryShape::Program() {
  static PendingLibraryShape pending;
  return pending;
}
