// A lesson with more exercises than the built-in five: every exercise window's go-to row and
// the main menu still hold a button for each, inside the window, apart from each other, and
// each reached by Tab and by its access key.
#include "content/builtincontent.h"
#include "content/catalogue.h"
#include "ui/alap.h"
#include "ui/exercisewindows.h"
#include "ui/frame/exerciseframe.h"
#include "ui/host.h"
#include "ui/module1.h"
#include "fakefeedback.h"
#include "scriptedrandom.h"
#include "testapp.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Windows are opened by hand here; a host that only records which exercise was asked for
// lets every button of a made-up catalogue be pressed without a window for it.
class RecordingHost final : public Host {
public:
    Module1 &module() override { return m_module; }
    Feedback &feedback() const override { return m_feedback; }
    RandomSource &random() const override { return m_random; }
    void OpenExercise(Exercise target, QWidget *) override { opened << int(target); }
    void ShowAboutWindow() override {}
    void showMainMenu() override {}
    void showBackground() override {}
    void endProgram() override {}
    bool ending() const override { return false; }

    QList<int> opened;

private:
    Module1 m_module;
    mutable FakeFeedback m_feedback;
    mutable ScriptedRandom m_random;
};

// Access keys the windows' own controls do not use.
const char *const extraCaptions[] = {"&5", "&6", "&7", "&8", "&9", "&0", "&x"};
const char *const extraIds[] = {"5", "6", "7", "8", "9", "10", "11"};

// The built-in lesson, then further exercises, each shown by a window of its own name.
std::vector<CatalogueEntry> catalogueOf(int count)
{
    const std::span<const CatalogueEntry> builtIn = catalogue::entries();
    std::vector<CatalogueEntry> all(builtIn.begin(), builtIn.end());
    for (int i = int(all.size()); i < count; ++i) {
        CatalogueEntry e = builtIn.back();
        const int extra = i - int(builtIn.size());
        e.key = Exercise{i};
        e.id = extraIds[extra];
        e.windowName = extraIds[extra];
        e.goToCaption = extraCaptions[extra];
        e.spokenName = extraIds[extra];
        e.heading = "A further exercise.";
        e.subHeading = "(Its sub-heading.)";
        all.push_back(e);
    }
    return all;
}

QChar accessKey(const char *caption)
{
    return QChar::fromLatin1(std::strchr(caption, '&')[1]);
}

Qt::Key keyOf(QChar c)
{
    return Qt::Key(c.toUpper().unicode());
}

// Presses Tab until the focus has come round again, and gives every widget it stopped on.
QList<QWidget *> tabChain(QWidget *window)
{
    QList<QWidget *> reached;
    QWidget *first = QApplication::focusWidget();
    for (int i = 0; i < 200; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        if (!now || now == first || reached.contains(now))
            break;
        reached << now;
    }
    reached << first;
    Q_UNUSED(window);
    return reached;
}

QList<int> sorted(QList<int> keys)
{
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Where b stands in the client's coordinates.
QRect placeIn(const QWidget *client, const QPushButton *b)
{
    return QRect(b->mapTo(client, QPoint(0, 0)), b->size());
}

} // namespace

class tst_manyexercises : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void cleanup() { deleteAllWindows(); }

    void goToRow_data();
    void goToRow();
    void menu_data();
    void menu();
};

void tst_manyexercises::goToRow_data()
{
    QTest::addColumn<int>("exercise"); // its index in the built-in lesson
    QTest::addColumn<int>("count");
    for (const int count : {6, 12}) {
        for (const int exercise : {0, 1, 3, 4}) {
            const CatalogueEntry &e = catalogue::entries()[std::size_t(exercise)];
            QTest::addRow("%s_%d", e.windowName, count) << exercise << count;
        }
    }
}

void tst_manyexercises::goToRow()
{
    QFETCH(int, exercise);
    QFETCH(int, count);
    const std::vector<CatalogueEntry> entries = catalogueOf(count);
    const CatalogueEntry &own = entries[std::size_t(exercise)];
    RecordingHost host;
    std::unique_ptr<ExerciseFrame> window(exerciseWindow(own.kind)(host, builtin::loaded(), own, entries));
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QWidget *client = window->findChild<QWidget *>(QStringLiteral("client"));
    QVERIFY(client);

    QList<QPushButton *> row;
    for (const CatalogueEntry &e : entries) {
        QPushButton *found = nullptr;
        for (QPushButton *b : client->findChildren<QPushButton *>()) {
            if (b->text() == QString::fromUtf8(e.goToCaption))
                found = b;
        }
        QVERIFY2(found, e.goToCaption);
        row << found;
    }
    for (qsizetype i = 0; i < row.size(); ++i) {
        QVERIFY2(client->rect().contains(row[i]->geometry()), qPrintable(row[i]->objectName()));
        // The learner reads the whole caption.
        const QString shown = row[i]->text().remove(QLatin1Char('&'));
        QVERIFY2(row[i]->fontMetrics().horizontalAdvance(shown) <= row[i]->width() - 4, qPrintable(shown));
        for (qsizetype j = i + 1; j < row.size(); ++j)
            QVERIFY2(!row[i]->geometry().intersects(row[j]->geometry()),
                     qPrintable(row[i]->objectName() + QLatin1Char(' ') + row[j]->objectName()));
    }

    const QList<QWidget *> chain = tabChain(window.get());
    for (QPushButton *b : row) {
        if (b->isEnabled())
            QVERIFY2(chain.contains(b), qPrintable(b->text()));
    }

    // Every button that opens another window does so from its access key; the conjugation
    // window's own 2/a and 2/b switch its mode instead, and are tried where the window is.
    QList<int> expected;
    for (qsizetype i = 0; i < row.size(); ++i) {
        const CatalogueEntry &e = entries[std::size_t(i)];
        if (std::strcmp(e.windowName, own.windowName) == 0)
            continue;
        QTest::keyClick(QApplication::focusWidget(), keyOf(accessKey(e.goToCaption)), Qt::AltModifier);
        expected << int(e.key);
    }
    // An access key clicks its button a moment later; the clicks may come in any order.
    QTRY_COMPARE(sorted(host.opened), expected);
}

void tst_manyexercises::menu_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("six") << 6;
    QTest::newRow("twelve") << 12;
}

void tst_manyexercises::menu()
{
    QFETCH(int, count);
    const std::vector<CatalogueEntry> entries = catalogueOf(count);
    RecordingHost host;
    auto *menu = new alap(host, entries);
    menu->show();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QWidget *client = menu->findChild<QWidget *>(QStringLiteral("client"));
    auto *area = menu->findChild<QScrollArea *>(QStringLiteral("menuRows"));
    QVERIFY(client);
    QVERIFY(area);
    QVERIFY(client->rect().contains(area->geometry()));
    const QList<QPushButton *> &buttons = menu->exerciseButtons();
    QCOMPARE(buttons.size(), qsizetype(count));
    auto *end = menu->findChild<QPushButton *>(QStringLiteral("Command1"));
    QVERIFY(end);
    QVERIFY(!area->geometry().intersects(end->geometry()));

    for (qsizetype i = 0; i < buttons.size(); ++i) {
        for (qsizetype j = i + 1; j < buttons.size(); ++j)
            QVERIFY(!buttons[i]->geometry().intersects(buttons[j]->geometry()));
    }

    // Each button, once Tab has come to it, is scrolled into sight inside the menu.
    buttons.first()->setFocus();
    QTRY_VERIFY(buttons.first()->hasFocus());
    for (qsizetype i = 1; i < buttons.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), buttons[i]);
        const QRect seen = area->viewport()->rect();
        QVERIFY2(seen.contains(QRect(buttons[i]->mapTo(area->viewport(), QPoint(0, 0)), buttons[i]->size())),
                 qPrintable(buttons[i]->objectName()));
        QVERIFY(client->rect().contains(placeIn(client, buttons[i])));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), end);

    QList<int> expected;
    for (const CatalogueEntry &e : entries) {
        QTest::keyClick(QApplication::focusWidget(), keyOf(accessKey(e.goToCaption)), Qt::AltModifier);
        expected << int(e.key);
    }
    QTRY_COMPARE(sorted(host.opened), expected);
    delete menu;
}

QTEST_MAIN(tst_manyexercises)
#include "tst_manyexercises.moc"
