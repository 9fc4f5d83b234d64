// `vidoma --import` run as a teacher runs it in a terminal: the real program, without a window
// system, its report, its exit status, and a lesson file that `vidoma --check` accepts.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What one run of the program leaves behind. A crash keeps status at -1, which no table row
// expects, so it cannot pass for an exit status of 0, 1 or 2.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Starts the program in the given folder, waits for its end, then collects both streams. The
// working directory lets arguments and reports use bare file names.
Run vidoma(const QStringList &arguments, const QString &folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No window system may be needed: a platform that does not exist would fail the run.
    environment.insert(u"QT_QPA_PLATFORM"_s, u"no-such-platform"_s);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VIDOMA_PROGRAM), arguments);
    // False also when the program could not be started. QVERIFY cannot stand here: it returns
    // without a value, and this function owes its caller a Run.
    if (!process.waitForFinished(60000))
        qFatal("vidoma did not finish");
    Run run;
    // An exit code has a meaning after a normal exit alone.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Windows line ends become plain ones, so one expected text serves both platforms.
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput()).replace(u"\r\n"_s, u"\n"_s);
    run.err = QString::fromLocal8Bit(process.readAllStandardError()).replace(u"\r\n"_s, u"\n"_s);
    return run;
}

} // namespace

class TestImportCommand : public QObject {
    Q_OBJECT

private slots:
    void import_data();
    void import();
};

void TestImportCommand::import_data()
{
    QTest::addColumn<QStringList>("arguments"); // the fixtures are copied into the folder it runs in
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // An empty value also means that the file named after -o must not exist.
    QTest::addColumn<QString>("checked"); // what --check says of the file written, or empty: none

    QTest::newRow("two formats into one lesson")
        << QStringList{u"--import"_s, u"shortanswer.gift.txt"_s, u"cloze.jcl"_s, u"-o"_s, u"lecke.vidoma.toml"_s}
        << 0
        << u"shortanswer.gift.txt:4: imported as exercise 1, gap 0\n"
           "shortanswer.gift.txt:6: imported as exercise 1, gap 1\n"
           "shortanswer.gift.txt:9: imported as exercise 1, gap 2\n"
           "cloze.jcl:7: imported as exercise 2, gaps 0 to 2\n"
           "cloze.jcl:7: note: the clues are not imported\n"
           "lecke.vidoma.toml: written (2 exercises)\n"_s
        << QString() << u"lecke.vidoma.toml: ok (2 exercises)\n"_s;
    QTest::newRow("a vocabulary file the other way round")
        << QStringList{u"--import"_s, u"words.kvtml"_s, u"--from"_s, u"hu"_s, u"--to"_s, u"en"_s, u"-o"_s,
                       u"szavak.vidoma.toml"_s}
        << 0
        << u"words.kvtml:20: imported as exercise 1, gap 0\n"
           "words.kvtml:24: imported as exercise 1, gap 1\n"
           "words.kvtml:29: skipped: the entry has no English (en) word\n"
           "words.kvtml:32: skipped: the entry has no Hungarian (hu) word\n"
           "words.kvtml:35: imported as exercise 1, gap 2\n"
           "words.kvtml:52: imported as exercise 1, gap 3\n"
           "szavak.vidoma.toml: written (1 exercise)\n"_s
        << QString() << u"szavak.vidoma.toml: ok (1 exercise)\n"_s;
    // The reason for the skip belongs to the report on standard output, the failure as a whole to
    // standard error.
    QTest::newRow("nothing that can be imported")
        << QStringList{u"--import"_s, u"entities.moodle.xml"_s, u"-o"_s, u"lecke.vidoma.toml"_s} << 1
        << u"entities.moodle.xml: skipped: the file declares its own entities (<!ENTITY> in its DOCTYPE), which "
           "could make it expand without end or read other files; it was not read\n"_s
        << u"vidoma: nothing could be imported; lecke.vidoma.toml was not written\n"_s << QString();
    // A folder, since what the system says of a missing file is in its own words.
    QTest::newRow("a file that cannot be read")
        << QStringList{u"--import"_s, u"shortanswer.gift.txt"_s, u"."_s, u"-o"_s, u"lecke.vidoma.toml"_s}
        << 2
        << u"shortanswer.gift.txt:4: imported as exercise 1, gap 0\n"
           "shortanswer.gift.txt:6: imported as exercise 1, gap 1\n"
           "shortanswer.gift.txt:9: imported as exercise 1, gap 2\n"
           ".: skipped: cannot be read: it is a folder\n"_s
        << u"vidoma: .: cannot be read: it is a folder\n"
           "vidoma: lecke.vidoma.toml was not written\n"_s
        << QString();
    // Without -o there is no file to look for, so import() ends after comparing the streams and
    // the status.
    QTest::newRow("no lesson file named")
        << QStringList{u"--import"_s, u"shortanswer.gift.txt"_s} << 1 << QString()
        << u"vidoma: --import needs the files to import and the lesson file to write, as in: vidoma --import "
           "questions.gift.txt -o lesson.vidoma.toml\n"_s
        << QString();
    QTest::newRow("a lesson file not named as one")
        << QStringList{u"--import"_s, u"shortanswer.gift.txt"_s, u"-o"_s, u"lecke.toml"_s} << 1 << QString()
        << u"vidoma: the lesson file's name must end in .vidoma.toml (not 'lecke.toml')\n"_s << QString();
}

// Runs the import on fresh copies of the fixtures, compares what it said, then looks for the
// lesson file and has a second run check it.
void TestImportCommand::import()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, checked);
    const QTemporaryDir folder;
    const QDir fixtures(QStringLiteral(VIDOMA_IMPORT_FIXTURES));
    // The temporary folder is new for each row, so a lecke.vidoma.toml written by one row cannot
    // satisfy another.
    for (const QString &name : fixtures.entryList(QDir::Files))
        QVERIFY(QFile::copy(fixtures.filePath(name), QDir(folder.path()).filePath(name)));

    const Run run = vidoma(arguments, folder.path());
    // A failed comparison ends the test, so an unexpected error text shows up before a bare status
    // number would.
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, out);
    QCOMPARE(run.status, status);

    const qsizetype o = arguments.indexOf(u"-o"_s);
    if (o < 0)
        return;
    // Needs a name after -o; the rows that use -o give one.
    const QString written = arguments.at(o + 1);
    QCOMPARE(QFile::exists(QDir(folder.path()).filePath(written)), !checked.isEmpty());
    if (checked.isEmpty())
        return;
    // Runs in the same folder, where the lesson just written lies.
    const Run check = vidoma({u"--check"_s, written}, folder.path());
    QCOMPARE(check.err, QString());
    QCOMPARE(check.out, checked);
    QCOMPARE(check.status, 0);
}

// The test needs an application object for its processes but no window system of its own.
QTEST_GUILESS_MAIN(TestImportCommand)
#include "tst_importcommand.moc"
