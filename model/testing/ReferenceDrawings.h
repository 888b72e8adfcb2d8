#pragma once
// Drawings of other programs against what another reader finds in them: a
// table with one row per page (file, page number, page count, the shapes
// declared on the page with group members, then the text snippets read
// there) and the comparison of an imported page with its row.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/StringConversions.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/text/DGText.h"

namespace reference_drawings {

struct ReferencePage {
  std::string file;
  int page = 0;
  int pages = 0;
  int shapes = 0;
  std::vector<std::string> texts;
};

inline std::vector<std::string> Columns(const std::string& line) {
  std::vector<std::string> columns;
  std::istringstream stream(line);
  for (std::string column; std::getline(stream, column, '\t');) columns.push_back(column);
  return columns;
}

// Every row of the table naming a drawing of this format; the first line
// names the columns.
inline std::vector<ReferencePage> ReferencePages(const std::filesystem::path& path, const std::string& extension) {
  std::ifstream table(path);
  std::vector<ReferencePage> rows;
  std::string line;
  std::getline(table, line);
  while (std::getline(table, line)) {
    const std::vector<std::string> columns = Columns(line);
    if (columns.size() < 4 || std::filesystem::path(columns[0]).extension() != extension) continue;
    rows.push_back({columns[0], std::stoi(columns[1]), std::stoi(columns[2]), std::stoi(columns[3]),
                    std::vector<std::string>(columns.begin() + 4, columns.end())});
  }
  return rows;
}

// Runs of white space as one space, none at either end: the reference
// keeps no line structure.
inline std::string Squeezed(const std::string& text) {
  std::string squeezed;
  for (const char c : text) {
    if (!std::isspace(static_cast<unsigned char>(c)))
      squeezed += c;
    else if (!squeezed.empty() && squeezed.back() != ' ')
      squeezed += ' ';
  }
  if (!squeezed.empty() && squeezed.back() == ' ') squeezed.pop_back();
  return squeezed;
}

// The items of a group and its members, in depth.
inline void CollectItems(DGObject* parent, std::vector<DGItem*>& items) {
  for (DGObject* child = parent->GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem()) {
      items.push_back(item);
      CollectItems(item, items);
    }
}

inline std::vector<DGItem*> ShapesOf(const DGPage& page) {
  std::vector<DGItem*> items;
  for (int i = 0; i < page.GetLayerNums(); ++i)
    if (DGLayer* layer = page.GetLayerByIndex(i); layer && !layer->IsBackground()) CollectItems(layer, items);
  return items;
}

inline std::vector<std::string> TextsOf(const DGPage& page) {
  std::vector<std::string> texts;
  for (DGItem* item : ShapesOf(page))
    for (int i = 0; i < item->GetTextSheet().GetCount(); ++i)
      if (std::string text = Squeezed(WCSToUTF8(item->GetTextSheet().GetAt(i)->GetPlainText())); !text.empty())
        texts.push_back(std::move(text));
  return texts;
}

// The other reader hands over a block's text in pieces (a paragraph or a
// run of one character format each): a text of ours must be the snippets
// one after the other, spaces between them aside.
inline bool MadeOfSnippets(const std::string& text, const std::vector<std::string>& snippets) {
  std::vector<bool> reached(text.size() + 1, false);
  reached[0] = true;
  for (size_t at = 0; at < text.size(); ++at) {
    if (!reached[at]) continue;
    if (text[at] == ' ') reached[at + 1] = true;
    for (const std::string& snippet : snippets)
      if (text.compare(at, snippet.size(), snippet) == 0) reached[at + snippet.size()] = true;
  }
  return reached[text.size()];
}

inline std::string Listed(const std::vector<std::string>& texts) {
  std::string listed;
  for (const std::string& text : texts) listed += "\n  \"" + text + "\"";
  return listed;
}

// Every difference from the reference page, each on a line of its own;
// readOtherwise names the texts of ours that the other reader reads
// otherwise.
inline ::testing::AssertionResult PageMatches(const DGPage& page, const ReferencePage& reference,
                                              bool (*readOtherwise)(const std::string& file, const std::string& text)) {
  std::string differences;
  if (const size_t shapes = ShapesOf(page).size(); shapes != static_cast<size_t>(reference.shapes))
    differences += "\n" + std::to_string(shapes) + " shapes instead of " + std::to_string(reference.shapes);
  const std::vector<std::string> texts = TextsOf(page);
  std::vector<std::string> snippets;
  for (const std::string& snippet : reference.texts)
    if (std::string squeezed = Squeezed(snippet); !squeezed.empty()) snippets.push_back(std::move(squeezed));
  std::vector<std::string> missing;
  for (const std::string& snippet : snippets)
    if (std::none_of(texts.begin(), texts.end(),
                     [&snippet](const std::string& text) { return text.find(snippet) != std::string::npos; }))
      missing.push_back(snippet);
  if (!missing.empty()) differences += "\nsnippets not found on the page:" + Listed(missing);
  std::vector<std::string> foreign;
  for (const std::string& text : texts)
    if (!MadeOfSnippets(text, snippets) && !readOtherwise(reference.file, text)) foreign.push_back(text);
  if (!foreign.empty()) differences += "\ntexts the other reader does not find:" + Listed(foreign);
  if (differences.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "page " << reference.page << differences;
}

}  // namespace reference_drawings
