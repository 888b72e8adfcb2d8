#pragma once
// The English texts that library shapes carry (menu texts of their actions,
// shape data labels, prompts and list choices), and the English names of
// libraries, templates and library symbols, shown in the interface
// language: tables beside the program map each English text to its local
// text. A text the tables lack, or every text while there is no table,
// stays as it is.
#include <map>
#include <string>
#include <vector>

class DGItem;

class LocalizeUtil {
 public:
  // The local text of the English one; the text itself when the table has
  // none. The table loads on the first call.
  static std::wstring GetLocalShapeStr(const std::wstring& text);
  static std::string GetLocalShapeStr8(const std::string& text);
  // The local name of a library or of a template (UTF-8 English name); the
  // name itself when the table has none. The tables load on the first call.
  static std::wstring GetLocalLibName(const std::string& name);
  static std::wstring GetLocalTemplatesName(const std::string& name);
  // Fills the caller's maps (English to local, UTF-8) with the names and
  // prompts of one library's symbols from the library's own table
  // ("LibNames_cn/" + the library file's name ending "xml" instead of its
  // three-letter extension); the first entry of an English text wins,
  // entries without one are skipped. A missing or unreadable table adds
  // nothing.
  static void LoadShapeNameMap(std::map<std::string, std::string>& names, std::map<std::string, std::string>& prompts,
                               const std::wstring& libraryPath);
  // Replaces the item's English texts by their local texts: the quoted
  // literals of its action menu formulas (or the menu texts without
  // formula), its shape data labels and prompts, and the choices and values
  // of its list fields unless a guarded formula holds them.
  static void LocalizeShape(DGItem* item);

  // Tools for the authors of the shape-string tables; the program itself
  // never calls them. The folder is the one that holds "library".
  // Collects the item's English texts, as LocalizeShape finds them, each
  // with the name of the shape it came from.
  static void GenerateShapeString(DGItem* item);
  // Adds the texts collected so far, each text once, to the English table
  // "library/ShapeString.xml" (its entries kept first) and forgets them.
  // False when the table cannot be written.
  static bool SaveShapeString(const std::wstring& folder);
  // Writes the local table "library/ShapeString_cn.xml" with an entry per
  // text of the English table: its translation so far, else the English
  // text for the translators to replace. False when it cannot be written.
  static bool LocalizeShapeString(const std::wstring& folder);
  // Writes the library-name tables "library/LibNames_cn.xml" and
  // "library/LibNames_jp.xml": an entry per library of the library list
  // "library/library_pluvo.xml", its translation so far, else its English
  // name for the translators to replace. Each library's symbol table is
  // looked for in "LibNames_cn", "LibNames_jp" and "LibNames_fr", and every
  // one missing or unreadable is told. The result is what the author is
  // told, in order: the problems, then "Finished!" once both tables are
  // written. An unreadable or empty list writes nothing, so that no
  // translation is lost.
  static std::vector<std::wstring> GenerateLibNameTable(const std::wstring& folder);

 protected:
  // Loads the shape-string and name tables once, on the first lookup.
  static void EnsureLoaded();
  // Loads the program's shape-string table ("library/ShapeString_cn.xml"
  // under the program folder) afresh.
  static void LoadShapeString();
  // Loads the library names ("library/LibNames_cn.xml") and the template
  // names ("LibNames_cn/_TemplateNames.xml") afresh: an entry counts only
  // with both its English and its local name, and a later entry of a name
  // replaces an earlier one.
  static void LoadLibNameMap();
  // Fills the table from a file whose root's children carry "NameU" (the
  // English text) and "Name"; the first entry of a text wins. A missing or
  // unreadable file leaves the table empty.
  static void ReadShapeStrings(const std::wstring& path);

  static bool s_bInited;
  static std::map<std::wstring, std::wstring> s_mapShapeStrings;
  static std::map<std::string, std::string> s_mapLibNames;
  static std::map<std::string, std::string> s_mapTemplates;
  // The texts GenerateShapeString collected and, at the same positions,
  // the names of their shapes.
  static std::vector<std::string> s_vecShapeStrings;
  static std::vector<std::string> s_vecShapeNames;
};
