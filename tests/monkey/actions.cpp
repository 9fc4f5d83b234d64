/*
 * Turns the actions of a monkey run into lines of text and back. A line holds the name of the
 * kind, the fields of that kind and an optional time, parted by spaces; encodeToken keeps blanks
 * and empty texts out of the fields, which lets fromLine split a line and count its parts. toLine
 * and fromLine must therefore agree on the order of fields for each kind. ActionList writes and
 * reads whole files of such lines under a header, while describe gives a text for people that is
 * not read back.
 */
#include "actions.h"

#include <QFile>
#include <QTextStream>

namespace {

// toLine uses the kind as index and fromLine casts the index back, so the order must be that of
// the enum; the same holds for the ways below.
const char *const kindNames[] = {"click", "key", "type", "paste", "menu", "item", "box", "closebox", "wait", "busy"};
const char *const wayNames[] = {"enter", "escape", "space", "ok", "closebox", "close"};

// Characters with a meaning in a line are left out and so get escaped: the blank, %, ~, = and @.
bool isPlain(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.'
        || c == u'_' || c == u'(' || c == u')' || c == u'-' || c == u'/' || c == u',' || c == u':';
}

// The word "none" keeps the field from being empty; modifiersOf knows no such name and returns no
// modifiers for it.
QString modifierToken(Qt::KeyboardModifiers m)
{
    QStringList names;
    if (m & Qt::ShiftModifier)
        names << QStringLiteral("shift");
    if (m & Qt::ControlModifier)
        names << QStringLiteral("ctrl");
    if (m & Qt::AltModifier)
        names << QStringLiteral("alt");
    if (m & Qt::MetaModifier)
        names << QStringLiteral("meta");
    if (m & Qt::KeypadModifier)
        names << QStringLiteral("keypad");
    return names.isEmpty() ? QStringLiteral("none") : names.join(u',');
}

// Names it does not know are passed over without an error.
Qt::KeyboardModifiers modifiersOf(const QString &token)
{
    Qt::KeyboardModifiers m;
    for (const QString &name : token.split(u',')) {
        if (name == u"shift")
            m |= Qt::ShiftModifier;
        else if (name == u"ctrl")
            m |= Qt::ControlModifier;
        else if (name == u"alt")
            m |= Qt::AltModifier;
        else if (name == u"meta")
            m |= Qt::MetaModifier;
        else if (name == u"keypad")
            m |= Qt::KeypadModifier;
    }
    return m;
}

QString cut(const QString &text)
{
    // Cut before the line breaks and tabs are escaped, so the text shown can be a little longer
    // than 40; the count given is that of the full text.
    QString shown = text.left(40);
    shown.replace(u'\n', QStringLiteral("\\n")).replace(u'\t', QStringLiteral("\\t")).replace(u'\r', QStringLiteral("\\r"));
    return text.size() > 40 ? shown + QStringLiteral("…(%1 chars)").arg(text.size()) : shown;
}

} // namespace

QString encodeToken(const QString &text)
{
    // An empty field would vanish when the line is split. A text that really is ~ is escaped, so
    // the two cannot be confused.
    if (text.isEmpty())
        return QStringLiteral("~");
    QString out;
    out.reserve(text.size());
    // Each UTF-16 unit becomes % and four hex digits: a blank gives %0020 and ő gives %0151. A
    // character outside the basic plane gives two such groups.
    for (const QChar c : text) {
        if (isPlain(c.unicode()))
            out += c;
        else
            out += QStringLiteral("%%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
    }
    return out;
}

QString decodeToken(const QString &token)
{
    if (token == u"~")
        return {};
    QString out;
    for (qsizetype i = 0; i < token.size(); ++i) {
        // Four characters must follow the percent sign; an escape that is cut short or is not hex
        // is kept as it stands.
        if (token.at(i) == u'%' && i + 4 < token.size()) {
            bool ok = false;
            const ushort unit = token.mid(i + 1, 4).toUShort(&ok, 16);
            if (ok) {
                out += QChar(unit);
                // Together with the loop's own step this passes all five characters of the escape.
                i += 4;
                continue;
            }
        }
        out += token.at(i);
    }
    return out;
}

QString Action::toLine() const
{
    QStringList t{QLatin1String(kindNames[kind])};
    switch (kind) {
    case Click:
        t << encodeToken(window) << encodeToken(target) << QString::number(at.x()) << QString::number(at.y());
        break;
    case Key:
        t << QStringLiteral("0x%1").arg(key, 0, 16) << modifierToken(modifiers) << encodeToken(text);
        break;
    case Type:
        t << encodeToken(text);
        break;
    case Paste:
        // A table entry is written as @ and its number. An encoded text never begins with @, so
        // fromLine can tell the two apart.
        t << (table >= 0 ? QStringLiteral("@%1").arg(table) : encodeToken(text));
        break;
    case Menu:
        t << encodeToken(window) << encodeToken(target);
        break;
    case Item:
        t << encodeToken(target);
        break;
    case Box:
        t << QLatin1String(wayNames[way]);
        break;
    case CloseBox:
        t << encodeToken(window);
        break;
    case Wait:
    case Busy:
        t << QString::number(ms);
        break;
    }
    // A negative time means that none is known, and the field is left out.
    if (time >= 0)
        t << QStringLiteral("t=%1").arg(time);
    return t.join(u' ');
}

std::optional<Action> Action::fromLine(const QString &line)
{
    QStringList t = line.split(u' ', Qt::SkipEmptyParts);
    if (t.isEmpty())
        return std::nullopt;
    Action a;
    // An encoded text never holds '=', so the time cannot be taken for a text.
    if (t.size() > 1 && t.last().startsWith(QLatin1String("t="))) {
        bool ok = false;
        a.time = t.last().mid(2).toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        // Taken off so that need counts just the kind's own fields.
        t.removeLast();
    }
    int kind = -1;
    for (int k = 0; k < int(std::size(kindNames)); ++k) {
        if (t[0] == QLatin1String(kindNames[k]))
            kind = k;
    }
    if (kind < 0)
        return std::nullopt;
    a.kind = Kind(kind);
    // The name of the kind is the extra one. Surplus fields are refused as well as missing ones.
    const auto need = [&](int n) { return t.size() == n + 1; };
    bool ok = true;
    switch (a.kind) {
    case Click:
        if (!need(4))
            return std::nullopt;
        a.window = decodeToken(t[1]);
        a.target = decodeToken(t[2]);
        a.at = QPoint(t[3].toInt(&ok), t[4].toInt());
        break;
    case Key:
        if (!need(3))
            return std::nullopt;
        // Base 0 lets the 0x prefix written by toLine choose hexadecimal.
        a.key = int(t[1].toUInt(&ok, 0));
        a.modifiers = modifiersOf(t[2]);
        a.text = decodeToken(t[3]);
        break;
    case Type:
        if (!need(1))
            return std::nullopt;
        a.text = decodeToken(t[1]);
        break;
    case Paste:
        if (!need(1))
            return std::nullopt;
        if (t[1].startsWith(u'@'))
            a.table = t[1].mid(1).toInt(&ok);
        else
            a.text = decodeToken(t[1]);
        break;
    case Menu:
        if (!need(2))
            return std::nullopt;
        a.window = decodeToken(t[1]);
        a.target = decodeToken(t[2]);
        break;
    case Item:
        if (!need(1))
            return std::nullopt;
        a.target = decodeToken(t[1]);
        break;
    case Box: {
        if (!need(1))
            return std::nullopt;
        int way = -1;
        for (int w = 0; w < int(std::size(wayNames)); ++w) {
            if (t[1] == QLatin1String(wayNames[w]))
                way = w;
        }
        if (way < 0)
            return std::nullopt;
        a.way = BoxWay(way);
        break;
    }
    case CloseBox:
        if (!need(1))
            return std::nullopt;
        a.window = decodeToken(t[1]);
        break;
    case Wait:
    case Busy:
        if (!need(1))
            return std::nullopt;
        a.ms = t[1].toInt(&ok);
        break;
    }
    // Reached with ok false when a number checked above could not be read.
    if (!ok)
        return std::nullopt;
    return a;
}

QString Action::describe() const
{
    // Leaves out the click position and the time, and shortens long texts with cut.
    switch (kind) {
    case Click:
        return QStringLiteral("click %1 › %2").arg(window, target);
    case Key:
        return QStringLiteral("key %1 0x%2 \"%3\"").arg(modifierToken(modifiers)).arg(key, 0, 16).arg(cut(text));
    case Type:
        return QStringLiteral("type \"%1\"").arg(cut(text));
    case Paste:
        return table >= 0 ? QStringLiteral("paste table entry %1").arg(table)
                          : QStringLiteral("paste \"%1\"").arg(cut(text));
    case Menu:
        return QStringLiteral("menu %1 › %2").arg(window, target);
    case Item:
        return QStringLiteral("menu item %1").arg(target);
    case Box:
        return QStringLiteral("message box: %1").arg(QLatin1String(wayNames[way]));
    case CloseBox:
        return QStringLiteral("close box of %1").arg(window);
    case Wait:
        return QStringLiteral("wait %1 ms").arg(ms);
    case Busy:
        return QStringLiteral("busy %1 ms").arg(ms);
    }
    return {};
}

QString actionListHeader(quint64 seed)
{
    return QStringLiteral("vidoma-monkey-actions 1\nseed %1\n").arg(seed);
}

bool ActionList::save(const QString &path) const
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The whole file is built in memory, so that one write and one comparison of lengths tell
    // whether it was taken in full.
    QByteArray out = actionListHeader(seed).toUtf8();
    for (const Action &a : actions)
        out += a.toLine().toUtf8() + '\n';
    return f.write(out) == out.size();
}

std::optional<ActionList> ActionList::load(const QString &path, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(path);
        return std::nullopt;
    }
    ActionList list;
    bool header = false;
    int number = 0;
    while (!f.atEnd()) {
        ++number;
        // Trimming also removes the line end, with or without a carriage return.
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        // The mark belongs to the action just before it. Ahead of the first action there is none,
        // and the line is passed over as a comment.
        if (line == u"# skipped" && !list.actions.isEmpty()) {
            list.skipped.last() = true;
            continue;
        }
        if (line == u"# start") {
            // Stores the index of the action that comes next: after five actions a start is noted
            // as 5.
            list.starts << int(list.actions.size());
            continue;
        }
        // Must come after the two marks above, which begin with # as well.
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(QLatin1String("vidoma-monkey-actions"))) {
            header = true;
            continue;
        }
        if (line.startsWith(QLatin1String("seed "))) {
            list.seed = line.mid(5).toULongLong();
            continue;
        }
        const std::optional<Action> a = Action::fromLine(line);
        // One unreadable line rejects the whole list, and the error gives its number counted from
        // 1, comments and empty lines included.
        if (!a) {
            if (error)
                *error = QStringLiteral("%1:%2: not an action: %3").arg(path).arg(number).arg(line.left(80));
            return std::nullopt;
        }
        list.actions << *a;
        // Grows together with actions, so that both lists share their indexes.
        list.skipped << false;
    }
    // Looked at after all lines, so a foreign file usually fails earlier, at its first line that
    // is no action; an empty file fails here.
    if (!header) {
        if (error)
            *error = QStringLiteral("%1 is not a monkey action list").arg(path);
        return std::nullopt;
    }
    return list;
}
