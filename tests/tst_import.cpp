// Importing teachers' files of other programs: for each small fixture, the lesson made of it
// and the report of what became of each question; the packages, bombs and attacks refused.
#include "content/lessonreader.h"
#include "content/lessonwriter.h"
#include "import/importer.h"
#include "import/zipfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#if VIDOMA_HAVE_LIBZIP
#include <zip.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Reads the file without QIODevice::Text, so the importer gets the bytes exactly as they are on
// disk, line endings included.
QByteArray fixture(const QString &name)
{
    // The macro must be a string literal: the compiler joins it with "/" before QStringLiteral
    // sees it.
    QFile file(QStringLiteral(VIDOMA_IMPORT_FIXTURES "/") + name);
    // A missing fixture ends the whole run. QVERIFY would not do here, since on failure it returns
    // without a value and this function must return one.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// Each exercise in one line: id, title, whether case counts, and its text as the lesson file
// writes it (or its items), so that a row shows what the learner gets.
QString shown(const lesson::Lesson &lesson)
{
    QStringList out;
    for (const lesson::Exercise &e : lesson.exercises) {
        QString body;
        // The kind tells which of the exercise's two bodies is filled, conjugation or gapFill, so
        // only that one is read.
        if (e.kind == lesson::Kind::Conjugation) {
            QStringList items;
            for (const lesson::ConjugationItem &i : e.conjugation.items)
                items << u"%1 [%2] %3"_s.arg(i.person, i.stem, i.answer);
            body = items.join(u"; "_s);
        } else {
            // In the text, a blank line parts the paragraphs. Turning it into " / " keeps one
            // exercise on one line, as in "A lámpa {fent} van. / A portás {bent} van."
            body = lesson::gapFillText(e.gapFill).replace(u"\n\n"_s, u" / "_s);
        }
        // All four values go in by one arg() call, which replaces the markers in a single pass, so
        // a "%1" inside a title or text stays as it is. The case mark brings its own leading
        // space: an exact exercise reads 1 "Lecke 2": and the other 2 "Lecke 2 (2)" (any case):.
        out << u"%1 \"%2\"%3: %4"_s.arg(e.id, e.title, e.ignoreCase ? u" (any case)"_s : QString(), body);
    }
    // A lesson without exercises gives an empty string, which is why rows for refused files expect
    // QString().
    return out.join(u'\n');
}

// What the tests keep of one import once its builder is gone. The count mostly serves to tell
// whether there is a lesson worth reading back.
struct Imported {
    lesson::Lesson lesson;
    QString report;
    int imported;
};

// Runs the whole import for one file. The name does more than label the data: it begins each line
// of the report, and its stem becomes the title where the file gives none, as "skipped" for
// skipped.gift.txt. Default options leave both languages null.
Imported importOne(const QString &name, const QByteArray &data, const import::Options &options = {})
{
    import::LessonBuilder builder;
    builder.add(name, import::readAny(data, name, options));
    // Braces evaluate from left to right, so lesson() is certain to be called before report().
    return {builder.lesson(), builder.report().toText(), builder.report().imported()};
}

// What is imported must open as the program opens lesson files.
void requireReadable(const lesson::Lesson &lesson)
{
    // An empty directory for this one check, removed when the function returns.
    const QTemporaryDir dir;
    // The round trip goes through the real writer and reader, so an importer that makes something
    // the lesson format cannot hold fails here even if shown() looks right.
    const lesson::ReadResult read = lesson::read(lesson::write(lesson), u"imported.vidoma.toml"_s, dir.path());
    // On failure this returns before the next line dereferences a lesson that was not read. It
    // leaves only this helper, not the test that called it, so callers make this their last step.
    QVERIFY2(read.ok(), qPrintable(read.messages().join(u'\n')));
    // Reading without errors is not enough: the lesson must come back equal, so a value lost or
    // changed on the way also fails.
    QCOMPARE(*read.lesson, lesson);
}

#if VIDOMA_HAVE_LIBZIP
// A ZIP package of the given entries, made with the same library the importer reads it with.
QByteArray zipOf(const QList<std::pair<QByteArray, QByteArray>> &entries)
{
    // libzip is given a path here, so the package is built as a real file and then read back as
    // bytes. The directory must outlive both steps.
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(u"package.zip"_s));
    int error = 0;
    // The two flags together make the file if it is not there and empty it if it is.
    zip_t *zip = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        qFatal("cannot make a ZIP package");
    // zip_source_buffer does not copy its data, and libzip reads it only in zip_close. This list
    // holds a reference to each array until then. When the list grows, the QByteArray objects may
    // move, but the bytes they point to stay where they are.
    QList<QByteArray> kept = {};
    for (const auto &[name, data] : entries) {
        kept << data;
        // The final 0 tells libzip not to free the buffer, which belongs to the QByteArray.
        zip_source_t *source = zip_source_buffer(zip, kept.last().constData(), zip_uint64_t(kept.last().size()), 0);
        // Once added, the source belongs to the archive and must not be freed here. The name is
        // stored as given, which is how a row below gets an entry with ".." in it.
        if (!source || zip_file_add(zip, name.constData(), source, ZIP_FL_ENC_UTF_8) < 0)
            qFatal("cannot add %s", name.constData());
    }
    // The package is written only now, so the buffers must still be alive, and the file cannot be
    // read back before this call.
    if (zip_close(zip) != 0)
        qFatal("cannot write the ZIP package");
    // Declared after dir, so it is closed before the directory is removed; some platforms cannot
    // delete an open file.
    QFile file(dir.filePath(u"package.zip"_s));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the ZIP package back");
    return file.readAll();
}
#endif

} // namespace

// Qt Test finds the private slots through the meta-object. Before each test it calls the slot of
// the same name ending in _data, then runs the test once for each row made there. A new test needs
// both names to match exactly.
class TestImport : public QObject {
    Q_OBJECT

private slots:
    void fixtures_data();
    void fixtures();
    void recognisedByContent_data();
    void recognisedByContent();
    void packages_data();
    void packages();
    void limits_data();
    void limits();
    void language_data();
    void language();
};

// Each row streams its values in the order of the columns and with exactly their types, hence the
// _s literals. Null from and to mean the importer's defaults. The report holds line numbers of the
// fixture, so adding a line at the top of a fixture shifts each number expected here.
void TestImport::fixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("exercises");
    QTest::addColumn<QString>("report");

    // Questions are gathered into one exercise: three of them become paragraphs with gaps 0 to 2.
    // Alternatives stand in one gap, parted by |.
    QTest::newRow("GIFT short answers, alternatives, titles, comments, category")
        << u"shortanswer.gift.txt"_s << QString() << QString()
        << u"1 \"Hol van?\" (any case): A lámpa {fent|fenn} van. / A portás {bent|benn} van, a sofőr kint. / "
           "Ki ül a taxiban? {a sofőr}"_s
        << u"shortanswer.gift.txt:4: imported as exercise 1, gap 0\n"
           "shortanswer.gift.txt:6: imported as exercise 1, gap 1\n"
           "shortanswer.gift.txt:9: imported as exercise 1, gap 2\n"_s;
    QTest::newRow("GIFT kinds that are not typed answers, partial credit")
        << u"skipped.gift.txt"_s << QString() << QString()
        << u"1 \"skipped\" (any case): A szék az asztal {mellett} van."_s
        << u"skipped.gift.txt:1: skipped: multiple choice is not a typed answer\n"
           "skipped.gift.txt:3: skipped: true/false is not a typed answer\n"
           "skipped.gift.txt:5: skipped: a numerical question is not a typed answer\n"
           "skipped.gift.txt:7: skipped: matching is not a typed answer\n"
           "skipped.gift.txt:9: skipped: an essay question has no answer to check\n"
           "skipped.gift.txt:11: skipped: a description, with no answer in braces\n"
           "skipped.gift.txt:13: imported as exercise 1, gap 0\n"
           "skipped.gift.txt:13: note: the answer \"előtt\" gives 50 % and is not accepted; only fully right answers are\n"
           "skipped.gift.txt:15: skipped: no answer gives full marks\n"_s;
    // Braces that were plain text must come out as \{ and \}, or the lesson reader would take them
    // for a gap. The signs = and # need no escape inside an answer.
    QTest::newRow("GIFT escapes and feedback")
        << u"escapes.gift.txt"_s << QString() << QString()
        << u"1 \"escapes\" (any case): Az óra 10:30-kor {indul=megy} \\{nem gap\\}. / "
           "Az egyenlőségjel neve: {egyenlő#jel}. Sor vége."_s
        << u"escapes.gift.txt:1: imported as exercise 1, gap 0\n"
           "escapes.gift.txt:3: imported as exercise 1, gap 1\n"
           "escapes.gift.txt:3: note: the answers' feedback is not imported\n"_s;
    // Three paragraphs but two questions: a line break in the markup makes a paragraph without a
    // gap, and gap numbers count gaps, not paragraphs.
    QTest::newRow("GIFT html and markdown as plain text")
        << u"markup.gift.txt"_s << QString() << QString()
        << u"1 \"markup\" (any case): Az asztal lent van, a lámpa {fent}. / A kép az ablak mellett van. / "
           "A portás {bent} van, a sofőr kint."_s
        << u"markup.gift.txt:1: imported as exercise 1, gap 0\n"
           "markup.gift.txt:1: note: a picture in the question is not imported\n"
           "markup.gift.txt:3: imported as exercise 1, gap 1\n"_s;
    // QString compares code unit by code unit, so an ö left as o and a combining mark would not
    // equal the composed ö expected here.
    QTest::newRow("GIFT decomposed accents made NFC")
        << u"decomposed.gift.txt"_s << QString() << QString()
        << u"1 \"decomposed\" (any case): A lámpa {fent} van. / A szék az asztal {mögött} áll."_s
        << u"decomposed.gift.txt:1: imported as exercise 1, gap 0\n"
           "decomposed.gift.txt:3: imported as exercise 1, gap 1\n"_s;
    // Case is a setting of the whole exercise, so a question that heeds case and one that ignores
    // it cannot share one. The second exercise repeats the title with "(2)".
    QTest::newRow("Moodle XML short answers: case, wildcard, partial credit, other types")
        << u"shortanswer.moodle.xml"_s << QString() << QString()
        << u"1 \"Lecke 2\": A lámpa {fent|fenn} van.\n"
           "2 \"Lecke 2 (2)\" (any case): Hol van a portás? {benn}"_s
        << u"shortanswer.moodle.xml:6: imported as exercise 1, gap 0\n"
           "shortanswer.moodle.xml:6: note: the answers' feedback is not imported\n"
           "shortanswer.moodle.xml:6: note: the answer \"lent\" gives 50 % and is not accepted; only fully right answers are\n"
           "shortanswer.moodle.xml:15: imported as exercise 2, gap 0\n"
           "shortanswer.moodle.xml:15: note: the answer \"bent*\" has the wildcard *, which an exact check cannot "
           "have; not accepted\n"
           "shortanswer.moodle.xml:22: skipped: true/false is not a typed answer\n"
           "shortanswer.moodle.xml:28: skipped: an essay question has no answer to check\n"_s;
    QTest::newRow("Moodle XML Cloze: SA MW SAC MWC, HTML, entities, pictures; MULTICHOICE and NUMERICAL skipped whole")
        << u"cloze.moodle.xml"_s << QString() << QString()
        << u"1 \"cloze.moodle\" (any case): Az asztal lent van, a lámpa {fent|fenn}. A portás {bent} van. / "
           "A sofőr {kint} van.\n"
           "2 \"cloze.moodle (2)\": Én {Magyar} vagyok, {franciául} beszélek, a {\\}~#jel} jel. / "
           "A szék {mellett} van, ő {Péter}."_s
        << u"cloze.moodle.xml:3: imported as exercise 1, gaps 0 to 2\n"
           "cloze.moodle.xml:3: note: a picture in the question is not imported\n"
           "cloze.moodle.xml:3: note: the answer \"kinn\" gives 50 % and is not accepted; only fully right answers are\n"
           "cloze.moodle.xml:3: note: the answers' feedback is not imported\n"
           "cloze.moodle.xml:3: note: the general feedback is not imported\n"
           "cloze.moodle.xml:3: note: the hints are not imported\n"
           "cloze.moodle.xml:12: imported as exercise 2, gaps 0 to 2\n"
           "cloze.moodle.xml:16: imported as exercise 2, gaps 3 to 4\n"
           "cloze.moodle.xml:16: note: some of its gaps ignored case, others did not; all are checked exactly now\n"
           "cloze.moodle.xml:20: skipped: gap 2 is multiple choice, not a typed answer; a text with a hole would mislead\n"
           "cloze.moodle.xml:24: skipped: gap 1 is a number with a tolerance, not a typed answer; a text with a hole "
           "would mislead\n"_s;
    // The whole file is refused, so the report line has no line number and no exercise is
    // expected.
    QTest::newRow("Moodle XML entity attack refused")
        << u"entities.moodle.xml"_s << QString() << QString() << QString()
        << u"entities.moodle.xml: skipped: the file declares its own entities (<!ENTITY> in its DOCTYPE), which "
           "could make it expand without end or read other files; it was not read\n"_s;
    // The two questions before the fault are kept. The words in parentheses are the XML parser's
    // own message, so this row depends on its wording.
    QTest::newRow("Moodle XML broken file: what came before the fault")
        << u"broken.moodle.xml"_s << QString() << QString()
        << u"1 \"broken.moodle\" (any case): A lámpa {fent} van. / A portás {bent} van."_s
        << u"broken.moodle.xml:3: imported as exercise 1, gap 0\n"
           "broken.moodle.xml:8: imported as exercise 1, gap 1\n"
           "broken.moodle.xml:11: skipped: the file is not well-formed XML from here on (Opening and ending tag "
           "mismatch.)\n"_s;
    // A gap may be followed directly by letters, as in {Péter}nek, and the suffix stays outside
    // the answer. The lone & shows that both layers of escaping were undone.
    QTest::newRow("JCloze escaped twice, alternatives, case, clues")
        << u"cloze.jcl"_s << QString() << QString()
        << u"1 \"A városban\": Az asztal lent van, a lámpa {fent|fenn}. / A portás {bent} van, a sofőr kint. & / "
           "Őt {Péter}nek hívják."_s
        << u"cloze.jcl:7: imported as exercise 1, gaps 0 to 2\n"
           "cloze.jcl:7: note: the clues are not imported\n"_s;
    // JSON has no useful line numbers here, so places are given as an index from 0: questions[1]
    // is the second text and holds gaps 1 to 2.
    QTest::newRow("H5P content.json: alternatives, tips, case, an unclosed blank")
        << u"content.json"_s << QString() << QString()
        << u"1 \"Töltsd ki a hiányokat!\" (any case): Az asztal lent van, a lámpa {fent|fenn}. / "
           "A portás {bent} van, a sofőr {kint}."_s
        << u"content.json:questions[0]: imported as exercise 1, gap 0\n"
           "content.json:questions[0]: note: the tips are not imported\n"
           "content.json:questions[0]: note: small spelling errors were accepted there; here every answer is "
           "checked exactly\n"
           "content.json:questions[1]: imported as exercise 1, gaps 1 to 2\n"
           "content.json:questions[1]: note: small spelling errors were accepted there; here every answer is "
           "checked exactly\n"
           "content.json:questions[2]: skipped: a blank is opened with * but not closed\n"
           "content.json:questions[3]: skipped: not a text\n"_s;
    // Shared by the next two rows, which must give the same result. A conjugation item reads
    // person [stem] answer, and the verbs make an exercise of their own after the word pairs.
    const QString words = u"1 \"Szavak\": table: {asztal} / up: {fent|fenn}\n"
                          "2 \"Conjugate the verbs: Jelen idő.\": én [beszél] beszélek; te [beszél] beszélsz; "
                          "ő [beszél] beszél; én [van] vagyok; te [van] vagy"_s;
    // Items are numbered through the exercise like gaps: the first verb gives 0 to 2, the second
    // goes on with 3 to 4.
    const QString wordsReport = u"words.kvtml:20: imported as exercise 1, gap 0\n"
                                "words.kvtml:24: imported as exercise 1, gap 1\n"
                                "words.kvtml:29: skipped: the entry has no English (en) word\n"
                                "words.kvtml:32: skipped: the entry has no Hungarian (hu) word\n"
                                "words.kvtml:35: imported as exercise 2, items 0 to 2\n"
                                "words.kvtml:35: note: its plural forms are not imported\n"
                                "words.kvtml:52: imported as exercise 2, items 3 to 4\n"
                                "words.kvtml:52: note: it has no form for ő\n"_s;
    QTest::newRow("KVTML word pairs, synonyms, conjugations, leniently") << u"words.kvtml"_s << QString() << QString()
                                                                         << words << wordsReport;
    // A language may be named by its code or its English name: "en" and "Hungarian" must equal the
    // null defaults of the row above.
    QTest::newRow("KVTML --from en --to hu is the default") << u"words.kvtml"_s << u"en"_s << u"Hungarian"_s
                                                           << words << wordsReport;
    QTest::newRow("KVTML --from hu --to en")
        << u"words.kvtml"_s << u"hu"_s << u"en"_s
        << u"1 \"Szavak\": asztal: {table} / fent: {up} / beszél: {to speak} / van: {to be}"_s
        << u"words.kvtml:20: imported as exercise 1, gap 0\n"
           "words.kvtml:24: imported as exercise 1, gap 1\n"
           "words.kvtml:29: skipped: the entry has no English (en) word\n"
           "words.kvtml:32: skipped: the entry has no Hungarian (hu) word\n"
           "words.kvtml:35: imported as exercise 1, gap 2\n"
           "words.kvtml:52: imported as exercise 1, gap 3\n"_s;
    QTest::newRow("KVTML a language it does not have")
        << u"words.kvtml"_s << QString() << u"de"_s << QString()
        << u"words.kvtml: skipped: the file has no language \"de\" (it has English (en), Hungarian (hu))\n"_s;
    // The title keeps "notes.anki", since only the last suffix is cut, whereas .gift.txt is cut as
    // a whole.
    QTest::newRow("Anki tab-separated, html, quoted fields, tags column, cloze notes")
        << u"notes.anki.txt"_s << QString() << QString()
        << u"1 \"notes.anki\": the table: {az asztal} / the lamp is up: {a lámpa \"fent\" van} / A {portás} {bent} van."_s
        << u"notes.anki.txt:4: imported as exercise 1, gap 0\n"
           "notes.anki.txt:5: imported as exercise 1, gap 1\n"
           "notes.anki.txt:7: skipped: a note needs a front and a back\n"
           "notes.anki.txt:8: imported as exercise 1, gaps 2 to 3\n"
           "notes.anki.txt:8: note: the hints are not imported\n"_s;
    // Here the fields are plain text, so <b> is part of the answer and must not be stripped as in
    // the row above.
    QTest::newRow("Anki another separator, plain text")
        << u"semicolon.anki.txt"_s << QString() << QString()
        << u"1 \"semicolon.anki\": the chair: {a szék} / I am Hungarian: {<b>magyar vagyok</b>}"_s
        << u"semicolon.anki.txt:3: imported as exercise 1, gap 0\n"
           "semicolon.anki.txt:3: note: its fields after the second are not imported\n"
           "semicolon.anki.txt:4: imported as exercise 1, gap 1\n"_s;
}

void TestImport::fixtures()
{
    QFETCH(QString, file);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, exercises);
    QFETCH(QString, report);
    // The options are filled in order: first the language shown, then the one to be typed.
    const Imported got = importOne(file, fixture(file), {from, to});
    // QCOMPARE returns at the first difference, so a wrong import is seen first in the report,
    // which names the question.
    QCOMPARE(got.report, report);
    QCOMPARE(shown(got.lesson), exercises);
    // A refused file leaves a lesson with no exercises, which is not asked to be readable.
    if (got.imported > 0)
        requireReadable(got.lesson);
}

void TestImport::recognisedByContent_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<import::Format>("format");
    QTest::newRow("GIFT") << u"shortanswer.gift.txt"_s << import::Format::Gift;
    QTest::newRow("GIFT without a category or title") << u"skipped.gift.txt"_s << import::Format::Gift;
    QTest::newRow("Moodle XML") << u"cloze.moodle.xml"_s << import::Format::MoodleXml;
    // Detection and reading are separate: this file is still known as Moodle XML, though reading
    // it is refused. Both counts compared in the test are then 0.
    QTest::newRow("Moodle XML with a DOCTYPE") << u"entities.moodle.xml"_s << import::Format::MoodleXml;
    QTest::newRow("JCloze") << u"cloze.jcl"_s << import::Format::JCloze;
    QTest::newRow("H5P content") << u"content.json"_s << import::Format::H5pContent;
    QTest::newRow("KVTML") << u"words.kvtml"_s << import::Format::Kvtml;
    QTest::newRow("Anki with headers") << u"semicolon.anki.txt"_s << import::Format::AnkiText;
}

void TestImport::recognisedByContent()
{
    QFETCH(QString, file);
    QFETCH(import::Format, format);
    // A name that says nothing: the content alone tells.
    QCOMPARE(import::detect(fixture(file), u"exercises.dat"_s), format);
    // And the content is read as its format under that name too.
    const Imported named = importOne(file, fixture(file));
    // The same bytes under a name without a telling suffix must take the same path through
    // readAny.
    const Imported anonymous = importOne(u"exercises.dat"_s, fixture(file));
    // Only the counts are compared. The lessons themselves may differ, as a title taken from the
    // file name would be "exercises" instead of "cloze.moodle".
    QCOMPARE(anonymous.lesson.exercises.size(), named.lesson.exercises.size());
    QCOMPARE(anonymous.imported, named.imported);
}

// Without libzip only the columns are made and no rows, since zipOf() is not compiled.
void TestImport::packages_data()
{
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<QString>("exercises");
    QTest::addColumn<QString>("report");
#if VIDOMA_HAVE_LIBZIP

    const QByteArray manifest = fixture(u"h5p.json"_s);
    const QByteArray content = fixture(u"content.json"_s);
    // The place in the report grows by one part: package, entry within it, then the question. The
    // exercises equal those of content.json read on its own.
    QTest::newRow("a Fill in the Blanks package")
        << zipOf({{"h5p.json", manifest}, {"content/content.json", content}, {"H5P.Blanks-1.14/library.json", "{}"}})
        << u"1 \"Töltsd ki a hiányokat!\" (any case): Az asztal lent van, a lámpa {fent|fenn}. / "
           "A portás {bent} van, a sofőr {kint}."_s
        << u"quiz.h5p:content/content.json:questions[0]: imported as exercise 1, gap 0\n"
           "quiz.h5p:content/content.json:questions[0]: note: the tips are not imported\n"
           "quiz.h5p:content/content.json:questions[0]: note: small spelling errors were accepted there; here "
           "every answer is checked exactly\n"
           "quiz.h5p:content/content.json:questions[1]: imported as exercise 1, gaps 1 to 2\n"
           "quiz.h5p:content/content.json:questions[1]: note: small spelling errors were accepted there; here "
           "every answer is checked exactly\n"
           "quiz.h5p:content/content.json:questions[2]: skipped: a blank is opened with * but not closed\n"
           "quiz.h5p:content/content.json:questions[3]: skipped: not a text\n"_s;
    // 64 MiB of blanks pack into a few dozen kilobytes.
    QTest::newRow("a ZIP bomb")
        << zipOf({{"h5p.json", manifest}, {"content/content.json", QByteArray(64 * 1024 * 1024, ' ')}})
        << QString()
        << u"quiz.h5p: skipped: content/content.json would unpack to more than 4 MiB, too much for an exercise; "
           "the package was not unpacked\n"_s;
    // From content, the first ".." leads to the package's root and the second above it. The good
    // content.json beside it is not imported either: one such entry refuses the whole package.
    QTest::newRow("an entry that leaves the package")
        << zipOf({{"h5p.json", manifest}, {"content/content.json", content}, {"content/../../evil.sh", "#!"}})
        << QString()
        << u"quiz.h5p: skipped: the package's entry \"content/../../evil.sh\" points outside the package; the "
           "package was refused\n"_s;
    // The content is an empty object, so the kind named in the report can only come from the
    // manifest.
    QTest::newRow("another kind of content")
        << zipOf({{"h5p.json", fixture(u"quiz-h5p.json"_s)}, {"content/content.json", "{}"}}) << QString()
        << u"quiz.h5p: skipped: the package holds H5P.MultiChoice content, not Fill in the Blanks\n"_s;
    QTest::newRow("no content") << zipOf({{"h5p.json", manifest}}) << QString()
                                << u"quiz.h5p: skipped: the package has no content/content.json\n"_s;
    QByteArray cut = zipOf({{"h5p.json", manifest}, {"content/content.json", content}});
    // A ZIP file ends with its end record, 22 bytes when there is no comment. Cutting 30 removes
    // all of it, so libzip no longer finds an archive.
    cut.chop(30);
    QTest::newRow("a damaged package") << cut << QString()
                                       << u"quiz.h5p: skipped: not a readable ZIP package (Not a zip archive)\n"_s;
#endif
}

void TestImport::packages()
{
#if !VIDOMA_HAVE_LIBZIP
    // Must come before the first QFETCH, which needs a row, and in this build there is none.
    QSKIP("built without libzip: .h5p packages are refused");
#endif
    QFETCH(QByteArray, package);
    QFETCH(QString, exercises);
    QFETCH(QString, report);
    // Holds for the refused and damaged packages too: they must reach the package reader for its
    // message to appear in the report.
    QCOMPARE(import::detect(package, u"quiz.h5p"_s), import::Format::H5pPackage);
    const Imported got = importOne(u"quiz.h5p"_s, package);
    QCOMPARE(got.report, report);
    QCOMPARE(shown(got.lesson), exercises);
    if (got.imported > 0)
        requireReadable(got.lesson);
}

void TestImport::limits_data()
{
    QTest::addColumn<QByteArray>("gift");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("lastLine");

    QByteArray many;
    for (int i = 0; i < 301; ++i)
        many += "A lámpa {=fent} van.\n\n";
    QTest::newRow("more gaps than an exercise may have: a second exercise")
        << many << QStringList{u"many"_s, u"many (2)"_s} << u"many.gift.txt:1: imported as exercise 1, gap 0"_s
        << u"many.gift.txt:601: imported as exercise 2, gap 0"_s;
    const QByteArray longAnswer = "A lámpa {=" + QByteArray(201, 'a') + "} van.\n\nA kép {=fent}.\n";
    QTest::newRow("an answer longer than an answer may be")
        << longAnswer << QStringList{u"many"_s}
        << u"many.gift.txt:1: skipped: an answer is longer than 200 characters"_s << u"many.gift.txt:3: imported as exercise 1, gap 0"_s;
}

// Compares only the titles and the two ends of the report, as the first row's report is hundreds
// of lines long.
void TestImport::limits()
{
    QFETCH(QByteArray, gift);
    QFETCH(QStringList, titles);
    QFETCH(QString, firstLine);
    QFETCH(QString, lastLine);
    const Imported got = importOne(u"many.gift.txt"_s, gift);
    QStringList shownTitles;
    for (const lesson::Exercise &e : got.lesson.exercises)
        shownTitles << e.title;
    QCOMPARE(shownTitles, titles);
    // The report ends with a line break; without trimming, the last element of the split would be
    // empty.
    const QStringList lines = got.report.trimmed().split(u'\n');
    QCOMPARE(lines.first(), firstLine);
    QCOMPARE(lines.last(), lastLine);
    requireReadable(got.lesson);
}

// The lesson's language is that of the answers, so it follows the to option: English typed gives
// "en", and the default for the same file gives "hu". The last two rows fall back to "hu", as
// their files name no usable language.
void TestImport::language_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("language");
    QTest::newRow("the language the learner types") << u"words.kvtml"_s << QString() << u"hu"_s;
    QTest::newRow("another language to type") << u"words.kvtml"_s << u"English"_s << u"en"_s;
    QTest::newRow("a locale that is not a language tag") << u"badlocale.kvtml"_s << QString() << u"hu"_s;
    QTest::newRow("a format that does not say") << u"cloze.jcl"_s << QString() << u"hu"_s;
}

void TestImport::language()
{
    QFETCH(QString, file);
    QFETCH(QString, to);
    QFETCH(QString, language);
    const Imported got = importOne(file, fixture(file), {QString(), to});
    // Checked first, so that a language is not accepted for a lesson in which nothing was
    // imported.
    QVERIFY(got.imported > 0);
    QCOMPARE(got.lesson.language, language);
    // The language must also survive writing and reading, so a tag the lesson reader refuses would
    // fail here.
    requireReadable(got.lesson);
}

// Makes a main() with only a QCoreApplication, so the tests run without a display. The moc file is
// included after it because a class with Q_OBJECT in a .cpp file needs its generated code in the
// same unit.
QTEST_GUILESS_MAIN(TestImport)
#include "tst_import.moc"
