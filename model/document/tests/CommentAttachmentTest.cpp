// The note and attachment records of an item outside packages.
#include <gtest/gtest.h>

#include "base/XmlPrinter.h"
#include "model/document/AttachmentRecord.h"
#include "model/document/CommentRecord.h"
#include "model/document/package/PackageMedia.h"
#include "model/testing/ParsedXml.h"

namespace {

// The record is saved under a bare Item element, so that the expected text holds nothing but what
// the record itself writes.
std::string Written(const DGComment& comment) {
  rapidxml::xml_document<> document;
  auto* root = document.allocate_node(rapidxml::node_element, "Item");
  document.append_node(root);
  CommentRecord::SaveTo(comment, root);
  return PrintXml(document, true);
}

TEST(CommentRecord, WritesAndReadsTextAndSize) {
  DGComment note;
  note.SetText(L"Caf\u00e9 & <more>");
  note.SetSize(120, 80);
  const std::string text = Written(note);
  // The accented letter must come out as the UTF-8 bytes C3 A9, and the markup characters as
  // entities. The literal is split because a raw string takes no escapes.
  EXPECT_EQ(text, R"(<Item><Note Text="Caf)"
                  "\xC3\xA9"
                  R"( &amp; &lt;more&gt;" Width="120" Height="80"/></Item>)");
  ParsedXml xml(text);
  DGComment read;
  ASSERT_TRUE(CommentRecord::Parse(read, xml.Root()->first_node("Note")));
  EXPECT_EQ(read.GetText(), note.GetText());
  EXPECT_EQ(read.GetWidth(), 120);
  EXPECT_EQ(read.GetHeight(), 80);
  // An item without a note has no such element, so a null pointer is an expected input and gives
  // false.
  EXPECT_FALSE(CommentRecord::Parse(read, nullptr));
}

TEST(CommentRecord, MissingOrUnreadableValuesAreEmpty) {
  for (const char* element : {"<Note/>", R"(<Note Width="wide" Height=""/>)"}) {
    ParsedXml xml(element);
    DGComment note;
    // A size other than zero is set first, so the zeros below prove that Parse overwrites old
    // values even when an attribute is missing, empty or not a number.
    note.SetSize(5, 5);
    ASSERT_TRUE(CommentRecord::Parse(note, xml.Root()));
    EXPECT_TRUE(note.GetText().empty());
    EXPECT_EQ(note.GetWidth(), 0);
    EXPECT_EQ(note.GetHeight(), 0);
  }
}

TEST(AttachmentRecord, OutsidePackagesKeepsThePath) {
  DGAttachment attachment;
  attachment.Path = L"/home/u/\u00e4.txt";
  attachment.Name = L"\u00e4.txt";
  rapidxml::xml_document<> document;
  auto* root = document.allocate_node(rapidxml::node_element, "Item");
  document.append_node(root);
  // The null stands for no package: the path itself is written then, and reading with null gives
  // it back.
  AttachmentRecord::SaveTo(attachment, root, nullptr);
  ParsedXml xml(PrintXml(document, true));
  DGAttachment read;
  AttachmentRecord::Parse(read, *xml.Root()->first_node("Attachment"), nullptr);
  EXPECT_EQ(read.Path, attachment.Path);
  EXPECT_EQ(read.Name, attachment.Name);
  // A reference that no package lists leaves no path.
  ParsedXml unlisted(R"(<Attachment Name="n" Res="rId9" Path="/ignored"/>)");
  // The same object is read into again and still holds the earlier path, so an empty one shows
  // that it was cleared. The presence of Res also keeps the Path attribute from being used.
  AttachmentRecord::Parse(read, *unlisted.Root(), nullptr);
  EXPECT_TRUE(read.Path.empty());
  EXPECT_EQ(read.Name, L"n");
}

TEST(AttachmentRecord, StoredNamesStayOneFileInTheirFolder) {
  // Slashes, backslashes, colons and control characters each become one underscore, so "../up.txt"
  // turns into the single name ".._up.txt". A name that is empty or just ".." could not be a file
  // and is replaced by "attachment".
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"plain.txt", L"plain.txt"}, {L"../up.txt", L".._up.txt"}, {L"a\\b:c", L"a_b_c"},
      {L"..", L"attachment"},       {L"", L"attachment"},         {L"tab\tname", L"tab_name"},
  };
  for (const auto& [name, safe] : cases) EXPECT_EQ(PackageMedia::SafeFileName(name), safe);
}

}  // namespace
