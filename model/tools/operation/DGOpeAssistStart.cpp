// Starting an operation: which cells each kind of operation changes, given
// the item's locks, and what the pending step records of the touched items.
#include <functional>
#include <vector>

#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/formula/cells/FValue.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"

namespace {

// Lock flag bits.
constexpr unsigned kLockWidth = 0x1;
constexpr unsigned kLockHeight = 0x2;
constexpr unsigned kLockMoveX = 0x4;
constexpr unsigned kLockMoveY = 0x8;
constexpr unsigned kLockRotate = 0x10;
constexpr unsigned kLockBegin = 0x100;
constexpr unsigned kLockEnd = 0x200;
// One mask for both ends, so that a line's ends can be tested together where it moves as a whole.
constexpr unsigned kLockEnds = kLockBegin | kLockEnd;

// Where the cells of a selection's members are collected while they are
// listed; null when each cell goes straight into the operation's list.
std::vector<FValue*>* s_collected = nullptr;

// The cells of thousands of members are listed together at the end:
// searching the operation's list once for each made such a selection
// quadratic.
class CollectCells {
 public:
  // Redirects List into the given vector for the life of this object. The former target is kept
  // and put back at the end, so a collector inside another one hands collecting back to the outer
  // one.
  explicit CollectCells(std::vector<FValue*>& cells) : m_previous(s_collected) { s_collected = &cells; }
  ~CollectCells() { s_collected = m_previous; }
  CollectCells(const CollectCells&) = delete;
  CollectCells& operator=(const CollectCells&) = delete;

 private:
  std::vector<FValue*>* m_previous;
};

// The helpers below hand their cells over here. While a collector lives, a cell is merely noted,
// and it joins the operation when the caller passes the vector to PreChangeValues; without a
// collector it joins at once.
void List(FValue& cell) {
  if (s_collected)
    s_collected->push_back(&cell);
  else
    DGOpeAssist::PreChangeValue(&cell);
}

void ListBegin(DGItem& item) {
  List(item.GetDGBeginPt().X);
  List(item.GetDGBeginPt().Y);
}

void ListEnd(DGItem& item) {
  List(item.GetDGEndPt().X);
  List(item.GetDGEndPt().Y);
}

// All four end cells, none when an end is locked.
std::vector<FValue*> EndCells(DGItem& item) {
  if (item.IsLockFlag(kLockEnds)) return {};
  return {&item.GetDGBeginPt().X, &item.GetDGBeginPt().Y, &item.GetDGEndPt().X, &item.GetDGEndPt().Y};
}

void ListEnds(DGItem& item) {
  for (FValue* cell : EndCells(item)) List(*cell);
}

void ListPins(DGItem& item) {
  List(item.GetDGParentPin().X);
  List(item.GetDGParentPin().Y);
}

void ListPinsAndSize(DGItem& item) {
  ListPins(item);
  List(item.GetDGWidth());
  List(item.GetDGHeight());
}

// The cells of a move: the pins that are free to move, or a line's ends.
// An item whose pin is guarded is not moved as a whole.
void ListMove(DGItem& item) {
  if (item.IsConnector()) {
    ListEnds(item);
    return;
  }
  // One guarded axis is enough to take the flag off. The pins are still listed below as the move
  // locks allow, so a guard does not by itself keep a cell out of the operation.
  if (item.GetDGParentPin().X.IsGuard() || item.GetDGParentPin().Y.IsGuard())
    item.RemoveSelFlag(DGItem::kSelOperated, true);
  if (!item.IsLockFlag(kLockMoveX)) List(item.GetDGParentPin().X);
  if (!item.IsLockFlag(kLockMoveY)) List(item.GetDGParentPin().Y);
}

// Align and distribute list no cells for a line glued like this; one glued end is enough.
bool GluedAtAnEnd(const DGItem& item) {
  return item.IsConnected(DGConnectTo::kPartBegin) || item.IsConnected(DGConnectTo::kPartEnd);
}

}  // namespace

// Resets the shared state for a new operation. A page passed as the item serves as its own page.
// Without a page it fails before the type is set, but the old data is already cleared and the
// current item replaced.
bool DGOpeAssist::BeginOperation(DGItem& item, DGMessage_Type type, bool keepPreChange) {
  ClearOpeData(keepPreChange);
  s_pCurItem = &item;
  s_rcfPreDirty = s_rcfDirty = Gdiplus::RectF();
  s_pPage = item.ObjToPage() ? item.ObjToPage() : item.GetPage();
  if (!s_pPage) return false;
  s_eMsgType = type;
  return true;
}

void DGOpeAssist::StartOperator(DGItem* item, DGMessage_Type type, bool noBackup, int row) {
  if (!item || !BeginOperation(*item, type, true)) return;
  const AfterListing after = ListOperatedCells(*item, type, row);
  // Stop leaves the operation begun, with type and current item set, but skips propagation, undo
  // and the dirty area. A box sent with type 6 ends here, as it has no ends.
  if (after == AfterListing::Stop) return;
  if (after != AfterListing::Nothing && after != AfterListing::BackupWithoutPropagation) {
    AllChangeValues();
    AllChangeShapes();
  }
  // The backup comes after propagation, so it works on the lists as AllChangeValues and
  // AllChangeShapes leave them. Nothing falls through both branches and records no undo.
  if (!noBackup && UndoActReady()) {
    if (after == AfterListing::Backup || after == AfterListing::BackupWithoutPropagation)
      s_pUndoAction->AddBackupItems(s_vecChangeShapes, UndoBpShape::kReplaced);
    else if (after == AfterListing::Analysis)
      AnalysisUndoShapes(s_vecChangeValues, type);
  }
  CalcDirtyRect();
  // Both rectangles start out equal, before the operation has changed a value.
  s_rcfPreDirty = s_rcfDirty;
}

void DGOpeAssist::StartOperator(std::vector<DGItem*>& items, DGMessage_Type type, bool noBackup) {
  // Reset ahead of the checks, so that an early return does not leave the rectangles of the
  // operation before. A null first item ends the whole call, even if later items are valid; nulls
  // further on are just skipped.
  s_rcfPreDirty = s_rcfDirty = Gdiplus::RectF();
  if (items.empty() || !items.front() || !BeginOperation(*items.front(), type, true)) return;
  if (type == eMsgMove) {
    // A layout moves thousands of items: their cells are listed at once,
    // not each searched for in the list.
    std::vector<FValue*> cells;
    for (DGItem* item : items) {
      if (!item) continue;
      item->AddSelFlag(DGItem::kSelOperated, true);
      RecordItem(item);
      if (item->IsConnector()) {
        for (FValue* cell : EndCells(*item)) cells.push_back(cell);
      } else {
        // Unlike ListMove, this path does not look at guards, so an item with a guarded pin keeps
        // its operated flag.
        if (!item->IsLockFlag(kLockMoveX)) cells.push_back(&item->GetDGParentPin().X);
        if (!item->IsLockFlag(kLockMoveY)) cells.push_back(&item->GetDGParentPin().Y);
      }
    }
    PreChangeValues(std::move(cells));
    AllChangeValues();
    AllChangeShapes();
    if (!noBackup) AnalysisUndoShapes(s_vecChangeValues, type);
  }
  CalcDirtyRect();
  s_rcfPreDirty = s_rcfDirty;
}

void DGOpeAssist::StartMoveIgnoreLock(DGItem* item) {
  // Starts only while no other operation is running, which a type of 0 tells. It files no undo
  // backup itself.
  if (!item || s_eMsgType != 0 || !BeginOperation(*item, eMsgMove, false)) return;
  item->AddSelFlag(DGItem::kSelOperated, true);
  // Lists both pins or all four end cells whatever the lock flags say, which is the difference
  // from an ordinary move.
  const auto list = [](DGItem& member) {
    if (member.IsConnector()) {
      ListBegin(member);
      ListEnd(member);
    } else {
      ListPins(member);
    }
  };
  if (item->ObjToMultiSel()) {
    std::vector<DGItem*> members;
    item->GetObjectVector(members);
    for (DGItem* member : members) {
      if (!member) continue;
      RecordItem(member);
      list(*member);
    }
  } else {
    list(*item);
    RecordItem(item);
  }
  AllChangeValues();
  AllChangeShapes();
  CalcDirtyRect();
  s_rcfPreDirty = s_rcfDirty;
}

// Chooses a lister for the type, then runs it on the item or on each member of a selection. The
// result tells StartOperator whether to propagate and which kind of undo record to make.
DGOpeAssist::AfterListing DGOpeAssist::ListOperatedCells(DGItem& item, DGMessage_Type type, int row) {
  const bool multi = item.ObjToMultiSel() != nullptr;
  // Lists one member's cells; false leaves a single item unrecorded.
  std::function<bool(DGItem&)> list;
  AfterListing after = AfterListing::Backup;
  switch (static_cast<int>(type)) {
    case eMsgMoveStart:
      list = [](DGItem& m) {
        const bool line = m.IsConnector();
        if (line && !m.IsLockFlag(kLockEnds)) {
          ListBegin(m);
          ListEnd(m);
        } else if (!line) {
          if (!m.IsLockFlag(kLockMoveX)) List(m.GetDGParentPin().X);
          if (!m.IsLockFlag(kLockMoveY)) List(m.GetDGParentPin().Y);
        }
        // Each lock holds back its own cell. A box with locks 0x5 (width and X) lists its Y pin,
        // angle and height. A line that keeps its ends still gets this far.
        if (!m.IsLockFlag(kLockRotate)) List(m.GetDGAngle());
        if (!m.IsLockFlag(kLockWidth)) List(m.GetDGWidth());
        if (!m.IsLockFlag(kLockHeight)) List(m.GetDGHeight());
        return true;
      };
      break;
    case eMsgMove:
      // Set before the listing, because ListMove takes the flag off again for guarded items.
      item.AddSelFlag(DGItem::kSelOperated, true);
      list = [](DGItem& m) {
        ListMove(m);
        return true;
      };
      after = AfterListing::Analysis;
      break;
    case eMsgRotate:
      // A box turned alone changes just its angle, and no lock is asked here. In a selection it
      // also travels around, so angle and pins are listed together or not at all.
      list = [multi](DGItem& m) {
        if (m.IsConnector()) {
          if (multi) {
            ListEnds(m);
          } else {
            // A line on its own has its ends checked one by one: with lock 0x100 the begin stays
            // and the end's X and Y are listed. In a selection the two ends go together.
            if (!m.IsLockFlag(kLockBegin)) ListBegin(m);
            if (!m.IsLockFlag(kLockEnd)) ListEnd(m);
          }
        } else if (!multi) {
          List(m.GetDGAngle());
        } else if (!m.IsLockFlag(kLockMoveX | kLockMoveY | kLockRotate)) {
          List(m.GetDGAngle());
          ListPins(m);
        }
        return true;
      };
      break;
    case eMsgSize:
      list = [multi](DGItem& m) {
        if (!m.IsConnector()) {
          ListPinsAndSize(m);
        } else if (multi) {
          ListEnds(m);
        } else {
          // Returning false leaves the line unrecorded, so the operation goes on with no cells and
          // no item of its own.
          if (m.IsLockFlag(kLockHeight)) return false;
          List(m.GetDGHeight());
        }
        return true;
      };
      break;
    case eMsgHandleResize:
      list = [](DGItem& m) {
        ListPins(m);
        List(m.GetDGLocalPin().X);
        List(m.GetDGLocalPin().Y);
        return true;
      };
      after = AfterListing::Analysis;
      break;
    case 6:
    case 7:
      // Only a line has ends to drag.
      if (!item.IsConnector()) return AfterListing::Stop;
      list = [type](DGItem& m) {
        if (type == 6)
          ListBegin(m);
        else
          ListEnd(m);
        return true;
      };
      break;
    case eMsgConnectorEdit:
      // Lists no cell but returns true, so the line is still recorded and backed up as it stands.
      list = [](DGItem&) { return true; };
      after = AfterListing::BackupWithoutPropagation;
      break;
    case eMsgControlDrag: {
      DGControl* control = item.GetControlSheet().GetAt(row);
      // A row without a control stops the operation before anything is listed.
      if (!control) return AfterListing::Stop;
      list = [control](DGItem&) {
        List(control->Position.X);
        List(control->Position.Y);
        return true;
      };
      after = AfterListing::Analysis;
      break;
    }
    case eMsgFlipX:
    case eMsgFlipY:
      list = [type](DGItem& m) {
        // The cast gives both branches one type, a reference to FValue.
        List(type == eMsgFlipX ? static_cast<FValue&>(m.GetDGFlipX()) : m.GetDGFlipY());
        if (!m.IsConnector()) {
          List(m.GetDGAngle());
          return true;
        }
        // A glued end keeps its place. A line glued at its begin lists its flip cell and the end's
        // X and Y.
        if (!m.IsConnected(DGConnectTo::kPartBegin)) ListBegin(m);
        if (!m.IsConnected(DGConnectTo::kPartEnd)) ListEnd(m);
        // Its cells bring the line in as their owner.
        return false;
      };
      break;
    case eMsgAlign:
    case eMsgDistribute:
      // Needs several members; for a single item the caller neither propagates nor backs up.
      if (!multi) return AfterListing::Nothing;
      item.AddSelFlag(DGItem::kSelOperated, true);
      list = [](DGItem& m) {
        // A glued line adds no cells here, though the loop below still records it as a member.
        if (!m.IsConnector() || !GluedAtAnEnd(m)) ListMove(m);
        return true;
      };
      after = AfterListing::Analysis;
      break;
    case eMsgSameSize:
      if (!multi) return AfterListing::Nothing;
      list = [](DGItem& m) {
        if (m.IsConnector())
          ListEnds(m);
        else
          ListPinsAndSize(m);
        return true;
      };
      break;
    default:
      return AfterListing::Nothing;
  }
  if (multi) {
    std::vector<DGItem*> members;
    item.GetObjectVector(members);
    std::vector<FValue*> cells;
    {
      // The collector ends with this block, so List no longer points at the vector when it is
      // moved from.
      const CollectCells collect(cells);
      for (DGItem* member : members) {
        if (!member) continue;
        RecordItem(member);
        // The result is ignored: members are recorded before listing, whatever their lister
        // returns. It counts for a single item alone.
        list(*member);
      }
    }
    PreChangeValues(std::move(cells));
  } else if (list(item)) {
    RecordItem(&item);
  }
  return after;
}
