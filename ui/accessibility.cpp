/*
 * Answers assistive technologies' questions about the program's widgets with its own accessible
 * interfaces in place of the toolkit's. The public functions leave marks on widgets as dynamic
 * properties, and the factory that install() registers reads those marks, then the widget's type,
 * to choose an interface. Because the toolkit caches interfaces, a mark that changes the kind of
 * interface is set first and the cached one of another kind is dropped after it. Containers work
 * out their children afresh at each question, while answer boxes and labels share one set of text
 * answers that rests on textboundary. Answer boxes leave what differs between single-line and
 * plain-text editing to a helper chosen by box type.
 */
#include "ui/accessibility.h"

#include "core/textboundary.h"
#include "ui/atspievents.h"

#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QFontMetrics>
#include <QHash>
#include <QSet>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QVariant>
#include <QWidget>

#include <type_traits>

namespace accessibility {

namespace {

// These names are the link between the public functions, which write the properties, and the
// factory and interfaces, which read them back. The role is stored as an int and the reading order
// as an Order, and the readers rely on those types.
const char *const roleProperty = "vidomaAccessibleRole";
const char *const arrangedProperty = "vidomaShownChildrenOnly";
const char *const orderProperty = "vidomaReadingOrder";
const char *const listItemsProperty = "vidomaListItems";
const char *const listSeparatorProperty = "vidomaListSeparator";

// The language and announcement marks are tested with isValid(), so a property set to an empty
// string still counts as set. announce() relies on that when it marks a widget before it has any
// text.
const char *const languageProperty = "vidomaLanguage";
const char *const quotedLanguageProperty = "vidomaQuotedLanguage";
const char *const announcementProperty = "vidomaAnnouncement";

using Order = QList<QPointer<QWidget>>;

// The language a widget's text is in: its own mark, else the program's.
QString languageOf(const QWidget *w)
{
    // Without a mark the default locale decides: a name such as en_GB is cut at the underscore to
    // en. A mark that is an empty string still wins, and attributes() then reports no language.
    const QVariant marked = w->property(languageProperty);
    return marked.isValid() ? marked.toString() : QLocale().name().section(u'_', 0, 0);
}

// The children that the toolkit itself would list, less those that are hidden.
QList<QWidget *> shownChildren(const QWidget *container)
{
    // Keeps the order of QObject::children(), which is the order used when no reading order is
    // set.
    QList<QWidget *> shown;
    for (QObject *o : container->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        // isHidden() tells of the child's own state, not of its ancestors', so hiding the
        // container does not by itself empty the list as a test of isVisible() would.
        if (!w || w->isWindow() || w->isHidden() || qobject_cast<QMenu *>(w) || qobject_cast<QFocusFrame *>(w))
            continue;
        shown << w;
    }
    return shown;
}

// What a container that holds some of its children back does before they are listed.
QHash<const QObject *, std::function<void()>> &makers()
{
    // Keyed by the container's address, so an entry must go when its container does; otherwise a
    // new widget at the same address would inherit the callback. listShownChildrenOnly() sees to
    // that.
    static QHash<const QObject *, std::function<void()>> all;
    return all;
}

// Lists a container's shown children in the reading order set for it. Nothing is cached, so
// widgets shown, hidden or deleted since the last question are accounted for, but an index holds
// only until the children change.
class ArrangedWidget : public QAccessibleWidget {
public:
    ArrangedWidget(QWidget *w, QAccessible::Role role)
        : QAccessibleWidget(w, role)
    {
    }

    int childCount() const override { return int(children().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> list = children();
        // The caller may have got its index from an earlier count, so one that is now out of range
        // gives null.
        if (index < 0 || index >= list.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(list.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        // An interface with no object, or one whose object is no widget, casts to null; null is
        // not in the list, so the answer is -1.
        return int(children().indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    // Builds the list in three steps: let the container make what it held back, collect the shown
    // children, then put those with a set order into it. The callback runs at every listing, so it
    // must cope with its children being there already.
    QList<QWidget *> children() const
    {
        if (const auto make = makers().constFind(widget()); make != makers().cend())
            (*make)();
        QList<QWidget *> list = shownChildren(widget());
        const QVariant stored = widget()->property(orderProperty);
        // An unset property has another type and leaves the natural order. The check also makes
        // the cast of constData() below valid.
        if (stored.metaType() != QMetaType::fromType<Order>())
            return list;
        // Looked up in sets: a long text's page has hundreds of children, and a screen reader
        // asks for them one by one.
        const QSet<QWidget *> shown(list.cbegin(), list.cend());
        // Takes from the stored order the widgets that still exist and are shown now; the QPointer
        // of a deleted widget is null and is skipped.
        QList<QWidget *> ordered;
        for (const QPointer<QWidget> &w : *static_cast<const Order *>(stored.constData())) {
            if (w && shown.contains(w.data()))
                ordered << w.data();
        }
        const QSet<QWidget *> inOrder(ordered.cbegin(), ordered.cend());
        // The ordered widgets take the places that they hold among the children between them.
        qsizetype next = 0;
        // With children A B C D and the order D, B, the places of B and D are refilled in turn,
        // which gives A D C B. There are at least as many entries in ordered as places to fill, so
        // next stays in range. The order should name a widget once, since a repeat uses up a place
        // of its own.
        for (QWidget *&w : list) {
            if (inOrder.contains(w))
                w = ordered.at(next++);
        }
        return list;
    }
};

// Where the part of the label's text that a list item stands for is drawn, on the screen.
QRect itemRect(const QLabel *label, int index)
{
    // The index counts the pieces of the label's text between separators, so the items given to
    // readAsList() must stand in the same order as in the text.
    const QString separator = label->property(listSeparatorProperty).toString();
    const QStringList parts = label->text().split(separator);
    const QFontMetrics metrics(label->font());
    const QRect inside = label->contentsRect();
    const int whole = metrics.horizontalAdvance(label->text());
    // Centred text starts half the spare width in: with 200 pixels inside and text 120 wide, 40
    // from the left. With other alignments the measuring starts at the left edge.
    int x = inside.left() + (label->alignment() & Qt::AlignHCenter ? (inside.width() - whole) / 2 : 0);
    // Passes over the earlier parts, each with its separator: for "a, b, c" and index 2 that is
    // the width of "a, " plus that of "b, ". An index past the last part gives a width of 0.
    for (int i = 0; i < index && i < parts.size(); ++i)
        x += metrics.horizontalAdvance(parts.at(i) + separator);
    const int width = index < parts.size() ? metrics.horizontalAdvance(parts.at(index)) : 0;
    const QRect local(x, inside.top(), width, inside.height());
    return QRect(label->mapToGlobal(local.topLeft()), local.size());
}

// One item of a label read as a list; it has no object of its own, and its list owns it.
class ListItem : public QAccessibleInterface {
public:
    // The list pointer is not owned and must outlive the item; LabelList's destructor ensures this
    // by deleting its items. The text is the item's own copy.
    ListItem(QAccessibleInterface *list, int index, QString text)
        : m_list(list)
        , m_index(index)
        , m_text(std::move(text))
    {
    }

    bool isValid() const override { return m_list->isValid(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_list->window(); }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return m_list; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_text : QString(); }
    void setText(QAccessible::Text, const QString &) override {}
    // The cast holds because the parent is a LabelList, whose object is a QLabel. The place is
    // measured at each call, so it follows the label when that moves.
    QRect rect() const override { return itemRect(static_cast<const QLabel *>(m_list->object()), m_index); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        // Takes over the list's state, such as whether it is visible, but clears the focus and
        // selection flags, since an item cannot be focused or selected by itself.
        QAccessible::State s = m_list->state();
        s.focusable = false;
        s.focused = false;
        s.selectable = false;
        return s;
    }

private:
    QAccessibleInterface *m_list;
    int m_index;
    QString m_text;
};

// Presents one label as a list of items that are not widgets. The items are read once, at
// construction, so their property must be set before this interface is made.
class LabelList : public QAccessibleWidget {
public:
    explicit LabelList(QLabel *label)
        : QAccessibleWidget(label, QAccessible::List)
    {
        // Registered at once: the toolkit's cache knows each item by an id, and owns it.
        const QStringList items = label->property(listItemsProperty).toStringList();
        for (int i = 0; i < items.size(); ++i)
            m_items << QAccessible::registerAccessibleInterface(new ListItem(this, i, items.at(i)));
    }

    ~LabelList() override
    {
        // The items are deleted through the cache by id, not with delete, because the cache owns
        // them and would otherwise keep ids that lead to freed objects.
        for (const QAccessible::Id id : std::as_const(m_items))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(m_items.size()); }
    QAccessibleInterface *child(int index) const override
    {
        return index >= 0 && index < m_items.size() ? QAccessible::accessibleInterface(m_items.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *item) const override
    {
        // Pointers can be compared because the cache returns the same object for an id at each
        // call.
        for (int i = 0; i < childCount(); ++i) {
            if (item && child(i) == item)
                return i;
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The coordinates are the screen's, as itemRect() gives them. A point on a separator lies
        // in no item and gives null.
        for (int i = 0; i < childCount(); ++i) {
            if (itemRect(static_cast<const QLabel *>(widget()), i).contains(x, y))
                return child(i);
        }
        return nullptr;
    }

private:
    QList<QAccessible::Id> m_items;
};

// Maps the toolkit's boundary types to textboundary's units; NoBoundary leaves the switch and
// means the whole text.
textboundary::Unit unitOf(QAccessible::TextBoundaryType type)
{
    switch (type) {
    case QAccessible::CharBoundary:
        return textboundary::Unit::Character;
    case QAccessible::WordBoundary:
        return textboundary::Unit::Word;
    case QAccessible::SentenceBoundary:
        return textboundary::Unit::Sentence;
    case QAccessible::ParagraphBoundary:
        return textboundary::Unit::Paragraph;
    case QAccessible::LineBoundary:
        return textboundary::Unit::Line;
    case QAccessible::NoBoundary:
        break;
    }
    return textboundary::Unit::Whole;
}

// The one path for the before, at and after questions. The piece runs from start up to but not
// including end: 4 and 7 in "one two" give "two". Both pointers are written without a check, so
// they must not be null.
QString pieceOf(const QString &text, int offset, QAccessible::TextBoundaryType type, textboundary::Where where,
                int *start, int *end)
{
    const textboundary::Piece p = textboundary::piece(text, offset, unitOf(type), where);
    *start = p.start;
    *end = p.end;
    return text.mid(p.start, p.end - p.start);
}

// The text questions answered from the text itself: the toolkit's own answer to a word or
// sentence question can loop for ever, and an answer box or label would freeze the program
// with it.
class TextPieces : public QAccessibleTextInterface {
public:
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return pieceOf(whole(), offset, type, textboundary::Where::Before, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return pieceOf(whole(), offset, type, textboundary::Where::At, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return pieceOf(whole(), offset, type, textboundary::Where::After, start, end);
    }
    QString text(int start, int end) const override
    {
        // Bounds the range so that mid() gets valid numbers. In a text of 10 characters, 3 and -1
        // give characters 3 to 9, while the backward range 5 and 2 shrinks to nothing at 5.
        const QString t = whole();
        const int n = int(t.size());
        start = qBound(0, start, n);
        // AT-SPI asks for "to the end" with -1.
        end = end < 0 ? n : qBound(start, end, n);
        return t.mid(start, end - start);
    }
    int characterCount() const override { return int(whole().size()); }
    QString attributes(int offset, int *start, int *end) const override
    {
        // One run over the whole text, in the text's language.
        *start = 0;
        *end = characterCount();
        // An offset equal to the length is allowed, as that is where the cursor stands after the
        // last character. Beyond it the answer is an empty run at the end, and for a negative
        // offset an empty run at 0.
        if (offset < 0 || offset > *end) {
            *start = *end = offset < 0 ? 0 : *end;
            return {};
        }
        // start and end already span the whole text here; languageRun() narrows them only if it
        // finds a run in a text with a quoted language.
        const QString language = languageRun(offset, start, end);
        return language.isEmpty() ? QString() : QStringLiteral("language:%1;").arg(language);
    }

protected:
    // The text that all offsets refer to. An implementation must return what the interface shows
    // as its text, or positions and characters would not match.
    virtual QString whole() const = 0;
    // The widget whose properties hold the language marks.
    virtual const QWidget *carrier() const = 0;

private:
    // The run of one language that holds the offset: the words between guillemets are in the
    // quoted language, if the widget has one.
    QString languageRun(int offset, int *start, int *end) const
    {
        const QString base = languageOf(carrier());
        const QString quoted = carrier()->property(quotedLanguageProperty).toString();
        if (quoted.isEmpty())
            return base;
        const QString t = whole();
        const int n = int(t.size());
        // Runs of the base language up to and with each opening guillemet, quoted runs up to
        // the closing one.
        struct Run {
            int start;
            int end;
            bool quoted;
        };
        // In "Say «jó» now" the runs are 0 to 5 in the base language, 5 to 7 quoted, and 7 to 12
        // in the base language again, so both guillemets belong to the base language.
        QList<Run> runs;
        int from = 0;
        for (int i = 0; i < n; ++i) {
            if (t.at(i) != u'\u00AB')
                continue;
            // A guillemet that is never closed starts no quoted run, and the rest of the text
            // stays in the base language.
            const int close = int(t.indexOf(u'\u00BB', i + 1));
            if (close < 0)
                break;
            runs.append({from, i + 1, false});
            runs.append({i + 1, close, true});
            // The next base run starts with the closing guillemet itself, and the search goes on
            // after it, so an opening guillemet inside a quotation is passed over.
            from = close;
            i = close;
        }
        runs.append({from, n, false});
        for (const Run &r : runs) {
            // Empty runs, as between «», are skipped. The test for r.end == n lets the last run
            // also answer for the offset just after the text. An empty text has no run to match
            // and falls through to the base language.
            if (r.start < r.end && (offset < r.end || r.end == n)) {
                *start = r.start;
                *end = r.end;
                return r.quoted ? quoted : base;
            }
        }
        return base;
    }
};

// What each kind of answer box keeps in its own way: its text, selection and cursor, and
// where its characters are drawn. The answer box bounds the offsets where both kinds bound
// them alike.
template<typename Box>
struct BoxKind;

template<>
struct BoxKind<QLineEdit> {
    // displayText() and not text(): a password box then gives out its mask characters, not what
    // was typed.
    static QString value(const QLineEdit *box) { return box->displayText(); }
    static void setValue(QLineEdit *box, const QString &text) { box->setText(text); }
    static void addState(const QLineEdit *box, QAccessible::State &s)
    {
        s.passwordEdit = box->echoMode() != QLineEdit::Normal;
    }
    // Leaves start and end untouched when nothing is selected, so callers set them beforehand.
    static bool selected(const QLineEdit *box, int *start, int *end)
    {
        if (!box->hasSelectedText())
            return false;
        *start = box->selectionStart();
        *end = *start + box->selectionLength();
        return true;
    }
    static void deselect(QLineEdit *box) { box->deselect(); }
    // QLineEdit wants a length, which may be negative: anchor 7 and position 3 become a selection
    // of -4 from 7, with the cursor at 3.
    static void select(QLineEdit *box, int anchor, int position) { box->setSelection(anchor, position - anchor); }
    static int cursor(const QLineEdit *box) { return box->cursorPosition(); }
    static void moveCursor(QLineEdit *box, int position) { box->setCursorPosition(position); }
    // A range given backwards inserts at its start.
    static void replace(QLineEdit *box, int start, int end, const QString &text)
    {
        // Works on the real text(), since writing back displayText() would store a password's mask
        // characters as its content.
        const QString t = box->text();
        const int n = int(t.size());
        start = qBound(0, start, n);
        end = end < 0 ? n : qBound(start, end, n);
        box->setText(t.left(start) + text + t.mid(end));
        // setText() puts the cursor at the end, so it is placed afterwards, behind the new text:
        // replacing 2 to 4 of "abcdef" with "XYZ" gives "abXYZef" and the cursor at 5.
        box->setCursorPosition(start + int(text.size()));
    }
    static QRect characterRect(QLineEdit *box, int offset)
    {
        const QString t = box->displayText();
        if (offset < 0 || offset > t.size())
            return {};
        // Measured from where the box would put its cursor before the character.
        const QFontMetrics metrics(box->font());
        // The offset after the last character is valid and gets a rectangle one pixel wide, as for
        // a cursor.
        const int width = offset < t.size() ? metrics.horizontalAdvance(t.at(offset)) : 1;
        int x = 0;
        // Tries the pixel columns from the left along the middle of the box and takes the first
        // whose cursor position reaches the offset. Asking the box itself takes its margins and
        // scrolling into account. If no column reaches it, x stays 0.
        for (int dx = 0; dx < box->width(); ++dx) {
            if (box->cursorPositionAt(QPoint(dx, box->height() / 2)) >= offset) {
                x = dx;
                break;
            }
        }
        const QRect local(x, (box->height() - metrics.height()) / 2, width, metrics.height());
        return QRect(box->mapToGlobal(local.topLeft()), local.size());
    }
    static int offsetAt(QLineEdit *box, const QPoint &point)
    {
        const QPoint local = box->mapFromGlobal(point);
        return box->rect().contains(local) ? box->cursorPositionAt(local) : -1;
    }
};

// toPlainText() has one character for each paragraph break, as the document does, so offsets in
// the text serve directly as cursor positions.
template<>
struct BoxKind<QPlainTextEdit> {
    static QString value(const QPlainTextEdit *box) { return box->toPlainText(); }
    static void setValue(QPlainTextEdit *box, const QString &text) { box->setPlainText(text); }
    static void addState(const QPlainTextEdit *, QAccessible::State &s) { s.multiLine = true; }
    static bool selected(const QPlainTextEdit *box, int *start, int *end)
    {
        const QTextCursor c = box->textCursor();
        if (!c.hasSelection())
            return false;
        *start = c.selectionStart();
        *end = c.selectionEnd();
        return true;
    }
    static void deselect(QPlainTextEdit *box)
    {
        // textCursor() returns a copy, so a change takes effect only once setTextCursor() hands it
        // back. The other methods here that move the cursor or selection do the same.
        QTextCursor c = box->textCursor();
        c.clearSelection();
        box->setTextCursor(c);
    }
    static void select(QPlainTextEdit *box, int anchor, int position)
    {
        QTextCursor c = box->textCursor();
        // The order matters: the first call moves anchor and position together, the second moves
        // the position alone and so opens the selection.
        c.setPosition(anchor);
        c.setPosition(position, QTextCursor::KeepAnchor);
        box->setTextCursor(c);
    }
    static int cursor(const QPlainTextEdit *box) { return box->textCursor().position(); }
    static void moveCursor(QPlainTextEdit *box, int position)
    {
        QTextCursor c = box->textCursor();
        c.setPosition(position);
        box->setTextCursor(c);
    }
    // A range given backwards is replaced as it stands.
    static void replace(QPlainTextEdit *box, int start, int end, const QString &text)
    {
        const int n = int(box->toPlainText().size());
        QTextCursor c = box->textCursor();
        // Selects the range and lets insertText() replace it. In a text of 6, start 4 and end 2
        // replace characters 2 and 3, where the single-line box would insert at 4. Unlike
        // setText() there, this edit can be undone.
        c.setPosition(qBound(0, start, n));
        c.setPosition(end < 0 ? n : qBound(0, end, n), QTextCursor::KeepAnchor);
        c.insertText(text);
        box->setTextCursor(c);
    }
    static QRect characterRect(QPlainTextEdit *box, int offset)
    {
        const QString t = box->toPlainText();
        if (offset < 0 || offset > t.size())
            return {};
        QTextCursor c = box->textCursor();
        // This cursor is a copy that is never handed back, so measuring does not move the
        // learner's cursor.
        c.setPosition(offset);
        const QRect at = box->cursorRect(c);
        const QFontMetrics metrics(box->font());
        const int width = offset < t.size() ? metrics.horizontalAdvance(t.at(offset)) : 1;
        const QRect local(at.left(), at.top(), width, at.height());
        // cursorRect() is relative to the viewport, not to the box with its frame, so the viewport
        // must do the mapping; offsetAt() goes the opposite way through it.
        return QRect(box->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    static int offsetAt(QPlainTextEdit *box, const QPoint &point)
    {
        const QPoint local = box->viewport()->mapFromGlobal(point);
        return box->viewport()->rect().contains(local) ? box->cursorForPosition(local).position() : -1;
    }
};

// What the learner types into, a single-line answer box or exercise 2's plain-text ending box,
// read as the toolkit reads one, with the text questions answered by TextPieces: the toolkit's
// own answers there can loop for ever or miss the offset asked for.
template<typename Box>
class AnswerBox : public QAccessibleWidget, public TextPieces, public QAccessibleEditableTextInterface {
    using Kind = BoxKind<Box>;

public:
    explicit AnswerBox(Box *box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
        // These signatures exist in QLineEdit only: QPlainTextEdit's textChanged() has no
        // argument, and it has no returnPressed().
        if constexpr (std::is_same_v<Box, QLineEdit>) {
            addControllingSignal(QStringLiteral("textChanged(const QString&)"));
            addControllingSignal(QStringLiteral("returnPressed()"));
        }
    }

    // The cast is right because the factory makes each AnswerBox from a box that it has already
    // cast to that type.
    Box *box() const { return static_cast<Box *>(widget()); }

    // Both texts: the name or value, and a range of the text.
    using TextPieces::text;

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // With several base classes each interface lies at its own address within the object. The
        // casts pick that address before it becomes a void pointer; a plain this would lead the
        // caller to the wrong one.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Kind::value(box());
        if (t == QAccessible::Name)
            return box()->accessibleName();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        // The box's own setters work on read-only and disabled boxes too, so this check is what
        // keeps an assistive technology from changing them.
        if (writable())
            Kind::setValue(box(), text);
    }

    QAccessible::State state() const override
    {
        // Starts from the toolkit's general widget state and then sets what depends on the box;
        // addState() adds the password or multi-line flag.
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !box()->isReadOnly();
        s.readOnly = box()->isReadOnly();
        s.selectableText = true;
        Kind::addState(box(), s);
        return s;
    }

    // The text interface, as the box shows it.
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        // A box has at most one selection, with index 0. Another index, or no selection, leaves
        // the zeros set above.
        if (index == 0)
            Kind::selected(box(), start, end);
    }
    int selectionCount() const override
    {
        int start = 0, end = 0;
        return Kind::selected(box(), &start, &end) ? 1 : 0;
    }
    // As there can be only one selection, adding one replaces the current one.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            Kind::deselect(box());
    }
    void setSelection(int index, int start, int end) override
    {
        if (index != 0)
            return;
        const int n = characterCount();
        // A negative end means the end of the text: 4 and -1 select 4 to 10 in a text of 10. An
        // end before the start is kept and selects backwards.
        Kind::select(box(), qBound(0, start, n), end < 0 ? n : qBound(0, end, n));
    }
    int cursorPosition() const override { return Kind::cursor(box()); }
    void setCursorPosition(int position) override { Kind::moveCursor(box(), qBound(0, position, characterCount())); }
    QRect characterRect(int offset) const override { return Kind::characterRect(box(), offset); }
    int offsetAtPoint(const QPoint &point) const override { return Kind::offsetAt(box(), point); }
    void scrollToSubstring(int start, int) override { setCursorPosition(start); }

    // Editing by an assistive technology, only where the learner could type.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override
    {
        if (writable())
            Kind::replace(box(), start, end, text);
    }

protected:
    // The same text as the Value answer, so offsets into either agree.
    QString whole() const override { return Kind::value(box()); }
    const QWidget *carrier() const override { return widget(); }

private:
    bool writable() const { return box()->isEnabled() && !box()->isReadOnly(); }
};

// A label's text, read as the toolkit's own label reads it, with the text questions answered
// by TextPieces.
class LabelText : public QAccessibleWidget, public TextPieces {
public:
    explicit LabelText(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QLabel *label() const { return static_cast<QLabel *>(widget()); }

    using TextPieces::text;

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            // A name set on the label, for instance by describe(), wins over its text. The text
            // questions still go by the shown text, through whole().
            const QString name = label()->accessibleName();
            return name.isEmpty() ? shown() : name;
        }
        if (t == QAccessible::Value)
            return {};
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectableText = label()->textInteractionFlags() & Qt::TextSelectableByMouse;
        return s;
    }

    // The selection and cursor methods from here on are fixed answers that the text interface
    // requires: no selection, cursor at 0, and no place for characters.
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}

protected:
    QString whole() const override { return shown(); }
    const QWidget *carrier() const override { return widget(); }

private:
    QString shown() const
    {
        // An ampersand before a letter marks an access key when the label has a buddy.
        QString t = label()->text();
        // With a buddy, "&Name" is drawn as "Name", so the ampersand must go from both the name
        // and the offsets. Without one it is an ordinary character and stays.
        if (label()->buddy())
            t.remove(u'&');
        return t;
    }
};

// What an announcement says, read once it is shown.
class Announcement : public QAccessibleWidget {
public:
    explicit Announcement(QWidget *w)
        : QAccessibleWidget(w, QAccessible::Notification)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        // Read from the property at each question, so the same interface serves one announcement
        // after another.
        return t == QAccessible::Name ? widget()->property(announcementProperty).toString() : QString();
    }
};

// The order of the tests decides: marks come before widget types, so a marked label or box is not
// read as plain text. The class name is ignored because the object itself tells enough. Null
// leaves the widget to the toolkit's other factories.
QAccessibleInterface *factory(const QString &, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    if (!w)
        return nullptr;
    if (w->property(announcementProperty).isValid())
        return new Announcement(w);
    if (auto *label = qobject_cast<QLabel *>(w); label && label->property(listItemsProperty).isValid())
        return new LabelList(label);
    // An explicit role comes before the plain arranged mark, so a container with both keeps its
    // role and still lists its children in the same way.
    const QVariant role = w->property(roleProperty);
    if (role.isValid())
        return new ArrangedWidget(w, QAccessible::Role(role.toInt()));
    if (w->property(arrangedProperty).toBool())
        return new ArrangedWidget(w, QAccessible::Client);
    if (auto *box = qobject_cast<QLineEdit *>(w))
        return new AnswerBox<QLineEdit>(box);
    if (auto *box = qobject_cast<QPlainTextEdit *>(w))
        return new AnswerBox<QPlainTextEdit>(box);
    // A label that shows a picture or a film has no text to read here and is left to the toolkit.
    if (auto *label = qobject_cast<QLabel *>(w); label && label->pixmap().isNull() && !label->movie())
        return new LabelText(label);
    return nullptr;
}

// A widget may have been asked for its interface before it was marked (a label reports its
// text as it is made): that one is dropped, so that the next question gets the marked one.
template<typename Wanted>
void takeMarkedInterface(QWidget *widget)
{
    // The query makes an interface if there is none yet, so the mark must be on the widget before
    // this call. One that is already of the wanted kind is kept as it is, with whatever it took in
    // when it was made.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    if (iface && !dynamic_cast<Wanted *>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

} // namespace

void install()
{
    static bool installed = false;
    if (installed)
        return;
    // A second call does nothing, so the factory is registered once. The locale is set before it,
    // so that languageOf() has its fallback when the first interface is made.
    installed = true;
    setUpLocale();
    QAccessible::installFactory(factory);
}

// Call this before listShownChildrenOnly() or setReadingOrder() on the same widget: those make an
// ArrangedWidget, which would be kept with the role it was made with.
void setRole(QWidget *window, QAccessible::Role role)
{
    window->setProperty(roleProperty, int(role));
    takeMarkedInterface<ArrangedWidget>(window);
}

void listShownChildrenOnly(QWidget *container)
{
    container->setProperty(arrangedProperty, true);
    takeMarkedInterface<ArrangedWidget>(container);
}

// Also takes a callback that makes held-back children before a listing. An empty one removes the
// callback, but the container goes on listing its shown children.
void listShownChildrenOnly(QWidget *container, std::function<void()> make)
{
    listShownChildrenOnly(container);
    if (!make) {
        makers().remove(container);
        return;
    }
    // Connected only when the container has no entry yet, so that replacing a callback does not
    // add another connection each time. The entry must go with the container, as its key is a bare
    // address.
    if (!makers().contains(container))
        QObject::connect(container, &QObject::destroyed, [container] { makers().remove(container); });
    makers().insert(container, std::move(make));
}

void setReadingOrder(QWidget *container, const QList<QWidget *> &order)
{
    listShownChildrenOnly(container);
    // Kept as QPointers, so a widget may be deleted without the order being set again. Widgets
    // hidden now may be named too: they are left out of a listing until they are shown.
    Order kept(order.cbegin(), order.cend());
    container->setProperty(orderProperty, QVariant::fromValue(kept));
}

void readAsList(QLabel *label, const QStringList &items, const QString &separator)
{
    // The items must be stored before the old interface is dropped, because the factory recognises
    // a list by them and LabelList reads them as it is made. The separator is read later, whenever
    // an item's place is measured.
    label->setProperty(listItemsProperty, items);
    label->setProperty(listSeparatorProperty, separator);
    takeMarkedInterface<LabelList>(label);
}

void describe(QWidget *widget, const QString &name, const QString &description)
{
    // Each setter reports a change to an active screen reader, even to the same text; only
    // real changes are worth its hearing.
    if (widget->accessibleDescription() != description) {
        // The widget is changed before the event is sent, so it already answers with the new text
        // when the event goes out. The name below follows the same order.
        widget->setAccessibleDescription(description);
        atspievents::propertyChanged(widget, atspievents::Property::Description, description);
    }
    if (widget->accessibleName() != name) {
        widget->setAccessibleName(name);
        atspievents::propertyChanged(widget, atspievents::Property::Name, name);
    }
}

void announce(QWidget *container, const QString &text)
{
    // The container keeps one announcement widget and uses it again. The search covers direct
    // children only, so one that belongs to a nested container is not taken by mistake.
    auto *note = container->findChild<QWidget *>(QStringLiteral("announcement"), Qt::FindDirectChildrenOnly);
    if (!note) {
        note = new QWidget(container);
        note->setObjectName(QStringLiteral("announcement"));
        // The empty string makes the property valid, which is how the factory knows an
        // announcement; it must be set before takeMarkedInterface() asks for the interface.
        note->setProperty(announcementProperty, QString());
        note->setFocusPolicy(Qt::NoFocus);
        note->setAttribute(Qt::WA_TransparentForMouseEvents);
        note->setGeometry(0, 0, 1, 1);
        note->hide();
        takeMarkedInterface<Announcement>(note);
    }
    // Its appearing is what a screen reader speaks; one already shown appears again.
    note->hide();
    // The text is changed while the widget is hidden, so that its interface gives the new text by
    // the time it appears.
    note->setProperty(announcementProperty, text);
    note->show();
}

void setLanguage(QWidget *widget, const QString &language, const QString &quotedLanguage)
{
    widget->setProperty(languageProperty, language);
    // An empty quotedLanguage leaves an earlier mark in place; it does not clear it.
    if (!quotedLanguage.isEmpty())
        widget->setProperty(quotedLanguageProperty, quotedLanguage);
}

void setUpLocale()
{
    // Affects every QLocale() made by default from here on, among them the one in languageOf(),
    // where unmarked widgets then count as en.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

} // namespace accessibility
