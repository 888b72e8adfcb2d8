#pragma once
// A change of character or paragraph format made while a text block is
// edited in place: besides the content and the selection, the step keeps
// the block's own text format of the state it is not in.
#include <string>

#include "model/render/TextFormat.h"
#include "model/undo/TextEditAction.h"

class TextEditFormatAction : public TextEditAction {
 public:
  // Records the item's edited block as TextEditAction does, and its format.
  TextEditFormatAction(DGItem* item, std::wstring name);

  // Both passes exchange the format, then the content.
  bool Execute() override { return UnExecute(); }
  bool UnExecute() override;

 private:
  TextFormat m_savedFormat;
};
