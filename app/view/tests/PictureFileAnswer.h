#pragma once
// What the picture tests of the drawing view share: a modal hook that
// answers file dialogs with a path (cancelling without one), colour dialogs
// as told and message boxes with OK, counting each; and a picture file of a
// size to choose.
#include <cairo.h>
#include <wx/colordlg.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <string>
#include <vector>

#include "app/testing/EventPump.h"
#include "platform/testing/TestFolder.h"

class PictureFileAnswer : public wxModalDialogHook {
 public:
  PictureFileAnswer() { Register(); }
  ~PictureFileAnswer() override { Unregister(); }
  wxString path;
  int fileDialogs = 0;
  int colourAnswer = wxID_CANCEL;
  int colourDialogs = 0;
  std::vector<wxString> messages;

 protected:
  int Enter(wxDialog* dialog) override {
    if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
      messages.push_back(box->GetMessage());
      return wxID_OK;
    }
    if (dynamic_cast<wxColourDialog*>(dialog)) {
      ++colourDialogs;
      return colourAnswer;
    }
    auto* files = dynamic_cast<wxFileDialog*>(dialog);
    if (!files) return wxID_CANCEL;
    ++fileDialogs;
    if (path.empty()) return wxID_CANCEL;
    files->SetPath(path);
    // The file chooser takes a new folder in asynchronously.
    return QuilloGuiTest::PumpEventsUntil([&] { return files->GetPath() == path; }) ? wxID_OK : wxID_CANCEL;
  }
  void Exit(wxDialog*) override {}
};

// A transparent PNG file of the size in the folder; its path.
inline std::string WritePng(const TestFolder& folder, const std::string& name, int width, int height) {
  const std::string path = (folder.Path() / name).string();
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  return path;
}
