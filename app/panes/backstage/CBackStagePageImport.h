#pragma once
// The "Import" page of the backstage view: one button that closes the
// backstage view and then starts the application's import command, so that
// its file dialog opens over the program and not over the backstage.
#include <wx/panel.h>

class CBackStagePageImport : public wxPanel {
 public:
  static constexpr int kImportButton = 674;
  // The application's import command.
  static constexpr int kImportCommand = 562;

  explicit CBackStagePageImport(wxWindow* parent);
  void OnImport();
};
