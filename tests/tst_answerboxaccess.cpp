// What an assistive technology reads and edits in an answer box: its value, selection, cursor,
// edits and character places, in a one-line box and in exercise 2's plain-text ending box; and
// nothing edited where the learner could not type.
#include "ui/accentkeyfilter.h"
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

namespace {

// The text typed into every box: the accent keys make it "kék ég".
const QString typedKeys = QStringLiteral("k;k ;g");
// Six characters, at offsets 0 to 5, with the space at 3. The expected offsets in the tables below
// are worked out from this text, so a change to it means working them out again.
const QString typedText = QStringLiteral("k\u00E9k \u00E9g");

// A shown window holding one answer box of the kind named ("line" or "plain"), with the
// accent keys' filter and typedKeys typed into it.
struct Box {
    // The steps depend on their order: the filter must be on the widget before the keys are
    // clicked, or the semicolons would not become accents. Each test row builds its own Box, so no
    // edit, selection or read-only setting carries over to the next row.
    explicit Box(const QString &kind)
    {
        window.resize(320, 120);
        if (kind == QLatin1String("line"))
            widget = new QLineEdit(&window);
        else
            widget = new QPlainTextEdit(&window);
        widget->setObjectName(kind);
        widget->setGeometry(10, 10, 300, 60);
        AccentKeyFilter::install(widget);
        window.show();
        widget->setFocus();
        QTest::keyClicks(widget, typedKeys);
    }

    // QAccessible keeps the interface and owns it, so callers must not delete it. The helpers
    // below use the result without a null check; typedTextIsTheValue() is the test that verifies
    // the text and editing interfaces exist.
    QAccessibleInterface *iface() const { return QAccessible::queryAccessibleInterface(widget); }
    QAccessibleTextInterface *text() const { return iface()->textInterface(); }
    QAccessibleEditableTextInterface *editing() const { return iface()->editableTextInterface(); }
    QString value() const { return iface()->text(QAccessible::Value); }

    // The window is the parent of the answer box and deletes it. When a Box goes out of scope both
    // are gone, which cleanup() relies on.
    QWidget window;
    QWidget *widget = nullptr;
};

// One row for each kind of box.
void bothKinds()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("line") << "line";
    QTest::newRow("plain") << "plain";
}

} // namespace

// Qt Test pairs each test with the slot of the same name ending in _data and runs the test once
// for every row that slot adds. It calls initTestCase() once at the start and cleanup() after
// every row.
class tst_answerboxaccess : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void typedTextIsTheValue_data();
    void typedTextIsTheValue();
    void edits_data();
    void edits();
    void selections_data();
    void selections();
    void cursor_data();
    void cursor();
    void noEditWhereTheLearnerCannotType_data();
    void noEditWhereTheLearnerCannotType();
    void state_data();
    void state();
    void characterPlaces_data();
    void characterPlaces();
    void cleanup();
};

void tst_answerboxaccess::initTestCase()
{
    // This comes before the first Box exists, so no interface is queried until the install call
    // has been made.
    accessibility::install();
}

void tst_answerboxaccess::typedTextIsTheValue_data()
{
    bothKinds();
}

void tst_answerboxaccess::typedTextIsTheValue()
{
    QFETCH(QString, kind);
    const Box box(kind);
    // A failed QVERIFY returns from the test, so the calls below never go through a null
    // interface.
    QVERIFY(box.text());
    QVERIFY(box.editing());
    QCOMPARE(box.value(), typedText);
    // The cast gives both sides the type int, since QCOMPARE wants matching types and size() may
    // return a wider one.
    QCOMPARE(box.text()->characterCount(), int(typedText.size()));
    QCOMPARE(box.text()->text(0, -1), typedText);
    QCOMPARE(box.text()->cursorPosition(), int(typedText.size()));
}

void tst_answerboxaccess::edits_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("edit"); // replace, insert, delete or value
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursor");
    for (const char *kind : {"line", "plain"}) {
        // Fills the first column, kind, and returns the row, so each call below streams the other
        // six in the order of the columns. The row names come out as, for example,
        // "line_replace_middle".
        const auto row = [kind](const char *name) -> QTestData & { return QTest::addRow("%s_%s", kind, name) << kind; };
        // The end offset is exclusive: 1 to 3 takes out the two characters at 1 and 2, and the
        // cursor lands after the new text, at 1 + 2 = 3.
        row("replace_middle") << "replace" << 1 << 3 << "XY" << QStringLiteral("kXY \u00E9g") << 3;
        // An end of -1 stands for the end of the text, so the characters from 3 to 5 go.
        row("replace_to_the_end") << "replace" << 3 << -1 << "" << QStringLiteral("k\u00E9k") << 3;
        // Offsets outside the text are brought to its ends: -5 becomes 0 and 99 becomes 6, so the
        // whole text is replaced.
        row("replace_past_both_ends") << "replace" << -5 << 99 << "x" << QStringLiteral("x") << 1;
        // An insertion uses only the start; the 0 in the end column just fills the row.
        row("insert") << "insert" << 3 << 0 << "!" << QStringLiteral("k\u00E9k! \u00E9g") << 4;
        row("delete") << "delete" << 0 << 4 << "" << QStringLiteral("\u00E9g") << 0;
    }
    // A range given backwards: the line inserts at its start, the ending box replaces it.
    QTest::newRow("line_replace_backwards") << "line" << "replace" << 3 << 1 << "X" << QStringLiteral("k\u00E9kX \u00E9g") << 4;
    // Here the characters at 1 and 2 go, as for 1 to 3, and the cursor ends after X at 2. The line
    // keeps all six characters, so its cursor is at 3 + 1 = 4. As the two kinds differ, these rows
    // stand outside the loop.
    QTest::newRow("plain_replace_backwards") << "plain" << "replace" << 3 << 1 << "X" << QStringLiteral("kX \u00E9g") << 2;
    // The value set whole: the line's cursor goes to its end, the ending box's to its start.
    QTest::newRow("line_value") << "line" << "value" << 0 << 0 << "\u00E1g" << QStringLiteral("\u00E1g") << 2;
    QTest::newRow("plain_value") << "plain" << "value" << 0 << 0 << "\u00E1g" << QStringLiteral("\u00E1g") << 0;
}

void tst_answerboxaccess::edits()
{
    QFETCH(QString, kind);
    QFETCH(QString, edit);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(int, cursor);
    const Box box(kind);
    if (edit == QLatin1String("replace"))
        box.editing()->replaceText(start, end, text);
    else if (edit == QLatin1String("insert"))
        box.editing()->insertText(start, text);
    else if (edit == QLatin1String("delete"))
        box.editing()->deleteText(start, end);
    else
        box.iface()->setText(QAccessible::Value, text);
    QCOMPARE(box.value(), after);
    // The text is read a second way, so the value and the text interface must agree after the
    // edit.
    QCOMPARE(box.text()->text(0, -1), after);
    QCOMPARE(box.text()->cursorPosition(), cursor);
}

void tst_answerboxaccess::selections_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("selectedStart");
    QTest::addColumn<int>("selectedEnd");
    QTest::addColumn<int>("count");
    for (const char *kind : {"line", "plain"}) {
        const auto row = [kind](const char *name) -> QTestData & { return QTest::addRow("%s_%s", kind, name) << kind; };
        row("forwards") << 1 << 3 << 1 << 3 << 1;
        // The ends come back in ascending order, whichever way round they were given.
        row("backwards") << 3 << 1 << 1 << 3 << 1;
        row("past_both_ends") << -2 << 99 << 0 << 6 << 1;
        row("to_the_end") << 2 << -1 << 2 << 6 << 1;
        // An empty range counts as no selection, and is reported as 0 and 0 rather than as the
        // offset 2 it was set at.
        row("empty") << 2 << 2 << 0 << 0 << 0;
    }
}

void tst_answerboxaccess::selections()
{
    QFETCH(QString, kind);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, selectedStart);
    QFETCH(int, selectedEnd);
    QFETCH(int, count);
    const Box box(kind);
    QAccessibleTextInterface *text = box.text();
    text->setSelection(0, start, end);
    // No row expects -1, so a selection() that left these untouched would fail the comparisons.
    int from = -1;
    int to = -1;
    text->selection(0, &from, &to);
    QCOMPARE(from, selectedStart);
    QCOMPARE(to, selectedEnd);
    QCOMPARE(text->selectionCount(), count);
    // There is one selection at the most; another index asks for none and changes none.
    text->setSelection(1, 0, 1);
    text->removeSelection(1);
    // Both variables still hold the first selection's ends, so for a row such as 1 to 3 the zeros
    // below show that this call wrote them.
    text->selection(1, &from, &to);
    QCOMPARE(from, 0);
    QCOMPARE(to, 0);
    QCOMPARE(text->selectionCount(), count);
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
    // With the selection just removed, adding one must give the same ends as setting it did,
    // including for the backwards and empty rows.
    text->addSelection(start, end);
    text->selection(0, &from, &to);
    QCOMPARE(from, selectedStart);
    QCOMPARE(to, selectedEnd);
    QCOMPARE(box.value(), typedText);
}

void tst_answerboxaccess::cursor_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("cursor");
    for (const char *kind : {"line", "plain"}) {
        QTest::addRow("%s_before_the_start", kind) << kind << -5 << 0;
        QTest::addRow("%s_inside", kind) << kind << 3 << 3;
        QTest::addRow("%s_past_the_end", kind) << kind << 99 << 6;
    }
}

void tst_answerboxaccess::cursor()
{
    QFETCH(QString, kind);
    QFETCH(int, position);
    QFETCH(int, cursor);
    const Box box(kind);
    box.text()->setCursorPosition(position);
    QCOMPARE(box.text()->cursorPosition(), cursor);
    // The cursor goes to the start of the substring. The rows leave it at 0, 3 or 6, so finding it
    // at 1 shows that this call moved it.
    box.text()->scrollToSubstring(1, 2);
    QCOMPARE(box.text()->cursorPosition(), 1);
}

void tst_answerboxaccess::noEditWhereTheLearnerCannotType_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("readOnly"); // else disabled
    for (const char *kind : {"line", "plain"}) {
        QTest::addRow("%s_read_only", kind) << kind << true;
        QTest::addRow("%s_disabled", kind) << kind << false;
    }
}

void tst_answerboxaccess::noEditWhereTheLearnerCannotType()
{
    QFETCH(QString, kind);
    QFETCH(bool, readOnly);
    const Box box(kind);
    // The box is locked only now, because the constructor had to type into it first.
    if (!readOnly)
        box.widget->setEnabled(false);
    else if (auto *line = qobject_cast<QLineEdit *>(box.widget))
        line->setReadOnly(true);
    else
        qobject_cast<QPlainTextEdit *>(box.widget)->setReadOnly(true);
    // All four ways of editing are tried before one comparison. Any of them getting through would
    // show, since x is not in the typed text and none of the calls can put back a lost accented
    // letter.
    box.editing()->replaceText(0, 2, QStringLiteral("x"));
    box.editing()->insertText(1, QStringLiteral("x"));
    box.editing()->deleteText(0, -1);
    box.iface()->setText(QAccessible::Value, QStringLiteral("x"));
    QCOMPARE(box.value(), typedText);
}

void tst_answerboxaccess::state_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("password");
    QTest::addColumn<bool>("multiLine");
    QTest::newRow("line") << "line" << false << false << false;
    QTest::newRow("line_read_only") << "line" << true << false << false;
    // Only the line has an echo mode, so there is no password row for the plain box.
    QTest::newRow("line_password") << "line" << false << true << false;
    QTest::newRow("plain") << "plain" << false << false << true;
    QTest::newRow("plain_read_only") << "plain" << true << false << true;
}

void tst_answerboxaccess::state()
{
    QFETCH(QString, kind);
    QFETCH(bool, readOnly);
    QFETCH(bool, password);
    QFETCH(bool, multiLine);
    const Box box(kind);
    if (auto *line = qobject_cast<QLineEdit *>(box.widget)) {
        line->setReadOnly(readOnly);
        line->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    } else {
        qobject_cast<QPlainTextEdit *>(box.widget)->setReadOnly(readOnly);
    }
    // The state is a copy taken at this moment, so it has to be read after the settings above. Its
    // flags are bit-fields, hence the bool() casts in the comparisons.
    const QAccessible::State s = box.iface()->state();
    QCOMPARE(box.iface()->role(), QAccessible::EditableText);
    QCOMPARE(bool(s.editable), !readOnly);
    QCOMPARE(bool(s.readOnly), readOnly);
    QCOMPARE(bool(s.passwordEdit), password);
    QCOMPARE(bool(s.multiLine), multiLine);
    QVERIFY(s.selectableText);
}

void tst_answerboxaccess::characterPlaces_data()
{
    bothKinds();
}

void tst_answerboxaccess::characterPlaces()
{
    QFETCH(QString, kind);
    const Box box(kind);
    QAccessibleTextInterface *text = box.text();
    const int n = text->characterCount();
    // Character places and points are in screen coordinates, so the box's rectangle is mapped to
    // the screen before comparing.
    const QRect inside(box.widget->mapToGlobal(QPoint(0, 0)), box.widget->size());
    int left = -1;
    for (int i = 0; i < n; ++i) {
        const QRect place = text->characterRect(i);
        const QString at = QStringLiteral("character %1 at %2,%3 %4x%5")
                               .arg(i).arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
        QVERIFY2(!place.isEmpty() && inside.contains(place.topLeft()), qPrintable(at));
        // Each character must start further right than the one before, which holds because the
        // text stands on a single row.
        QVERIFY2(place.left() > left, qPrintable(at));
        left = place.left();
        // A point just inside the character's place is read back as its offset.
        QCOMPARE(text->offsetAtPoint(QPoint(place.left() + 1, place.center().y())), i);
    }
    // Offsets -1 and 7 lie outside the text. Offset 6, just after the last character, is not
    // checked here.
    QVERIFY(text->characterRect(-1).isNull());
    QVERIFY(text->characterRect(n + 1).isNull());
    // The point is 50 pixels right of and below the box's corner, so no character is there and the
    // answer must be -1.
    QCOMPARE(text->offsetAtPoint(inside.bottomRight() + QPoint(50, 50)), -1);
}

void tst_answerboxaccess::cleanup()
{
    // The test's Box is a local variable, destroyed even when a failed check returns early, so a
    // window still present here was left behind by something else.
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
}

QTEST_MAIN(tst_answerboxaccess)
#include "tst_answerboxaccess.moc"
