#pragma once
// What the drawing view asks its top-level window when the model needs a
// shape of a shipped library (such as "Mind Map\Mind Shapes"): the main
// frame looks the shape up among its libraries and answers with its item
// text. The question is answered while it is processed; an unanswered one
// leaves the text empty.
#include <string>

#include <wx/event.h>

class LibraryShapeQuery : public wxEvent {
 public:
  LibraryShapeQuery(std::string library, std::string shape);
  wxEvent* Clone() const override { return new LibraryShapeQuery(*this); }

  const std::string& Library() const { return m_library; }
  const std::string& Shape() const { return m_shape; }
  // The shape's item text; empty until answered.
  std::string xml;

 private:
  std::string m_library;
  std::string m_shape;
};

wxDECLARE_EVENT(EVT_LIBRARY_SHAPE, LibraryShapeQuery);
