// Real drawings of other writers against what another reader finds in them:
// each row of the shared "refs.tsv" names a page of a drawing with the
// drawing's page count, the shapes declared on that page (group members
// included) and the text snippets read there. Some of these drawings may not
// be copied into the project, so they are read where they are shared.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/StringConversions.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/import/DrawingXmlImport.h"
#include "model/text/DGText.h"

namespace {

const std::filesystem::path kSharedFiles = QUILLO_SHARED_TEST_FILES;

// Texts the drawing holds that the other reader reads otherwise, each with
// the reason it is the other reader's reading and not a fault of ours.
struct OtherReading {
  const char* file;
  const char* text;
};
constexpr OtherReading kOtherReadings[] = {
    // The block starts "... " before its next character run; those
    // characters stand in the Text element like every other run, but the
    // other reader hands over only "s" and "poly-gon".
    {"vdx/dia-render-test-vdx-from-svg.vdx", "... as poly-gon"},
};

bool ReadOtherwise(const std::string& file, const std::string& text) {
  return std::any_of(std::begin(kOtherReadings), std::end(kOtherReadings),
                     [&](const OtherReading& reading) { return file == reading.file && text == reading.text; });
}

struct ReferencePage {
  std::string file;
  int page = 0;
  int pages = 0;
  int shapes = 0;
  std::vector<std::string> texts;
};

std::vector<std::string> Columns(const std::string& line) {
  std::vector<std::string> columns;
  std::istringstream stream(line);
  for (std::string column; std::getline(stream, column, '\t');) columns.push_back(column);
  return columns;
}

// Every row of a drawing of this format; the first line names the columns.
std::vector<ReferencePage> ReferencePages(const std::string& extension) {
  std::ifstream table(kSharedFiles / "refs.tsv");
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
std::string Squeezed(const std::string& text) {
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
void CollectItems(DGObject* parent, std::vector<DGItem*>& items) {
  for (DGObject* child = parent->GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem()) {
      items.push_back(item);
      CollectItems(item, items);
    }
}

std::vector<DGItem*> ShapesOf(const DGPage& page) {
  std::vector<DGItem*> items;
  for (int i = 0; i < page.GetLayerNums(); ++i)
    if (DGLayer* layer = page.GetLayerByIndex(i); layer && !layer->IsBackground()) CollectItems(layer, items);
  return items;
}

std::vector<std::string> TextsOf(const DGPage& page) {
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
bool MadeOfSnippets(const std::string& text, const std::vector<std::string>& snippets) {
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

std::string Listed(const std::vector<std::string>& texts) {
  std::string listed;
  for (const std::string& text : texts) listed += "\n  \"" + text + "\"";
  return listed;
}

// Every difference from the reference page, each on a line of its own.
::testing::AssertionResult PageMatches(const DGPage& page, const ReferencePage& reference) {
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
    if (!MadeOfSnippets(text, snippets) && !ReadOtherwise(reference.file, text)) foreign.push_back(text);
  if (!foreign.empty()) differences += "\ntexts the other reader does not find:" + Listed(foreign);
  if (differences.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "page " << reference.page << differences;
}

::testing::AssertionResult DrawingMatches(const std::string& file, const std::vector<ReferencePage>& pages) {
  DGDocument document;
  DrawingXmlImport reader;
  if (!reader.BuildFromFile((kSharedFiles / file).wstring(), &document))
    return ::testing::AssertionFailure() << "the drawing cannot be read";
  if (document.GetPagesCount() != pages.front().pages)
    return ::testing::AssertionFailure() << document.GetPagesCount() << " pages instead of " << pages.front().pages;
  ::testing::AssertionResult matches = ::testing::AssertionSuccess();
  for (const ReferencePage& reference : pages) {
    if (reference.page < 1 || reference.page > document.GetPagesCount())
      return ::testing::AssertionFailure() << "the reference names page " << reference.page;
    if (auto page = PageMatches(*document.GetPageByIndex(reference.page - 1), reference); !page) {
      if (matches) matches = ::testing::AssertionFailure();
      matches << page.message() << "\n";
    }
  }
  return matches;
}

TEST(DrawingXmlReferenceTest, SharedDrawingsGiveThePagesShapesAndTextsOfTheirReference) {
  if (!std::filesystem::exists(kSharedFiles / "refs.tsv"))
    GTEST_SKIP() << "the shared test files are not at " << kSharedFiles << " (a checkout without ../shared/testfiles)";
  std::map<std::string, std::vector<ReferencePage>> byFile;
  for (ReferencePage& row : ReferencePages(".vdx")) byFile[row.file].push_back(std::move(row));
  ASSERT_FALSE(byFile.empty()) << "refs.tsv names no drawing";
  for (const auto& [file, pages] : byFile) {
    EXPECT_TRUE(DrawingMatches(file, pages)) << file;
  }
}

}  // namespace
