#pragma once
// What the picture tests of the drawing view share: dialogs answered as a
// user choosing a picture would (file dialogs with a path, cancelled
// without one; colour dialogs as told; message boxes with OK), and a
// picture file of a size to choose.
#include <cairo.h>
#include <wx/colordlg.h>
#include <wx/filedlg.h>

#include <string>

#include "app/testing/FileDialogAnswer.h"
#include "app/testing/ScriptedDialogs.h"
#include "platform/testing/TestFolder.h"

class PictureFileAnswer : public QuilloGuiTest::ScriptedDialogs {
 public:
  PictureFileAnswer() {
    AnswerMessages();
    Answer<wxColourDialog>([this](wxColourDialog&) { return colourAnswer; });
    Answer<wxFileDialog>([this](wxFileDialog& files) { return QuilloGuiTest::ChooseFile(files, path); });
  }
  wxString path;
  int colourAnswer = wxID_CANCEL;
  int FileDialogs() const { return Opened<wxFileDialog>(); }
  int ColourDialogs() const { return Opened<wxColourDialog>(); }
};

// A transparent PNG file of the size in the folder; its path.
inline std::string WritePng(const TestFolder& folder, const std::string& name, int width, int height) {
  const std::string path = (folder.Path() / name).string();
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  return path;
}
