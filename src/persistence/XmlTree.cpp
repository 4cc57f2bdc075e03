/*
 * Builds the node tree in one pass over the parser's tokens, keeping a stack of the open elements.
 * A start tag pushes a node, text and comments go to the innermost open element, and an end tag
 * cleans up the white space of its element and pops it. The tree is handed to rootNode only after
 * the whole document has been read without an error, so a failure part way leaves no partial tree
 * behind.
 */
#include "persistence/XmlTree.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace {

using Node = XmlTree::Node;

bool onlyWhiteSpace(const QString& text)
{
    for (const QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

// Once an element is complete: between child elements or comments, white
// space is layout and not a node.
void dropLayoutSpace(Node& element)
{
    // With a comment or an element among the children, blank texts go: "<a> <b/> </a>" keeps only
    // b at position 0. "<a>  </a>" has no such child and keeps its two spaces. Text with any other
    // character stays, its outer spaces included.
    bool structured = false;
    for (const auto& child : element.children) {
        if (child->kind != Node::Kind::Text)
            structured = true;
    }
    if (!structured)
        return;
    std::erase_if(element.children, [](const std::unique_ptr<Node>& child) {
        return child->kind == Node::Kind::Text && onlyWhiteSpace(child->text);
    });
}

void appendText(Node& parent, const QString& text, int line)
{
    // Character data split by the parser (references, CDATA) is one text.
    if (!parent.children.empty() && parent.children.back()->kind == Node::Kind::Text) {
        parent.children.back()->text += text;
        parent.children.back()->endLine = line;
        return;
    }
    auto node = std::make_unique<Node>();
    node->kind = Node::Kind::Text;
    node->text = text;
    node->line = line;
    node->endLine = line;
    parent.children.push_back(std::move(node));
}

// The last line of the document, as a text editor counts lines: a carriage
// return, a line feed or both end one.
int lastLine(const QByteArray& document)
{
    const qsizetype ends = document.count('\r') + document.count('\n') - document.count("\r\n");
    const bool ended = document.endsWith('\n') || document.endsWith('\r');
    return std::max(1, static_cast<int>(ends) + (ended ? 0 : 1));
}

}  // namespace

const Node* Node::child(int position) const
{
    if (position < 0 || position >= childCount())
        return nullptr;
    return children[static_cast<size_t>(position)].get();
}

XmlTree::XmlTree(const QByteArray& document)
{
    QXmlStreamReader reader(document);
    std::unique_ptr<Node> top;
    // The open elements, innermost last; they are owned by their parents.
    std::vector<Node*> open;

    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        const int at = static_cast<int>(reader.lineNumber());
        switch (token) {
        case QXmlStreamReader::StartElement: {
            // The root opens with the stack empty, so 64 levels pass and the start tag of level 65
            // is refused. Returning here destroys what was built, since top still owns it.
            if (static_cast<int>(open.size()) >= maxDepth) {
                why = Fault::TooDeep;
                line = at;
                error = QStringLiteral("nested more deeply than %1 elements (line %2)").arg(maxDepth).arg(at);
                return;
            }
            auto node = std::make_unique<Node>();
            node->name = reader.name().toString();
            node->line = at;
            // The raw pointer stays valid after the move and when a children vector grows, because
            // only the owning pointers move and not the nodes.
            Node* raw = node.get();
            if (open.empty())
                top = std::move(node);
            else
                open.back()->children.push_back(std::move(node));
            open.push_back(raw);
            break;
        }
        case QXmlStreamReader::EndElement:
            // The reader reports an end tag only for an element it has opened, so the stack is
            // never empty here.
            open.back()->endLine = at;
            dropLayoutSpace(*open.back());
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // White space outside the root element has no parent and is dropped.
            if (!open.empty())
                appendText(*open.back(), reader.text().toString(), at);
            break;
        case QXmlStreamReader::Comment:
            if (!open.empty()) {
                auto node = std::make_unique<Node>();
                node->kind = Node::Kind::Comment;
                node->text = reader.text().toString();
                node->line = at;
                node->endLine = at;
                open.back()->children.push_back(std::move(node));
            }
            break;
        default:
            break;
        }
    }
    // The line member serves here as the place where reading stopped; it goes back to 0 on
    // success.
    line = static_cast<int>(reader.lineNumber());
    // A document that ends before any element holds no tree, whatever else
    // it holds.
    if (!top && (!reader.hasError() || reader.error() == QXmlStreamReader::PrematureEndOfDocumentError)) {
        // This test comes before the general one because an empty document also makes the reader
        // report an error, which would otherwise count as not well formed.
        why = Fault::NoElement;
        line = lastLine(document);
        error = QStringLiteral("no root element (line %1)").arg(line);
        return;
    }
    if (reader.hasError()) {
        why = Fault::NotWellFormed;
        error = QStringLiteral("%1 (line %2, column %3)").arg(reader.errorString()).arg(line).arg(reader.columnNumber());
        return;
    }
    line = 0;
    rootNode = std::move(top);
}
