// Documents written by other word processors: indented XML, hyperlinks, alternate content.
#include "platform/word/Package.h"
#include "platform/word/WordDocument.h"

#include "WordFixtures.h"

#include <gtest/gtest.h>

namespace word {
namespace {

// The body has three paragraphs. Indentation between elements must not count as text, while the
// spaces inside w:t ("One ", "two ") do. Bookmark across opens before the hyperlink in paragraph 1
// and closes after "two " in paragraph 2. Paragraph 3 holds one text-box control written twice, as
// an mc:Choice and as its mc:Fallback.
const char* const kIndentedBody = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"
    xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"
    xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"
    xmlns:wps="http://schemas.microsoft.com/office/word/2010/wordprocessingShape"
    xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006"
    xmlns:v="urn:schemas-microsoft-com:vml" xmlns:w14="http://schemas.microsoft.com/office/word/2010/wordml"
    mc:Ignorable="w14">
  <w:body>
    <w:p w14:paraId="1">
      <w:r>
        <w:t>One </w:t>
      </w:r>
      <w:bookmarkStart w:id="7" w:name="across"/>
      <w:hyperlink w:anchor="x">
        <w:r>
          <w:rPr><w:b/></w:rPr>
          <w:t>link</w:t>
        </w:r>
      </w:hyperlink>
      <w:proofErr w:type="spellStart"/>
    </w:p>
    <w:p>
      <w:r>
        <w:t xml:space="preserve">two </w:t>
      </w:r>
      <w:bookmarkEnd w:id="7"/>
      <w:r>
        <w:t>end</w:t>
      </w:r>
    </w:p>
    <w:p>
      <w:r>
        <mc:AlternateContent>
          <mc:Choice Requires="wps">
            <w:drawing>
              <wp:inline>
                <wp:extent cx="914400" cy="228600"/>
                <wp:docPr id="3" name="lblOld"/>
                <a:graphic>
                  <a:graphicData uri="http://schemas.microsoft.com/office/word/2010/wordprocessingShape">
                    <wps:wsp>
                      <wps:cNvSpPr txBox="1"/>
                      <wps:spPr><a:noFill/></wps:spPr>
                      <wps:txbx><w:txbxContent><w:p><w:r><w:t>old caption</w:t></w:r></w:p></w:txbxContent></wps:txbx>
                      <wps:bodyPr/>
                    </wps:wsp>
                  </a:graphicData>
                </a:graphic>
              </wp:inline>
            </w:drawing>
          </mc:Choice>
          <mc:Fallback><w:pict><v:shape><v:textbox><w:txbxContent><w:p><w:r><w:t>old caption</w:t></w:r></w:p></w:txbxContent></v:textbox></v:shape></w:pict></mc:Fallback>
        </mc:AlternateContent>
      </w:r>
    </w:p>
    <w:sectPr/>
  </w:body>
</w:document>
)";

// Only the main part is replaced, so every other part of the sample package stays as the builder
// made it.
WordDocument indentedDocument() {
    Package package = test::sampleBuilder().package();
    package.setBytes("word/document.xml", kIndentedBody);
    return WordDocument::fromPackage(std::move(package));
}

TEST(ForeignDocumentTest, ReadsIndentedXmlAsTheWordProcessorShowsIt) {
    WordDocument document = indentedDocument();
    // Hyperlinked and bold text count as plain characters, and proofErr adds none. Each paragraph
    // ends in \r, and the control takes one \x01.
    EXPECT_EQ(document.content().text(), "One link\rtwo end\r\x01\r");
    // The bookmark's text crosses the first paragraph break.
    EXPECT_EQ(document.bookmark("across").range().text(), "link\rtwo ");
    EXPECT_EQ(document.inlineShapeCount(), 1);  // the fallback copy is not counted again
    // The caption comes from the paragraph text inside the text box.
    EXPECT_EQ(document.control("lblOld").caption(), "old caption");
}

TEST(ForeignDocumentTest, ReplacingAcrossParagraphsMergesThem) {
    WordDocument document = indentedDocument();
    Range across = document.bookmark("across").range();
    // Replacing "link\rtwo " removes the break between them, so paragraphs 1 and 2 merge into "One
    // joined end".
    across.setText("joined ");
    EXPECT_EQ(document.content().text(), "One joined end\r\x01\r");
    // Re-adding the name makes the bookmark span the replacement.
    document.addBookmark("across", across);
    EXPECT_EQ(document.bookmark("across").range().text(), "joined ");
}

TEST(ForeignDocumentTest, ChangedControlsLoseTheirStaleFallback) {
    WordDocument document = indentedDocument();
    // Setting a caption rewrites the control and drops the mc:Fallback copy instead of updating
    // it. Neither the old caption nor the fallback element remains in the part.
    document.control("lblOld").setCaption("new caption");
    EXPECT_EQ(document.control("lblOld").caption(), "new caption");
    std::string xml = document.package().bytes("word/document.xml");
    EXPECT_EQ(xml.find("old caption"), std::string::npos);
    EXPECT_EQ(xml.find("mc:Fallback"), std::string::npos);
}

}  // namespace
}  // namespace word
