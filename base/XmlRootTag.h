#pragma once
// Where the start tag of a text's root element ends, for readers that want
// only the root's attributes (a page part's name) and stop reading once
// they have them. The text before the root is read the way RapidXML reads
// it: a byte-order mark, white space, the declaration and processing
// instructions up to "?>", comments up to "-->", and a document type up to
// its '>' outside brackets. In the tag, a quote opens an attribute value
// only after '=', as names may hold quotes.
#include <cstddef>
#include <optional>
#include <string_view>

namespace XmlRootTag {

// Just past the '>' of the root's start tag; nothing while the text holds
// no whole start tag, or when what comes first is no markup at all.
std::optional<size_t> End(std::string_view text);

}  // namespace XmlRootTag
