// libzip, and libcrypto with it, is no library of the program's start: the program loads it when
// a teacher imports an .h5p package, and refuses the package in plain words when it cannot.
#include "import/zipfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <zip.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(VIDOMA_IMPORT_FIXTURES) + u'/' + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the fixture %s", qPrintable(name));
    return file.readAll();
}

// An .h5p package of the fixtures' Fill in the Blanks content, written where the program runs.
void writePackage(const QString &path)
{
    const QByteArray manifest = fixture(u"h5p.json"_s);
    const QByteArray content = fixture(u"content.json"_s);
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    QVERIFY(zip);
    for (const auto &[name, data] : {std::pair{"h5p.json", &manifest}, std::pair{"content/content.json", &content}}) {
        zip_source_t *source = zip_source_buffer(zip, data->constData(), zip_uint64_t(data->size()), 0);
        QVERIFY(source);
        QVERIFY(zip_file_add(zip, name, source, ZIP_FL_ENC_UTF_8) >= 0);
    }
    QCOMPARE(zip_close(zip), 0);
}

} // namespace

class TestZipLoading : public QObject {
    Q_OBJECT

private slots:
    void notLinked();
    void import_data();
    void import();
    void libraryProblem_data();
    void libraryProblem();
};

// Neither the program nor anything it links asks for libzip or libcrypto when it starts.
void TestZipLoading::notLinked()
{
    QProcess readelf;
    readelf.start(QStringLiteral(VIDOMA_READELF), {u"-d"_s, QStringLiteral(VIDOMA_PROGRAM)});
    QVERIFY(readelf.waitForFinished(30000));
    QCOMPARE(readelf.exitCode(), 0);
    QStringList needed;
    const QRegularExpression entry(uR"(\(NEEDED\)\s+Shared library: \[([^]]+)\])"_s);
    for (auto match = entry.globalMatch(QString::fromLocal8Bit(readelf.readAllStandardOutput())); match.hasNext();)
        needed << match.next().captured(1);
    QVERIFY2(needed.contains(u"libQt6Core.so.6"_s), qPrintable(needed.join(u' ')));
    for (const QString &library : needed)
        QVERIFY2(!library.startsWith(u"libzip."_s) && !library.startsWith(u"libcrypto."_s), qPrintable(library));

    // What the loader maps at start, the libraries' own dependencies included.
    QProcess ldd;
    ldd.start(u"ldd"_s, {QStringLiteral(VIDOMA_PROGRAM)});
    QVERIFY(ldd.waitForFinished(30000));
    QCOMPARE(ldd.exitCode(), 0);
    const QString mapped = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    QVERIFY2(mapped.contains(u"libQt6Core.so.6"_s), qPrintable(mapped));
    QVERIFY2(!mapped.contains(u"libzip."_s), qPrintable(mapped));
    QVERIFY2(!mapped.contains(u"libcrypto."_s), qPrintable(mapped));
}

const QString refusal = u"the program cannot open .h5p packages on this computer: %1, the library that unpacks "
                        "them, cannot be loaded (%2); install libzip, or unzip the package and import its "
                        "content/content.json"_s;

void TestZipLoading::import_data()
{
    QTest::addColumn<bool>("impostor"); // a library that is no libzip found first under its name
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");  // a line the report has
    QTest::addColumn<bool>("written"); // whether the lesson file is written

    QTest::newRow("libzip loaded") << false << 0
                                   << u"quiz.h5p:content/content.json:questions[1]: imported as exercise 1, gaps 1 to 2\n"_s
                                   << true;
    QTest::newRow("another library under libzip's name")
        << true << 1
        << u"quiz.h5p: skipped: "_s + refusal.arg(QStringLiteral(VIDOMA_LIBZIP_SONAME), u"it has no zip_error_init"_s) + u'\n'
        << false;
}

// `vidoma --import` of a package through the real program, with the library it loads or not.
void TestZipLoading::import()
{
    QFETCH(bool, impostor);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(bool, written);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    writePackage(folder.filePath(u"quiz.h5p"_s));
    if (QTest::currentTestFailed())
        return;
    QProcess process;
    process.setWorkingDirectory(folder.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"no-such-platform"_s);
    if (impostor) {
        // The loader looks in LD_LIBRARY_PATH first: there, a library that is not libzip.
        QVERIFY(QFile::link(QStringLiteral(VIDOMA_LIBM), folder.filePath(QStringLiteral(VIDOMA_LIBZIP_SONAME))));
        environment.insert(u"LD_LIBRARY_PATH"_s, folder.path());
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VIDOMA_PROGRAM), {u"--import"_s, u"quiz.h5p"_s, u"-o"_s, u"lecke.vidoma.toml"_s});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QString report = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(report.contains(out), qPrintable(report + errors));
    QCOMPARE(process.exitCode(), status);
    QCOMPARE(QFile::exists(folder.filePath(u"lecke.vidoma.toml"_s)), written);
    if (!written)
        return;
    QProcess check;
    check.setWorkingDirectory(folder.path());
    check.setProcessEnvironment(environment);
    check.start(QStringLiteral(VIDOMA_PROGRAM), {u"--check"_s, u"lecke.vidoma.toml"_s});
    QVERIFY(check.waitForFinished(60000));
    QCOMPARE(QString::fromLocal8Bit(check.readAllStandardOutput()), u"lecke.vidoma.toml: ok (1 exercise)\n"_s);
    QCOMPARE(check.exitCode(), 0);
}

void TestZipLoading::libraryProblem_data()
{
    QTest::addColumn<QByteArray>("soname");
    QTest::addColumn<QString>("problem"); // empty: it serves

    QTest::newRow("libzip") << QByteArray(VIDOMA_LIBZIP_SONAME) << QString();
    QTest::newRow("no such library")
        << QByteArray("libvidoma-absent.so.0")
        << refusal.arg(u"libvidoma-absent.so.0"_s, u"libvidoma-absent.so.0: cannot open shared object file: No such file or directory"_s);
    QTest::newRow("a library without libzip's functions")
        << QByteArray(VIDOMA_LIBM) << refusal.arg(QStringLiteral(VIDOMA_LIBM), u"it has no zip_error_init"_s);
}

void TestZipLoading::libraryProblem()
{
    QFETCH(QByteArray, soname);
    QFETCH(QString, problem);
    QCOMPARE(import::zip::libraryProblem(soname), problem);
}

QTEST_GUILESS_MAIN(TestZipLoading)
#include "tst_ziploading.moc"
