// The "WaterMark" element: what each kind writes and reads back.
#include <gtest/gtest.h>

#include <string>

#include "model/render/DGWatermark.h"
#include "model/testing/ParsedXml.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using Node = rapidxml::xml_node<>;

// The watermark written into a fresh settings element.
class Written {
 public:
  // The nodes are allocated from m_document's pool, so element points into memory that goes away
  // with this object.
  explicit Written(const DGWatermark& watermark) {
    Node* settings = m_document.allocate_node(rapidxml::node_element, "Settings");
    m_document.append_node(settings);
    watermark.SaveTo(settings, 0);
    element = settings->first_node("WaterMark");
  }
  // Rapidxml strings carry their own length, hence the explicit size. "(none)" tells a missing
  // attribute from one written with an empty value.
  std::string Attribute(const char* name) const {
    const rapidxml::xml_attribute<>* attribute = element->first_attribute(name);
    return attribute ? std::string(attribute->value(), attribute->value_size()) : "(none)";
  }
  int AttributeCount() const {
    int count = 0;
    for (auto* a = element->first_attribute(); a; a = a->next_attribute()) ++count;
    return count;
  }
  // Stays null when SaveTo adds no WaterMark element; both attribute helpers dereference it
  // without a check.
  Node* element = nullptr;

 private:
  rapidxml::xml_document<> m_document;
};

TEST(WatermarkXmlTest, ANewWatermarkWritesOnlyItsKind) {
  const DGWatermark none;
  const Written written(none);
  ASSERT_NE(written.element, nullptr);
  EXPECT_EQ(written.Attribute("Type"), "None");
  // Type is the single attribute, so a watermark without a kind must not write defaults for its
  // other fields.
  EXPECT_EQ(written.AttributeCount(), 1);
}

TEST(WatermarkXmlTest, TextWatermarksKeepEveryField) {
  DGWatermark text;
  text.SetWatermarkText();
  text.SetText(L"Entwurf \u00FC");
  text.SetFontName(L"Times New Roman");
  text.SetFontSize(48);
  text.SetMode(DGWatermark::kModeDiagonal);
  text.SetTransparency(200);
  // The top bit is set, so the value does not fit a signed 32-bit integer; the alpha byte 0x80
  // must come through along with the colour.
  text.SetColor(0x80123456);
  const Written written(text);
  EXPECT_EQ(written.Attribute("Color"), "#80123456");
  // The attribute holds UTF-8: the one wide character U+00FC becomes the two bytes C3 BC.
  EXPECT_EQ(written.Attribute("Text"), "Entwurf \xC3\xBC");
  // A fresh object, so the values checked below can only have come from the element.
  DGWatermark read;
  ASSERT_TRUE(read.Parse(written.element));
  EXPECT_EQ(read.GetType(), DGWatermark::kTypeText);
  EXPECT_EQ(read.GetText(), L"Entwurf \u00FC");
  EXPECT_EQ(read.GetFontName(), L"Times New Roman");
  EXPECT_EQ(read.GetFontSize(), 48);
  EXPECT_EQ(read.GetMode(), DGWatermark::kModeDiagonal);
  EXPECT_EQ(read.GetTransparency(), 200);
  EXPECT_EQ(read.GetColor(), 0x80123456u);
}

TEST(WatermarkXmlTest, PicturesTravelAsBase64Files) {
  Gdiplus::Bitmap picture(4, 3, Gdiplus::PixelFormat32bppARGB);
  // The red, green and blue bytes all differ (10, C0, 20), so swapped channels would show up in
  // the pixel read back.
  picture.SetPixel(1, 1, Gdiplus::Color(0xFF10C020));
  DGWatermark source;
  source.SetWatermarkPicture();
  source.SetImage(&picture);
  source.SetGray(false);
  source.SetZoom(0.5f);
  const Written written(source);
  EXPECT_EQ(written.Attribute("Gray"), "FALSE");
  EXPECT_EQ(written.Attribute("Zoom"), "0.5");
  DGWatermark read;
  ASSERT_TRUE(read.Parse(written.element));
  EXPECT_EQ(read.GetType(), DGWatermark::kTypePicture);
  EXPECT_FALSE(read.IsGray());
  EXPECT_FLOAT_EQ(read.GetZoom(), 0.5f);
  ASSERT_NE(read.GetImage(), nullptr);
  Gdiplus::Color pixel;
  read.GetImage()->GetPixel(1, 1, &pixel);
  EXPECT_EQ(read.GetImage()->GetWidth(), 4u);
  EXPECT_EQ(pixel.GetValue(), 0xFF10C020u);
}

TEST(WatermarkXmlTest, ReadingIsExactAboutTheKind) {
  DGWatermark watermark;
  watermark.SetWatermarkText();
  watermark.SetText(L"kept");
  // Kinds are matched by case: "text" is not "Text". Parse still returns true, but leaves both the
  // kind and the text set above.
  const ParsedXml lower(R"(<WaterMark Type="text" Text="other"/>)");
  EXPECT_TRUE(watermark.Parse(lower.Root()));
  EXPECT_EQ(watermark.GetType(), DGWatermark::kTypeText);
  EXPECT_EQ(watermark.GetText(), L"kept") << "an unknown kind reads nothing else";
  // Without a Type attribute Parse returns false, as it does for a null element.
  const ParsedXml untyped(R"(<WaterMark Text="other"/>)");
  EXPECT_FALSE(watermark.Parse(untyped.Root()));
  EXPECT_FALSE(watermark.Parse(nullptr));
  const ParsedXml broken(R"(<WaterMark Type="Picture" Zoom="nan"><Data><![CDATA[not a picture]]></Data></WaterMark>)");
  EXPECT_TRUE(watermark.Parse(broken.Root()));
  EXPECT_EQ(watermark.GetImage(), nullptr) << "text that is no picture is skipped";
  // No zoom was ever set on this watermark, so -1 is the value it started with.
  EXPECT_FLOAT_EQ(watermark.GetZoom(), -1) << "a zoom of no number keeps the old one";
}

// A picture that cannot be decoded here is written back as it was read;
// a new kind or picture drops it.
TEST(WatermarkXmlTest, AnUndecodablePictureIsKeptForTheNextSave) {
  DGWatermark watermark;
  const ParsedXml broken(R"(<WaterMark Type="Picture"><Data><![CDATA[bm90IGEgcGljdHVyZQ==]]></Data></WaterMark>)");
  ASSERT_TRUE(watermark.Parse(broken.Root()));
  EXPECT_EQ(watermark.GetType(), DGWatermark::kTypePicture);
  const Written kept(watermark);
  // An assertion rather than an expectation, because the next line dereferences the node.
  ASSERT_NE(kept.element->first_node("Data"), nullptr);
  EXPECT_STREQ(kept.element->first_node("Data")->first_node()->value(), "bm90IGEgcGljdHVyZQ==");
  // The kind is already a picture, yet setting it again discards the kept text. The Data element
  // is still written afterwards, with an empty child node.
  watermark.SetWatermarkPicture();
  const Written dropped(watermark);
  EXPECT_EQ(dropped.element->first_node("Data")->first_node()->value_size(), 0u);
}

}  // namespace
