// Start-up splash, About window, main menu, background window and the way between them.
#include "shell/alap.h"
#include "shell/anipushbutton.h"
#include "shell/hatter.h"
#include "shell/look.h"
#include "shell/sobre.h"
#include "testapp.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {


qint64 key(const QLabel *picture)
{
    return picture->pixmap().cacheKey();
}

// Frame 1, 2 or 3 of the emblem on show, 0 for anything else.
int emblemOnShow(const sobre *about)
{
    const qint64 k = key(about->Image1);
    return k == key(about->Image3) ? 1 : k == key(about->Image4) ? 2 : k == key(about->Image5) ? 3 : 0;
}


// A stand-in exercise window that records what it saw of the program while it loaded.
struct Probe {
    qint16 conjModeAtLoad = -1;
    bool modeButtonEnabledAtLoad = false;
    bool menuOpenAtLoad = false;
};

App::WindowFactory probeWindow(Probe &probe, const char *name)
{
    return [&probe, name](App &app) -> QWidget * {
        auto *w = new QWidget;
        w->setObjectName(QLatin1String(name));
        w->setAttribute(Qt::WA_DeleteOnClose);
        auto *a = new QPushButton(QStringLiteral("2&a"), w);
        a->setObjectName(QStringLiteral("Command5"));
        auto *b = new QPushButton(QStringLiteral("2&b"), w);
        b->setObjectName(QStringLiteral("Command6"));
        probe.conjModeAtLoad = app.m.ConjMode;
        probe.modeButtonEnabledAtLoad = a->isEnabled() && b->isEnabled();
        probe.menuOpenAtLoad = findWindow(QStringLiteral("alap")) != nullptr;
        return w;
    };
}

} // namespace

class tst_shell : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void cleanup();

    void splashAtStart();
    void splashHandsOverToMenu();
    void aboutModeFromMenu();
    void aboutEmblemCycles();
    void aboutWindowOpenIsBroughtToFront();
    void aboutMessage();
    void noCloseBox_data();
    void noCloseBox();

    void mainMenuLoad();
    void mainMenuLayout_data();
    void mainMenuLayout();
    void mainMenuOnTopTwice();
    void mainMenuHowTo();
    void endClosesEveryWindowAtOnce();
    void closingBackgroundLeavesMenu();
    void returnToMenuRecreatesBackground();

    void openExercise_data();
    void openExercise();

private:
    std::unique_ptr<TestApp> t;
    alap *menuAfterSplash();
};

void tst_shell::cleanup()
{
    // Every beep and box must have been expected.
    QCOMPARE(finishTest(t), QList<FeedbackCall>{});
    QVERIFY(openWindowNames().isEmpty());
}

alap *tst_shell::menuAfterSplash()
{
    // The hand-over itself is tested once; the others start where it ends.
    t = std::make_unique<TestApp>();
    t->app.m.AboutSeen = 1;
    t->app.showMainMenu();
    return findWindow<alap>(QStringLiteral("alap"));
}

void tst_shell::splashAtStart()
{
    t = std::make_unique<TestApp>();
    t->app.start();
    auto *about = findWindow<sobre>(QStringLiteral("sobre"));
    QVERIFY(about);
    QCOMPARE(openWindowNames(), QStringList{QStringLiteral("sobre")});
    QCOMPARE(about->windowTitle(), QStringLiteral("  About Vidoma!"));
    QCOMPARE(about->size(), QSize(363, 227));
    QCOMPARE(about->cursor().shape(), Qt::WaitCursor);
    QVERIFY(about->Command1->isHidden());
    QVERIFY(isTopMost(about));
    QVERIFY(isCentred(about));
    QVERIFY(about->Timer1->isActive());
    QCOMPARE(about->Timer1->interval(), 800);
    QVERIFY(about->Timer2->isActive());
    QCOMPARE(about->Timer2->interval(), 700);
    QCOMPARE(emblemOnShow(about), 1);
    QCOMPARE(t->app.m.AboutSeen, 0);
}

void tst_shell::splashHandsOverToMenu()
{
    t = std::make_unique<TestApp>();
    t->app.start();
    auto *about = findWindow<sobre>(QStringLiteral("sobre"));
    QVERIFY(about);
    QStringList ticks;
    int emblemAtClose = -1;
    qint64 closedAfter = -1;
    QElapsedTimer clock;
    clock.start();
    connect(about->Timer2, &QTimer::timeout, this, [&] { ticks << QStringLiteral("emblem"); });
    connect(about->Timer1, &QTimer::timeout, this, [&] {
        ticks << QStringLiteral("close");
        emblemAtClose = emblemOnShow(about);
        closedAfter = clock.elapsed();
    });
    QTRY_VERIFY_WITH_TIMEOUT(!findWindow(QStringLiteral("sobre")), 5000);

    QCOMPARE(ticks, (QStringList{QStringLiteral("emblem"), QStringLiteral("close")}));
    QCOMPARE(emblemAtClose, 2);
    QVERIFY2(closedAfter >= 700, qPrintable(QString::number(closedAfter)));
    QCOMPARE(t->app.m.AboutSeen, 1);
    QCOMPARE(openWindowNames(), (QStringList{QStringLiteral("alap"), QStringLiteral("hatter")}));
    auto *menu = findWindow<alap>(QStringLiteral("alap"));
    QCOMPARE(menu->windowTitle(), baseTitle);
    QVERIFY(isTopMost(menu));
}

void tst_shell::aboutModeFromMenu()
{
    alap *menu = menuAfterSplash();
    QVERIFY(menu);
    menu->mnuAbout->trigger();
    auto *about = findWindow<sobre>(QStringLiteral("sobre"));
    QVERIFY(about);
    QCOMPARE(about->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!about->Command1->isHidden());
    QVERIFY(about->Command1->isEnabled());
    QVERIFY(!about->Timer1->isActive());
    QVERIFY(about->Timer2->isActive());
    QVERIFY(isTopMost(about));
    QCOMPARE(emblemOnShow(about), 1);

    // It stays beyond the splash's time, beside the menu, until OK.
    QTest::qWait(900);
    QVERIFY(findWindow(QStringLiteral("sobre")));
    QVERIFY(findWindow(QStringLiteral("alap")));
    QTest::mouseClick(about->Command1, Qt::LeftButton);
    QTRY_VERIFY(!findWindow(QStringLiteral("sobre")));
    QCOMPARE(t->app.m.AboutSeen, 1);

    // A later About window is in About mode too.
    t->app.ShowAboutWindow();
    about = findWindow<sobre>(QStringLiteral("sobre"));
    QVERIFY(about);
    QVERIFY(!about->Command1->isHidden());
    QVERIFY(!about->Timer1->isActive());
}

void tst_shell::aboutEmblemCycles()
{
    alap *menu = menuAfterSplash();
    QVERIFY(menu);
    menu->mnuAbout->trigger();
    auto *about = findWindow<sobre>(QStringLiteral("sobre"));
    QVERIFY(about);
    QList<int> shown{emblemOnShow(about)};
    connect(about->Timer2, &QTimer::timeout, this, [&] { shown << emblemOnShow(about); });
    about->Timer2->setInterval(5); // the order is what matters here, not the pace
    QTRY_VERIFY(shown.size() >= 5);
    QCOMPARE(shown.mid(0, 5), (QList<int>{1, 2, 3, 1, 2}));
}

void tst_shell::aboutWindowOpenIsBroughtToFront()
{
    alap *menu = menuAfterSplash();
    QVERIFY(menu);
    menu->mnuAbout->trigger();
    QPointer<sobre> first = findWindow<sobre>(QStringLiteral("sobre"));
    menu->mnuAbout->trigger();
    QCOMPARE(findWindow<sobre>(QStringLiteral("sobre")), first.data());
    int abouts = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        abouts += w->objectName() == QLatin1String("sobre") ? 1 : 0;
    QCOMPARE(abouts, 1);
}

void tst_shell::aboutMessage()
{
    alap *menu = menuAfterSplash();
    QVERIFY(menu);
    menu->mnuAbout->trigger();
    auto *about = findWindow<sobre>(QStringLiteral("sobre"));
    QTest::mouseClick(about->Image2, Qt::LeftButton);
    const QList<FeedbackCall> calls = t->feedback.take();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].kind, FeedbackCall::Message);
    QCOMPARE(calls[0].icon, QMessageBox::Information);
    QCOMPARE(calls[0].title, QStringLiteral("About Vidoma!"));

    const QStringList paragraphs = calls[0].text.split(QStringLiteral("\r\n"));
    QCOMPARE(paragraphs.size(), 6);
    QVERIFY(paragraphs[0].startsWith(QStringLiteral("     This program is the first (trial) version")));
    QVERIFY(paragraphs[0].contains(QStringLiteral("Zumirka")));
    QVERIFY(paragraphs[0].contains(QStringLiteral("1992-2001")));
    QCOMPARE(paragraphs[1], QString());
    QVERIFY(paragraphs[2].startsWith(QStringLiteral("     The program is free")));
    QVERIFY(paragraphs[2].contains(QStringLiteral("example.org")));
    QCOMPARE(paragraphs[3], QString());
    QCOMPARE(paragraphs[4], QStringLiteral("     If you have any remark or suggestion, or you just want to let us know "
                                           "you are using the program, please contact me:  "));
    QCOMPARE(paragraphs[5], QString(49, QLatin1Char(' ')) + QStringLiteral("vidoma@example.org"));

    // Only the notepad reacts.
    QTest::mouseClick(about->Label6, Qt::LeftButton);
    QCOMPARE(t->feedback.calls().size(), 0);
}

void tst_shell::noCloseBox_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("about") << QStringLiteral("sobre");
    QTest::newRow("main_menu") << QStringLiteral("alap");
}

void tst_shell::noCloseBox()
{
    QFETCH(QString, window);
    alap *menu = menuAfterSplash();
    QVERIFY(menu);
    menu->mnuAbout->trigger();
    QWidget *w = findWindow(window);
    QVERIFY(w);
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
}

void tst_shell::mainMenuLoad()
{
    alap *menu = menuAfterSplash();
    QVERIFY(menu);
    QCOMPARE(menu->windowTitle(), baseTitle);
    QCOMPARE(t->app.m.TitleText, baseTitle);
    QCOMPARE(t->app.m.MsgWrong, QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too."));
    QVERIFY(isTopMost(menu));
    QVERIFY(!menu->mnuOntop->isChecked());
    QVERIFY(isCentred(menu));
    QCOMPARE(menu->centralWidget()->size(), QSize(399, 461));

    auto *background = findWindow<hatter>(QStringLiteral("hatter"));
    QVERIFY(background);
    QCOMPARE(background->windowTitle(), QStringLiteral("   V I D O M A  !"));
    QVERIFY(background->windowState().testFlag(Qt::WindowMaximized));
    QVERIFY(!isTopMost(background));
    QCOMPARE(background->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    QVERIFY(background->windowFlags().testFlag(Qt::WindowCloseButtonHint)
            || !background->windowFlags().testFlag(Qt::CustomizeWindowHint));

    const QList<QAction *> bar = menu->menuBar()->actions();
    QCOMPARE(bar.size(), 2);
    QCOMPARE(bar[0]->text(), QStringLiteral("&Options"));
    QCOMPARE(bar[1]->text(), QStringLiteral("&Help"));
    QCOMPARE(menu->mnuOptions->actions(), QList<QAction *>{menu->mnuOntop});
    QCOMPARE(menu->mnuOntop->text(), QStringLiteral("&OnTop"));
    QCOMPARE(menu->mnuHelp->actions(), (QList<QAction *>{menu->mnuAbout, menu->mnuHow}));
    QCOMPARE(menu->mnuAbout->text(), QStringLiteral("&About..."));
    QCOMPARE(menu->mnuHow->text(), QStringLiteral("&How to ..."));
}

void tst_shell::mainMenuLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::newRow("Panel3D1") << "Panel3D1" << QRect(16, 16, 361, 50) << "Choose an exercise and click the icon";
    QTest::newRow("Button1") << "Button1" << QRect(16, 88, 73, 42) << "&1";
    QTest::newRow("Button2") << "Button2" << QRect(16, 152, 73, 42) << "2&a";
    QTest::newRow("AniPushButton1") << "AniPushButton1" << QRect(16, 208, 73, 42) << "2&b";
    QTest::newRow("Button3") << "Button3" << QRect(16, 264, 73, 42) << "&3";
    QTest::newRow("Button4") << "Button4" << QRect(16, 328, 73, 42) << "&4";
    QTest::newRow("Command1") << "Command1" << QRect(152, 400, 81, 33) << "&End";
    QTest::newRow("heading1") << "heading1" << QRect(96, 80, 297, 41)
                              << "Make sentences according to the              pictures in  spoken and/or written form. ";
    QTest::newRow("subHeading1") << "subHeading1" << QRect(96, 120, 289, 17)
                                 << "(Adverbs of place: the most important postpositions.)";
    QTest::newRow("heading2") << "heading2" << QRect(96, 152, 273, 25) << "Put in the correct suffixes.";
    QTest::newRow("subHeading2") << "subHeading2" << QRect(96, 176, 297, 17)
                                 << "(Verb conjugation: the singular of the present tense.)";
    QTest::newRow("heading3") << "heading3" << QRect(96, 208, 273, 25) << "Put in the correct suffixes.";
    QTest::newRow("subHeading3") << "subHeading3" << QRect(96, 232, 297, 17)
                                 << "(Verb conjugation: the singular of the present tense.)";
    QTest::newRow("heading4") << "heading4" << QRect(96, 264, 297, 41)
                              << "Put in the missing adverbs and postpositions of place.";
    QTest::newRow("subHeading4") << "subHeading4" << QRect(96, 304, 289, 17) << "";
    QTest::newRow("heading5") << "heading5" << QRect(96, 328, 273, 25) << "Fill in the gaps.";
    QTest::newRow("subHeading5") << "subHeading5" << QRect(96, 352, 193, 17) << "(Verbal and adverbial suffixes.)";
}

void tst_shell::mainMenuLayout()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    alap *menu = menuAfterSplash();
    QVERIFY(menu);
    QWidget *control = menu->centralWidget()->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    QCOMPARE(shownText(control), text);
}

void tst_shell::mainMenuOnTopTwice()
{
    alap *menu = menuAfterSplash();
    QVERIFY(menu);
    const QRect before = menu->frameGeometry();
    menu->mnuOntop->trigger();
    QVERIFY(isTopMost(menu));
    QVERIFY(menu->mnuOntop->isChecked());
    menu->mnuOntop->trigger();
    QVERIFY(!isTopMost(menu));
    QVERIFY(!menu->mnuOntop->isChecked());
    menu->mnuOntop->trigger();
    QVERIFY(isTopMost(menu));
    QVERIFY(menu->mnuOntop->isChecked());
    QCOMPARE(menu->frameGeometry(), before);
}

void tst_shell::mainMenuHowTo()
{
    alap *menu = menuAfterSplash();
    QVERIFY(menu);
    menu->mnuHow->trigger();
    QCOMPARE(t->feedback.take(),
             QList<FeedbackCall>{FeedbackCall::message(
                 QMessageBox::Information, baseTitle + QStringLiteral("     How to ..."),
                 QStringLiteral("Select the exercise you want to work with by clicking on its number. "
                                "(All of them correspond to those in the part D of  \"Zumirka\".)"))});
}

void tst_shell::endClosesEveryWindowAtOnce()
{
    alap *menu = menuAfterSplash();
    QVERIFY(menu);
    menu->mnuAbout->trigger();
    QVERIFY(findWindow(QStringLiteral("sobre")));
    // Whatever close handling would do, End does none of it.
    t->app.m.AboutSeen = 0;
    QTest::mouseClick(menu->Command1, Qt::LeftButton);
    QVERIFY(openWindowNames().isEmpty());
    QCOMPARE(t->quitCalls, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(w->parentWidget(), qPrintable(w->objectName()));
    QCOMPARE(t->app.m.AboutSeen, 0);
}

void tst_shell::closingBackgroundLeavesMenu()
{
    alap *menu = menuAfterSplash();
    QVERIFY(menu);
    auto *background = findWindow<hatter>(QStringLiteral("hatter"));
    QVERIFY(background->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(openWindowNames(), QStringList{QStringLiteral("alap")});
    QCOMPARE(findWindow<alap>(QStringLiteral("alap")), menu);
}

void tst_shell::returnToMenuRecreatesBackground()
{
    Probe probe;
    alap *menu = menuAfterSplash();
    QVERIFY(menu);
    t->app.setExerciseWindow(Exercise::Ex3, probeWindow(probe, "probe"));
    findWindow<hatter>(QStringLiteral("hatter"))->close();
    menu->mnuOntop->trigger();
    QTest::mouseClick(menu->Button3, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(openWindowNames(), QStringList{QStringLiteral("probe")});

    t->app.showMainMenu();
    auto *fresh = findWindow<alap>(QStringLiteral("alap"));
    QVERIFY(fresh);
    QVERIFY(findWindow(QStringLiteral("hatter")));
    QVERIFY(!fresh->mnuOntop->isChecked());
    QVERIFY(isTopMost(fresh));
    QCOMPARE(fresh->windowTitle(), baseTitle);
    QVERIFY(isCentred(fresh));
}

void tst_shell::openExercise_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("conjMode");
    QTest::addColumn<QString>("disabled");
    QTest::newRow("1") << "Button1" << int(Exercise::Ex1) << 0 << "";
    QTest::newRow("2a") << "Button2" << int(Exercise::Ex2a) << 2 << "Command5";
    QTest::newRow("2b") << "AniPushButton1" << int(Exercise::Ex2b) << 3 << "Command6";
    QTest::newRow("3") << "Button3" << int(Exercise::Ex3) << 0 << "";
    QTest::newRow("4") << "Button4" << int(Exercise::Ex4) << 0 << "";
}

void tst_shell::openExercise()
{
    QFETCH(QString, button);
    QFETCH(int, exercise);
    QFETCH(int, conjMode);
    QFETCH(QString, disabled);
    Probe probe;
    alap *menu = menuAfterSplash();
    QVERIFY(menu);
    t->app.setExerciseWindow(Exercise(exercise), probeWindow(probe, "probe"));
    QTest::mouseClick(menu->findChild<QPushButton *>(button), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The mode is set before the load; the mode button goes only after it; the menu last.
    QCOMPARE(int(probe.conjModeAtLoad), conjMode);
    QVERIFY(probe.modeButtonEnabledAtLoad);
    QVERIFY(probe.menuOpenAtLoad);
    QCOMPARE(openWindowNames(), (QStringList{QStringLiteral("hatter"), QStringLiteral("probe")}));
    QWidget *opened = findWindow(QStringLiteral("probe"));
    for (const char *mode : {"Command5", "Command6"}) {
        const bool shouldBeDisabled = disabled == QLatin1String(mode);
        QCOMPARE(opened->findChild<QPushButton *>(QLatin1String(mode))->isEnabled(), !shouldBeDisabled);
    }
}

QTEST_MAIN(tst_shell)
#include "tst_shell.moc"
