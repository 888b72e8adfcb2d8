#pragma once
// The document's settings, recorded before the user changes them; undo and
// redo exchange them with the document's.
#include <string>

#include "model/document/settings/DocConfig.h"
#include "model/undo/Action.h"

class DocConfigAction : public Action {
 public:
  // What else the change concerns.
  enum eDocConfigFlag {
    // Nothing beyond the settings themselves.
    eDocConfigSettingsOnly = 0,
    // The connectors' line jumps.
    eDocConfigLineJumps = 1,
  };

  DocConfigAction(DGDocument* document, std::wstring name, eDocConfigFlag flag);

  bool Execute() override { return Swap(); }
  bool UnExecute() override { return Swap(); }

  // With eDocConfigLineJumps every page's line jumps are rebuilt after the
  // exchange.
  eDocConfigFlag GetFlag() const { return m_flag; }

 private:
  // False without a document.
  bool Swap();

  DocConfig m_settings;
  eDocConfigFlag m_flag;
};
