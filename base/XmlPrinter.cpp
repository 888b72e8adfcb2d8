/*
 * Writes a RapidXML node and everything below it as text appended to a string the caller owns.
 * Print picks the form by node type. Element and Children call back into it, one indent level
 * deeper for nested nodes, and all of them append through the same string reference. Values are
 * escaped while they are copied out, so the tree itself is only read. A last pass removes zero
 * characters from the newly added text.
 */
#include "base/XmlPrinter.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace {

using Node = rapidxml::xml_node<>;

// The views are built from pointer and size because RapidXML strings need not end in a zero.
std::string_view NameOf(const Node& node) { return {node.name(), node.name_size()}; }
std::string_view ValueOf(const Node& node) { return {node.value(), node.value_size()}; }

// Escapes the five predefined entities, except `raw`, and the two line ends.
void AppendEscaped(std::string& out, std::string_view text, char raw) {
  for (char c : text) {
    // Tested before the switch, so the raw character escapes its own case. With kEscapeAll a zero
    // character matches here and is copied; PrintXmlNode takes it out at the end.
    if (c == raw) {
      out += c;
      continue;
    }
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      case '\r':
      case '\n': {
        char reference[8];
        // A carriage return gives "&#x0D;", six characters and the closing zero, which fits the
        // eight bytes.
        std::snprintf(reference, sizeof reference, "&#x%02X;", static_cast<unsigned char>(c));
        out += reference;
        break;
      }
      default:
        out += c;
    }
  }
}

// Text has no raw character: every entity is escaped.
constexpr char kEscapeAll = '\0';

class Printer {
 public:
  Printer(std::string& out, bool compact) : m_out(out), m_compact(compact) {}

  void Children(const Node& parent, int indent) {
    for (const Node* child = parent.first_node(); child; child = child->next_sibling()) Print(*child, indent);
  }

  void Print(const Node& node, int indent) {
    switch (node.type()) {
      case rapidxml::node_document:
        Children(node, indent);
        // Returns instead of breaking: the children have ended their own lines, and a break would
        // add an empty one.
        return;
      case rapidxml::node_element:
        Element(node, indent);
        break;
      case rapidxml::node_data:
        Indent(indent);
        AppendEscaped(m_out, ValueOf(node), kEscapeAll);
        break;
      case rapidxml::node_cdata:
        Raw(indent, "<![CDATA[", ValueOf(node), "]]>");
        break;
      case rapidxml::node_comment:
        Raw(indent, "<!--", ValueOf(node), "-->");
        break;
      case rapidxml::node_doctype:
        Raw(indent, "<!DOCTYPE ", ValueOf(node), ">");
        break;
      case rapidxml::node_declaration:
        Indent(indent);
        m_out += "<?xml";
        Attributes(node);
        m_out += "?>";
        break;
      case rapidxml::node_pi:
        Indent(indent);
        m_out += "<?";
        m_out += NameOf(node);
        m_out += ' ';
        m_out += ValueOf(node);
        m_out += "?>";
        break;
    }
    if (!m_compact) m_out += '\n';
  }

 private:
  void Indent(int indent) {
    if (!m_compact) m_out.append(static_cast<size_t>(indent), '\t');
  }

  void Raw(int indent, const char* open, std::string_view value, const char* close) {
    Indent(indent);
    m_out += open;
    m_out += value;
    m_out += close;
  }

  // A value holding a double quote goes between apostrophes.
  void Attributes(const Node& node) {
    for (auto* a = node.first_attribute(); a; a = a->next_attribute()) {
      if (!a->name_size() || !a->value()) continue;
      const std::string_view value(a->value(), a->value_size());
      const char quote = value.find('"') == std::string_view::npos ? '"' : '\'';
      m_out += ' ';
      m_out.append(a->name(), a->name_size());
      m_out += '=';
      m_out += quote;
      // The quote not used as delimiter stays raw, the other one is escaped: a"b'c comes out as
      // 'a"b&apos;c'.
      AppendEscaped(m_out, value, quote == '"' ? '\'' : '"');
      m_out += quote;
    }
  }

  void Element(const Node& node, int indent) {
    Indent(indent);
    m_out += '<';
    m_out += NameOf(node);
    Attributes(node);
    const Node* child = node.first_node();
    if (node.value_size() == 0 && !child) {
      m_out += "/>";
      return;
    }
    m_out += '>';
    // An element can hold its text as its own value without a data node. Once it has children,
    // only they are printed.
    if (!child) {
      AppendEscaped(m_out, ValueOf(node), kEscapeAll);
    } else if (!child->next_sibling() && child->type() == rapidxml::node_data) {
      // A lone text child stays on the line of its tags, since a line break or tab around it would
      // become part of the text.
      AppendEscaped(m_out, ValueOf(*child), kEscapeAll);
    } else {
      if (!m_compact) m_out += '\n';
      Children(node, indent + 1);
      Indent(indent);
    }
    m_out += "</";
    m_out += NameOf(node);
    m_out += '>';
  }

  std::string& m_out;
  bool m_compact;
};

}  // namespace

void PrintXmlNode(std::string& out, const rapidxml::xml_node<>& node, bool compact) {
  // Remembers where the new text begins, so that the clean-up below leaves the caller's earlier
  // content alone.
  const size_t start = out.size();
  Printer(out, compact).Print(node, 0);
  // XML has no way to write the character 0: a value built with one loses
  // it rather than making the printed text unreadable.
  out.erase(std::remove(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), '\0'), out.end());
}

std::string PrintXml(const rapidxml::xml_node<>& node, bool compact) {
  std::string out;
  PrintXmlNode(out, node, compact);
  return out;
}
