#pragma once
// What the collapse and drill steps share. A collapse (or drill) hides the
// branch below a shape: each hidden shape carries the hiding shape's ID and
// the hiding shape a state bit. The step records the shapes whose state
// flips and, with their IDs of now, the shapes whose hiding ID changes;
// every execution flips the bits, exchanges the IDs with the recorded ones
// and lays the diagrams out again, so undo and redo are the same pass.
// It is filed before the change and never executed at filing.
#include <string>
#include <vector>

#include "model/undo/ItemAction.h"

class DGMiscSheet;

class BranchHidingAction : public ItemAction {
 public:
  bool Execute() override;
  // False, before anything changes, without the page, a view, a tool set
  // or an active tool; shapes the page no longer has are passed over.
  bool UnExecute() override;

  // The shapes whose hiding ID the command is about to change.
  void AddHiddenShapes(const std::vector<DGItem*>& shapes);

  const std::vector<unsigned long>& GetStateItemIDs() const { return m_stateItemIDs; }
  const std::vector<unsigned long>& GetHiddenShapeIDs() const { return m_hiddenShapeIDs; }
  const std::vector<unsigned long>& GetSavedHidingIDs() const { return m_savedHidingIDs; }

 protected:
  // The hiding ID of the misc sheet this step exchanges, and the state bit
  // it flips.
  BranchHidingAction(const std::vector<DGItem*>& items, std::wstring name, int DGMiscSheet::*hidingID,
                     unsigned stateBit);

 private:
  void ExchangeHidingIDs(DGPage& page);
  // Flips the bits and lays out each diagram they belong to once.
  void FlipStates(DGPage& page);

  int DGMiscSheet::*m_hidingID;
  unsigned m_stateBit;
  std::vector<unsigned long> m_stateItemIDs;
  std::vector<unsigned long> m_hiddenShapeIDs;
  std::vector<unsigned long> m_savedHidingIDs;
};
