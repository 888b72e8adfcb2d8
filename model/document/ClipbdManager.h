#pragma once
// Drawing objects between a document and the system clipboard. Copy puts
// the view's active object there as the private drawing format (an XML
// text of the source page's ID, the copied objects and the glue records
// among them), as an enhanced metafile and as a bitmap. Paste takes the
// first of the private format, rich text, Unicode text, ANSI text, an
// enhanced metafile or a bitmap that is there, as objects on the active
// page; pasting again on the page copied from moves each copy 10 page
// units further right and down. Nothing is ever reported: a missing page,
// view, object or clipboard and unreadable data end an operation quietly.
#include <optional>
#include <string>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "model/document/page/DGConnect.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGDocument;
class DGItem;
class DGPage;
class DGView;

class ClipbdManager {
 public:
  // The name of the private format.
  static constexpr const char* kPrivateFormat = "Quillo Drawing Data";

  explicit ClipbdManager(DGDocument* document) : m_document(document) {}
  virtual ~ClipbdManager() = default;

  // Copies the view's active object from the active page.
  void Copy(DGView* view);
  // Pastes onto the active page; format 0 takes any format in the order of
  // preference, another number only that clipboard format.
  void Paste(DGView* view, unsigned short format);
  // Pastes any format with what it pastes centred on the page point; the
  // count of pastes on the source page stays as it was.
  void PasteAt(DGView* view, Gdiplus::PointF point);
  bool CanCopy(DGView* view) const;
  bool CanPaste(DGView* view) const;

  // The ID of the page that the clipboard's objects came from (0 after a
  // copy until the first paste) and how often they were pasted there.
  unsigned GetSourcePage() const { return m_sourcePage; }
  int GetPasteCount() const { return m_pasteCount; }

 protected:
  // Appends a "Connect" element for each glue record of the page whose two
  // ends carry the copy mark.
  void SaveConnectMap(DGPage* page, rapidxml::xml_node<>* node) const;
  // Builds the objects of a private-format text on the active page.
  void PasteDGItems(DGView* view, std::string& text);
  // Rewrites the records' item IDs through the map of IDs that the paste
  // gave out.
  void ReplaceIDInConnects(DGPage* page, std::vector<DGConnect>& records) const;

 private:
  // The private-format text of the object; none when a multiple selection
  // cannot be written.
  std::optional<std::string> PrivateText(DGPage& page, DGItem& active) const;
  // Moves the pasted items as the paste counter says, on the source page,
  // or onto the paste point.
  void PlacePasted(DGView& view, DGPage& page, const std::vector<DGItem*>& items);
  void CentreOnPastePoint(DGPage& page, const std::vector<DGItem*>& items);
  // A text block of 200 by 50 about the point holding the text; false when
  // nothing could be made.
  bool PasteText(DGView& view, DGPage& page, const std::wstring& text, bool rich);
  // A picture item of w by h about the view's centre.
  void PastePicture(DGView& view, DGPage& page, DGItem* item, float w, float h);
  // A text block or picture joined to the page as the paste's undo step.
  void AddOne(DGPage& page, DGItem* item);

  DGDocument* m_document;
  unsigned m_sourcePage = 0;
  int m_pasteCount = 0;
  // Where the paste under way centres what it pastes; none for a plain paste.
  std::optional<Gdiplus::PointF> m_pastePoint;
};
