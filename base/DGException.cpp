/*
 * Supplies the text of an exception: the message it was made with or, if that is empty, the one
 * its code has in an XML catalogue. The first lookup loads the catalogue through _Exp_Init into
 * static members that all exceptions share. ReadCatalogue sets the switches and, if they ask for
 * it, fills _exp_map. Apart from that, _Exp_FlushToFile writes a list of lines to a file under a
 * fixed heading.
 */
#include "base/DGException.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include <rapidxml/rapidxml.hpp>

#include "base/StringConversions.h"
#include "base/XmlParser.h"
#include "platform/core/AsciiCase.h"
#include "platform/core/Folders.h"

bool DGException::_exp_init = false;
bool DGException::_exp_runtime_log = false;
bool DGException::_exp_exception = false;
bool DGException::_exp_parse_import_log = false;
std::map<int, std::wstring> DGException::_exp_map;

namespace {

constexpr const char* kCatalogueFile = "config/ExpMessage_CHN.xml";
constexpr const wchar_t* kUninitialisedText =
    L"Exception error message map has not been initialized, please check ExpMessage.xml file in bin folder.";
constexpr char kFlushHeader[] = "!!!Failed to parse following formulas. Please check them.\r\n \r\n";

bool NameIs(const rapidxml::xml_node<>* node, const char* name) {
  // RapidXML names need not end in NUL, so the lengths are compared before the bytes.
  return node->name_size() == std::strlen(name) && std::memcmp(node->name(), name, node->name_size()) == 0;
}

// "TRUE" or "1" in any case turns a switch on, any other text turns it off,
// and an empty element leaves it as it was.
void ReadSwitch(const rapidxml::xml_node<>* node, bool& flag) {
  const std::string text(node->value(), node->value_size());
  if (text.empty()) return;
  flag = Platform::EqualsIgnoringAsciiCase(text, "TRUE") || text == "1";
}

void ReadSwitches(const rapidxml::xml_node<>* config) {
  for (auto* child = config->first_node(); child; child = child->next_sibling()) {
    if (child->type() != rapidxml::node_element) continue;
    if (NameIs(child, "RuntimeLog"))
      ReadSwitch(child, DGException::_exp_runtime_log);
    else if (NameIs(child, "Exception"))
      ReadSwitch(child, DGException::_exp_exception);
    else if (NameIs(child, "ParseVisioLog"))
      ReadSwitch(child, DGException::_exp_parse_import_log);
  }
}

// A message's code is its position among all children of "Exceptions",
// text between elements included.
void ReadMessages(const rapidxml::xml_node<>* exceptions) {
  int position = 0;
  // The first child has code 0, the fallback in QuarkExpMessage. Any child counts, so adding one
  // raises the codes of all messages after it: Message, Note, Message give the codes 0 and 2.
  for (auto* child = exceptions->first_node(); child; child = child->next_sibling(), ++position) {
    if (child->type() == rapidxml::node_element && NameIs(child, "Message"))
      DGException::_exp_map[position] = UTF8ToWCS(std::string(child->value(), child->value_size()));
  }
}

void ReadCatalogue(const rapidxml::xml_node<>* root) {
  for (auto* child = root->first_node(); child; child = child->next_sibling()) {
    if (child->type() != rapidxml::node_element) continue;
    // ExpConfig has to stand before Exceptions in the file: the Exception switch starts off, and
    // messages met before ReadSwitches turns it on are passed over.
    if (NameIs(child, "ExpConfig"))
      ReadSwitches(child);
    else if (NameIs(child, "Exceptions") && DGException::_exp_exception)
      ReadMessages(child);
  }
}

}  // namespace

DGException::DGException(int code, const char* message) : m_code(code), m_message(message) {}

DGException::DGException(const char* message) : m_code(0), m_message(message) {}

std::wstring DGException::GetErrorMessage() const {
  // An empty message leaves the choice to the code, so an exception made from empty text alone
  // gets message 0.
  return m_message.empty() ? QuarkExpMessage(m_code) : UTF8ToWCS(m_message);
}

std::string DGException::GetErrorMessageU8() const {
  return m_message.empty() ? WCSToUTF8(QuarkExpMessage(m_code)) : m_message;
}

std::wstring DGException::GetErrorMessage(int code) { return QuarkExpMessage(code); }

std::wstring DGException::QuarkExpMessage(int code) {
  if (!_exp_init) _Exp_Init();
  if (auto found = _exp_map.find(code); found != _exp_map.end()) return found->second;
  // An unknown code falls back to message 0; the built-in text appears only when the map lacks
  // that too, as after a failed load.
  if (auto fallback = _exp_map.find(0); fallback != _exp_map.end()) return fallback->second;
  return kUninitialisedText;
}

void DGException::_Exp_Init() {
  _exp_init = true;  // a failed read is not retried
  const auto path = Platform::ProgramFolder() / kCatalogueFile;
  FILE* stream = std::fopen(path.c_str(), "rb");
  if (!stream) return;
  // An xml_document carries a memory pool of many kilobytes inside it, so it goes on the heap
  // rather than the stack.
  auto document = std::make_unique<rapidxml::xml_document<>>();
  if (!XmlParser::LoadFile(stream, document.get(), 0)) {
    std::fclose(stream);
    return;
  }
  const rapidxml::xml_node<>* root = document->first_node();
  if (root && root->type() == rapidxml::node_element && NameIs(root, "QuilloExp")) ReadCatalogue(root);
}

std::wstring DGException::_Exp_FlushToFile(std::vector<std::string>& lines, std::wstring fileName) {
  const auto path = Platform::WritableProgramFile(WCSToUTF8(fileName));
  if (FILE* stream = std::fopen(path.c_str(), "wb")) {
    // The - 1 leaves out the literal's terminating NUL.
    std::fwrite(kFlushHeader, 1, sizeof kFlushHeader - 1, stream);
    for (const std::string& line : lines) {
      std::fwrite(line.data(), 1, line.size(), stream);
      std::fwrite("\r\n", 1, 2, stream);
    }
    std::fclose(stream);
  }
  // The path comes back even if the file could not be opened, so it does not show that anything
  // was written.
  return UTF8ToWCS(path.string());
}
