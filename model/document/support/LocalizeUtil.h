#pragma once
// The English texts that library shapes carry (menu texts of their actions,
// shape data labels, prompts and list choices), shown in the interface
// language: a table beside the program maps each English text to its local
// text. A text the table lacks, or every text while there is no table,
// stays as it is.
#include <map>
#include <string>

class DGItem;

class LocalizeUtil {
 public:
  // The local text of the English one; the text itself when the table has
  // none. The table loads on the first call.
  static std::wstring GetLocalShapeStr(const std::wstring& text);
  static std::string GetLocalShapeStr8(const std::string& text);
  // Replaces the item's English texts by their local texts: the quoted
  // literals of its action menu formulas (or the menu texts without
  // formula), its shape data labels and prompts, and the choices and values
  // of its list fields unless a guarded formula holds them.
  static void LocalizeShape(DGItem* item);

 protected:
  // Loads the program's table ("library/ShapeString_cn.xml" under the
  // program folder) once.
  static void LoadShapeString();
  // Fills the table from a file whose root's children carry "NameU" (the
  // English text) and "Name"; the first entry of a text wins. A missing or
  // unreadable file leaves the table empty.
  static void ReadShapeStrings(const std::wstring& path);

  static bool s_bInited;
  static std::map<std::wstring, std::wstring> s_mapShapeStrings;
};
