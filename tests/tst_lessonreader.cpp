// Reading lesson files: what a good file gives, and for a faulty one every message a teacher
// reads, with its line and column. No window: the reader needs Qt Core and the picture
// decoders alone.
#include "content/lessonreader.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace lesson;

namespace {

// The lesson's own keys take lines 1 to 4, so an exercise written after them starts at line 5.
QByteArray withHeader(const char *exercises)
{
    // The empty fourth line is part of the header. Text passed in may also begin with a key of the
    // lesson itself, which then stands at 5:1.
    return QByteArray("vidoma = 1\ntitle = \"Lecke\"\nlanguage = \"hu\"\n\n") + exercises;
}

QByteArray gapFill(const char *text)
{
    return withHeader("[[exercise]]\nid = \"1\"\nkind = \"gapfill\"\ntitle = \"Gaps\"\ntext = ") + text + '\n';
}

// "LINE:COLUMN: MESSAGE", one per fault, as compact as the table's rows.
QStringList faults(const ReadResult &result)
{
    QStringList list;
    // Keeps the order of the result, so the rows also fix the order in which faults are told. The
    // message goes in last, so a percent sign in it is not taken for a place marker.
    for (const Error &e : result.errors)
        list << QStringLiteral("%1:%2: %3").arg(e.line).arg(e.column).arg(e.message);
    return list;
}

// A gap-fill text as one line: paragraphs between " ¶ ", each gap with its number.
QString shape(const GapFill &g)
{
    QStringList paragraphs;
    for (const QList<Piece> &paragraph : g.paragraphs) {
        QString s;
        for (const Piece &piece : paragraph) {
            // A piece is either plain text or a reference to a gap by its index in g.gaps; the
            // answers themselves are not in the paragraph.
            if (!piece.isGap()) {
                s += piece.text;
                continue;
            }
            const Gap &gap = g.gaps.at(piece.gap);
            // Gap 0 with the stem francia and the answer ul becomes "0[francia]{ul}". Alternatives
            // are joined by " / ", so a bar that belongs to an answer still looks different from a
            // bar that separates two. Stem and answers are filled in by one call, so a percent
            // sign in the stem stays as it is.
            s += QStringLiteral("%1%2{%3}").arg(piece.gap).arg(gap.stem ? QLatin1Char('[') + *gap.stem + QLatin1Char(']') : QString(),
                                                 gap.answers.join(QStringLiteral(" / ")));
        }
        paragraphs << s;
    }
    return paragraphs.join(QStringLiteral(" ¶ "));
}

// A picture of the given size in a lesson's folder.
void drawPicture(const QString &path, int width, int height)
{
    // Saving an image does not create folders, so the folder has to be there first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    // On failure this leaves the helper alone; the test is marked as failed, but its caller runs
    // on.
    QVERIFY(image.save(path, "PNG"));
}

QByteArray sentencesWith(const QByteArray &picture)
{
    return withHeader("[[exercise]]\nid = \"3\"\nkind = \"sentences\"\ntitle = \"S\"\n"
                      "[[exercise.item]]\npicture = \"")
        + picture + "\"\ndescription = \"a taxi\"\nanswer = \"A taxi a fa alatt van.\"\n";
}

} // namespace

// Most tests hand bytes straight to read() and compare the complete list of faults, so an extra
// message fails them as surely as an absent one. The _data functions fill the tables; their column
// names must match the names fetched in the test of the same name.
class TestLessonReader : public QObject {
    Q_OBJECT

private slots:
    void wholeLesson();
    void gapText_data();
    void gapText();
    void faultyFiles_data();
    void faultyFiles();
    void languageAndLicence_data();
    void languageAndLicence();
    void pictures_data();
    void pictures();
    void pictureLinkOutside();
    void limits_data();
    void limits();
    void tooLargeFile();
    void stemWord_data();
    void stemWord();
    void messagesOfAFile();
};

// Reads one lesson that uses the three kinds of exercise and checks the fields it yields. In the
// bytes below, the text is split after \xA1 in the author's name because a hexadecimal escape
// would otherwise swallow the following c, itself a hexadecimal digit.
void TestLessonReader::wholeLesson()
{
    QTemporaryDir folder;
    // The picture must be on disk before reading, since the reader looks for it in the folder it
    // is given.
    drawPicture(folder.filePath(QStringLiteral("pictures/taxi.png")), 40, 30);
    // "a" and a combining acute accent: the file's texts are read composed.
    const QByteArray file = "vidoma = 1\n"
                            "title = \"Lecke 5: A v\xC3\xA1rosban\"\n"
                            "language = \"hu\"\n"
                            "authors = [\"Kov\xC3\xA1""cs Anna\"]\n"
                            "licence = \"CC-BY-4.0\"\n"
                            "[[exercise]]\nid = \"1\"\nkind = \"gapfill\"\ntitle = \"<b>Put</b> in\"\n"
                            "subtitle = \"Adverbs of place\"\nsolution = \"The correct postposition is: \"\n"
                            "ignore_case = true\ntext = \"A l\xC3\xA1mpa {fent}.\"\nplace_words = [\"fent\", \"lent\"]\n"
                            "[[exercise]]\nid = \"2a\"\nkind = \"conjugation\"\ntitle = \"Conjugate\"\nshow_person = \"picture\"\n"
                            "[[exercise.item]]\nperson = \"e\xCC\x81n\"\nstem = \"besz\xC3\xA9l\"\nanswer = \"besz\xC3\xA9lek\"\n"
                            "[[exercise]]\nid = \"2b\"\nkind = \"conjugation\"\ntitle = \"Again\"\nitems_from = \"2a\"\n"
                            "[[exercise]]\nid = \"3\"\nkind = \"sentences\"\ntitle = \"Say it\"\nasks = 1\n"
                            "[[exercise.item]]\npicture = \"pictures/taxi.png\"\ndescription = \"a taxi under a tree\"\n"
                            "answer = [\"A taxi a fa alatt van.\", \" A fa alatt van a taxi. \"]\nhint = \"fa, taxi\"\n";
    const ReadResult result = read(file, QStringLiteral("l.vidoma.toml"), folder.path());
    // Comes before the lesson is used: with a fault the test ends here and shows the messages,
    // instead of going on to a lesson that may not be there.
    QCOMPARE(faults(result), QStringList());
    QVERIFY(result.ok());
    const Lesson &l = *result.lesson;
    QCOMPARE(l.title, QStringLiteral("Lecke 5: A városban"));
    QCOMPARE(l.language, QStringLiteral("hu"));
    QCOMPARE(l.authors, QStringList{QStringLiteral("Kovács Anna")});
    QCOMPARE(l.licence, QStringLiteral("CC-BY-4.0"));
    QCOMPARE(l.exercises.size(), 4);

    const Exercise &gaps = l.exercises.at(0);
    QCOMPARE(gaps.id, QStringLiteral("1"));
    QCOMPARE(gaps.kind, Kind::GapFill);
    // Plain text: markup stays the characters it is written with.
    QCOMPARE(gaps.title, QStringLiteral("<b>Put</b> in"));
    QCOMPARE(gaps.subtitle, QStringLiteral("Adverbs of place"));
    // Unlike an answer, this text keeps the blank at its end.
    QCOMPARE(gaps.solution, std::optional<QString>(QStringLiteral("The correct postposition is: ")));
    QVERIFY(gaps.ignoreCase);
    QCOMPARE(shape(gaps.gapFill), QStringLiteral("A lámpa 0{fent}."));
    // An optional list can tell an absent place_words from an empty one.
    QCOMPARE(gaps.gapFill.placeWords, std::optional<QStringList>({QStringLiteral("fent"), QStringLiteral("lent")}));
    QCOMPARE(gaps.place, (Place{6, 1}));
    // The place of the opening brace, counted in characters: the quote is at column 8, "A lámpa "
    // takes columns 9 to 16, and the brace is at 17. Counting the two bytes of á would give 18.
    QCOMPARE(gaps.gapFill.gaps.at(0).place, (Place{13, 17}));

    const Exercise &conjugation = l.exercises.at(1);
    QCOMPARE(conjugation.kind, Kind::Conjugation);
    QCOMPARE(conjugation.conjugation.showPerson, Conjugation::ShowPerson::Picture);
    // The file writes én with a separate accent; it must equal the composed form here.
    QCOMPARE(conjugation.conjugation.items,
             (QList<ConjugationItem>{{QStringLiteral("én"), QStringLiteral("beszél"), QStringLiteral("beszélek")}}));
    QVERIFY(!conjugation.solution.has_value());
    // The reader keeps the id it was given and copies nothing: the items of 2b stay empty, and
    // whoever uses the exercise has to look them up in 2a.
    QCOMPARE(l.exercises.at(2).conjugation.itemsFrom, QStringLiteral("2a"));
    QVERIFY(l.exercises.at(2).conjugation.items.isEmpty());

    const Exercise &sentences = l.exercises.at(3);
    // Optional, so a lesson that does not say how many to ask differs from one that gives a
    // number.
    QCOMPARE(sentences.sentences.asks, std::optional<int>(1));
    QCOMPARE(sentences.sentences.items.size(), 1);
    const SentenceItem &item = sentences.sentences.items.at(0);
    // The path stays as written in the file, relative to the lesson's folder, even though read()
    // was told the folder.
    QCOMPARE(item.picture, QStringLiteral("pictures/taxi.png"));
    QCOMPARE(item.description, QStringLiteral("a taxi under a tree"));
    // Answers are read as typed answers are: blanks at the ends do not count.
    QCOMPARE(item.answers, (QStringList{QStringLiteral("A taxi a fa alatt van."), QStringLiteral("A fa alatt van a taxi.")}));
    QCOMPARE(item.hint, QStringLiteral("fa, taxi"));
}

// Texts that must be read without a fault. Each row gives the TOML value with its quotes, the
// paragraphs as shape() writes them, and the full words made from stems and endings.
void TestLessonReader::gapText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("shape");
    // Gaps without a stem add nothing here, so the list is empty for rows that have none.
    QTest::addColumn<QStringList>("words");

    QTest::newRow("gaps numbered from 0 in reading order")
        << QByteArray(R"("a {fent} b {bent}.")") << QStringLiteral("a 0{fent} b 1{bent}.") << QStringList();
    QTest::newRow("alternatives") << QByteArray(R"("{mellett|előtt|mögött}!")")
                                  << QStringLiteral("0{mellett / előtt / mögött}!") << QStringList();
    QTest::newRow("blanks around an answer do not count") << QByteArray(R"("x { fent } y")")
                                                          << QStringLiteral("x 0{fent} y") << QStringList();
    // Braces with nothing between them are a deliberate empty answer; a blank between them is a
    // fault, as faultyFiles_data() shows.
    QTest::newRow("a gap that stays empty") << QByteArray(R"("Nem ül{}.")") << QStringLiteral("Nem ül0{}.") << QStringList();
    // The word is more than the two parts put together: francia and ul give franciául, with the
    // last a lengthened.
    QTest::newRow("a stem joined to its gap") << QByteArray(R"("Én [francia]{ul} beszélek.")")
                                              << QStringLiteral("Én 0[francia]{ul} beszélek.")
                                              << QStringList{QStringLiteral("franciául")};
    // Without an ending the word is the stem unchanged.
    QTest::newRow("a stem without an ending") << QByteArray(R"("[magyar]{} vagyok")") << QStringLiteral("0[magyar]{} vagyok")
                                              << QStringList{QStringLiteral("magyar")};
    // TOML leaves backslashes alone between these quotes, so the reader's own escapes need one.
    // The escaped bar does not separate: x|y is one answer, where two would show as "x / y".
    QTest::newRow("escapes between ''' quotes")
        << QByteArray(R"('''a \{ \} \| \[ \] \\ {x\|y} b''')") << QStringLiteral(R"(a { } | [ ] \ 0{x|y} b)") << QStringList();
    // Two layers of escapes work here. TOML first turns \\{ into \{, which the reader turns into a
    // plain brace; the four backslashes at the end become two and then one.
    QTest::newRow("escapes between \"\"\" quotes") << QByteArray(R"("""a \\{ {x} \\\\""")")
                                                 << QStringLiteral(R"(a { 0{x} \)") << QStringList();
    QTest::newRow("a bar outside a gap is a bar") << QByteArray(R"("a | b {c}")") << QStringLiteral("a | b 0{c}")
                                                  << QStringList();
    // TOML drops the line break right after the opening quotes. The blanks on both sides of the
    // inner break merge with it into one blank, and the break before the closing quotes leaves
    // nothing behind.
    QTest::newRow("a single line break reads as a blank")
        << QByteArray("\"\"\"\nAz asztal   \n   lent van, {fent}\n\"\"\"") << QStringLiteral("Az asztal lent van, 0{fent}")
        << QStringList();
    // A line holding blanks alone counts as blank too, and two such lines in a row still make one
    // paragraph break, not an empty paragraph.
    QTest::newRow("a blank line starts a paragraph")
        << QByteArray("\"\"\"\n{a} one.\n\n  \n{b} two.\nstill two.\n\"\"\"")
        << QStringLiteral("0{a} one. ¶ 1{b} two. still two.") << QStringList();
    // The carriage returns must neither show in the text nor keep the empty line from ending the
    // paragraph.
    QTest::newRow("Windows line ends") << QByteArray("\"\"\"\r\nx {a}\r\n\r\ny {b}\r\n\"\"\"")
                                       << QStringLiteral("x 0{a} ¶ y 1{b}") << QStringList();
    // Letters followed by combining accents are composed both in the running text and in the
    // answer, so a typed lámpa or fölött can match.
    QTest::newRow("composed letters") << QByteArray("\"la\xCC\x81mpa {fo\xCC\x88lo\xCC\x88tt}\"")
                                      << QStringLiteral("lámpa 0{fölött}") << QStringList();
    // The backslash is TOML's: it removes the line break and the blanks that begin the next line.
    // The blank before it stays and is the one between a and ej.
    QTest::newRow("a line-ending backslash joins the lines")
        << QByteArray("\"\"\"\na \\\n   ej {b}\"\"\"") << QStringLiteral("a ej 0{b}") << QStringList();
    QTest::newRow("markup is text") << QByteArray(R"("<i>a</i> {<b>}")") << QStringLiteral("<i>a</i> 0{<b>}") << QStringList();
}

void TestLessonReader::gapText()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, shape);
    QFETCH(QStringList, words);
    // No folder is needed, as a gap-fill text names no picture.
    const ReadResult result = read(gapFill(text.constData()), QStringLiteral("g.vidoma.toml"), QString());
    QCOMPARE(faults(result), QStringList());
    const GapFill &g = result.lesson->exercises.at(0).gapFill;
    // The fetched variable hides the function of the same name, hence the leading colons.
    QCOMPARE(::shape(g), shape);
    QStringList joined;
    for (const Gap &gap : g.gaps)
        joined += gap.words();
    QCOMPARE(joined, words);
}

// Files that must be refused, each with its complete list of messages. Lines and columns count
// from 1, and columns count characters of the file as written. Rows built with gapFill() have
// their text at 9:8, so their places can be counted from there.
void TestLessonReader::faultyFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("faults");

    QTest::newRow("a misspelt key of an item")
        << withHeader("[[exercise]]\nid = \"1\"\nkind = \"conjugation\"\ntitle = \"C\"\n"
                      "[[exercise.item]]\nperson = \"én\"\nstem = \"van\"\nanwser = \"vagyok\"\n")
        << QStringList{QStringLiteral("9:1: item 1 of exercise 1 has no 'answer'"),
                       QStringLiteral("12:1: unknown key 'anwser' in item 1 of exercise 1; did you mean 'answer'?")};
    QTest::newRow("a misspelt key of the second exercise")
        << withHeader("[[exercise]]\nid = \"1\"\nkind = \"gapfill\"\ntitle = \"G\"\ntext = \"{a}\"\n"
                      "[[exercise]]\nid = \"2\"\nkind = \"gapfill\"\ntitle = \"G\"\ntext = \"{a}\"\nplace_wrods = []\n")
        << QStringList{QStringLiteral("15:1: unknown key 'place_wrods' in exercise 2; did you mean 'place_words'?")};
    // No known key is near enough to colour, so no suggestion follows.
    QTest::newRow("a key unlike any") << withHeader("colour = \"red\"\n[[exercise]]\nid = \"1\"\nkind = \"gapfill\"\n"
                                                     "title = \"G\"\ntext = \"{a}\"\n")
                                      << QStringList{QStringLiteral("5:1: unknown key 'colour'")};
    // The key is known, but for sentences; the message says so instead of calling it unknown.
    QTest::newRow("a key of another kind")
        << withHeader("[[exercise]]\nid = \"1\"\nkind = \"gapfill\"\ntitle = \"G\"\ntext = \"{a}\"\nasks = 2\n")
        << QStringList{QStringLiteral("10:1: 'asks' does not belong in a gapfill exercise (exercise 1)")};
    // Gap numbers in messages count from 1, whereas the lesson counts gaps from 0. The first gap
    // is good, so the faulty one is gap 2.
    QTest::newRow("a gap with blanks only")
        << gapFill("\"\"\"\nAz asztal lent van,\na lámpa {fent}, a kép { }.\"\"\"")
        << QStringList{QStringLiteral("11:23: gap 2 has no answer; write {} for a gap that stays empty")};
    // The fault is placed at the second brace, column 20, where it becomes certain that the gap
    // opened at column 11 was not closed. It is told once, not again for the gap that follows.
    QTest::newRow("a gap not closed") << gapFill("\"a {fent. b {c}\"")
                                      << QStringList{QStringLiteral("9:20: a '{' inside gap 1; write \\{ for the character itself")};
    // A gap may not run over a line break. With no second brace on the line, the place is the
    // opening brace itself; the good gap on the next line draws no message.
    QTest::newRow("a gap not closed on its line")
        << gapFill("\"\"\"\na {fent\nb {c}\"\"\"")
        << QStringList{QStringLiteral("10:3: gap 1 is not closed; write } after its answer")};
    QTest::newRow("a closing brace alone") << gapFill("\"a } {b}\"")
                                           << QStringList{QStringLiteral("9:11: a '}' without its '{'; write \\} for the character itself")};
    // The place is the gap's opening brace at column 9, not the bar.
    QTest::newRow("an empty alternative") << gapFill("\"{a|}\"")
                                          << QStringList{QStringLiteral("9:9: gap 1 has an empty answer beside others; write {} alone for a gap that stays empty")};
    // The blank between the bracket and the brace is what breaks the pair; a stem has to touch its
    // gap.
    QTest::newRow("a stem without its gap") << gapFill("\"[francia] {ul}\"")
                                            << QStringList{QStringLiteral("9:9: the stem [francia] must be followed by its gap, as in [francia]{ul}")};
    QTest::newRow("an empty stem") << gapFill("\"[ ]{ul}\"")
                                   << QStringList{QStringLiteral("9:9: the stem before gap 1 is empty; write the stem between [ and ]")};
    // Between single quotes TOML passes \n on as a backslash and a letter, so it is the reader
    // that refuses it, at the backslash in column 11.
    QTest::newRow("an unknown escape") << gapFill(R"('a \n {b}')")
                                       << QStringList{QStringLiteral("9:11: a backslash in the text stands before {, }, |, [, ] or \\ alone; write \\\\ for a backslash itself")};
    // The é takes column 9 alone, which puts the brace at 11. Counted in bytes it would be at 12.
    QTest::newRow("the place after a character of two bytes") << gapFill("\"é } {b}\"")
                                                               << QStringList{QStringLiteral("9:11: a '}' without its '{'; write \\} for the character itself")};
    // Columns follow what the teacher sees in the file, not the decoded text. The escape fills six
    // columns, 3 to 8, so the brace is at 12; in the decoded text it is the seventh character.
    QTest::newRow("the place after a TOML escape between letters")
        << gapFill("\"\"\"\nab\\u00e9cd } {b}\"\"\"")
        << QStringList{QStringLiteral("10:12: a '}' without its '{'; write \\} for the character itself")};
    // Quotes inside the text count as ordinary characters and do not end it, so the brace after
    // them is still found at column 11.
    QTest::newRow("the place after a quote inside \"\"\" quotes")
        << gapFill("\"\"\"\nl\u00e1mpa \"a\" } {b}\"\"\"")
        << QStringList{QStringLiteral("10:11: a '}' without its '{'; write \\} for the character itself")};
    // The text as a whole is at fault, so the place is that of its opening quotes.
    QTest::newRow("a text without gaps") << gapFill("\"no gaps here\"")
                                         << QStringList{QStringLiteral("9:8: the text of exercise 1 has no gaps; mark each gap with {answer}")};
    // A key that is not there has no place of its own; the start of the file stands in for it.
    QTest::newRow("the format missing") << QByteArray("title = \"L\"\nlanguage = \"hu\"\n[[exercise]]\nid = \"1\"\nkind = \"gapfill\"\ntitle = \"G\"\ntext = \"{a}\"\n")
                                        << QStringList{QStringLiteral("1:1: the file does not say vidoma = 1 at its top; is it a lesson file?")};
    // The place is the value, column 10, as it is for other values of the wrong sort.
    QTest::newRow("a later format") << QByteArray("vidoma = 2\ntitle = \"L\"\nlanguage = \"hu\"\n[[exercise]]\nid = \"1\"\nkind = \"gapfill\"\ntitle = \"G\"\ntext = \"{a}\"\n")
                                    << QStringList{QStringLiteral("1:10: this lesson is written in format 2; this program reads format 1")};
    QTest::newRow("no exercises") << withHeader("")
                                  << QStringList{QStringLiteral("1:1: the lesson has no exercises; add one with a line [[exercise]]")};
    QTest::newRow("a title that is no text") << QByteArray("vidoma = 1\ntitle = 5\nlanguage = \"hu\"\n[[exercise]]\nid = \"1\"\nkind = \"gapfill\"\ntitle = \"G\"\ntext = \"{a}\"\n")
                                             << QStringList{QStringLiteral("2:9: 'title' must be a text in quotes, like title = \"...\"")};
    QTest::newRow("a language that is no tag") << QByteArray("vidoma = 1\ntitle = \"L\"\nlanguage = \"Hungarian language\"\n[[exercise]]\nid = \"1\"\nkind = \"gapfill\"\ntitle = \"G\"\ntext = \"{a}\"\n")
                                                << QStringList{QStringLiteral("3:12: language 'Hungarian language' is not a language tag; write \"hu\" for Hungarian")};
    // The second value is the one pointed at. The lack of a language and of exercises goes untold,
    // since a file that is no valid TOML is not examined further.
    QTest::newRow("a duplicate key") << QByteArray("vidoma = 1\ntitle = \"L\"\ntitle = \"M\"\n")
                                     << QStringList{QStringLiteral("3:9: 'title' is given twice; keep one of them")};
    // The bad byte comes after the quote at column 9 and the L at 10. Here too the absent language
    // and exercises are not told.
    QTest::newRow("bad UTF-8") << QByteArray("vidoma = 1\ntitle = \"L\xFF\"\n")
                               << QStringList{QStringLiteral("2:11: the file is not UTF-8 text here; save it as UTF-8")};
    // Between double quotes TOML itself rejects the escape before the reader sees the text. The
    // place is the character after the backslash, column 12.
    QTest::newRow("a brace escaped for TOML")
        << gapFill(R"("a \{ {b}")")
        << QStringList{QStringLiteral("9:12: this is not TOML as a lesson file is written: unknown escape sequence '\\{'; "
                                      "between \"\"\" quotes write \\\\ before the character, or put the text between ''' quotes")};
    QTest::newRow("an id twice and one too long")
        << withHeader("[[exercise]]\nid = \"1\"\nkind = \"gapfill\"\ntitle = \"G\"\ntext = \"{a}\"\n"
                      "[[exercise]]\nid = \"1\"\nkind = \"gapfill\"\ntitle = \"G\"\ntext = \"{a}\"\n"
                      "[[exercise]]\nid = \"12ab\"\nkind = \"gapfill\"\ntitle = \"G\"\ntext = \"{a}\"\n")
        << QStringList{QStringLiteral("11:6: id '1' of exercise 2 is already the id of exercise 1; each exercise needs its own"),
                       QStringLiteral("16:6: the id of exercise 3 must be 1 to 3 letters or digits, like \"2a\"; it is '12ab'")};
    // As the kind is unknown, the keys it would need are unknown too, so the absent text draws no
    // message.
    QTest::newRow("an unknown kind") << withHeader("[[exercise]]\nid = \"1\"\nkind = \"gap-fill\"\ntitle = \"G\"\n")
                                     << QStringList{QStringLiteral("7:8: kind 'gap-fill' of exercise 1 is not known; did you mean \"gapfill\"?")};
    // With a known kind, the absent keys are told one by one, in a fixed order, at the line that
    // opens the exercise.
    QTest::newRow("required keys missing") << withHeader("[[exercise]]\nkind = \"gapfill\"\n")
                                           << QStringList{QStringLiteral("5:1: exercise 1 has no 'id'"),
                                                          QStringLiteral("5:1: exercise 1 has no 'title'"),
                                                          QStringLiteral("5:1: exercise 1 has no 'text'")};
    // The place is the person's value in the item, not show_person, although the two are at odds
    // only together.
    QTest::newRow("a person without a picture")
        << withHeader("[[exercise]]\nid = \"1\"\nkind = \"conjugation\"\ntitle = \"C\"\nshow_person = \"picture\"\n"
                      "[[exercise.item]]\nperson = \"mi\"\nstem = \"beszél\"\nanswer = \"beszélünk\"\n")
        << QStringList{QStringLiteral("11:10: there is no picture of the person 'mi'; with show_person = \"picture\" the person must be \"én\", \"te\" or \"ő\"")};
    QTest::newRow("items from an exercise that is not there")
        << withHeader("[[exercise]]\nid = \"1\"\nkind = \"conjugation\"\ntitle = \"C\"\nitems_from = \"2a\"\n")
        << QStringList{QStringLiteral("9:14: items_from names the exercise '2a', which the lesson does not have")};
    // The contradiction is told first and alone: that the lesson has no exercise 2a is not added.
    QTest::newRow("items and items from")
        << withHeader("[[exercise]]\nid = \"1\"\nkind = \"conjugation\"\ntitle = \"C\"\nitems_from = \"2a\"\n"
                      "[[exercise.item]]\nperson = \"te\"\nstem = \"van\"\nanswer = \"vagy\"\n")
        << QStringList{QStringLiteral("9:14: exercise 1 has both items and items_from; keep one of them")};
    // An asks of 0 does not excuse an exercise from having items.
    QTest::newRow("sentences without items")
        << withHeader("[[exercise]]\nid = \"3\"\nkind = \"sentences\"\ntitle = \"S\"\nasks = 0\n")
        << QStringList{QStringLiteral("5:1: exercise 1 has no items; add them with [[exercise.item]]")};
    // What the TOML parser of Debian 12 cannot take safely is refused, with a way around it.
    QTest::newRow("a line-ending backslash before an accented letter")
        << gapFill("\"\"\"\na \\\n   \xC3\xA9j {b}\"\"\"")
        << QStringList{QStringLiteral("11:4: a line that ends in a backslash between \"\"\" quotes cannot be followed by 'é'; "
                                      "join the two lines, or put the text between ''' quotes")};
    // The check for letters outside quotes ends the reading, so the absent title is not told as
    // well.
    QTest::newRow("an accented key")
        << withHeader("[[exercise]]\nid = \"1\"\nkind = \"gapfill\"\nc\xC3\xADm = \"G\"\n")
        << QStringList{QStringLiteral("8:2: 'í' cannot stand outside quotes; keys are written with the letters a to z and _, "
                                      "texts between quotes")};
    // Places counted in characters past runs of letters beyond ASCII, in every kind of quoting.
    QTest::newRow("an accented letter after a comment and a text that hold accents")
        << QByteArray("\xEF\xBB\xBF# Megjegyz\xC3\xA9s: \xC5\x91 \"\\ '''\nvidoma = 1 # \xC3\xA9 \xC5\xB1\n"
                      "title = \"Lecke \xC5\x91 \\\" \xC3\xA9\" \xC3\xA9\nlanguage = \"hu\"\n")
        << QStringList{QStringLiteral("3:24: 'é' cannot stand outside quotes; keys are written with the letters a to z and _, "
                                      "texts between quotes")};
    // To find the letter outside quotes, the reader must know where each text ends. Two single
    // quotes inside ''' and two double or an escaped one inside """ do not close the text. A scan
    // that lost its way would complain of an accent inside a text, or miss the key at 13:8.
    QTest::newRow("an accented key after accented texts of each quoting")
        << withHeader("[[exercise]]\nid = \"1\"\nkind = \"gapfill\"\ntitle = 'C\xC3\xADm'\ntext = '''\n"
                      "\xC3\x81rv\xC3\xADzt\xC5\xB1r\xC5\x91 {t\xC3\xBck\xC3\xB6r} '' \"\n'''\n"
                      "note = \"\"\" \xC3\xA9 \"\" \\\" \xC5\x91\n\xC3\xA9 \"\"\" c\xC3\xADm = 1\n")
        << QStringList{QStringLiteral("13:8: 'í' cannot stand outside quotes; keys are written with the letters a to z and _, "
                                      "texts between quotes")};
    // The first character takes four bytes, and two units in a QString, yet fills one column.
    // Faults do not stop the scan: after the backslash at 9 the brace at 12 and the bracket at 28
    // are still found, with a good gap between them.
    QTest::newRow("marks in a gap text after letters beyond ASCII and beyond 16 bits")
        << gapFill("\"\"\"\n\xF0\x9D\x84\x9E \xC3\xA1rv\xC3\xADz \\\\ } {a|\xC5\x91} \\\"x\\\" \xE2\x82\xAC ] {b}\"\"\"")
        << QStringList{QStringLiteral("10:9: a backslash in the text stands before {, }, |, [, ] or \\ alone; write \\\\ for a backslash itself"),
                       QStringLiteral("10:12: a '}' without its '{'; write \\} for the character itself"),
                       QStringLiteral("10:28: a ']' without its '['; write \\] for the character itself")};
    // The file itself holds a harmless escape; what is refused is the character TOML makes of it.
    QTest::newRow("a control character in a title")
        << QByteArray("vidoma = 1\ntitle = \"L\\u001B[31m\"\nlanguage = \"hu\"\n[[exercise]]\nid = \"1\"\nkind = \"gapfill\"\ntitle = \"G\"\ntext = \"{a}\"\n")
        << QStringList{QStringLiteral("2:9: 'title' holds the control character U+001B, which cannot be shown")};
    // The message spells the character out, so printing it in a terminal cannot set off a control
    // sequence.
    QTest::newRow("a control character in a key is written out")
        << QByteArray("vidoma = 1\ntitle = \"L\"\nlanguage = \"hu\"\n\"x\\u001B[2J\" = 1\n[[exercise]]\nid = \"1\"\nkind = \"gapfill\"\ntitle = \"G\"\ntext = \"{a}\"\n")
        << QStringList{QStringLiteral("4:1: unknown key 'x<U+001B>[2J'")};
}

void TestLessonReader::faultyFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, faults);
    const ReadResult result = read(file, QStringLiteral("f.vidoma.toml"), QString());
    QCOMPARE(::faults(result), faults);
    // A result with faults must not count as good, whatever part of the lesson could be read.
    QVERIFY(!result.ok());
}

// Both values are varied in an otherwise good lesson. The language's value is at 3:12 and the
// licence's at 4:11, after "language = " and "licence = ".
void TestLessonReader::languageAndLicence_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("licence");
    QTest::addColumn<QStringList>("faults"); // empty: the lesson is read

    const QString notATag = QStringLiteral("3:12: language '%1' is not a language tag; write \"hu\" for Hungarian");
    const QString notSpdx = QStringLiteral("4:11: licence '%1' is not an SPDX identifier; write it like \"CC-BY-4.0\"");
    QTest::newRow("a language") << QByteArray("hu") << QByteArray("CC-BY-4.0") << QStringList();
    // A plus at the end is accepted in a licence.
    QTest::newRow("with a region") << QByteArray("en-GB") << QByteArray("GPL-3.0+") << QStringList();
    QTest::newRow("with a script and a region") << QByteArray("zh-Hant-TW") << QByteArray("MIT") << QStringList();
    // Eight characters is the longest a later part may be, and digits may stand in it; the row
    // with nine shows the other side of the limit.
    QTest::newRow("a subtag of eight") << QByteArray("de-CH-1901abcd") << QByteArray("0BSD") << QStringList();
    QTest::newRow("one letter") << QByteArray("h") << QByteArray("MIT") << QStringList{notATag.arg(u"h")};
    // Four letters are too many for the first part, though zh-Hant-TW shows that they are right
    // for a later one.
    QTest::newRow("four letters") << QByteArray("hung") << QByteArray("MIT") << QStringList{notATag.arg(u"hung")};
    QTest::newRow("a digit first") << QByteArray("h1") << QByteArray("MIT") << QStringList{notATag.arg(u"h1")};
    QTest::newRow("a dash at the end") << QByteArray("hu-") << QByteArray("MIT") << QStringList{notATag.arg(u"hu-")};
    QTest::newRow("two dashes") << QByteArray("hu--HU") << QByteArray("MIT") << QStringList{notATag.arg(u"hu--HU")};
    QTest::newRow("a subtag of nine") << QByteArray("en-abcdefghi") << QByteArray("MIT") << QStringList{notATag.arg(u"en-abcdefghi")};
    QTest::newRow("an underscore") << QByteArray("en_GB") << QByteArray("MIT") << QStringList{notATag.arg(u"en_GB")};
    QTest::newRow("a letter beyond ASCII") << QByteArray("h\u00FA") << QByteArray("MIT") << QStringList{notATag.arg(u"h\u00FA")};
    QTest::newRow("a licence with a blank") << QByteArray("hu") << QByteArray("CC BY") << QStringList{notSpdx.arg(u"CC BY")};
    QTest::newRow("a licence beginning with a dot") << QByteArray("hu") << QByteArray(".CC") << QStringList{notSpdx.arg(u".CC")};
    // The second value is still checked after the first has failed, so both are told in one
    // reading.
    QTest::newRow("both") << QByteArray("xx_") << QByteArray("a/b") << QStringList{notATag.arg(u"xx_"), notSpdx.arg(u"a/b")};
}

void TestLessonReader::languageAndLicence()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, licence);
    QFETCH(QStringList, faults);
    // The values go between the quotes unescaped, so rows must not hold a quote or a backslash.
    const QByteArray file = "vidoma = 1\ntitle = \"L\"\nlanguage = \"" + language + "\"\nlicence = \"" + licence
        + "\"\n[[exercise]]\nid = \"1\"\nkind = \"gapfill\"\ntitle = \"G\"\ntext = \"{a}\"\n";
    const ReadResult result = read(file, QStringLiteral("f.vidoma.toml"), QString());
    QCOMPARE(::faults(result), faults);
    QCOMPARE(result.ok(), faults.isEmpty());
    if (result.ok()) {
        // Accepted values are kept letter for letter, with no change of case.
        QCOMPARE(result.lesson->language, QString::fromUtf8(language));
        QCOMPARE(result.lesson->licence, QString::fromUtf8(licence));
    }
}

// Paths as written in the lesson, and the message for those that are refused. The files they name
// are made by pictures(), which also puts the place before the message.
void TestLessonReader::pictures_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("fault"); // empty: the picture is taken

    QTest::newRow("PNG") << QByteArray("pictures/taxi.png") << QString();
    QTest::newRow("GIF") << QByteArray("pictures/tree.gif") << QString();
    // A step back is judged by where the path ends up, not by the two dots in it.
    QTest::newRow("a step back that stays inside") << QByteArray("pictures/../pictures/taxi.png") << QString();
    QTest::newRow("missing") << QByteArray("pics/taxi.png")
                             << QStringLiteral("picture 'pics/taxi.png' not found next to the lesson");
    // One step down and two back lead to the folder above the lesson's.
    QTest::newRow("leaving the folder") << QByteArray("pictures/../../taxi.png")
                                        << QStringLiteral("picture 'pictures/../../taxi.png' is outside the lesson's folder; keep the pictures in it or below it");
    QTest::newRow("absolute") << QByteArray("/etc/passwd")
                              << QStringLiteral("picture '/etc/passwd' must be named relative to the lesson's folder, like \"pictures/taxi.png\"");
    // Refused on systems without drive letters too, so a lesson behaves alike wherever it is
    // opened.
    QTest::newRow("a drive letter") << QByteArray("C:/taxi.png")
                                    << QStringLiteral("picture 'C:/taxi.png' must be named relative to the lesson's folder, like \"pictures/taxi.png\"");
    // Four backslashes here are two in the file, and TOML makes one of them, as the message shows.
    QTest::newRow("backslashes") << QByteArray("pictures\\\\taxi.png")
                                 << QStringLiteral("picture 'pictures\\taxi.png': write / between folder names, not \\");
    QTest::newRow("a folder") << QByteArray("pictures") << QStringLiteral("picture 'pictures' is not a file");
    // The content decides, not the ending of the name.
    QTest::newRow("not a picture") << QByteArray("pictures/notes.png")
                                   << QStringLiteral("picture 'pictures/notes.png' is not a PNG, JPEG or GIF picture");
    QTest::newRow("too wide") << QByteArray("pictures/wide.png")
                              << QStringLiteral("picture 'pictures/wide.png' is 4097 × 2 pixels; a picture may be at most 4096 × 4096");
    // The file's beginning passes for a PNG and gives a size, but its pixels cannot be decoded.
    // Looking at the header alone would let it through.
    QTest::newRow("cut short") << QByteArray("pictures/cut.png")
                               << QStringLiteral("picture 'pictures/cut.png' cannot be read as a picture");
    // The file holds no picture at all, yet the message is about its size: that is settled before
    // the content is judged.
    QTest::newRow("larger than 8 MiB") << QByteArray("pictures/big.png")
                                       << QStringLiteral("picture 'pictures/big.png' is larger than 8 MiB");
}

// Makes the whole set of files anew for each row, then reads a lesson with the one picture that
// the row names.
void TestLessonReader::pictures()
{
    QFETCH(QByteArray, path);
    QFETCH(QString, fault);
    QTemporaryDir folder;
    const QString pictures = folder.filePath(QStringLiteral("pictures"));
    // Comes first, as it also creates the folder in which the files below are opened for writing.
    drawPicture(pictures + QStringLiteral("/taxi.png"), 20, 10);
    // The toolkit writes no GIF: one pixel, written out.
    QFile gif(pictures + QStringLiteral("/tree.gif"));
    QVERIFY(gif.open(QIODevice::WriteOnly));
    gif.write(QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b"));
    gif.close();
    // One pixel over the limit in width, 4097, and well within it in height.
    drawPicture(pictures + QStringLiteral("/wide.png"), limits::pictureSide + 1, 2);
    QFile notes(pictures + QStringLiteral("/notes.png"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("a teacher's notes, not a picture\n");
    notes.close();
    // A PNG's header and size, then nothing of its picture.
    QFile whole(pictures + QStringLiteral("/taxi.png"));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    QFile cut(pictures + QStringLiteral("/cut.png"));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    // Forty bytes hold a PNG's signature and its complete header block, but no pixels.
    cut.write(whole.read(40));
    // Closing writes out what is still buffered; the reader opens the file by its path and would
    // otherwise find it shorter.
    cut.close();
    QFile big(pictures + QStringLiteral("/big.png"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // Sets the length to one byte over the limit without having to write eight megabytes.
    QVERIFY(big.resize(limits::PictureBytes + 1));
    big.close();

    const ReadResult result = read(sentencesWith(path), QStringLiteral("s.vidoma.toml"), folder.path());
    QCOMPARE(faults(result), fault.isEmpty() ? QStringList() : QStringList{QStringLiteral("10:11: ") + fault});
    QCOMPARE(result.ok(), fault.isEmpty());
}

// A link can lead out of the folder although its path looks harmless, so the reader has to judge
// the file behind it.
void TestLessonReader::pictureLinkOutside()
{
#ifdef Q_OS_WIN
    QSKIP("symbolic links need administrator rights on Windows");
#else
    QTemporaryDir outside;
    drawPicture(outside.filePath(QStringLiteral("secret.png")), 4, 4);
    QTemporaryDir folder;
    // Two ways out: a link that is itself the picture, and a linked folder with a real file
    // inside.
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("secret.png")), folder.filePath(QStringLiteral("taxi.png"))));
    QVERIFY(QFile::link(outside.path(), folder.filePath(QStringLiteral("elsewhere"))));
    for (const char *path : {"taxi.png", "elsewhere/secret.png"}) {
        const ReadResult result = read(sentencesWith(path), QStringLiteral("s.vidoma.toml"), folder.path());
        QCOMPARE(faults(result), QStringList{QStringLiteral("10:11: picture '%1' is a link to a file outside the lesson's folder")
                                                 .arg(QLatin1String(path))});
    }
    // A link that stays inside is a picture of the lesson.
    drawPicture(folder.filePath(QStringLiteral("real.png")), 4, 4);
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("real.png")), folder.filePath(QStringLiteral("alias.png"))));
    QCOMPARE(faults(read(sentencesWith("alias.png"), QStringLiteral("s.vidoma.toml"), folder.path())), QStringList());
#endif
}

// Each limit is tested at its last good value and one beyond it. The faulty places are worked out
// from the lengths of the generated parts.
void TestLessonReader::limits_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("faults");

    const auto exercises = [](int count) {
        QByteArray file = withHeader("");
        for (int i = 0; i < count; ++i)
            file += "[[exercise]]\nid = \"" + QByteArray::number(i) + "\"\nkind = \"gapfill\"\ntitle = \"G\"\ntext = \"{a}\"\n";
        return file;
    };
    // Three characters to a gap, the first at column 9: gap 301 is at 9 + 300 * 3 = 909.
    const auto gaps = [](int count) {
        QByteArray text = "\"";
        for (int i = 0; i < count; ++i)
            text += "{a}";
        return gapFill(text + "\"");
    };
    const auto items = [](int count) {
        QByteArray file = withHeader("[[exercise]]\nid = \"1\"\nkind = \"conjugation\"\ntitle = \"C\"\n");
        for (int i = 0; i < count; ++i)
            file += "[[exercise.item]]\nperson = \"te\"\nstem = \"van\"\nanswer = \"vagy\"\n";
        return file;
    };
    const QByteArray longest(limits::answerCharacters, 'a');

    QTest::newRow("50 exercises") << exercises(50) << QStringList();
    QTest::newRow("51 exercises") << exercises(51)
                                  << QStringList{QStringLiteral("255:1: a lesson has at most 50 exercises; this is exercise 51")};
    QTest::newRow("300 gaps") << gaps(300) << QStringList();
    QTest::newRow("301 gaps") << gaps(301)
                              << QStringList{QStringLiteral("9:%1: a text has at most 300 gaps; this is gap 301").arg(9 + 300 * 3)};
    QTest::newRow("300 items") << items(300) << QStringList();
    QTest::newRow("301 items") << items(301)
                               << QStringList{QStringLiteral("%1:1: an exercise has at most 300 items; this is item 301 of exercise 1")
                                                  .arg(9 + 300 * 4)};
    QTest::newRow("an answer of 200 characters") << gapFill("\"{" + longest + "}\"") << QStringList();
    // The 200 letters and the é make 201 characters, in 202 bytes. The place is the gap's opening
    // brace.
    QTest::newRow("an answer of 201 characters, counted as characters")
        << gapFill("\"{" + longest + "é}\"")
        << QStringList{QStringLiteral("9:9: an answer of gap 1 is longer than 200 characters")};
    // The same limit holds for an item's answer, but the message names the key and points at its
    // value.
    QTest::newRow("an item's answer of 201 characters")
        << withHeader("[[exercise]]\nid = \"1\"\nkind = \"conjugation\"\ntitle = \"C\"\n"
                      "[[exercise.item]]\nperson = \"te\"\nstem = \"van\"\nanswer = \"" + longest + "é\"\n")
        << QStringList{QStringLiteral("12:10: 'answer' in item 1 of exercise 1 is longer than 200 characters")};
}

void TestLessonReader::limits()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, faults);
    const ReadResult result = read(file, QStringLiteral("l.vidoma.toml"), QString());
    QCOMPARE(::faults(result), faults);
    QCOMPARE(result.ok(), faults.isEmpty());
}

void TestLessonReader::tooLargeFile()
{
    // A comment that makes a good lesson one byte too large.
    QByteArray file = gapFill("\"{a}\"") + "#";
    // Fills the comment up so that the file is exactly as large as allowed. The lesson must still
    // be good at that size, which shows that the next byte alone causes the refusal.
    file += QByteArray(limits::fileBytes - file.size(), 'x');
    QVERIFY(read(file, QStringLiteral("l.vidoma.toml"), QString()).ok());
    file += 'x';
    // The fault concerns the file as a whole, so line and column are 0.
    QCOMPARE(faults(read(file, QStringLiteral("l.vidoma.toml"), QString())),
             QStringList{QStringLiteral("0:0: the file is larger than 1 MiB, the most a lesson file may be")});

    QTemporaryDir folder;
    QFile disk(folder.filePath(QStringLiteral("big.vidoma.toml")));
    QVERIFY(disk.open(QIODevice::WriteOnly));
    disk.write(file);
    disk.close();
    const ReadResult fromDisk = readFile(disk.fileName());
    // A fault at 0:0 is written without a place: the path, then the word error, then the message.
    QCOMPARE(fromDisk.messages(),
             QStringList{disk.fileName() + QStringLiteral(": error: the file is larger than 1 MiB, the most a lesson file may be")});
}

// How a stem and its ending make a word: a final a or e is lengthened before an ending, and other
// stems simply take it on.
void TestLessonReader::stemWord_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("word");
    QTest::newRow("francia ul") << QStringLiteral("francia") << QStringLiteral("ul") << QStringLiteral("franciául");
    // The ending need not begin with a vowel for the a to become á.
    QTest::newRow("alma t") << QStringLiteral("alma") << QStringLiteral("t") << QStringLiteral("almát");
    QTest::newRow("kefe t") << QStringLiteral("kefe") << QStringLiteral("t") << QStringLiteral("kefét");
    QTest::newRow("angol ul") << QStringLiteral("angol") << QStringLiteral("ul") << QStringLiteral("angolul");
    QTest::newRow("beszél ek") << QStringLiteral("beszél") << QStringLiteral("ek") << QStringLiteral("beszélek");
    // Without an ending nothing is lengthened, so francia keeps its short a.
    QTest::newRow("no ending") << QStringLiteral("francia") << QString() << QStringLiteral("francia");
}

void TestLessonReader::stemWord()
{
    QFETCH(QString, stem);
    QFETCH(QString, ending);
    QFETCH(QString, word);
    QCOMPARE(lesson::stemWord(stem, ending), word);
}

// Checks the lines as a teacher sees them, from a file on disk: path, line, column, the word error
// and the message.
void TestLessonReader::messagesOfAFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ex5.vidoma.toml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The quote is at column 8, so the brace is at 11; the blank inside it makes the gap faulty.
    file.write(gapFill("\"a { } b\""));
    file.close();
    const ReadResult result = readFile(path);
    QCOMPARE(result.messages(),
             QStringList{path + QStringLiteral(":9:11: error: gap 1 has no answer; write {} for a gap that stays empty")});
    // A file that is not there gives an ordinary error with its path and no place, so callers need
    // no separate case for it.
    QCOMPARE(readFile(folder.filePath(QStringLiteral("none.vidoma.toml"))).messages(),
             QStringList{folder.filePath(QStringLiteral("none.vidoma.toml")) + QStringLiteral(": error: there is no such file")});
}

// No window system is needed: drawing into, saving and decoding a QImage work with a core
// application.
QTEST_GUILESS_MAIN(TestLessonReader)
#include "tst_lessonreader.moc"
