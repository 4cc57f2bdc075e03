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

// A design file is six levels deep; documents up to 64 levels are read and
// a deeper one is refused at the opening tag that would make level 65, the
// refusal naming that tag's line.
TEST(XmlTree, DocumentsDeeperThanSixtyFourLevelsAreRefusedAtTheTagTooDeep)
{
    // Each opening tag on a line of its own: level k opens on line k.
    const auto nested = [](int levels) {
        QByteArray document;
        for (int k = 0; k < levels; ++k)
            document += "<a>\n";
        for (int k = 0; k < levels; ++k)
            document += "</a>";
        return document;
    };
    for (const int levels : {6, 63, 64}) {
        const XmlTree tree(nested(levels));
        ASSERT_NE(tree.root(), nullptr) << levels;
        EXPECT_EQ(tree.fault(), XmlTree::Fault::None) << levels;
        int depth = 1;
        for (const XmlTree::Node* node = tree.root(); node->childCount() > 0 && node->child(0)->name == "a";
             node = node->child(0))
            ++depth;
        EXPECT_EQ(depth, levels);
    }
    for (const int levels : {65, 66, 1000}) {
        const XmlTree tree(nested(levels));
        EXPECT_EQ(tree.root(), nullptr) << levels;
        EXPECT_EQ(tree.fault(), XmlTree::Fault::TooDeep) << levels;
        EXPECT_EQ(tree.errorLine(), 65) << levels;
        EXPECT_EQ(tree.errorText(), QStringLiteral("nested more deeply than 64 elements (line 65)")) << levels;
    }
}
