#pragma once
// The step of the commands that change how organisation charts show across
// a document (the display options, the fields shown on their shapes): they
// re-format every chart shape and move its lines along, and change the
// document's field display settings. The step keeps, layer by layer, a copy
// of each chart shape (and line) standing directly in a layer, and the
// settings from before; every execution exchanges the copies with the live
// shapes of the same IDs and the settings with the document's, so undo and
// redo alternate without limit. Made before any shape changes and filed
// without being executed.
//
// A pass checks every page, layer and shape it names, and the view, before
// it changes anything: one that cannot be completed returns false and
// leaves the document as it was.
#include <memory>
#include <string>
#include <vector>

#include "model/document/sOrgFieldDisplay.h"
#include "model/undo/DGItemAction.h"
#include "model/undo/UndoBpShape.h"

class DGPageShapesAction : public DGItemAction {
 public:
  // Copies the chart shapes (with lines: and the one-dimensional shapes) of
  // every layer of every page, or of the active page alone.
  DGPageShapesAction(DGDocument* document, std::wstring name, bool allPages, bool withLines);
  // Lets go of the shapes it holds out of the pages.
  ~DGPageShapesAction() override;

  bool Execute() override { return Exchange(true); }
  bool UnExecute() override { return Exchange(false); }

  // The settings from before the command.
  void BackupOrgFields(const sOrgFieldDisplay& fields) { m_fields.Assign(fields); }

 protected:
  // The shapes of one layer of one page, named by IDs; each record holds one
  // reference to the version out of the page.
  struct LayerRecord {
    unsigned long pageID = 0;
    unsigned long layerID = 0;
    std::vector<UndoBpShape> shapes;
  };

  // A record with a held copy for each item that has a parent.
  void AddBackupItems(std::vector<DGItem*> items, std::vector<UndoBpShape>& records);

  sOrgFieldDisplay m_fields;
  std::vector<std::unique_ptr<LayerRecord>> m_layers;

 private:
  // A live shape of a record and where it stands.
  struct Placed {
    UndoBpShape* record;
    DGObject* parent;
    DGItem* live;
    bool onStepPage;
  };
  bool Exchange(bool redo);
  // Every record's live shape, or false when one cannot be found.
  bool FindLiveShapes(std::vector<std::vector<Placed>>& layers) const;
};
