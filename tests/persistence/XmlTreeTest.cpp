#include "persistence/XmlTree.h"

#include <gtest/gtest.h>

// Character data the parser hands over in pieces (a CDATA section, a
// reference) is one text, the element's only child.
TEST(XmlTree, TextInPiecesIsOneText)
{
    const XmlTree tree(QByteArrayLiteral("<a>Tern<![CDATA[ <&> ]]>&amp;Co</a>"));
    ASSERT_NE(tree.root(), nullptr);
    EXPECT_EQ(tree.fault(), XmlTree::Fault::None);
    EXPECT_EQ(tree.errorLine(), 0);
    ASSERT_EQ(tree.root()->childCount(), 1);
    EXPECT_EQ(tree.root()->child(0)->kind, XmlTree::Node::Kind::Text);
    EXPECT_EQ(tree.root()->child(0)->text, QStringLiteral("Tern <&> &Co"));
}

// A document without an element ends at its last line, counted as a text
// editor counts them: a carriage return, a line feed or both end a line,
// and a line end at the very end starts no line of its own.
TEST(XmlTree, ADocumentWithoutAnElementEndsAtItsLastLine)
{
    const struct {
        QByteArray document;
        int line;
    } cases[] = {
        {"<?xml version=\"1.0\"?>", 1},
        {"<?xml version=\"1.0\"?>\n", 1},
        {"<?xml version=\"1.0\"?>\n\n<!-- none -->", 3},
        {"<?xml version=\"1.0\"?>\r\n<!-- none -->\r\n", 2},
        {"<?xml version=\"1.0\"?>\r<!-- none -->\r\r", 3},
    };
    for (const auto& c : cases) {
        const XmlTree tree(c.document);
        EXPECT_EQ(tree.root(), nullptr) << c.document.constData();
        EXPECT_EQ(tree.fault(), XmlTree::Fault::NoElement) << c.document.constData();
        EXPECT_EQ(tree.errorLine(), c.line) << c.document.constData();
    }
}
