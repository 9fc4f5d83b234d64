// Start-up splash, About window, main menu, background window and the way between them.
#include "platform/stacking.h"
#include "ui/alap.h"
#include "ui/anipushbutton.h"
#include "ui/frame/exerciseframe.h"
#include "ui/hatter.h"
#include "ui/look.h"
#include "ui/look/style.h"
#include "ui/pictures.h"
#include "ui/sobre.h"
#include "testapp.h"
#include "texts.h"

#include <QAction>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QFile>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <optional>

namespace {


// Pixmaps that share their data share this key, so two labels can be compared without looking at
// pixels. It works as long as the window hands the same pixmap on; a changed or freshly loaded
// copy has another key, even with equal pixels.
qint64 key(const QLabel *picture)
{
    return picture->pixmap().cacheKey();
}

// Frame 1, 2 or 3 of the emblem on show, 0 for anything else.
int emblemOnShow(const sobre *about)
{
    // Image1 is the label on show, and Image3, Image4 and Image5 hold the three frames it is given
    // in turn.
    const qint64 k = key(child<QLabel>(about, QStringLiteral("Image1")));
    return k == key(child<QLabel>(about, QStringLiteral("Image3"))) ? 1 : k == key(child<QLabel>(about, QStringLiteral("Image4"))) ? 2 : k == key(child<QLabel>(about, QStringLiteral("Image5"))) ? 3 : 0;
}


// What a stand-in exercise window saw of the program while it loaded and when it was told
// it had been opened.
struct Probe {
    // No exercise uses -1 (the modes tested are 0, 2 and 3), so a window that was not built at all
    // cannot pass for one with mode 0.
    qint16 conjModeAtLoad = -1;
    bool menuOpenAtLoad = false;
    // Empty until openedAs() is called, which tells "not called" from every exercise.
    std::optional<Exercise> openedAs;
    bool shownWhenOpened = false;
    bool menuOpenWhenOpened = false;
};

// Just enough of a design for ExerciseFrame to build a window. It lives at namespace scope and so
// outlasts each ProbeWindow. Designated initialisers have to keep the order in which FrameDesign
// declares its members.
const FrameDesign probeDesign{
    .windowName = "probe",
    .closeName = "Command3",
    .closeX = 72,
    .goToLabelName = "Label4",
    .goToLabelPlace = QRect(288, 8, 129, 25),
    .goToLabelAlignment = Qt::AlignLeft,
    .goTo = {{{.name = "Command10", .x = 416, .width = 41},
              {.name = "Command5", .x = 456, .width = 41},
              {.name = "Command6", .x = 496, .width = 41},
              {.name = "Command7", .x = 536, .width = 41},
              {.name = "Command8", .x = 576, .width = 41}}},
    .charName = "Command11",
    .charPlace = QRect(16, 320, 57, 33),
    .keyTableName = "Label6",
    .keyTableX = 16,
    .help = Exercise::Ex4,
};

// Takes the place of an exercise window and notes what it sees at two moments, its construction
// and the openedAs() call. The notes go to a Probe that belongs to the test, so they can be read
// whatever has become of the window.
class ProbeWindow : public ExerciseFrame {
public:
    ProbeWindow(App &app, Probe &probe)
        : ExerciseFrame(app, probeDesign)
        , m_probe(probe)
    {
        // Read in the constructor, so a mode set after the window is built would be noted with its
        // old value.
        probe.conjModeAtLoad = app.module().ConjMode;
        // findWindow() giving the menu means that it had not yet been closed at this moment.
        probe.menuOpenAtLoad = findWindow(QStringLiteral("alap")) != nullptr;
    }

    void openedAs(Exercise exercise) override
    {
        m_probe.openedAs = exercise;
        m_probe.shownWhenOpened = isVisible();
        m_probe.menuOpenWhenOpened = findWindow(QStringLiteral("alap")) != nullptr;
    }

private:
    Probe &m_probe;
};

// The factory keeps a reference to the Probe, which therefore has to live for as long as the
// program may open a window through it. The new window goes to the caller as a plain pointer.
ExerciseFactory probeWindow(Probe &probe)
{
    return [&probe](App &app, const CatalogueEntry &) -> ExerciseFrame * { return new ProbeWindow(app, probe); };
}

} // namespace

// There is no init(): some tests watch the program from its very start, others begin at the menu,
// and the icon tests build no program at all. Each makes what it needs, while cleanup() runs after
// all of them.
class tst_shell : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void cleanup();

    // First, while no image plugin has been asked for yet.
    void buttonIconsWithoutPluginSearch();
    void messageIconAsTheToolkits_data();
    void messageIconAsTheToolkits();
    void buttonPictureReadWhenAskedFor_data();
    void buttonPictureReadWhenAskedFor();
    void aboutPicturesGoWithTheWindow();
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
    void mainMenuFonts_data();
    void mainMenuFonts();
    void mainMenuOnTopTwice();
    void mainMenuHowTo();
    void endClosesEveryWindowAtOnce();
    void closingBackgroundLeavesMenu();
    void returnToMenuRecreatesBackground();
    void backgroundFilledByWindowSystem();
    void backgroundAsTransientParentKeepsLifetimes();

    void openExercise_data();
    void openExercise();

private:
    std::unique_ptr<TestApp> t;
    alap *menuAfterSplash();
};

void tst_shell::cleanup()
{
    // Every beep and box must have been expected.
    QCOMPARE(finishTest(t), QStringList{});
    // Checked after finishTest(), so it also covers windows that should have gone with the program
    // itself.
    QVERIFY(openWindowNames().isEmpty());
}

alap *tst_shell::menuAfterSplash()
{
    // The hand-over itself is tested once; the others start where it ends.
    t = std::make_unique<TestApp>();
    // Set before the menu is shown, so that the program counts the splash as done and a later
    // About window opens in About mode.
    t->app.module().AboutSeen = 1;
    t->app.showMainMenu();
    // The program owns the window; the result is null if none was opened, which is why the callers
    // check it.
    return findWindow<alap>(QStringLiteral("alap"));
}

#ifdef Q_OS_LINUX
namespace {

// The image plugins that the process has loaded, by file name.
QStringList loadedImagePlugins()
{
    // Linux lists every file mapped into the process here, one line for each mapping, so a loaded
    // plugin appears by its path.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf("/imageformats/");
        if (at >= 0) {
            // "/imageformats/" has 14 characters, so mid(at + 14) leaves the bare file name.
            const QString name = QString::fromLocal8Bit(line.mid(at + 14));
            // A library is mapped in several parts and fills several lines; it is to count once.
            if (!plugins.contains(name))
                plugins << name;
        }
    }
    return plugins;
}

} // namespace
#endif

// Every menu bar asks the style for its overflow button's picture as it is made, and every
// message box for its OK button's; the toolkit read them with their format guessed, which
// loaded every image plugin on the system. Each picture is the same at every size it comes in.
void tst_shell::buttonIconsWithoutPluginSearch()
{
#ifndef Q_OS_LINUX
    QSKIP("reads the process's mapped files from /proc");
#else
    // A plugin stays loaded for the life of the process, so one loaded earlier would spoil the
    // checks below. The empty start shows that they measure what the menu and the icons do.
    QCOMPARE(loadedImagePlugins(), QStringList{});
    alap *menu = menuAfterSplash();
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QCOMPARE(loadedImagePlugins(), QStringList{});
    // The name is the one Qt gives the button inside its menu bar; the button exists even while
    // all the menus fit.
    auto *overflow = menu->menuBar()->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(overflow);
    const QIcon shown = overflow->icon();
    // A message box's OK button asks for its picture where the desktop puts pictures on
    // dialog buttons (not offscreen, so it is asked for here as the button box would).
    const QIcon ok = QApplication::style()->standardIcon(QStyle::SP_DialogOkButton);
    QCOMPARE(loadedImagePlugins(), QStringList{});

    // A plain Fusion style serves as the yardstick. It is made after the last look at the plugins,
    // since its way of reading the pictures may load them.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const std::pair<QIcon, QIcon> pairs[] = {
        {shown, fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)},
        {ok, fusion->standardIcon(QStyle::SP_DialogOkButton)},
    };
    // The toolkit files its largest OK picture, 128×126, as 128×128: the sizes are compared
    // as the pictures come out.
    for (const auto &[ours, toolkits] : pairs) {
        // With no sizes at all, two empty icons would agree and prove nothing.
        QVERIFY(!toolkits.availableSizes().isEmpty());
        QCOMPARE(ours.availableSizes().size(), toolkits.availableSizes().size());
        // Besides the sizes the icon lists, three others are asked for: a small one, one that is
        // not square and a large one, so that the choice and scaling of a picture are compared
        // too.
        for (const QSize &size : toolkits.availableSizes() + QList<QSize>{{12, 12}, {64, 40}, {200, 200}}) {
            // Both are brought to one pixel format first, so that a difference in storage alone
            // does not count as a difference.
            QCOMPARE(ours.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                     toolkits.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32));
        }
    }
#endif
}

void tst_shell::messageIconAsTheToolkits_data()
{
    // Files of a made-up icon folder: "FOLDER/PATH" written, ">" marks the folder's icon cache
    // written last, "<" one made older than the folders; the theme and whether it is looked up.
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("lookedUp");
    QTest::addColumn<bool>("red"); // the made-up picture shows
    QTest::addColumn<bool>("okLookedUp"); // the OK button's picture looked up as well
    // With no folder for the theme there is nothing to find, so the lookup is left out and the
    // toolkit's own picture shows.
    QTest::newRow("no_theme_folder") << "hicolor" << QStringList{} << false << false << false;
    QTest::newRow("folder_without_the_picture") << "hicolor" << QStringList{"themes/hicolor/32x32/apps/other.png"}
                                                << false << false << false;
    // The cache is newer than the folder and does not name the picture, which is enough to leave
    // the lookup out.
    QTest::newRow("cache_without_the_picture")
        << "hicolor" << QStringList{"themes/hicolor/32x32/apps/other.png", ">themes/hicolor"} << false << false << false;
    QTest::newRow("folder_with_the_picture")
        << "hicolor" << QStringList{"themes/hicolor/32x32/status/dialog-warning.png"} << true << true << false;
    // Icon theme lookup shortens a name at its last dash, so dialog.png answers for
    // dialog-warning. The OK button's name shortens to the same word, hence the lookup for it as
    // well.
    QTest::newRow("folder_with_the_shorter_name")
        << "hicolor" << QStringList{"themes/hicolor/32x32/status/dialog.png"} << true << true << true;
    // A cache older than its folder does not count as up to date, so its silence about the picture
    // proves nothing and the lookup goes ahead.
    QTest::newRow("cache_older_than_the_picture")
        << "hicolor" << QStringList{"themes/hicolor/32x32/status/dialog-warning.png", "<themes/hicolor"} << true
        << true << false;
    // A picture outside any theme folder, in the fallback search path, is found as well. It bears
    // the warning's name, so the OK button still needs no lookup.
    QTest::newRow("loose_picture") << "hicolor" << QStringList{"loose/dialog-warning.png"} << true << true << false;
    // The shortcut holds for the fallback theme alone. With another theme both pictures are looked
    // up, although this one has neither.
    QTest::newRow("another_theme") << "other" << QStringList{"themes/other/32x32/apps/other.png"} << true << false << true;
}

// The first message box of a run made the toolkit read the whole index of the desktop's
// fallback icon theme, which keeps no message pictures: the box shows the very pixels the
// toolkit gives, whether the theme has one or not.
void tst_shell::messageIconAsTheToolkits()
{
    QFETCH(QString, theme);
    QFETCH(QStringList, files);
    QFETCH(bool, lookedUp);
    QFETCH(bool, red);
    QFETCH(bool, okLookedUp);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // One flat colour, so that a single pixel in the middle tells whether the made-up picture or
    // the toolkit's is on show.
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // First pass: the pictures and the index of each theme. The caches wait for the second pass,
    // because a file added later would make the folder newer than its cache.
    for (const QString &file : files) {
        if (file.startsWith(u'>') || file.startsWith(u'<'))
            continue;
        const QString path = dir.filePath(file);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(picture.save(path, "png"));
        // Loose pictures belong to no theme and get no index.
        if (!file.startsWith(QStringLiteral("themes/")))
            continue;
        // The first two parts of the path name the theme folder:
        // "themes/hicolor/32x32/apps/other.png" gives "themes/hicolor".
        const QString folder = dir.filePath(file.section(u'/', 0, 1));
        QFile index(folder + QStringLiteral("/index.theme"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        // Without an index that names its directories, the folder would not be taken for a theme
        // and the pictures in it would not be found.
        index.write("[Icon Theme]\nName=Made up\nDirectories=32x32/apps,32x32/status\n\n"
                    "[32x32/apps]\nSize=32\nType=Fixed\n\n[32x32/status]\nSize=32\nType=Fixed\n");
    }
    for (const QString &file : files) {
        if (!file.startsWith(u'>') && !file.startsWith(u'<'))
            continue;
        QFile cache(dir.filePath(file.mid(1)) + QStringLiteral("/icon-theme.cache"));
        QVERIFY(cache.open(QIODevice::WriteOnly));
        // The length is given because the text holds zero bytes: 5 for apps, 7 for status and 6
        // for other, with their zeros, and the literal's own closing zero make 19. No name of a
        // message picture is among them.
        cache.write(QByteArray("apps\0status\0other\0", 19));
        // Written out before the time is set; bytes still in the buffer would reach the file later
        // and give it a new time.
        cache.flush();
        if (file.startsWith(u'<'))
            QVERIFY(cache.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    }
    // The theme settings belong to the whole process. All four are noted here and put back by the
    // guard below, which also runs when a failed check leaves the test early.
    const QString themeBefore = QIcon::themeName();
    const QString fallbackBefore = QIcon::fallbackThemeName();
    const QStringList pathsBefore = QIcon::themeSearchPaths();
    const QStringList loosePathsBefore = QIcon::fallbackSearchPaths();
    QIcon::setThemeName(theme);
    QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
    QIcon::setThemeSearchPaths({dir.filePath(QStringLiteral("themes"))});
    QIcon::setFallbackSearchPaths({dir.filePath(QStringLiteral("loose"))});
    const auto restore = qScopeGuard([&] {
        QIcon::setThemeName(themeBefore);
        QIcon::setFallbackThemeName(fallbackBefore);
        QIcon::setThemeSearchPaths(pathsBefore);
        QIcon::setFallbackSearchPaths(loosePathsBefore);
    });

    // The counter runs on through the whole process, so the test looks at the difference and not
    // at the value.
    const int lookupsBefore = look::messageIconThemeLookups();
    // The box is not shown: it picks its icon when constructed, so the label can be read at once.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Vidoma!"), QStringLiteral("Wrong."));
    // Qt's own object name for the icon label inside a message box.
    const auto *iconLabel = box.findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
    QVERIFY(iconLabel);
    const QPixmap shown = iconLabel->pixmap();
    QVERIFY(!shown.isNull());
    QCOMPARE(look::messageIconThemeLookups() - lookupsBefore, lookedUp ? 1 : 0);

    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    // The box goes along as the widget, so that the toolkit chooses its icon for the same
    // surroundings; below it is asked for the same size and pixel ratio as the one shown.
    const QIcon toolkits = fusion->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, &box);
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32),
             toolkits.pixmap(shown.deviceIndependentSize().toSize(), shown.devicePixelRatio())
                 .toImage()
                 .convertToFormat(QImage::Format_ARGB32));
    // Where the theme has a picture, the box shows it.
    QCOMPARE(shown.toImage().pixelColor(shown.width() / 2, shown.height() / 2) == QColor(Qt::red), red);

    // Its OK button's picture, where the desktop puts pictures on dialog buttons, likewise.
    const int lookupsBeforeOk = look::messageIconThemeLookups();
    const QIcon ok = QApplication::style()->standardIcon(QStyle::SP_DialogOkButton);
    // Counted from a fresh start value, since the warning's picture may have raised the counter
    // just before.
    QCOMPARE(look::messageIconThemeLookups() - lookupsBeforeOk, okLookedUp ? 1 : 0);
    const QIcon toolkitsOk = fusion->standardIcon(QStyle::SP_DialogOkButton);
    // The picture's size at scale 1 and at scale 2.
    for (const int size : {16, 32}) {
        QCOMPARE(ok.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                 toolkitsOk.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32));
    }
}

// The sizes cover an exact match at two scales, one between two sizes, one that is not square and
// one beyond the largest. The picture's enum value goes through the table as an int and is cast
// back in the test.
void tst_shell::buttonPictureReadWhenAskedFor_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<QSize>("asked");
    QTest::newRow("ok_button_at_scale_1") << int(QStyle::SP_DialogOkButton) << QSize(16, 16);
    QTest::newRow("ok_button_at_scale_2") << int(QStyle::SP_DialogOkButton) << QSize(32, 32);
    QTest::newRow("ok_between_two_sizes") << int(QStyle::SP_DialogOkButton) << QSize(24, 24);
    QTest::newRow("ok_wide") << int(QStyle::SP_DialogOkButton) << QSize(64, 40);
    QTest::newRow("ok_larger_than_any") << int(QStyle::SP_DialogOkButton) << QSize(200, 200);
    QTest::newRow("overflow_at_scale_1") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << QSize(16, 16);
}

// A button's picture is made without reading any of its sizes; asking for one size reads
// that one alone, once, and shows what the toolkit's icon of every size shows.
void tst_shell::buttonPictureReadWhenAskedFor()
{
    QFETCH(int, picture);
    QFETCH(QSize, asked);
    // No desktop theme, so that the toolkit's own pictures are the ones used.
    const QString theme = QIcon::themeName();
    // The setting belongs to the process, so the guard restores it on every way out.
    QIcon::setThemeName(QString());
    const auto restore = qScopeGuard([&] { QIcon::setThemeName(theme); });
    const auto pixmap = QStyle::StandardPixmap(picture);

    // A running total: what matters is by how much it grows from here.
    const int before = look::buttonPicturesRead();
    const QIcon ours = QApplication::style()->standardIcon(pixmap);
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QIcon toolkits = fusion->standardIcon(pixmap);
    // The list of sizes must be known without opening a picture, as the unchanged counter proves a
    // few lines on.
    QCOMPARE(ours.availableSizes().size(), toolkits.availableSizes().size());
    // Choosing a size must not read anything either. The result is kept, to be held against the
    // size of the pixmap that really comes out.
    const QSize actual = ours.actualSize(asked);
    QCOMPARE(look::buttonPicturesRead(), before);
    QCOMPARE(ours.pixmap(asked).toImage().convertToFormat(QImage::Format_ARGB32),
             toolkits.pixmap(asked).toImage().convertToFormat(QImage::Format_ARGB32));
    // Exactly one more: neither the neighbouring sizes nor a second copy were read.
    QCOMPARE(look::buttonPicturesRead(), before + 1);
    QCOMPARE(ours.pixmap(asked).size(), actual);
    // The greyed picture is made from the one already in memory, so the counter below stays where
    // it was.
    QCOMPARE(ours.pixmap(asked, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32),
             toolkits.pixmap(asked, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(look::buttonPicturesRead(), before + 1);
}

// The About window's pictures are not kept once it has gone; the menu's, still shown, are.
void tst_shell::aboutPicturesGoWithTheWindow()
{
    alap *menu = menuAfterSplash();
    QVERIFY(menu);
    // Makes sure that the menu's button pictures are kept at the start; otherwise finding them at
    // the end would say nothing about their having stayed.
    QVERIFY(!pictures::keptNow().filter(QStringLiteral("/shell/button")).isEmpty());
    child<QAction>(menu, QStringLiteral("mnuAbout"))->trigger();
    auto *about = findWindow<sobre>(QStringLiteral("sobre"));
    QVERIFY(about);
    // The same two names are looked for while the window is open, so that their absence later
    // means they were let go.
    for (const QString &name : {QStringLiteral("/shell/emblem"), QStringLiteral("/shell/notepad")})
        QVERIFY2(!pictures::keptNow().filter(name).isEmpty(), qPrintable(name));
    QTest::mouseClick(child<QPushButton>(about, QStringLiteral("Command1")), Qt::LeftButton);
    // The window goes by way of the event loop, so the test waits for it instead of looking once;
    // the pictures are then given time to follow.
    QTRY_VERIFY(!findWindow(QStringLiteral("sobre")));
    QTRY_VERIFY(pictures::keptNow().filter(QStringLiteral("/shell/emblem")).isEmpty());
    QVERIFY(pictures::keptNow().filter(QStringLiteral("/shell/notepad")).isEmpty());
    QVERIFY(!pictures::keptNow().filter(QStringLiteral("/shell/button")).isEmpty());

    // Shown again, they are read again.
    t->app.ShowAboutWindow();
    about = findWindow<sobre>(QStringLiteral("sobre"));
    QVERIFY(about);
    // Frame 1 is recognised by its key being that of Image3, so the label shows the newly read
    // first frame.
    QCOMPARE(emblemOnShow(about), 1);
}

// Everything is checked right after start() without running the event loop, so neither timer has
// fired yet.
void tst_shell::splashAtStart()
{
    t = std::make_unique<TestApp>();
    t->app.start();
    auto *about = findWindow<sobre>(QStringLiteral("sobre"));
    QVERIFY(about);
    QCOMPARE(openWindowNames(), QStringList{QStringLiteral("sobre")});
    QCOMPARE(about->windowTitle(), texts::aboutCaption);
    QCOMPARE(about->size(), QSize(363, 227));
    QCOMPARE(about->cursor().shape(), Qt::WaitCursor);
    QVERIFY(child<QPushButton>(about, QStringLiteral("Command1"))->isHidden());
    QVERIFY(isTopMost(about));
    QVERIFY(isCentred(about));
    QVERIFY(child<QTimer>(about, QStringLiteral("Timer1"))->isActive());
    // The window closes after 800 ms and the emblem changes every 700 ms, so exactly one change
    // fits into the splash.
    QCOMPARE(child<QTimer>(about, QStringLiteral("Timer1"))->interval(), 800);
    QVERIFY(child<QTimer>(about, QStringLiteral("Timer2"))->isActive());
    QCOMPARE(child<QTimer>(about, QStringLiteral("Timer2"))->interval(), 700);
    QCOMPARE(emblemOnShow(about), 1);
    // Still 0: the mark is set when the splash ends, not when it appears.
    QCOMPARE(t->app.module().AboutSeen, 0);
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
    // Slots run in the order they were connected, so the window's own handler, connected while it
    // was built, comes first and the test sees its result.
    connect(child<QTimer>(about, QStringLiteral("Timer2")), &QTimer::timeout, this, [&] { ticks << QStringLiteral("emblem"); });
    connect(child<QTimer>(about, QStringLiteral("Timer1")), &QTimer::timeout, this, [&] {
        ticks << QStringLiteral("close");
        // Read inside the closing tick, while the window still exists; after the wait below the
        // pointer must not be used any more.
        emblemAtClose = emblemOnShow(about);
        closedAfter = clock.elapsed();
    });
    QTRY_VERIFY_WITH_TIMEOUT(!findWindow(QStringLiteral("sobre")), 5000);

    QCOMPARE(ticks, (QStringList{QStringLiteral("emblem"), QStringLiteral("close")}));
    // One change at 700 ms has moved the emblem from frame 1 to frame 2, and the close came before
    // a second one.
    QCOMPARE(emblemAtClose, 2);
    // The limit lies below the interval of 800 ms on purpose: a coarse timer may fire up to 5 %
    // early, at 760 ms, and the clock was started a little after the timer.
    QVERIFY2(closedAfter >= 700, qPrintable(QString::number(closedAfter)));
    QCOMPARE(t->app.module().AboutSeen, 1);
    QCOMPARE(openWindowNames(), (QStringList{QStringLiteral("alap"), QStringLiteral("hatter")}));
    auto *menu = findWindow<alap>(QStringLiteral("alap"));
    QCOMPARE(menu->windowTitle(), baseTitle);
    QVERIFY(isTopMost(menu));
}

void tst_shell::aboutModeFromMenu()
{
    alap *menu = menuAfterSplash();
    QVERIFY(menu);
    child<QAction>(menu, QStringLiteral("mnuAbout"))->trigger();
    auto *about = findWindow<sobre>(QStringLiteral("sobre"));
    QVERIFY(about);
    QCOMPARE(about->cursor().shape(), Qt::ArrowCursor);
    // isHidden() tells whether the button itself was hidden, whatever the state of its window.
    QVERIFY(!child<QPushButton>(about, QStringLiteral("Command1"))->isHidden());
    QVERIFY(child<QPushButton>(about, QStringLiteral("Command1"))->isEnabled());
    // The closing timer must stand still or the window would vanish by itself; the emblem's timer
    // goes on in this mode too.
    QVERIFY(!child<QTimer>(about, QStringLiteral("Timer1"))->isActive());
    QVERIFY(child<QTimer>(about, QStringLiteral("Timer2"))->isActive());
    QVERIFY(isTopMost(about));
    QCOMPARE(emblemOnShow(about), 1);

    // It stays beyond the splash's time, beside the menu, until OK: a timer of the test's own,
    // started after the splash's and set past the latest its coarse timing could fire, has run.
    QTimer splashTime;
    splashTime.setSingleShot(true);
    splashTime.setTimerType(Qt::PreciseTimer);
    // Coarse timers may be up to 5 % late: 800 * 21 / 20 is 840, and one more millisecond makes
    // 841. Had the closing timer been running, it would have fired by then.
    splashTime.start(child<QTimer>(about, QStringLiteral("Timer1"))->interval() * 21 / 20 + 1);
    QTRY_VERIFY(!splashTime.isActive());
    QVERIFY(findWindow(QStringLiteral("sobre")));
    QVERIFY(findWindow(QStringLiteral("alap")));
    QTest::mouseClick(child<QPushButton>(about, QStringLiteral("Command1")), Qt::LeftButton);
    QTRY_VERIFY(!findWindow(QStringLiteral("sobre")));
    QCOMPARE(t->app.module().AboutSeen, 1);

    // A later About window is in About mode too.
    t->app.ShowAboutWindow();
    about = findWindow<sobre>(QStringLiteral("sobre"));
    QVERIFY(about);
    QVERIFY(!child<QPushButton>(about, QStringLiteral("Command1"))->isHidden());
    QVERIFY(!child<QTimer>(about, QStringLiteral("Timer1"))->isActive());
}

void tst_shell::aboutEmblemCycles()
{
    alap *menu = menuAfterSplash();
    QVERIFY(menu);
    child<QAction>(menu, QStringLiteral("mnuAbout"))->trigger();
    auto *about = findWindow<sobre>(QStringLiteral("sobre"));
    QVERIFY(about);
    // The frame at opening is the first entry; each tick adds the one it leads to.
    QList<int> shown{emblemOnShow(about)};
    connect(child<QTimer>(about, QStringLiteral("Timer2")), &QTimer::timeout, this, [&] { shown << emblemOnShow(about); });
    child<QTimer>(about, QStringLiteral("Timer2"))->setInterval(5); // the order is what matters here, not the pace
    QTRY_VERIFY(shown.size() >= 5);
    // Five entries are enough to see the step from frame 3 back to frame 1. Further ticks may have
    // come in while waiting, so the rest is left out.
    QCOMPARE(shown.mid(0, 5), (QList<int>{1, 2, 3, 1, 2}));
}

void tst_shell::aboutWindowOpenIsBroughtToFront()
{
    alap *menu = menuAfterSplash();
    QVERIFY(menu);
    child<QAction>(menu, QStringLiteral("mnuAbout"))->trigger();
    // A guarded pointer becomes null if its window is deleted, so a new window put in place of the
    // first cannot pass for it by landing at the same address.
    QPointer<sobre> first = findWindow<sobre>(QStringLiteral("sobre"));
    child<QAction>(menu, QStringLiteral("mnuAbout"))->trigger();
    QCOMPARE(findWindow<sobre>(QStringLiteral("sobre")), first.data());
    int abouts = 0;
    // Counts every top-level widget of that name, hidden ones too, which would catch a second
    // window behind the first.
    for (QWidget *w : QApplication::topLevelWidgets())
        abouts += w->objectName() == QLatin1String("sobre") ? 1 : 0;
    QCOMPARE(abouts, 1);
}

void tst_shell::aboutMessage()
{
    alap *menu = menuAfterSplash();
    QVERIFY(menu);
    child<QAction>(menu, QStringLiteral("mnuAbout"))->trigger();
    auto *about = findWindow<sobre>(QStringLiteral("sobre"));
    QTest::mouseClick(child(about, QStringLiteral("Image2")), Qt::LeftButton);
    // take() hands the recorded calls over and empties the record. The last check of this test
    // counts from zero because of it, and cleanup() finds nothing left.
    const QList<FeedbackCall> calls = t->feedback.take();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].kind, FeedbackCall::Message);
    QCOMPARE(calls[0].icon, QMessageBox::Information);
    QCOMPARE(calls[0].title, texts::aboutTitle);

    const QStringList paragraphs = calls[0].text.split(QStringLiteral("\r\n"));
    // Three paragraphs with an empty line after each of the first two, and the address on a line
    // of its own: six parts.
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
    // The address is set in by 49 blanks, which belong to the text and are compared with it.
    QCOMPARE(paragraphs[5], QString(49, QLatin1Char(' ')) + QStringLiteral("vidoma@example.org"));

    // Only the notepad reacts.
    QTest::mouseClick(child(about, QStringLiteral("Label6")), Qt::LeftButton);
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
    // Opened for both rows, so that either window can be found by name.
    child<QAction>(menu, QStringLiteral("mnuAbout"))->trigger();
    QWidget *w = findWindow(window);
    QVERIFY(w);
    const Qt::WindowFlags flags = w->windowFlags();
    // With this flag Qt shows just the title bar parts asked for by name; without it the missing
    // flags below would not keep the close box away.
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
    // The title and the message are set by loading the menu, and other windows take them from the
    // module, so both are checked here along with the window.
    QCOMPARE(t->app.module().TitleText, baseTitle);
    QCOMPARE(t->app.module().MsgWrong, texts::wrong);
    QVERIFY(isTopMost(menu));
    // The menu opens on top of other windows although its option is not ticked;
    // mainMenuOnTopTwice() follows the two from there.
    QVERIFY(!child<QAction>(menu, QStringLiteral("mnuOntop"))->isChecked());
    QVERIFY(isCentred(menu));
    // The size of the area below the menu bar, whose height differs between systems.
    QCOMPARE(menu->centralWidget()->size(), QSize(399, 461));

    auto *background = findWindow<hatter>(QStringLiteral("hatter"));
    QVERIFY(background);
    QCOMPARE(background->windowTitle(), texts::backgroundCaption);
    QVERIFY(background->windowState().testFlag(Qt::WindowMaximized));
    QVERIFY(!isTopMost(background));
    QCOMPARE(background->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    // Either the close button is asked for by name, or the title bar is left to the system's
    // default, which has one.
    QVERIFY(background->windowFlags().testFlag(Qt::WindowCloseButtonHint)
            || !background->windowFlags().testFlag(Qt::CustomizeWindowHint));

    const QList<QAction *> bar = menu->menuBar()->actions();
    QCOMPARE(bar.size(), 3);
    QCOMPARE(bar[0]->text(), texts::lessonMenu);
    QCOMPARE(bar[1]->text(), texts::options);
    QCOMPARE(bar[2]->text(), QStringLiteral("&Help"));
    // Comparing the action lists checks the order and that nothing else is in the menu.
    QCOMPARE(child<QMenu>(menu, QStringLiteral("mnuLesson"))->actions(),
             (QList<QAction *>{child<QAction>(menu, QStringLiteral("mnuOpenLesson")),
                               child<QAction>(menu, QStringLiteral("mnuBuiltInLesson"))}));
    QCOMPARE(child<QAction>(menu, QStringLiteral("mnuOpenLesson"))->text(), texts::openLesson);
    QCOMPARE(child<QAction>(menu, QStringLiteral("mnuOpenLesson"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    QCOMPARE(child<QAction>(menu, QStringLiteral("mnuBuiltInLesson"))->text(), texts::builtInLesson);
    QCOMPARE(child<QMenu>(menu, QStringLiteral("mnuOptions"))->actions(), QList<QAction *>{child<QAction>(menu, QStringLiteral("mnuOntop"))});
    QCOMPARE(child<QAction>(menu, QStringLiteral("mnuOntop"))->text(), texts::onTopO);
    QCOMPARE(child<QMenu>(menu, QStringLiteral("mnuHelp"))->actions(), (QList<QAction *>{child<QAction>(menu, QStringLiteral("mnuAbout")), child<QAction>(menu, QStringLiteral("mnuHow"))}));
    QCOMPARE(child<QAction>(menu, QStringLiteral("mnuAbout"))->text(), texts::menuAbout);
    QCOMPARE(child<QAction>(menu, QStringLiteral("mnuHow"))->text(), texts::menuHowTo);
}

// Places are relative to the central widget, so the menu bar does not shift them. The texts are
// compared to the letter, including the runs of blanks in heading1.
void tst_shell::mainMenuLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::newRow("Panel3D1") << "Panel3D1" << QRect(16, 16, 361, 50) << "Choose an exercise and click the icon";
    QTest::newRow("Button1") << "Button1" << QRect(16, 88, 73, 42) << texts::goToButtons[0];
    QTest::newRow("Button2") << "Button2" << QRect(16, 152, 73, 42) << texts::goToButtons[1];
    QTest::newRow("AniPushButton1") << "AniPushButton1" << QRect(16, 208, 73, 42) << texts::goToButtons[2];
    QTest::newRow("Button3") << "Button3" << QRect(16, 264, 73, 42) << texts::goToButtons[3];
    QTest::newRow("Button4") << "Button4" << QRect(16, 328, 73, 42) << texts::goToButtons[4];
    QTest::newRow("Command1") << "Command1" << QRect(152, 400, 81, 33) << texts::end;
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
    // The fourth exercise has no second line, but its empty label exists and keeps its place.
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
    // Searched for as a plain QWidget, because the rows mix panels, buttons and labels.
    QWidget *control = menu->centralWidget()->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    QCOMPARE(shownText(control), text);
}

void tst_shell::mainMenuFonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    // The design gives sizes in points and the fonts are set in pixels, so the expected value is
    // converted here.
    QTest::newRow("Panel3D1") << "Panel3D1" << "Times New Roman" << pixelsOfPoints(14.25) << true << false;
    QTest::newRow("Command1") << "Command1" << "MS Sans Serif" << pixelsOfPoints(12) << true << false;
    // Each of the five rows of the menu has a bold heading and a smaller italic line under it,
    // which makes ten rows of data.
    for (int row = 1; row <= 5; ++row) {
        const QByteArray heading = "heading" + QByteArray::number(row);
        const QByteArray sub = "subHeading" + QByteArray::number(row);
        QTest::newRow(heading) << QString::fromLatin1(heading) << "Times New Roman" << pixelsOfPoints(12) << true << false;
        QTest::newRow(sub) << QString::fromLatin1(sub) << "Times New Roman" << pixelsOfPoints(9.75) << false << true;
    }
}

void tst_shell::mainMenuFonts()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    alap *menu = menuAfterSplash();
    QVERIFY(menu);
    QWidget *control = menu->centralWidget()->findChild<QWidget *>(name);
    QVERIFY(control);
    const QFont f = control->font();
    // The design's family, or on a system without it the look-alike it stands for.
    QCOMPARE(f.families(), look::font(family, 12).families());
    QCOMPARE(f.pixelSize(), pixels);
    QCOMPARE(f.bold(), bold);
    QCOMPARE(f.italic(), italic);
}

// The option starts unticked on a window that is already on top, so the first click ticks it and
// leaves the window there, the second takes both away and the third brings both back.
void tst_shell::mainMenuOnTopTwice()
{
    alap *menu = menuAfterSplash();
    QVERIFY(menu);
    // Switching the on-top state can make a window system place the window anew; after three
    // switches it must still be where it was.
    const QRect before = menu->frameGeometry();
    child<QAction>(menu, QStringLiteral("mnuOntop"))->trigger();
    QVERIFY(isTopMost(menu));
    QVERIFY(child<QAction>(menu, QStringLiteral("mnuOntop"))->isChecked());
    child<QAction>(menu, QStringLiteral("mnuOntop"))->trigger();
    QVERIFY(!isTopMost(menu));
    QVERIFY(!child<QAction>(menu, QStringLiteral("mnuOntop"))->isChecked());
    child<QAction>(menu, QStringLiteral("mnuOntop"))->trigger();
    QVERIFY(isTopMost(menu));
    QVERIFY(child<QAction>(menu, QStringLiteral("mnuOntop"))->isChecked());
    QCOMPARE(menu->frameGeometry(), before);
}

void tst_shell::mainMenuHowTo()
{
    alap *menu = menuAfterSplash();
    QVERIFY(menu);
    child<QAction>(menu, QStringLiteral("mnuHow"))->trigger();
    // The whole list is compared, so a second message or a beep would fail the test too.
    QCOMPARE(t->feedback.take(),
             QList<FeedbackCall>{FeedbackCall::message(
                 QMessageBox::Information, baseTitle + texts::howToTitle,
                 texts::menuHelp)});
}

void tst_shell::endClosesEveryWindowAtOnce()
{
    alap *menu = menuAfterSplash();
    QVERIFY(menu);
    // A second window is opened, so that End has more than the menu and the background to close.
    child<QAction>(menu, QStringLiteral("mnuAbout"))->trigger();
    QVERIFY(findWindow(QStringLiteral("sobre")));
    // Whatever close handling would do, End does none of it.
    t->app.module().AboutSeen = 0;
    QTest::mouseClick(child<QPushButton>(menu, QStringLiteral("Command1")), Qt::LeftButton);
    QVERIFY(openWindowNames().isEmpty());
    // The test program counts the request to quit rather than ending the process.
    QCOMPARE(t->quitCalls, 1);
    // No event loop runs here, so windows marked for later deletion go when the deletions are sent
    // by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A widget that is its own window but has a parent, such as a menu, may remain; one without a
    // parent would be a window left behind.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(w->parentWidget(), qPrintable(w->objectName()));
    // The end of the splash sets this to 1. It is still 0, so End closed the About window without
    // its usual steps.
    QCOMPARE(t->app.module().AboutSeen, 0);
}

// Under X the background's colour is the X server's to paint: the program keeps no picture of a
// window as large as the screen, and the screen shows the colour wherever the window is seen,
// also where another window has just been.
void tst_shell::backgroundFilledByWindowSystem()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("only the X window system fills a window with its colour");
    alap *menu = menuAfterSplash();
    QVERIFY(menu);
    auto *background = findWindow<hatter>(QStringLiteral("hatter"));
    QVERIFY(background);
    QVERIFY(QTest::qWaitForWindowExposed(background));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QVERIFY(background->filledByWindowSystem());
    QCOMPARE(background->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));

    const QRect place = background->geometry();
    // Makes sure that the picture taken below is of a large area, as a maximised background should
    // be.
    QVERIFY(place.width() >= 1000 && place.height() >= 700);
    const auto oneColour = [&] {
        // Window 0 stands for the whole screen, so the picture shows what is really seen at the
        // background's place, other windows included.
        const QImage shown = background->screen()->grabWindow(0, place.x(), place.y(), place.width(), place.height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < shown.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
            for (int x = 0; x < shown.width(); ++x) {
                // The top byte of a pixel is unused in this format and is masked off before the
                // colour is compared.
                if ((line[x] & 0xFFFFFF) != 0xE0E0E0)
                    return false;
            }
        }
        // A failed grab gives an image without rows, which would slip through the loops as all one
        // colour.
        return !shown.isNull();
    };
    // Where the menu lay, once it has gone: uncovered, and filled by the server alone.
    menu->hide();
    QTRY_VERIFY(oneColour());
    // An empty backing store means that the program holds no pixels of its own for this window.
    QVERIFY(background->backingStore()->size().isEmpty());
}

void tst_shell::closingBackgroundLeavesMenu()
{
    alap *menu = menuAfterSplash();
    QVERIFY(menu);
    auto *background = findWindow<hatter>(QStringLiteral("hatter"));
    QVERIFY(background->close());
    // The deletion of the closed window is carried out at once, so that the check below sees what
    // is left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(openWindowNames(), QStringList{QStringLiteral("alap")});
    // The same object as before: the menu was neither closed nor built again.
    QCOMPARE(findWindow<alap>(QStringLiteral("alap")), menu);
}

// Leaves the menu for an exercise with the background closed and the option ticked, then returns.
// A new menu has to come with a new background and with its settings back at the start.
void tst_shell::returnToMenuRecreatesBackground()
{
    Probe probe;
    alap *menu = menuAfterSplash();
    QVERIFY(menu);
    t->app.setExerciseWindow(ExerciseKind::GapFill, probeWindow(probe));
    findWindow<hatter>(QStringLiteral("hatter"))->close();
    // Ticks the option on the old menu, so that the unticked one below can be told from a state
    // carried over.
    child<QAction>(menu, QStringLiteral("mnuOntop"))->trigger();
    QTest::mouseClick(child<QPushButton>(menu, QStringLiteral("Button3")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Opening an exercise closes the menu but does not bring back a background the user has
    // closed.
    QCOMPARE(openWindowNames(), QStringList{QStringLiteral("probe")});

    t->app.showMainMenu();
    auto *fresh = findWindow<alap>(QStringLiteral("alap"));
    QVERIFY(fresh);
    QVERIFY(findWindow(QStringLiteral("hatter")));
    QVERIFY(!child<QAction>(fresh, QStringLiteral("mnuOntop"))->isChecked());
    QVERIFY(isTopMost(fresh));
    QCOMPARE(fresh->windowTitle(), baseTitle);
    QVERIFY(isCentred(fresh));
}

// The way Wayland compositors are told, which works through the toolkit alone and so can be
// watched on any platform: each window is the background's transient child while both are
// open, and the background's close neither takes the others with it nor ends the program.
void tst_shell::backgroundAsTransientParentKeepsLifetimes()
{
    // The window is asked for through a function, since it comes and goes. The program does not
    // exist yet when this object is made, hence the test for t.
    const BackgroundStacking stacking([this]() -> QWidget * { return t ? t->app.background() : nullptr; },
                                      BackgroundStacking::Way::Toolkit);
    // Watches for the signal that the last window has closed, which would end the program while an
    // exercise is still open.
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    alap *menu = menuAfterSplash();
    QVERIFY(menu);
    // Becomes null when the background is deleted, which is checked after the event loop below.
    QPointer<hatter> background = t->app.background();
    QVERIFY(background);
    QCOMPARE(menu->windowHandle()->transientParent(), background->windowHandle());
    // The background is the root of the chain and has no parent window itself.
    QVERIFY(!background->windowHandle()->transientParent());

    QTest::mouseClick(child<QPushButton>(menu, QStringLiteral("Button3")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget *exercise = findWindow(QStringLiteral("v02d3"));
    QVERIFY(exercise);
    QCOMPARE(exercise->windowHandle()->transientParent(), background->windowHandle());

    // The toolkit counts the windows left only inside the application's own event loop.
    QTimer::singleShot(0, background, [background] {
        QVERIFY(background->close());
        // Leaves the loop running for 50 ms after the close, time enough for a wrong "last window
        // closed" to arrive before the test ends the loop itself.
        QTimer::singleShot(50, qApp, [] { QCoreApplication::exit(0); });
    });
    QCOMPARE(QCoreApplication::exec(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!background);
    QCOMPARE(openWindowNames(), QStringList{QStringLiteral("v02d3")});
    QVERIFY(exercise->isVisible());
    // With its parent window gone, the exercise stands on its own and stays visible.
    QVERIFY(!exercise->windowHandle()->transientParent());
    QCOMPARE(lastClosed.count(), 0);

    // Back to the menu: a new background, and the new menu is its child.
    t->app.showMainMenu();
    auto *fresh = findWindow<alap>(QStringLiteral("alap"));
    QVERIFY(fresh && t->app.background());
    // The link is made for each new pair of windows and does not depend on the first background.
    QCOMPARE(fresh->windowHandle()->transientParent(), t->app.background()->windowHandle());
    QCOMPARE(lastClosed.count(), 0);
}

// The two halves of exercise 2 are told apart by modes 2 and 3; the other exercises expect 0.
void tst_shell::openExercise_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("conjMode");
    QTest::newRow("1") << "Button1" << int(Exercise::Ex1) << 0;
    QTest::newRow("2a") << "Button2" << int(Exercise::Ex2a) << 2;
    QTest::newRow("2b") << "AniPushButton1" << int(Exercise::Ex2b) << 3;
    QTest::newRow("3") << "Button3" << int(Exercise::Ex3) << 0;
    QTest::newRow("4") << "Button4" << int(Exercise::Ex4) << 0;
}

void tst_shell::openExercise()
{
    QFETCH(QString, button);
    QFETCH(int, exercise);
    QFETCH(int, conjMode);
    Probe probe;
    alap *menu = menuAfterSplash();
    QVERIFY(menu);
    // Windows are registered by the kind of exercise, so the kind is looked up in the catalogue
    // for the one under test.
    t->app.setExerciseWindow(catalogue::entry(Exercise(exercise)).kind, probeWindow(probe));
    QTest::mouseClick(menu->findChild<QPushButton *>(button), Qt::LeftButton);
    // Carries out the menu's pending deletion, so that the window list at the end is without it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The mode is set before the load; the window's own step comes after it, once shown;
    // the menu goes last.
    QCOMPARE(int(probe.conjModeAtLoad), conjMode);
    QVERIFY(probe.menuOpenAtLoad);
    // The window is told which exercise it was opened for, which the kind alone would not show.
    QCOMPARE(probe.openedAs, std::optional<Exercise>(Exercise(exercise)));
    QVERIFY(probe.shownWhenOpened);
    QVERIFY(probe.menuOpenWhenOpened);
    QCOMPARE(openWindowNames(), (QStringList{QStringLiteral("hatter"), QStringLiteral("probe")}));
}

QTEST_MAIN(tst_shell)
#include "tst_shell.moc"
