/*
 * Sets or removes an item's attachment in a fixed order: first the test whether anything would
 * change, then the undo step, then the change itself.
 */
#include "model/document/AttachmentEdit.h"

#include <memory>

#include "model/core/DGItem.h"
#include "model/document/DGAttachment.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

// The operation kind of an attachment change, named by the language
// library's text of it.
constexpr int kAttachmentStep = 49;

}  // namespace

namespace AttachmentEdit {

bool Set(DGItem& item, const std::wstring& path, const std::wstring& name) {
  const DGAttachment* current = item.GetAttachment();
  if (current && current->Path == path && current->Name == name) return false;
  // Comes after the early return and while the item still has its old attachment; a step filed for
  // equal values would undo nothing.
  DGOpeAssist::AddAction(&item, kAttachmentStep, std::wstring());
  if (!item.GetAttachment()) item.SetAttachment(std::make_unique<DGAttachment>());
  item.GetAttachment()->Path = path;
  item.GetAttachment()->Name = name;
  return true;
}

bool Remove(DGItem& item) {
  if (!item.GetAttachment()) return false;
  DGOpeAssist::AddAction(&item, kAttachmentStep, std::wstring());
  item.SetAttachment(nullptr);
  return true;
}

}  // namespace AttachmentEdit
