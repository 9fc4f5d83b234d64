// Teachers' XML files read into a small tree, safely: a document that declares entities is
// refused before any is expanded (the "billion laughs" and external-entity attacks), nothing
// outside the file is ever loaded, and what was read before a fault is kept with the fault's
// line, since real files are often broken near the end.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

namespace import::xml {

struct Node {
    QString name;  // empty for a run of text
    QString text;  // the run's text
    QList<std::pair<QString, QString>> attributes;
    QList<Node> children;
    qint64 line = 0;

    bool isText() const { return name.isEmpty(); }
    QString attribute(const QString &name) const;
    // The first child element of that name, or nullptr.
    const Node *child(const QString &name) const;
    QList<const Node *> childrenNamed(const QString &name) const;
    // Every text below it, in order.
    QString allText() const;
    // The first element of that name anywhere below it (depth first), or nullptr.
    const Node *find(const QString &name) const;
};

struct Document {
    Node root;        // the document element; its name is empty when there was none
    QString refused;  // why the file was not read at all
    QString fault;    // a fault met after part of it was read
    qint64 faultLine = 0;
};

Document parse(const QByteArray &data);

} // namespace import::xml
