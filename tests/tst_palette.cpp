// With a dark desktop theme in force before the program sets itself up, every window still shows
// its designed colours: the program's own light palette replaces the theme's in every role and
// colour group, and the texts of the windows keep their ink and their backgrounds.
#include "ui/alap.h"
#include "ui/gapfill/gapfillwindow.h"
#include "ui/look.h"
#include "ui/sobre.h"
#include "testapp.h"

#include <QLineEdit>
#include <QMap>
#include <QTest>

#include <functional>
#include <memory>

namespace {

constexpr QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// Roles 0 up to NColorRoles, without NoRole, which no widget draws with.
QList<QPalette::ColorRole> roles()
{
    QList<QPalette::ColorRole> all;
    for (int r = 0; r < QPalette::NColorRoles; ++r)
        if (r != QPalette::NoRole)
            all << QPalette::ColorRole(r);
    return all;
}

// A dark scheme of the kind desktop themes offer: light ink on dark grounds, every role set.
// Its grounds are tinted in a way no designed colour and no blend of black text on a designed
// ground is, so a pixel of them can only come from the theme.
QPalette darkTheme()
{
    QPalette p;
    const QColor ground(0x3A, 0x20, 0x50), field(0x24, 0x18, 0x3C), ink(0xE6, 0xE6, 0xF0);
    for (const auto group : groups) {
        for (const QPalette::ColorRole role : roles())
            p.setColor(group, role, ground);
        for (const auto role : {QPalette::Base, QPalette::AlternateBase, QPalette::ToolTipBase})
            p.setColor(group, role, field);
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                QPalette::BrightText, QPalette::ToolTipText, QPalette::HighlightedText,
                                QPalette::PlaceholderText})
            p.setColor(group, role, ink);
        p.setColor(group, QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    }
    return p;
}

const QColor black(0x00, 0x00, 0x00), white(0xFF, 0xFF, 0xFF), silver(0xC0, 0xC0, 0xC0);

// What the learner sees of a control: its place cut from the whole window's picture.
QImage seen(QWidget *control)
{
    QWidget *window = control->window();
    const QImage all = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
    return all.copy(place);
}

QMap<QRgb, int> colourCounts(const QImage &image)
{
    QMap<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    return counts;
}

QRgb mostFrequent(const QMap<QRgb, int> &counts)
{
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return best;
}

// The largest difference of the three channels.
int distance(QRgb a, QRgb b)
{
    return qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
}

QString hex(QRgb rgb)
{
    return QColor(rgb).name();
}

// How each window is opened; the returned window has its content on show.
using Opener = std::function<QWidget *(TestApp &)>;

} // namespace

Q_DECLARE_METATYPE(Opener)

class tst_palette : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void paletteIsComplete();
    void themeIsReplaced_data();
    void themeIsReplaced();
    void textsKeepTheirColours_data();
    void textsKeepTheirColours();
    void noThemeColourShows_data();
    void noThemeColourShows();

private:
    std::unique_ptr<TestApp> t;
};

void tst_palette::initTestCase()
{
    // The theme's palette is in force when the program starts, as on a dark desktop.
    QApplication::setPalette(darkTheme());
    QCOMPARE(QApplication::palette().color(QPalette::WindowText), QColor(0xE6, 0xE6, 0xF0));
    setUpTestApplication();
}

void tst_palette::cleanup()
{
    QCOMPARE(finishTest(t), QStringList{});
}

void tst_palette::paletteIsComplete()
{
    const QPalette own = look::palette();
    for (const auto group : groups)
        for (const QPalette::ColorRole role : roles())
            QVERIFY2(own.isBrushSet(group, role),
                     qPrintable(QStringLiteral("group %1, role %2 is left to the theme").arg(group).arg(role)));
    // Light: dark ink on light grounds wherever text is drawn.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        QCOMPARE(own.color(group, QPalette::WindowText), black);
        QCOMPARE(own.color(group, QPalette::Text), black);
        QCOMPARE(own.color(group, QPalette::ButtonText), black);
        QCOMPARE(own.color(group, QPalette::Window), silver);
        QCOMPARE(own.color(group, QPalette::Base), white);
    }
    // Disabled text stays readable but looks disabled.
    QVERIFY(own.color(QPalette::Disabled, QPalette::ButtonText) != black);
    QVERIFY(own.color(QPalette::Disabled, QPalette::ButtonText) != own.color(QPalette::Disabled, QPalette::Button));
}

void tst_palette::themeIsReplaced_data()
{
    // The application's palette and the per-class palettes a theme may bring for these.
    QTest::addColumn<QString>("className");
    for (const char *name : {"", "QWidget", "QLabel", "QLineEdit", "QPlainTextEdit", "QPushButton",
                             "QMenuBar", "QMenu", "QMessageBox", "QToolTip", "QFrame"})
        QTest::newRow(*name ? name : "application") << QString::fromLatin1(name);
}

void tst_palette::themeIsReplaced()
{
    QFETCH(QString, className);
    const QPalette own = look::palette();
    const QPalette shown = className.isEmpty() ? QApplication::palette()
                                               : QApplication::palette(qPrintable(className));
    for (const auto group : groups)
        for (const QPalette::ColorRole role : roles())
            QVERIFY2(shown.color(group, role) == own.color(group, role),
                     qPrintable(QStringLiteral("group %1, role %2 is %3, not %4")
                                    .arg(group).arg(role).arg(shown.color(group, role).name(),
                                                              own.color(group, role).name())));
}

namespace {

QWidget *openAbout(TestApp &t)
{
    t.app.start();
    return findWindow(QStringLiteral("sobre"));
}

QWidget *openMenu(TestApp &t)
{
    t.app.module().AboutSeen = 1;
    t.app.showMainMenu();
    return findWindow(QStringLiteral("alap"));
}

// An exercise window after Start, so that its first item is on show.
Opener exerciseStarted(Exercise exercise, const char *name, const char *start, QList<int> draws, int lo,
                        int hi)
{
    return [=](TestApp &t) -> QWidget * {
        auto *w = openExercise<ExerciseFrame>(t, exercise, QLatin1String(name));
        if (!w)
            return nullptr;
        if (!draws.isEmpty())
            t.random.pushIndices(draws, lo, hi);
        QTest::mouseClick(child<QPushButton>(w, QLatin1String(start)), Qt::LeftButton);
        return w;
    };
}

const Opener ex1 = exerciseStarted(Exercise::Ex1, "v02d1", "Comenzar", {3}, 0, 16);
const Opener ex2a = exerciseStarted(Exercise::Ex2a, "v02d2", "Command1", {0}, 0, 23);
const Opener ex3 = exerciseStarted(Exercise::Ex3, "v02d3", "Command1", {}, 0, 0);
const Opener ex4 = exerciseStarted(Exercise::Ex4, "v02d4", "Command1", {}, 0, 0);

} // namespace

void tst_palette::textsKeepTheirColours_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("ground"); // invalid where the style shades it (buttons)

    const QColor pale(0xE0, 0xE0, 0xE0), ex2Ground(0xCE, 0xDD, 0xDD);
    QTest::newRow("about title") << Opener(openAbout) << "SSPanel2" << black << silver;
    QTest::newRow("about book line") << Opener(openAbout) << "Label1" << black << silver;
    QTest::newRow("menu banner") << Opener(openMenu) << "Panel3D1" << black << silver;
    QTest::newRow("menu heading") << Opener(openMenu) << "heading1" << black << silver;
    QTest::newRow("menu sub-heading") << Opener(openMenu) << "subHeading5" << black << silver;
    QTest::newRow("menu End") << Opener(openMenu) << "Command1" << black << QColor();
    QTest::newRow("ex1 sentence box") << ex1 << "Label2" << black << QColor(0xC0, 0xFF, 0xC0);
    QTest::newRow("ex1 Close") << ex1 << "Cerrar" << black << QColor();
    QTest::newRow("ex2 heading") << ex2a << "Label2" << black << ex2Ground;
    QTest::newRow("ex2 stem") << ex2a << "Text1" << black << white;
    QTest::newRow("ex2 pronoun") << ex2a << "Label1" << black << QColor(0x80, 0xFF, 0x80);
    QTest::newRow("ex3 heading") << ex3 << "Label2(0)" << black << pale;
    QTest::newRow("ex3 sentence piece") << ex3 << "Label1(0)" << black << white;
    QTest::newRow("ex3 Go to label") << ex3 << "Label4" << black << pale;
    QTest::newRow("ex4 sentence piece") << ex4 << "Label1(0)" << black << white;
    QTest::newRow("ex4 later piece") << ex4 << "Label1(6)" << black << white;
    QTest::newRow("ex4 stem") << ex4 << "Text2" << black << white;
}

void tst_palette::textsKeepTheirColours()
{
    QFETCH(Opener, open);
    QFETCH(QString, control);
    QFETCH(QColor, ink);
    QFETCH(QColor, ground);
    t = std::make_unique<TestApp>();
    QWidget *window = open(*t);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QWidget *c = child(window, control);
    QVERIFY(c->isVisible());
    QVERIFY2(!shownText(c).trimmed().isEmpty(), "the control shows no text to look at");

    QCOMPARE(c->palette().color(QPalette::Active, c->foregroundRole()), ink);
    const QMap<QRgb, int> counts = colourCounts(seen(c));
    // Ink where the glyphs' stems are: pixels at or close to the ink's colour (small italic
    // text is all blended edges), which light ink of a theme would never give.
    int inked = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (distance(it.key(), ink.rgb()) <= 0x50)
            inked += it.value();
    QVERIFY2(inked >= 8, qPrintable(QStringLiteral("%1 pixels near %2").arg(inked).arg(ink.name())));
    if (ground.isValid())
        QCOMPARE(hex(mostFrequent(counts)), ground.name());
}

void tst_palette::noThemeColourShows_data()
{
    QTest::addColumn<Opener>("open");
    QTest::newRow("sobre") << Opener(openAbout);
    QTest::newRow("alap") << Opener(openMenu);
    QTest::newRow("v02d1") << ex1;
    QTest::newRow("v02d2") << ex2a;
    QTest::newRow("v02d3") << ex3;
    QTest::newRow("v02d4") << ex4;
}

// Not one pixel of any window in a colour of the dark theme, menu bar and frames included.
void tst_palette::noThemeColourShows()
{
    QFETCH(Opener, open);
    t = std::make_unique<TestApp>();
    QWidget *window = open(*t);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QImage all = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QMap<QRgb, int> counts = colourCounts(all);
    const QPalette dark = darkTheme();
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::WindowText, QPalette::Highlight})
        QVERIFY2(!counts.contains(dark.color(role).rgb()),
                 qPrintable(QStringLiteral("%1 pixels of the theme's %2").arg(counts.value(dark.color(role).rgb()))
                                .arg(dark.color(role).name())));
}

QTEST_MAIN(tst_palette)
#include "tst_palette.moc"
