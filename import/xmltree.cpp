/*
 * Builds a tree of elements and text runs from XML and searches it. parse keeps the open elements
 * on a stack and hands each to its parent when it closes; the root's end ends the reading. Entity
 * declarations give refused and no tree, while a broken or too large file gives fault, its line
 * and the part read so far. The searches return pointers into the tree, which hold only while it
 * lives unchanged.
 */
#include "import/xmltree.h"

#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace import::xml {

namespace {

// Far deeper and larger than any exercise file; a tree beyond them is not a teacher's.
constexpr int maxDepth = 128;
constexpr int maxNodes = 500000;

} // namespace

QString Node::attribute(const QString &key) const
{
    for (const auto &[k, v] : attributes) {
        if (k == key)
            return v;
    }
    return {};
}

// Text runs have an empty name, so an empty key would find the first of them and not an element.
const Node *Node::child(const QString &key) const
{
    for (const Node &c : children) {
        if (c.name == key)
            return &c;
    }
    return nullptr;
}

QList<const Node *> Node::childrenNamed(const QString &key) const
{
    QList<const Node *> found;
    for (const Node &c : children) {
        if (c.name == key)
            found << &c;
    }
    return found;
}

QString Node::allText() const
{
    if (isText())
        return text;
    QString out;
    for (const Node &c : children)
        out += c.allText();
    return out;
}

// Goes down into each child before it looks at the next: in <a><b><x/></b><x/></a> a search for x
// from a gives the one inside b. In a tree from parse the depth limit bounds this recursion.
const Node *Node::find(const QString &key) const
{
    for (const Node &c : children) {
        if (c.name == key)
            return &c;
        if (const Node *below = c.find(key))
            return below;
    }
    return nullptr;
}

Document parse(const QByteArray &data)
{
    Document document;
    QXmlStreamReader reader(data);
    // Qt never loads an external entity or DTD; the internal ones are refused below, and
    // this bounds what could still be expanded.
    reader.setEntityExpansionLimit(1024);
    QList<Node> stack;
    int nodes = 0;
    bool rootSeen = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD) {
            if (!reader.entityDeclarations().isEmpty()) {
                document.refused = u"the file declares its own entities (<!ENTITY> in its DOCTYPE), "
                                   "which could make it expand without end or read other files; "
                                   "it was not read"_s;
                return document;
            }
            continue;
        }
        if (token == QXmlStreamReader::StartElement) {
            // Tested before the push: the 128th open element is still taken, the 129th ends the
            // reading.
            if (stack.size() >= maxDepth || ++nodes > maxNodes) {
                document.fault = u"the file nests too deep or holds too much to be an exercise file"_s;
                document.faultLine = reader.lineNumber();
                break;
            }
            if (stack.isEmpty() && rootSeen)
                break;
            rootSeen = true;
            Node node;
            // The name comes without its namespace prefix, so "x:item" is found as "item".
            node.name = reader.name().toString();
            node.line = reader.lineNumber();
            for (const QXmlStreamAttribute &a : reader.attributes())
                node.attributes.append({a.name().toString(), a.value().toString()});
            stack.append(std::move(node));
        } else if (token == QXmlStreamReader::EndElement) {
            // An element joins its parent only now that it is complete. The order of the siblings
            // is still right, because the parent gains nothing while a child is open.
            Node done = stack.takeLast();
            if (stack.isEmpty()) {
                // What follows the root is not read, so junk after it causes no fault.
                document.root = std::move(done);
                return document;
            }
            stack.last().children.append(std::move(done));
        } else if (token == QXmlStreamReader::Characters || token == QXmlStreamReader::EntityReference) {
            if (stack.isEmpty())
                continue;
            if (++nodes > maxNodes) {
                document.fault = u"the file holds too much to be an exercise file"_s;
                document.faultLine = reader.lineNumber();
                break;
            }
            QList<Node> &siblings = stack.last().children;
            // A comment can split a text into several tokens. Joined again, "a<!-- -->b" is one
            // run "ab" with the line of its first piece.
            if (!siblings.isEmpty() && siblings.last().isText()) {
                siblings.last().text += reader.text();
            } else {
                Node text;
                text.text = reader.text().toString();
                text.line = reader.lineNumber();
                siblings.append(std::move(text));
            }
        }
    }
    if (reader.hasError() && document.fault.isEmpty()) {
        document.fault = u"the file is not well-formed XML from here on (%1)"_s.arg(reader.errorString());
        document.faultLine = reader.lineNumber();
    }
    // What was read before the fault is kept, closed where it stopped.
    while (!stack.isEmpty()) {
        // With quiz, question and text still open, text goes into question, question into quiz,
        // and quiz becomes the root.
        Node done = stack.takeLast();
        if (stack.isEmpty())
            document.root = std::move(done);
        else
            stack.last().children.append(std::move(done));
    }
    return document;
}

} // namespace import::xml
