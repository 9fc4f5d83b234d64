// The frame that the exercise windows share, as each window shows it: load state, caption,
// client area, Char, OnTop, Help, Close, the go-to buttons and the title-bar close box.
#include "frame/exerciseframe.h"
#include "shell/alap.h"
#include "shell/sobre.h"
#include "testapp.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {


const QString keyTableText = QString::fromUtf8(
    "á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )");

const QString charHelp = QString::fromUtf8(
    "If you want to see how to type the special Hungarian characters (á, é etc.) on an English keyboard, "
    "click the \"Char\" button. If you want that information to desappear, click again.");
const QString pictureHelp =
    QStringLiteral("Click the \"Start\" button and put your solution. Then press the \"Enter\" key. Go on.\r\n"
                   "Click on the picture to see the nouns you have to use in the sentence.\r\n\r\n")
    + charHelp;
const QString oneGapHelp = QStringLiteral("Click the \"Start\" button and put your solution in the gap. "
                                          "Then press the \"Enter\" key. Go on.\r\n\r\n")
                         + charHelp;
const QString anyGapHelp = QStringLiteral("Click the \"Start\" button and put your solution in any of the gaps. "
                                          "Then press the \"Enter\" key. Go on.\r\n\r\n")
                         + charHelp;

// What one window's frame looks like; rows for further windows add one of these.
struct FrameRow {
    const char *window;
    Exercise exercise;
    const char *suffix;
    std::array<const char *, 5> goTo; // "&1", "2&a", "2&b", "&3", "&4"
    int own;                          // index of the go-to button disabled at opening
    bool modeButtons;                 // "2&a" and "2&b" switch modes inside the window
    const char *closeName;
    const char *startName;   // the exercise's Start button, which starts a run
    const char *focusAtLoad; // where the focus is once the window has opened
    const char *charName;
    const char *keyTableName;
    QRect keyTablePlace;
    bool keyTableWraps;
    const char *onTopCaption;
    const char *optionsName;
    const char *answerBox; // the box Char puts the focus into, "" for none
    QString help;
    const char *menuButton; // the main menu's button that opens the window
};

const QList<FrameRow> frames{
    {"v02d1", Exercise::Ex1, " 1.", {"Command6", "Command1", "Command2", "Command3", "Command4"}, 0, false,
     "Cerrar", "Comenzar", "Comenzar", "Command5", "Label6", QRect(16, 360, 593, 25), false, "&OnTop",
     "mnuOpciones", "Text1", pictureHelp, "Button1"},
    {"v02d2", Exercise::Ex2a, " 2/a.", {"Command10", "Command5", "Command6", "Command7", "Command8"}, 1, true,
     "Command3", "Command1", "Command1", "Command11", "Label6", QRect(16, 360, 593, 25), true, "On&Top",
     "mnuOptions", "Text2", oneGapHelp, "Button2"},
    {"v02d2", Exercise::Ex2b, " 2/b.", {"Command10", "Command5", "Command6", "Command7", "Command8"}, 2, true,
     "Command3", "Command1", "Command1", "Command11", "Label6", QRect(16, 360, 593, 25), true, "On&Top",
     "mnuOptions", "Text2", oneGapHelp, "AniPushButton1"},
    {"v02d3", Exercise::Ex3, " 3.", {"Command5", "Command6", "Command7", "Command10", "Command8"}, 3, false,
     "Command3", "Command1", "Text1(0)", "Command9", "Label3", QRect(8, 360, 593, 25), false, "On&Top",
     "mnuOptions", "", anyGapHelp, "Button3"},
    {"v02d4", Exercise::Ex4, " 4.", {"Command5", "Command6", "Command7", "Command8", "Command9"}, 4, false,
     "Command3", "Command1", "Text1(0)", "Command10", "Label3", QRect(16, 360, 593, 25), false, "On&Top",
     "mnuOptions", "", anyGapHelp, "Button4"},
};

// The access keys of the go-to buttons "&1", "2&a", "2&b", "&3", "&4".
const std::array<Qt::Key, 5> goToKeys{Qt::Key_1, Qt::Key_A, Qt::Key_B, Qt::Key_3, Qt::Key_4};

QByteArray rowName(const FrameRow &f)
{
    return QByteArray(f.window) + QByteArray(f.suffix).replace('/', "").replace('.', "").replace(' ', '_');
}

void addFrameRows()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < frames.size(); ++i)
        QTest::newRow(rowName(frames.at(i)).constData()) << i;
}

struct Target {
    Exercise exercise;
    const char *window;
    const char *suffix;
    qint16 conjMode;
    const char *disabledThere; // the button of the target that the opening disables
};

const std::array<Target, 5> targets{{
    {Exercise::Ex1, "v02d1", " 1.", 0, "Command6"},
    {Exercise::Ex2a, "v02d2", " 2/a.", 2, "Command5"},
    {Exercise::Ex2b, "v02d2", " 2/b.", 3, "Command6"},
    {Exercise::Ex3, "v02d3", " 3.", 0, "Command10"},
    {Exercise::Ex4, "v02d4", " 4.", 0, "Command9"},
}};


} // namespace

class tst_frame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void cleanup();

    void opensFromMainMenu_data() { addFrameRows(); }
    void opensFromMainMenu();
    void load_data() { addFrameRows(); }
    void load();
    void onTopTwice_data() { addFrameRows(); }
    void onTopTwice();
    void charShowsAndHides_data() { addFrameRows(); }
    void charShowsAndHides();
    void howTo_data() { addFrameRows(); }
    void howTo();
    void about_data() { addFrameRows(); }
    void about();
    void closeGoesToFreshMenu_data() { addFrameRows(); }
    void closeGoesToFreshMenu();
    void titleBarCloseLeavesNoMenu_data() { addFrameRows(); }
    void titleBarCloseLeavesNoMenu();
    void goTo_data();
    void goTo();
    void reopenedFrameIsFresh_data() { addFrameRows(); }
    void reopenedFrameIsFresh();

private:
    bool open(int row);
    QPushButton *button(const char *name) const { return w->findChild<QPushButton *>(QLatin1String(name)); }

    std::unique_ptr<TestApp> t;
    ExerciseFrame *w = nullptr;
};

void tst_frame::cleanup()
{
    w = nullptr;
    // Every beep and box must have been expected.
    QCOMPARE(finishTest(t), QList<FeedbackCall>{});
}

bool tst_frame::open(int row)
{
    if (!t)
        t = std::make_unique<TestApp>();
    const FrameRow &f = frames.at(row);
    w = openExercise<ExerciseFrame>(*t, f.exercise, QLatin1String(f.window), t->app.mainMenu());
    return w;
}

void tst_frame::opensFromMainMenu()
{
    QFETCH(int, row);
    const FrameRow &f = frames.at(row);
    t = std::make_unique<TestApp>();
    t->app.m.AboutSeen = 1;
    t->app.showMainMenu();
    alap *menu = t->app.mainMenu();
    QVERIFY(menu);
    auto *b = menu->findChild<QPushButton *>(QLatin1String(f.menuButton));
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(openWindowNames(), (QStringList{QStringLiteral("hatter"), QLatin1String(f.window)}));
    w = findWindow<ExerciseFrame>(QLatin1String(f.window));
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), baseTitle + QLatin1String(f.suffix));
}

void tst_frame::load()
{
    QFETCH(int, row);
    const FrameRow &f = frames.at(row);
    QVERIFY(open(row));
    const QString title = baseTitle + QLatin1String(f.suffix);
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(t->app.m.TitleText, title);
    QVERIFY(isCentred(w));
    QVERIFY(isTopMost(w));
    QVERIFY(w->mnuOntop->isChecked());
    QCOMPARE(w->mnuOntop->text(), QString::fromUtf8(f.onTopCaption));
    QCOMPARE(w->optionsMenu->objectName(), QLatin1String(f.optionsName));
    QCOMPARE(w->optionsMenu->title(), QStringLiteral("&Options"));
    QCOMPARE(w->mnuHow->objectName(), QStringLiteral("mnuHow"));
    QCOMPARE(w->mnuHow->text(), QStringLiteral("&How to..."));
    QCOMPARE(w->mnuAbout->objectName(), QStringLiteral("mnuAbout"));
    QCOMPARE(w->mnuAbout->text(), QStringLiteral("&About"));
    QCOMPARE(w->helpMenu->actions(), (QList<QAction *>{w->mnuHow, w->mnuAbout}));

    // The client area below the menu bar, and a title bar with only the close box.
    QCOMPARE(w->client()->size(), QSize(614, 392));
    QCOMPARE(w->client()->y(), w->menuBar()->geometry().bottom() + 1);
    QCOMPARE(w->size(), QSize(614, w->menuBar()->height() + 392));
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowTitleHint);

    for (int i = 0; i < 5; ++i) {
        QPushButton *b = button(f.goTo[std::size_t(i)]);
        QVERIFY2(b, f.goTo[std::size_t(i)]);
        QCOMPARE(b, w->goToButtons[std::size_t(i)]);
        QCOMPARE(b->isEnabled(), i != f.own);
    }
    QCOMPARE(w->closeButton->objectName(), QLatin1String(f.closeName));
    QCOMPARE(w->closeButton->text(), QStringLiteral("&Close"));
    QVERIFY(w->closeButton->isEnabled());
    QCOMPARE(w->charButton->objectName(), QLatin1String(f.charName));
    QCOMPARE(w->charButton->text(), QStringLiteral("Cha&r"));
    QVERIFY(w->charButton->isEnabled());
    QCOMPARE(w->keyTable->objectName(), QLatin1String(f.keyTableName));
    QCOMPARE(w->keyTable->geometry(), f.keyTablePlace);
    QCOMPARE(w->keyTable->wordWrap(), f.keyTableWraps);
    QVERIFY(w->keyTable->isHidden());
    QCOMPARE(QApplication::focusWidget(), w->findChild<QWidget *>(QLatin1String(f.focusAtLoad)));

    // The disabled button has no action, by mouse or by its access key (which clicks a
    // little later, as a pressed-down button).
    QTest::mouseClick(w->goToButtons[std::size_t(f.own)], Qt::LeftButton);
    QTest::keyClick(w, goToKeys[std::size_t(f.own)], Qt::AltModifier);
    QTest::qWait(150);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(openWindowNames(), QStringList{QLatin1String(f.window)});
    QCOMPARE(w->windowTitle(), title);
}

void tst_frame::onTopTwice()
{
    QFETCH(int, row);
    QVERIFY(open(row));
    w->mnuOntop->trigger();
    QVERIFY(!isTopMost(w));
    QVERIFY(!w->mnuOntop->isChecked());
    w->mnuOntop->trigger();
    QVERIFY(isTopMost(w));
    QVERIFY(w->mnuOntop->isChecked());
    QVERIFY(w->isVisible());
    QVERIFY(isCentred(w));
}

void tst_frame::charShowsAndHides()
{
    QFETCH(int, row);
    const FrameRow &f = frames.at(row);
    QVERIFY(open(row));
    QWidget *before = QApplication::focusWidget();
    QVERIFY(before);
    QWidget *answerBox = *f.answerBox ? w->findChild<QWidget *>(QLatin1String(f.answerBox)) : nullptr;
    QWidget *expectedFocus = answerBox && answerBox->isVisible() ? answerBox : before;

    // By its access key, which leaves the focus where it is.
    QTest::keyClick(w, Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(w->keyTable->isVisible());
    QCOMPARE(w->keyTable->text(), keyTableText);
    QCOMPARE(QApplication::focusWidget(), expectedFocus);
    QTest::keyClick(w, Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(w->keyTable->isHidden());
    QCOMPARE(QApplication::focusWidget(), expectedFocus);

    // And by the mouse.
    QTest::mouseClick(w->charButton, Qt::LeftButton);
    QVERIFY(w->keyTable->isVisible());
    QTest::mouseClick(w->charButton, Qt::LeftButton);
    QVERIFY(w->keyTable->isHidden());
}

void tst_frame::howTo()
{
    QFETCH(int, row);
    const FrameRow &f = frames.at(row);
    QVERIFY(open(row));
    w->mnuHow->trigger();
    QCOMPARE(t->feedback.take(), (QList<FeedbackCall>{FeedbackCall::message(
                                     QMessageBox::Information, baseTitle + QLatin1String(f.suffix), f.help)}));
}

void tst_frame::about()
{
    QFETCH(int, row);
    const FrameRow &f = frames.at(row);
    QVERIFY(open(row));
    t->app.m.AboutSeen = 1;
    w->mnuAbout->trigger();
    auto *aboutWindow = findWindow<sobre>(QStringLiteral("sobre"));
    QVERIFY(aboutWindow);
    QVERIFY(!aboutWindow->Command1->isHidden());
    QVERIFY(!aboutWindow->Timer1->isActive());
    QCOMPARE(findWindow(QLatin1String(f.window)), w);
    QCOMPARE(t->app.m.TitleText, baseTitle + QLatin1String(f.suffix));
}

void tst_frame::closeGoesToFreshMenu()
{
    QFETCH(int, row);
    t = std::make_unique<TestApp>();
    t->app.m.AboutSeen = 1;
    t->app.showMainMenu();
    QPointer<alap> firstMenu = t->app.mainMenu();
    QVERIFY(firstMenu);
    QVERIFY(open(row));
    QVERIFY(!firstMenu);

    // A run in progress is given up without a word.
    QTest::mouseClick(button(frames.at(row).startName), Qt::LeftButton);
    QTest::mouseClick(w->closeButton, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(openWindowNames(), (QStringList{QStringLiteral("alap"), QStringLiteral("hatter")}));
    auto *menu = findWindow<alap>(QStringLiteral("alap"));
    QVERIFY(menu);
    QCOMPARE(menu->windowTitle(), baseTitle);
    QCOMPARE(t->app.m.TitleText, baseTitle);
}

void tst_frame::titleBarCloseLeavesNoMenu()
{
    QFETCH(int, row);
    t = std::make_unique<TestApp>();
    t->app.m.AboutSeen = 1;
    t->app.showMainMenu();
    QVERIFY(open(row));
    QCOMPARE(openWindowNames(), (QStringList{QStringLiteral("hatter"), QLatin1String(frames.at(row).window)}));

    // What the title bar's close box does.
    QVERIFY(w->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(openWindowNames(), QStringList{QStringLiteral("hatter")});
    QVERIFY(!t->app.mainMenu());
}

void tst_frame::goTo_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("button");
    static const char *const captions[] = {"1", "2a", "2b", "3", "4"};
    for (int r = 0; r < frames.size(); ++r) {
        for (int b = 0; b < 5; ++b) {
            const bool modeButton = frames.at(r).modeButtons && (b == 1 || b == 2);
            if (b != frames.at(r).own && !modeButton)
                QTest::addRow("%s_to_%s", rowName(frames.at(r)).constData(), captions[b]) << r << b;
        }
    }
}

void tst_frame::goTo()
{
    QFETCH(int, row);
    QFETCH(int, button);
    const Target &target = targets[std::size_t(button)];
    QVERIFY(open(row));
    // Whatever state the exercise is in, the go-to button replaces it without a word.
    QTest::mouseClick(this->button(frames.at(row).startName), Qt::LeftButton);
    QTest::mouseClick(w->charButton, Qt::LeftButton);
    const qint16 conjModeBefore = t->app.m.ConjMode;

    QTest::mouseClick(w->goToButtons[std::size_t(button)], Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(openWindowNames(), QStringList{QLatin1String(target.window)});
    auto *there = findWindow<ExerciseFrame>(QLatin1String(target.window));
    QVERIFY(there);
    QCOMPARE(there->windowTitle(), baseTitle + QLatin1String(target.suffix));
    // Only the openers of 2/a and 2/b set the mode; the other openings leave it as it was.
    QCOMPARE(t->app.m.ConjMode, target.conjMode ? target.conjMode : conjModeBefore);
    auto *disabled = there->findChild<QPushButton *>(QLatin1String(target.disabledThere));
    QVERIFY(disabled);
    QVERIFY(!disabled->isEnabled());
    if (target.conjMode) {
        const char *other = QLatin1String(target.disabledThere) == QLatin1String("Command5") ? "Command6" : "Command5";
        QVERIFY(there->findChild<QPushButton *>(QLatin1String(other))->isEnabled());
    }
    QVERIFY(there->keyTable->isHidden());
    QVERIFY(there->mnuOntop->isChecked());
}

void tst_frame::reopenedFrameIsFresh()
{
    QFETCH(int, row);
    QVERIFY(open(row));
    QTest::mouseClick(button(frames.at(row).startName), Qt::LeftButton);
    QTest::mouseClick(w->charButton, Qt::LeftButton);
    w->mnuOntop->trigger();
    QVERIFY(w->keyTable->isVisible());
    QVERIFY(!w->mnuOntop->isChecked());

    QTest::mouseClick(w->closeButton, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(open(row));
    QVERIFY(w->keyTable->isHidden());
    QVERIFY(w->mnuOntop->isChecked());
    QVERIFY(isTopMost(w));
    QCOMPARE(button(frames.at(row).startName)->text(), QStringLiteral("&Start"));
    QVERIFY(button(frames.at(row).startName)->isEnabled());
}

QTEST_MAIN(tst_frame)
#include "tst_frame.moc"
