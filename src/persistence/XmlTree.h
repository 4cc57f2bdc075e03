#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

// A read-only tree of an XML document, enough to take a node's child by its
// position the way the design file reader does: elements, comments and text,
// nothing else. White space between elements is not kept, so positions count
// elements and comments only; an element that holds text alone keeps its
// text whole, white space included.
class XmlTree {
public:
    struct Node {
        enum class Kind { Element, Comment, Text };
        Kind kind = Kind::Element;
        // The element's name; empty for comments and text.
        QString name;
        // The text of a text node or a comment.
        QString text;
        std::vector<std::unique_ptr<Node>> children;
        // The lines of the document, from 1, where the node starts and where
        // it ends (for an element, its start tag and its end tag).
        int line = 0;
        int endLine = 0;

        // The child at the position, or nullptr when there is none.
        const Node* child(int position) const;
        int childCount() const { return static_cast<int>(children.size()); }
        bool isElement() const { return kind == Kind::Element; }
    };

    // Why a document has no tree.
    enum class Fault { None, NotWellFormed, TooDeep, NoElement };

    // Parses the document. On failure root() is nullptr, fault() says why,
    // errorLine() where the reading stopped and errorText() the parser's
    // own words, with the line and column.
    explicit XmlTree(const QByteArray& document);

    // The document element, or nullptr when the document did not parse.
    const Node* root() const { return rootNode.get(); }
    Fault fault() const { return why; }
    int errorLine() const { return line; }
    QString errorText() const { return error; }

    // Deeper documents are refused: a design file is six levels deep.
    static constexpr int maxDepth = 64;

private:
    std::unique_ptr<Node> rootNode;
    Fault why = Fault::None;
    int line = 0;
    QString error;
};
