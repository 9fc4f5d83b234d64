// Lessons written as lesson files: the writer's text for small lessons, the built-in lesson's
// file against the windows that show it, and `--export-builtin` run as a teacher runs it.
#include "content/builtincontent.h"
#include "content/builtinlesson.h"
#include "content/lessonreader.h"
#include "content/lessonwriter.h"
#include "content/tomlguard.h"
#include "ui/gapfill/gapfillwindow.h"
#include "testapp.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

Q_DECLARE_METATYPE(lesson::Lesson)

using lesson::Conjugation;
using lesson::Gap;
using lesson::GapFill;
using lesson::Kind;
using lesson::Lesson;
using lesson::Piece;
using lesson::write;

namespace {

Lesson titled(QList<lesson::Exercise> exercises)
{
    Lesson l;
    l.title = QStringLiteral("Próba");
    l.language = QStringLiteral("hu");
    l.exercises = std::move(exercises);
    return l;
}

lesson::Exercise gapFillOf(QList<QList<Piece>> paragraphs, QList<Gap> gaps)
{
    lesson::Exercise e;
    e.id = QStringLiteral("1");
    e.kind = Kind::GapFill;
    e.title = QStringLiteral("Fill in the gaps.");
    e.gapFill.paragraphs = std::move(paragraphs);
    e.gapFill.gaps = std::move(gaps);
    return e;
}

Piece text(const char16_t *t)
{
    return Piece{.text = QString::fromUtf16(t)};
}

Piece gap(int k)
{
    return Piece{.gap = k};
}

Gap answers(QStringList a, std::optional<QString> stem = std::nullopt)
{
    return Gap{.answers = std::move(a), .stem = std::move(stem)};
}

const QString head = QStringLiteral("vidoma = 1\ntitle = \"Próba\"\nlanguage = \"hu\"\n\n[[exercise]]\n");
const QString gapFillHead = head + QStringLiteral("id = \"1\"\nkind = \"gapfill\"\ntitle = \"Fill in the gaps.\"\n");

// The tokens a gap-fill text reads as, blanks left out: the words, "{k}" for gap k and "[stem]"
// for a stem field, in the order they come.
QString tokens(const GapFill &g)
{
    QString out;
    for (const QList<Piece> &paragraph : g.paragraphs) {
        for (const Piece &p : paragraph) {
            if (!p.isGap()) {
                out += p.text;
                continue;
            }
            if (g.gaps.at(p.gap).stem)
                out += QLatin1Char('[') + *g.gaps.at(p.gap).stem + QLatin1Char(']');
            out += QStringLiteral("{%1}").arg(p.gap);
        }
    }
    return out.remove(QRegularExpression(QStringLiteral("\\s")));
}

// The same read off a window: its text's labels and fields in the order the text reads,
// lines from the top and pieces on a line from the left, without the heading above the text.
QString tokens(QWidget *window)
{
    QWidget *client = clientOf(window);
    const int top = child<QLabel>(client, QStringLiteral("Label2(0)"))->y();
    const int bottom = child(client, QStringLiteral("Command2"))->y();
    QList<QWidget *> parts;
    for (QWidget *w : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const bool inText = w->y() > top && w->y() < bottom && w->isVisibleTo(window);
        if (inText && (qobject_cast<QLabel *>(w) || qobject_cast<QLineEdit *>(w)))
            parts << w;
    }
    std::stable_sort(parts.begin(), parts.end(), [](const QWidget *a, const QWidget *b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    QString out;
    static const QRegularExpression gapName(QStringLiteral("^Text1\\((\\d+)\\)$"));
    for (const QWidget *w : parts) {
        if (const auto *l = qobject_cast<const QLabel *>(w))
            out += l->text();
        else if (const QRegularExpressionMatch m = gapName.match(w->objectName()); m.hasMatch())
            out += QStringLiteral("{%1}").arg(m.captured(1));
        else
            out += QLatin1Char('[') + static_cast<const QLineEdit *>(w)->text() + QLatin1Char(']');
    }
    return out.remove(QRegularExpression(QStringLiteral("\\s")));
}

// The program is built at the top of the build, beside the tests where they are built there too
// (the Windows build, which keeps every program beside the libraries).
QString program()
{
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("vidoma.exe");
#else
    const QString name = QStringLiteral("vidoma");
#endif
    const QDir here(QCoreApplication::applicationDirPath());
    return here.exists(name) ? here.filePath(name) : here.filePath(QStringLiteral("../") + name);
}

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// The program as a terminal starts it, on a platform that does not exist: exporting must
// not need a window system.
Run runProgram(const QStringList &arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    p.setProcessEnvironment(env);
    p.start(program(), arguments);
    if (!p.waitForFinished(60000))
        return {};
    const auto text = [](const QByteArray &b) { return QString::fromLocal8Bit(b).replace(QLatin1String("\r\n"), QLatin1String("\n")); };
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, text(p.readAllStandardOutput()),
            text(p.readAllStandardError())};
}

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file under dir, relative, sorted.
QStringList filesUnder(const QString &dir)
{
    QStringList all;
    QDir root(dir);
    const QFileInfoList entries = root.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    for (const QFileInfo &e : entries) {
        if (e.isDir() && !e.isSymLink()) {
            for (const QString &f : filesUnder(e.filePath()))
                all << e.fileName() + QLatin1Char('/') + f;
        } else {
            all << e.fileName();
        }
    }
    all.sort();
    return all;
}

QStringList exported()
{
    QStringList all = builtinlesson::pictures(builtin::loaded()) << builtinlesson::fileName();
    all.sort();
    return all;
}

} // namespace

class tst_lessonwriter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpTestApplication(); }
    void cleanup();

    void writes_data();
    void writes();
    void builtinFileIsAsWritten();
    void builtinExportReadsAsShipped();
    void exampleLesson();
    void guideQuotesTheChecker();
    void unsafeForParser_data();
    void unsafeForParser();
    void builtinTextsAreTheWindows_data();
    void builtinTextsAreTheWindows();
    void builtinSolutionIsTheWindows();
    void builtinPicturesAreThere();
    void exportBuiltin_data();
    void exportBuiltin();

private:
    std::unique_ptr<TestApp> t;
};

void tst_lessonwriter::cleanup()
{
    if (t)
        QCOMPARE(finishTest(t), QStringList{});
}

void tst_lessonwriter::writes_data()
{
    QTest::addColumn<Lesson>("lesson");
    QTest::addColumn<QString>("expected");

    QTest::newRow("marks and the characters that stand for themselves")
        << titled({gapFillOf({{text(u"Ár: 5{6}|[7]\\ "), gap(0), text(u", "), gap(1), gap(2), text(u" Én "), gap(3),
                               text(u" beszélek.")},
                              {text(u"Második bekezdés.")}},
                             {answers({QStringLiteral("x|y")}), answers({QStringLiteral("mellett"), QStringLiteral("előtt")}),
                              answers({QString()}), answers({QStringLiteral("ul")}, QStringLiteral("francia"))})})
        << gapFillHead
               + QStringLiteral("text = '''\n"
                                "Ár: 5\\{6\\}\\|\\[7\\]\\\\ {x\\|y}, {mellett|előtt}{} Én [francia]{ul} beszélek.\n"
                                "\n"
                                "Második bekezdés.\n"
                                "'''\n");

    QTest::newRow("long lines broken at single blanks only")
        << titled({gapFillOf({{text(u"Az asztal lent van, a lámpa "), gap(0),
                               text(u". A portás bent van, a sofőr kint. A taxi itt van, a szálloda  ott, "
                                    u"a posta a szálloda mellett.")}},
                             {answers({QStringLiteral("fent"), QStringLiteral("fenn és még valami hosszú")})})})
        << gapFillHead
               + QStringLiteral("text = '''\n"
                                "Az asztal lent van, a lámpa {fent|fenn és még valami hosszú}. A portás bent\n"
                                "van, a sofőr kint. A taxi itt van, a szálloda  ott, a posta a szálloda\n"
                                "mellett.\n"
                                "'''\n");

    // A literal string cannot hold these; the basic one escapes them, and its own backslashes.
    QTest::newRow("a control character and three quotes")
        << titled({gapFillOf({{text(u"Mondd: '''igen'''\u0001 \"jó\" \\"), gap(0)}}, {answers({QStringLiteral("a")})})})
        << gapFillHead
               + QStringLiteral("text = \"\"\"\n"
                                "Mondd: '''igen'''\\u0001 \\\"jó\\\" \\\\\\\\{a}\n"
                                "\"\"\"\n");

    // Ex. 1 of each kind with every optional key, the lesson's own keys escaped.
    Lesson full = titled({});
    full.title = QStringLiteral("Say \"szia\" \\ \t now");
    full.authors = {QStringLiteral("Kovács Anna"), QStringLiteral("Nagy Péter")};
    full.licence = QStringLiteral("CC-BY-4.0");
    lesson::Exercise conj;
    conj.id = QStringLiteral("2a");
    conj.kind = Kind::Conjugation;
    conj.title = QStringLiteral("Put in the correct suffixes.");
    conj.subtitle = QStringLiteral("(Verb conjugation.)");
    conj.solution = QStringLiteral("The correct solution is: ");
    conj.ignoreCase = true;
    conj.conjugation.items = {{.person = QStringLiteral("én"), .stem = QStringLiteral("beszél"), .answer = QStringLiteral("beszélek")},
                              {.person = QStringLiteral("én"), .stem = QStringLiteral("van"), .answer = QStringLiteral("vagyok")}};
    lesson::Exercise pictures;
    pictures.id = QStringLiteral("2b");
    pictures.kind = Kind::Conjugation;
    pictures.title = QStringLiteral("The same with pictures.");
    pictures.conjugation.showPerson = Conjugation::ShowPerson::Picture;
    pictures.conjugation.itemsFrom = QStringLiteral("2a");
    lesson::Exercise sentences;
    sentences.id = QStringLiteral("1");
    sentences.kind = Kind::Sentences;
    sentences.title = QStringLiteral("Make sentences.");
    sentences.sentences.asks = 1;
    sentences.sentences.items = {
        {.picture = QStringLiteral("pictures/taxi.png"), .description = QStringLiteral("a taxi under a tree"),
         .answers = {QStringLiteral("A taxi a fa alatt van."), QStringLiteral("A fa alatt van a taxi.")},
         .hint = QStringLiteral("fa, taxi")},
        {.picture = QStringLiteral("pictures/telefon.gif"), .description = QStringLiteral("a telephone"),
         .answers = {QStringLiteral("A telefon az ágy és a szekrény között van."),
                     QStringLiteral("Az ágy és a szekrény között van a telefon.")}},
    };
    full.exercises = {sentences, conj, pictures};
    QTest::newRow("every key of each kind") << full
        << QStringLiteral(
               "vidoma = 1\n"
               "title = \"Say \\\"szia\\\" \\\\ \\t now\"\n"
               "language = \"hu\"\n"
               "authors = [\"Kovács Anna\", \"Nagy Péter\"]\n"
               "licence = \"CC-BY-4.0\"\n"
               "\n[[exercise]]\n"
               "id = \"1\"\nkind = \"sentences\"\ntitle = \"Make sentences.\"\n"
               "asks = 1\n"
               "\n[[exercise.item]]\n"
               "picture = \"pictures/taxi.png\"\n"
               "description = \"a taxi under a tree\"\n"
               "answer = [\"A taxi a fa alatt van.\", \"A fa alatt van a taxi.\"]\n"
               "hint = \"fa, taxi\"\n"
               "\n[[exercise.item]]\n"
               "picture = \"pictures/telefon.gif\"\n"
               "description = \"a telephone\"\n"
               "answer = [\n"
               "    \"A telefon az ágy és a szekrény között van.\",\n"
               "    \"Az ágy és a szekrény között van a telefon.\",\n"
               "]\n"
               "\n[[exercise]]\n"
               "id = \"2a\"\nkind = \"conjugation\"\ntitle = \"Put in the correct suffixes.\"\n"
               "subtitle = \"(Verb conjugation.)\"\n"
               "solution = \"The correct solution is: \"\n"
               "ignore_case = true\n"
               "\n[[exercise.item]]\n"
               "person = \"én\"\nstem = \"beszél\"\nanswer = \"beszélek\"\n"
               "\n[[exercise.item]]\n"
               "person = \"én\"\nstem = \"van\"\nanswer = \"vagyok\"\n"
               "\n[[exercise]]\n"
               "id = \"2b\"\nkind = \"conjugation\"\ntitle = \"The same with pictures.\"\n"
               "show_person = \"picture\"\n"
               "items_from = \"2a\"\n");

    lesson::Exercise places = gapFillOf({{gap(0)}}, {answers({QStringLiteral("fent")})});
    places.gapFill.placeWords = QStringList{QStringLiteral("fent"), QStringLiteral("lent")};
    lesson::Exercise none = gapFillOf({{text(u"Siet"), gap(0), text(u".")}}, {answers({QStringLiteral("ek")})});
    none.id = QStringLiteral("2");
    none.gapFill.placeWords = QStringList{};
    QTest::newRow("words of place given, and none")
        << titled({places, none})
        << gapFillHead
               + QStringLiteral("text = '''\n{fent}\n'''\n"
                                "place_words = [\"fent\", \"lent\"]\n"
                                "\n[[exercise]]\n"
                                "id = \"2\"\nkind = \"gapfill\"\ntitle = \"Fill in the gaps.\"\n"
                                "text = '''\nSiet{ek}.\n'''\n"
                                "place_words = []\n");
}

void tst_lessonwriter::writes()
{
    QFETCH(Lesson, lesson);
    QFETCH(QString, expected);
    const QByteArray written = write(lesson);
    QCOMPARE(QString::fromUtf8(written), expected);

    // Read back, it is the same lesson; its pictures need only be there.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const QString &p : builtinlesson::pictures(lesson)) {
        QVERIFY(QDir(folder.path()).mkpath(QFileInfo(p).path()));
        QFile f(QDir(folder.path()).filePath(p));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const lesson::ReadResult back = lesson::read(written, QStringLiteral("written.vidoma.toml"), folder.path(),
                                                 lesson::PictureCheck::Exists);
    QVERIFY2(back.ok(), qPrintable(back.messages().join(QLatin1Char('\n'))));
    QCOMPARE(*back.lesson, lesson);
}

// The shipped file is as the writer writes the lesson it holds, so that an export of it is
// the tidy starting point a teacher copies from.
void tst_lessonwriter::builtinFileIsAsWritten()
{
    const QByteArray shipped = builtinlesson::file();
    const lesson::ReadResult read = lesson::read(shipped, builtinlesson::fileName(), builtinlesson::folder());
    QVERIFY2(read.ok(), qPrintable(read.messages().join(QLatin1Char('\n'))));
    QCOMPARE(QString::fromUtf8(write(*read.lesson)), QString::fromUtf8(shipped));
}

// The export reads as the lesson the program has read from its resources, and checks.
void tst_lessonwriter::builtinExportReadsAsShipped()
{
    const lesson::ReadResult shipped = lesson::read(builtinlesson::file(), builtinlesson::fileName(),
                                                    builtinlesson::folder());
    QVERIFY2(shipped.ok(), qPrintable(shipped.messages().join(QLatin1Char('\n'))));
    QCOMPARE(*shipped.lesson, builtin::loaded());

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QCOMPARE(runProgram({QStringLiteral("--export-builtin"), temp.path()}).status, 0);
    const lesson::ReadResult exported = lesson::readFile(QDir(temp.path()).filePath(builtinlesson::fileName()));
    QVERIFY2(exported.ok(), qPrintable(exported.messages().join(QLatin1Char('\n'))));
    QCOMPARE(*exported.lesson, *shipped.lesson);
    const QString file = QDir(temp.path()).filePath(builtinlesson::fileName());
    const Run checked = runProgram({QStringLiteral("--check"), file});
    QCOMPARE(checked.err, QString());
    QCOMPARE(checked.out, QStringLiteral("%1: ok (5 exercises)\n").arg(file));
    QCOMPARE(checked.status, 0);
}

// The teachers' example: checked by the program, one exercise of each kind, and written
// out again it reads as the same lesson.
void tst_lessonwriter::exampleLesson()
{
    const QString file = QFINDTESTDATA("../examples/example.vidoma.toml");
    QVERIFY(!file.isEmpty());
    const Run checked = runProgram({QStringLiteral("--check"), file});
    QCOMPARE(checked.err, QString());
    QCOMPARE(checked.status, 0);
    const lesson::ReadResult read = lesson::readFile(file);
    QVERIFY2(read.ok(), qPrintable(read.messages().join(QLatin1Char('\n'))));
    QList<Kind> kinds;
    for (const lesson::Exercise &e : read.lesson->exercises)
        kinds << e.kind;
    QCOMPARE(kinds, (QList<Kind>{Kind::Sentences, Kind::Conjugation, Kind::GapFill}));
    const lesson::ReadResult again = lesson::read(write(*read.lesson), QStringLiteral("again.vidoma.toml"),
                                                  QFileInfo(file).path());
    QVERIFY2(again.ok(), qPrintable(again.messages().join(QLatin1Char('\n'))));
    QCOMPARE(*again.lesson, *read.lesson);
}

void tst_lessonwriter::builtinTextsAreTheWindows_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("window");
    QTest::newRow("3") << QStringLiteral("3") << int(::Exercise::Ex3) << QStringLiteral("v02d3");
    QTest::newRow("4") << QStringLiteral("4") << int(::Exercise::Ex4) << QStringLiteral("v02d4");
}

// The words between the gaps are written once for the file, once for the windows' fixed
// layout; they must read the same, gap for gap.
void tst_lessonwriter::builtinTextsAreTheWindows()
{
    QFETCH(QString, id);
    QFETCH(int, exercise);
    QFETCH(QString, window);
    const QList<lesson::Exercise> &all = builtin::loaded().exercises;
    const auto e = std::find_if(all.begin(), all.end(), [&](const lesson::Exercise &x) { return x.id == id; });
    QVERIFY(e != all.end());
    t = std::make_unique<TestApp>();
    GapFillWindow *w = openExercise<GapFillWindow>(*t, ::Exercise(exercise), window);
    QVERIFY(w);
    QCOMPARE(tokens(e->gapFill), tokens(w));
}

// Solution's words in exercise 2 are the window's own; the lesson's must be the same.
void tst_lessonwriter::builtinSolutionIsTheWindows()
{
    const QList<lesson::Exercise> &all = builtin::loaded().exercises;
    const auto e = std::find_if(all.begin(), all.end(), [](const lesson::Exercise &x) { return x.id == QLatin1String("2a"); });
    QVERIFY(e != all.end() && e->solution);
    t = std::make_unique<TestApp>();
    QWidget *w = openExercise<QWidget>(*t, ::Exercise::Ex2a, QStringLiteral("v02d2"));
    QVERIFY(w);
    const int item = 3;
    t->random.pushIndices({item}, 0, 23);
    QTest::mouseClick(child<QPushButton>(w, QStringLiteral("Command1")), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(w, QStringLiteral("Command4")), Qt::LeftButton);
    const QList<FeedbackCall> shown = t->feedback.take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, *e->solution + e->conjugation.items.at(item).answer);
}

void tst_lessonwriter::builtinPicturesAreThere()
{
    const QStringList pictures = builtinlesson::pictures(builtin::loaded());
    QVERIFY(!pictures.isEmpty());
    for (const QString &p : pictures) {
        QVERIFY2(!p.startsWith(QLatin1Char('/')) && !p.contains(QLatin1String("..")), qPrintable(p));
        QVERIFY2(!QImage(builtinlesson::folder() + p).isNull(), qPrintable(p));
    }
}

void tst_lessonwriter::exportBuiltin_data()
{
    // What is in the temporary folder before the run: "edited" a changed lesson file,
    // "exported" a whole earlier export, "file" a plain file where the folder is to go,
    // "link" the pictures' folder a link to a folder outside.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("arguments"); // "DIR" stands for the folder
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString written = QStringLiteral("DIR/builtin.vidoma.toml: written, with its 17 pictures\n");
    QTest::newRow("into a new folder") << QString() << QStringList{QStringLiteral("--export-builtin"), QStringLiteral("DIR/new")}
                                       << 0 << QStringLiteral("DIR/new/builtin.vidoma.toml: written, with its 17 pictures\n") << QString();
    QTest::newRow("over an export of its own") << QStringLiteral("exported")
                                               << QStringList{QStringLiteral("--export-builtin"), QStringLiteral("DIR")}
                                               << 0 << written << QString();
    QTest::newRow("a teacher's edits are kept") << QStringLiteral("edited")
        << QStringList{QStringLiteral("--export-builtin"), QStringLiteral("DIR")} << 1 << QString()
        << QStringLiteral("vidoma: DIR/builtin.vidoma.toml: exists and differs; not overwriting it (remove it, or "
                          "export into another folder)\n");
    QTest::newRow("a file where the folder is to be") << QStringLiteral("file")
        << QStringList{QStringLiteral("--export-builtin"), QStringLiteral("DIR/plain")} << 1 << QString()
        << QStringLiteral("vidoma: DIR/plain: exists and is not a folder\n");
#ifndef Q_OS_WIN
    QTest::newRow("a link leading out of the folder") << QStringLiteral("link")
        << QStringList{QStringLiteral("--export-builtin"), QStringLiteral("DIR")} << 1 << QString()
        << QStringLiteral("vidoma: DIR/ex1: is a symbolic link; not following it\n");
#endif
    QTest::newRow("no folder") << QString() << QStringList{QStringLiteral("--export-builtin")} << 1 << QString()
        << QStringLiteral("vidoma: Missing value after '--export-builtin'.\nTry 'vidoma --help' for the options.\n");
    QTest::newRow("two folders") << QString() << QStringList{QStringLiteral("--export-builtin"), QStringLiteral("DIR/a"), QStringLiteral("DIR/b")}
        << 1 << QString() << QStringLiteral("vidoma: Unexpected argument 'DIR/b'.\nTry 'vidoma --help' for the options.\n");
}

void tst_lessonwriter::exportBuiltin()
{
    QFETCH(QString, before);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString dir = QDir(temp.path()).filePath(QStringLiteral("lesson"));
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    const QString lessonFile = QDir(dir).filePath(builtinlesson::fileName());
    const QByteArray edited = "vidoma = 1\ntitle = \"Az én leckém\"\n";
    QVERIFY(QDir().mkpath(dir));
    if (before == QLatin1String("exported"))
        QCOMPARE(runProgram({QStringLiteral("--export-builtin"), dir}).status, 0);
    if (before == QLatin1String("edited")) {
        QFile f(lessonFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(edited);
    }
    if (before == QLatin1String("file")) {
        QFile f(QDir(dir).filePath(QStringLiteral("plain")));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    if (before == QLatin1String("link"))
        QVERIFY(QFile::link(outside.path(), QDir(dir).filePath(QStringLiteral("ex1"))));
    const QStringList beforeRun = filesUnder(dir);

    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^DIR")), dir);
    const Run run = runProgram(arguments);
    // The program names paths as the system writes them; compared here with '/' between folders.
    QCOMPARE(QDir::fromNativeSeparators(run.err), QString(err).replace(QLatin1String("DIR"), dir));
    QCOMPARE(QDir::fromNativeSeparators(run.out), QString(out).replace(QLatin1String("DIR"), dir));
    QCOMPARE(run.status, status);

    if (status != 0) {
        // Refused: nothing written, nothing changed, nothing outside.
        QCOMPARE(filesUnder(dir), beforeRun);
        QCOMPARE(filesUnder(outside.path()), QStringList{});
        if (before == QLatin1String("edited"))
            QCOMPARE(contentOf(lessonFile), edited);
        return;
    }
    const QString target = arguments.last();
    QCOMPARE(filesUnder(target), exported());
    QCOMPARE(contentOf(QDir(target).filePath(builtinlesson::fileName())), builtinlesson::file());
    for (const QString &p : builtinlesson::pictures(builtin::loaded()))
        QCOMPARE(contentOf(QDir(target).filePath(p)), contentOf(builtinlesson::folder() + p));
}

// The teachers' guide quotes the check's messages for the faulty lessons beside this test:
// each quoted line is what the program prints for its file, and every line it prints for
// them is quoted.
void tst_lessonwriter::guideQuotesTheChecker()
{
    const QString guide = QFINDTESTDATA("../docs/lessons.md");
    const QString folder = QFINDTESTDATA("lessons-in-docs");
    QVERIFY(!guide.isEmpty() && !folder.isEmpty());
    static const QRegularExpression quoted(QStringLiteral("^    ([a-z]+\\.vidoma\\.toml):\\d+:\\d+: error: .*$"),
                                           QRegularExpression::MultilineOption);
    QStringList inGuide;
    QStringList files;
    for (auto m = quoted.globalMatch(QString::fromUtf8(contentOf(guide))); m.hasNext();) {
        const QRegularExpressionMatch line = m.next();
        // As the program prints it: in the system's encoding, which on Windows has no "ő".
        inGuide << QString::fromLocal8Bit(line.captured(0).mid(4).toLocal8Bit());
        files << line.captured(1);
    }
    files.removeDuplicates();
    inGuide.removeDuplicates();
    QVERIFY(!files.isEmpty());
    QStringList printed;
    // Each file named with its folder, which the guide leaves out.
    const QString prefix = QDir(folder).absolutePath() + QLatin1Char('/');
    for (const QString &file : files) {
        const Run run = runProgram({QStringLiteral("--check"), prefix + file});
        QCOMPARE(run.status, 1);
        for (const QString &line : run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString named = QDir::fromNativeSeparators(line);
            QVERIFY2(named.startsWith(prefix), qPrintable(line));
            printed << line.mid(prefix.size());
        }
    }
    inGuide.sort();
    printed.sort();
    QCOMPARE(inGuide, printed);
}

void tst_lessonwriter::unsafeForParser_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message"); // empty: given to the parser

    const QString outside = QStringLiteral("t.vidoma.toml:%1: error: '%2' cannot stand outside quotes; keys are "
                                           "written with the letters a to z and _, texts between quotes");
    QTest::newRow("an accented key") << QByteArray("vidoma = 1\nt\xc3\xadtle = \"x\"\n")
                                     << outside.arg(QStringLiteral("2:2"), QStringLiteral("í"));
    QTest::newRow("a text without its quotes") << QByteArray("vidoma = 1\ntitle = \xc3\x89n\n")
                                               << outside.arg(QStringLiteral("2:9"), QStringLiteral("É"));
    QTest::newRow("a combining mark first") << QByteArray("\xcc\xaa")
                                            << outside.arg(QStringLiteral("1:1"), QStringLiteral("\u032A"));
    QTest::newRow("after a key's first letter") << QByteArray("-\xef\xaf\xbf" "D")
                                                << outside.arg(QStringLiteral("1:2"), QStringLiteral("\uFBFF"));
    QTest::newRow("not UTF-8 outside quotes") << QByteArray("x\xff = 1\n")
        << QStringLiteral("t.vidoma.toml:1:2: error: the file is not UTF-8 text here; save it as UTF-8");
    QTest::newRow("a line joined to an accented letter")
        << QByteArray("vidoma = 1\ns = \"\"\"a \\  \r\n  \n\xc2\xa7" "b\"\"\"\n")
        << QStringLiteral("t.vidoma.toml:4:1: error: a line that ends in a backslash between \"\"\" quotes cannot be "
                          "followed by '\u00A7'; join the two lines, or put the text between ''' quotes");

    QTest::newRow("a quoted key") << QByteArray("\"c\xc3\xadme\" = 1\n")
                                  << outside.arg(QStringLiteral("1:3"), QStringLiteral("í"));
    QTest::newRow("quotes inside a bare value") << QByteArray("a = 0\"\xd0\xaf\"\n")
                                                << outside.arg(QStringLiteral("1:7"), QStringLiteral("Я"));
    QTest::newRow("'=' and quotes inside a bare value") << QByteArray("a = 0k=\"\"\"\xc3\xa9\"\"\"\n")
                                                         << outside.arg(QStringLiteral("1:11"), QStringLiteral("é"));
    QTest::newRow("an accented letter after a backslash")
        << QByteArray("a = \"\"\"x\\\xc3\xa9\"\"\"\n")
        << QStringLiteral("t.vidoma.toml:1:10: error: '\\é' is not a way of writing a character; write \\\\ for a "
                          "backslash, or put the text between ''' quotes");
    // Beyond ASCII where TOML lets it stand: the parser takes these.
    QTest::newRow("in arrays, inline tables, after a byte-order mark")
        << QByteArray("\xEF\xBB\xBF" "a = [\"\xc3\xa9\", # \xc3\xa9\n  '\xc3\xa9', [\"\xc3\xa9\"]]\nb = { c = \"\xc3\xa9\", d = ['\xc3\xa9'] }\n")
        << QString();
    QTest::newRow("in every kind of quotes and in comments")
        << QByteArray(R"(# é
a = "é \" é"
b = 'é'
c = """é
"é""é"""
d = '''é
''é'''''
e = """\né\\
é""" # é
)") << QString();
    QTest::newRow("a line joined to an ASCII letter") << QByteArray("s = \"\"\"a \\\n   b\xc3\xa9\"\"\"\n") << QString();
}

// What the parser cannot take safely is refused at its place, with a message; all else of
// TOML reaches the parser. Under the sanitizers this shows that neither reaches undefined
// behaviour.
void tst_lessonwriter::unsafeForParser()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    const std::optional<lesson::UnsafeCharacter> unsafe =
        lesson::unsafeForParser(std::string_view(file.constData(), std::size_t(file.size())));
    QCOMPARE(unsafe.has_value(), !message.isEmpty());
    const lesson::ReadResult read = lesson::read(file, QStringLiteral("t.vidoma.toml"), QDir::tempPath());
    QVERIFY(!read.ok());
    if (!message.isEmpty())
        QCOMPARE(read.messages(), QStringList{message});
    else
        QVERIFY(!read.messages().join(QLatin1Char('\n')).contains(QLatin1String("outside quotes")));
}

QTEST_MAIN(tst_lessonwriter)
#include "tst_lessonwriter.moc"
