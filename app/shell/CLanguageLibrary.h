#pragma once
// The texts and menus of the user interface in one language, by the numeric
// ids the program's commands and messages use. Each language is a folder
// under the program's "lang" folder holding its string table, "strings.xml":
//   <StringTable><String Id="101">text</String>...<Menu Id="202">...</Menu>
//   </StringTable>
// (MenuResource.h gives a menu's layout). Its image strips are PNG files
// "images/<id>.png" in the same folder, its cursors Windows cursor files
// "cursors/<id>.cur".
// The library loaded at start-up becomes the resource source of the whole
// program, so every later lookup of a text by id goes to it.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/shell/MenuResource.h"

class CLanguageLibrary {
 public:
  // The string table of a language beside the program: "lang/<language>/strings.xml".
  static std::filesystem::path PathOf(const std::wstring& language);

  // Reads the string table; false, with the library unchanged, when the file
  // is missing, no XML, or not a string table.
  bool Load(const std::filesystem::path& file);
  // The text of the id; empty when the table has none.
  std::wstring GetString(unsigned id) const;
  // The menu of the id; null when the table has none.
  const MenuResource* GetMenu(unsigned id) const;

  // The file of the image strip of the id, whether or not it exists.
  std::filesystem::path ImageStripPath(unsigned id) const;
  // The file of the cursor of the id, whether or not it exists.
  std::filesystem::path CursorPath(unsigned id) const;

  // Makes a library the program's resource source; null forgets it.
  static void SetResourceSource(const CLanguageLibrary* library);

 private:
  std::map<unsigned, std::wstring> m_strings;
  std::map<unsigned, MenuResource> m_menus;
  std::filesystem::path m_folder;
};

// The text of the id from the resource source; empty while none is set.
std::wstring LoadResString(unsigned id);
// The menu of the id from the resource source; null while none is set or
// it has no such menu.
const MenuResource* LoadResMenu(unsigned id);
// The sub-menu at that place among the sub-menus of the menu of the id;
// null when there is no such menu or sub-menu.
const MenuResource* LoadResMenuPopup(unsigned id, size_t popup);
// The same with "%1", "%2", ... replaced by the arguments in order.
// The image strip file of the id in the resource source; empty while none is set.
std::filesystem::path ResImageStripPath(unsigned id);
// The cursor file of the id in the resource source; empty while none is set.
std::filesystem::path ResCursorPath(unsigned id);
std::wstring FormatResString(unsigned id, const std::vector<std::wstring>& arguments);
