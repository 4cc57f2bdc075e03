#include "persistence/XmlTree.h"

#include <QXmlStreamReader>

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

void appendText(Node& parent, const QString& text)
{
    // Character data split by the parser (references, CDATA) is one text.
    if (!parent.children.empty() && parent.children.back()->kind == Node::Kind::Text) {
        parent.children.back()->text += text;
        return;
    }
    auto node = std::make_unique<Node>();
    node->kind = Node::Kind::Text;
    node->text = text;
    parent.children.push_back(std::move(node));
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
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (static_cast<int>(open.size()) >= maxDepth) {
                error = QStringLiteral("The elements are nested more deeply than a design file's (line %1)")
                            .arg(reader.lineNumber());
                return;
            }
            auto node = std::make_unique<Node>();
            node->name = reader.name().toString();
            Node* raw = node.get();
            if (open.empty())
                top = std::move(node);
            else
                open.back()->children.push_back(std::move(node));
            open.push_back(raw);
            break;
        }
        case QXmlStreamReader::EndElement:
            dropLayoutSpace(*open.back());
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if (!open.empty())
                appendText(*open.back(), reader.text().toString());
            break;
        case QXmlStreamReader::Comment:
            if (!open.empty()) {
                auto node = std::make_unique<Node>();
                node->kind = Node::Kind::Comment;
                node->text = reader.text().toString();
                open.back()->children.push_back(std::move(node));
            }
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        error = QStringLiteral("%1 (line %2, column %3)")
                    .arg(reader.errorString())
                    .arg(reader.lineNumber())
                    .arg(reader.columnNumber());
        return;
    }
    if (!top) {
        error = QStringLiteral("The document has no root element");
        return;
    }
    rootNode = std::move(top);
}
