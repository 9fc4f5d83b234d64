/*
 * Checks the bytes of a lesson file and turns them into a Lesson, or into messages that tell a
 * teacher where the faults are. readFile() loads the bytes and hands them to read(), which gives
 * them to a Reader: the text is parsed as TOML, then walked from the lesson to its exercises,
 * their items and pictures. Faults are gathered in one list instead of ending the walk at the
 * first, while the results of the single steps tell whether a value is usable. References between
 * exercises are checked last. A lesson is handed out only when the list of errors is empty.
 */
#include "content/lessonreader.h"

#include "content/gaptext.h"
#include "content/lessonsource.h"
#include "content/toml.h"
#include "content/tomlguard.h"
#include "core/answertext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>

#include <algorithm>
#include <string_view>


namespace lesson {

namespace {

using namespace std::string_view_literals;

bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isAsciiAlnum(QChar c) { return isAsciiLetter(c) || (c >= u'0' && c <= u'9'); }

// "hu", "en-GB", "zh-Hant-TW": a primary tag of 2 or 3 letters, then subtags of 1 to 8
// letters or digits. Plain code rather than a pattern: the built-in lesson is read on every
// start, and the pattern engine would be loaded for this alone.
bool isLanguageTag(QStringView t)
{
    qsizetype part = 0;
    bool primary = true;
    // The loop runs one step past the end so that the last part is measured like those before a
    // hyphen. "en-GB" closes a part of 2 at the hyphen and another of 2 at the end; "hu-" closes
    // an empty part at the end and fails, and so does an empty text.
    for (qsizetype i = 0; i <= t.size(); ++i) {
        if (i == t.size() || t[i] == u'-') {
            if (primary ? (part < 2 || part > 3) : (part < 1 || part > 8))
                return false;
            primary = false;
            part = 0;
        } else if (primary ? isAsciiLetter(t[i]) : isAsciiAlnum(t[i])) {
            ++part;
        } else {
            return false;
        }
    }
    return true;
}

// "CC-BY-4.0": a letter or digit, then letters, digits, '.', '+' or '-'.
bool isSpdxIdentifier(QStringView t)
{
    // The empty test has to come first, since front() needs a character to look at.
    if (t.isEmpty() || !isAsciiAlnum(t.front()))
        return false;
    return std::all_of(t.begin(), t.end(), [](QChar c) { return isAsciiAlnum(c) || c == u'.' || c == u'+' || c == u'-'; });
}

QString keyText(const toml::key &key) { return QString::fromUtf8(key.str().data(), qsizetype(key.str().size())); }

// The edit distance of two short words, for "did you mean"; a long key is never close.
int distance(const QString &a, const QString &b)
{
    // The distance is at least the difference in length, so anything more than 2 apart can be
    // given up at once; 3 is already more than closest() accepts.
    if (std::abs(a.size() - b.size()) > 2)
        return 3;
    // One row of the usual edit distance table is kept and overwritten for each letter of a.
    // Before letter i is handled, row[j] is the cost of turning the first i - 1 letters of a into
    // the first j letters of b.
    QList<int> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        // The cell up and to the left is overwritten before it is needed, so its old value is
        // carried along here.
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            // Case does not count: "Title" is at distance 0 from "title" and so gets it as the
            // suggestion, although the keys themselves are compared exactly. Two swapped letters
            // count as two changes, so "titel" is at 2 from "title".
            const bool same = a.at(i - 1).toLower() == b.at(j - 1).toLower();
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The known word nearest to a mistyped one, or an empty string when none is near enough. Of two
// equally near words the earlier in the list wins, because only a smaller distance replaces the
// best.
QString closest(const QString &word, const QStringList &known)
{
    QString best;
    int bestDistance = 3;
    for (const QString &k : known) {
        const int d = distance(word, k);
        // One slip in a short key, two in a longer one.
        if (d < bestDistance && d <= (k.size() <= 4 ? 1 : 2)) {
            best = k;
            bestDistance = d;
        }
    }
    return best;
}

enum class Kinds { Any, GapFill, Conjugation, Sentences };

// The keys allowed at the top level of the file. A key that readLesson() begins to read must be
// added here too, or unknownKeys() reports it and the lesson is refused.
const QStringList &lessonKeys()
{
    static const QStringList keys{QStringLiteral("vidoma"), QStringLiteral("title"), QStringLiteral("language"),
                                  QStringLiteral("authors"), QStringLiteral("licence"), QStringLiteral("exercise")};
    return keys;
}

// The keys an exercise of any kind may have; readExercise() reads them itself and leaves those of
// kindKeys() to the reader of the kind.
const QStringList &commonKeys()
{
    static const QStringList keys{QStringLiteral("id"),       QStringLiteral("kind"),
                                  QStringLiteral("title"),    QStringLiteral("subtitle"),
                                  QStringLiteral("solution"), QStringLiteral("ignore_case")};
    return keys;
}

// The keys that belong to one kind of exercise. "item" stands in two of the lists, which
// readExercise() has to allow for when it works out the keys of the other kinds.
const QStringList &kindKeys(Kind kind)
{
    static const QStringList gapFill{QStringLiteral("text"), QStringLiteral("place_words")};
    static const QStringList conjugation{QStringLiteral("show_person"), QStringLiteral("item"),
                                         QStringLiteral("items_from")};
    static const QStringList sentences{QStringLiteral("asks"), QStringLiteral("item")};
    switch (kind) {
    case Kind::GapFill: return gapFill;
    case Kind::Conjugation: return conjugation;
    case Kind::Sentences: return sentences;
    }
    return gapFill;
}

// The word a file writes for a kind. readExercise() finds the kind by comparing with these words,
// so they are part of the file format and not only text for messages.
QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::GapFill: return QStringLiteral("gapfill");
    case Kind::Conjugation: return QStringLiteral("conjugation");
    case Kind::Sentences: return QStringLiteral("sentences");
    }
    return {};
}

// The keys of one item table. Only conjugation and sentences exercises have items, so a kind other
// than Sentences means conjugation here.
const QStringList &itemKeys(Kind kind)
{
    static const QStringList conjugation{QStringLiteral("person"), QStringLiteral("stem"), QStringLiteral("answer")};
    static const QStringList sentences{QStringLiteral("picture"), QStringLiteral("description"),
                                       QStringLiteral("answer"), QStringLiteral("hint")};
    return kind == Kind::Sentences ? sentences : conjugation;
}

// The persons the program has pictures of.
const QStringList &picturedPersons()
{
    // These are the same three persons that lessoncontent::conjugationItem() numbers by their
    // position; any other person gets the number -1 there. The two lists have to be changed
    // together.
    static const QStringList persons{QStringLiteral("én"), QStringLiteral("te"), QStringLiteral("ő")};
    return persons;
}

// Reads one lesson from one file's bytes. It is meant for a single read(), after which errors()
// gives what was found: the list of errors and the pictures already checked are kept for the whole
// object and not cleared in between.
class Reader {
public:
    Reader(QByteArrayView bytes, const QString &folder, PictureCheck pictures)
        : m_source(bytes), m_folder(folder), m_pictures(pictures)
    {
    }

    QList<Error> errors() const { return m_errors; }

    std::optional<Lesson> read()
    {
        const std::string_view text(m_source.bytes());
        // The text is looked over before the parser gets it; what is found here ends the reading
        // with this one message, and the parser is not run.
        if (const std::optional<UnsafeCharacter> unsafe = unsafeForParser(text)) {
            error(Place{unsafe->line, unsafe->column}, unsafe->message);
            return std::nullopt;
        }
        const toml::parse_result parsed = toml::parse(text);
        // After a syntax error there is no table to walk, so this fault is told alone and the
        // lesson's own rules are not checked until it is mended.
        if (!parsed) {
            const toml::parse_error &e = parsed.error();
            const std::string_view description = e.description();
            // The parser's description can quote text of the file, so it goes through shown() like
            // any other text taken from there, with a longer limit because it is a whole sentence.
            QString said = shown(QString::fromUtf8(description.data(), qsizetype(description.size())), 160);
            // "Error while parsing key-value pair: " tells where the reader was, which the place tells better.
            static const QRegularExpression context(QStringLiteral("^Error while parsing [^:]*: "));
            // The lead-in has to go before the next pattern is tried, since that one is tied to
            // the start of the text. "Error while parsing key-value pair: cannot redefine existing
            // string 'title'" ends as "'title' is given twice; keep one of them".
            said.remove(context);
            static const QRegularExpression twice(QStringLiteral("^cannot redefine existing [a-z-]+ '(.*)'$"));
            QString message;
            if (const QRegularExpressionMatch m = twice.match(said); m.hasMatch())
                message = QStringLiteral("'%1' is given twice; keep one of them").arg(m.captured(1));
            else if (said.contains(QStringLiteral("utf-8"), Qt::CaseInsensitive))
                message = QStringLiteral("the file is not UTF-8 text here; save it as UTF-8");
            else
                message = QStringLiteral("this is not TOML as a lesson file is written: %1").arg(said);
            // In gap text a backslash before a brace, bar or bracket means the character itself,
            // but between """ quotes TOML reads the backslash first and knows no such escape. A
            // teacher who writes \{ there gets the parser's message with the way out added.
            for (const char *escape : {"'\\{'", "'\\}'", "'\\|'", "'\\['", "'\\]'"}) {
                if (said.endsWith(QStringLiteral("escape sequence ") + QLatin1String(escape))) {
                    message += QStringLiteral("; between \"\"\" quotes write \\\\ before the character, or put the text between ''' quotes");
                    break;
                }
            }
            Place at = placeOf(e.source());
            // The TOML reader tells the character before the faulty bytes.
            if (const std::optional<Place> bad = m_source.firstNonUtf8(); bad && said.contains(QStringLiteral("utf-8"), Qt::CaseInsensitive))
                at = *bad;
            error(at, message);
            return std::nullopt;
        }
        return readLesson(parsed.table());
    }

private:
    // ---- places and messages ------------------------------------------------------------

    Place placeOf(const toml::source_region &region) const
    {
        // The parser counts in unsigned numbers; capping them at 2 to the power of 30 keeps them
        // within an int before the conversion.
        return m_source.clamped(Place{int(std::min<toml::source_index>(region.begin.line, 1u << 30)),
                                      int(std::min<toml::source_index>(region.begin.column, 1u << 30))});
    }
    Place placeOf(const toml::node &node) const { return placeOf(node.source()); }
    Place placeOf(const toml::key &key) const { return placeOf(key.source()); }

    void error(Place place, const QString &message)
    {
        // Each message of the Reader enters the list here. An entry also decides the outcome:
        // read() hands out no lesson once the list holds anything, even where the calling method
        // goes on and reports success.
        const Place p = m_source.clamped(place);
        m_errors.append(Error{p.line, p.column, message});
    }

    // A text of the file inside a message: cut short, with what a terminal would act on
    // written out instead of sent.
    static QString shown(const QString &text, int most = 40)
    {
        QString out;
        int count = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            // The limit counts characters, not bytes or UTF-16 units: one outside the basic plane
            // takes two QChars but counts once. The dots are added only when a further character
            // is there to be cut.
            if (++count > most) {
                out += QStringLiteral("...");
                break;
            }
            const char32_t c = text.at(i).isHighSurrogate() && i + 1 < text.size()
                ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                : text.at(i).unicode();
            // Controls, invisible format characters, surrogates and the two Unicode separators are
            // written as their number in at least four hexadecimal digits: an escape character
            // becomes <U+001B>.
            const QChar::Category category = QChar::category(c);
            if (category == QChar::Other_Control || category == QChar::Other_Format
                || category == QChar::Other_Surrogate || category == QChar::Separator_Line
                || category == QChar::Separator_Paragraph)
                out += QStringLiteral("<U+%1>").arg(QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'));
            else
                out += QString::fromUcs4(&c, 1);
            // Such a character took two QChars, so the second half is stepped over.
            if (c > 0xFFFF)
                ++i;
        }
        return out;
    }
    static QString quoted(const QString &text) { return QLatin1Char('\'') + shown(text) + QLatin1Char('\''); }

    // ---- values ---------------------------------------------------------------------------

    // Every key of table not in known is a fault, told with the known key it is closest to;
    // a key of another kind of exercise is told as such.
    void unknownKeys(const toml::table &table, const QStringList &known, const QString &where,
                     const QStringList &otherKinds = {}, const QString &kind = {})
    {
        for (const auto &[key, value] : table) {
            const QString name = keyText(key);
            if (known.contains(name))
                continue;
            // For a sentences exercise that holds "text", the message says that the key belongs to
            // another kind, which helps more than a guess at a similar spelling. Keys that are
            // simply unknown go on to the search for the closest one.
            if (otherKinds.contains(name)) {
                error(placeOf(key), QStringLiteral("'%1' does not belong in a %2 exercise (%3)").arg(name, kind, where));
                continue;
            }
            QString message = QStringLiteral("unknown key %1%2").arg(quoted(name), where.isEmpty() ? QString() : QStringLiteral(" in ") + where);
            const QString near = closest(name, known);
            if (!near.isEmpty())
                message += QStringLiteral("; did you mean '%1'?").arg(near);
            // Nothing is returned to the caller: the entry in the list of errors is enough to
            // refuse the lesson, so a mistyped optional key is not passed over in silence.
            error(placeOf(key), message);
        }
    }

    // How a message names a key: 'title' alone for the lesson itself, 'title' in exercise 2 when
    // the place in the lesson is known.
    static QString named(const QString &key, const QString &where)
    {
        return where.isEmpty() ? QStringLiteral("'%1'").arg(key) : QStringLiteral("'%1' in %2").arg(key, where);
    }

    // The number of code points of a UTF-8 text, counted without copying it.
    static qsizetype characters(std::string_view utf8)
    {
        // In UTF-8 each byte after the first of a character has the form 10xxxxxx, so counting the
        // other bytes counts the characters: "ő" is two bytes, of which one is counted.
        return std::count_if(utf8.begin(), utf8.end(), [](char c) { return (uchar(c) & 0xC0) != 0x80; });
    }

    // A text value: normalised to NFC; a control character is a fault (a tab, and line breaks
    // where lines are allowed, excepted).
    std::optional<QString> text(const toml::node &node, const QString &key, const QString &where, bool lines = false,
                                int mostCharacters = 0)
    {
        const auto *value = node.as_string();
        if (!value) {
            error(placeOf(node), QStringLiteral("%1 must be a text in quotes, like %2 = \"...\"").arg(named(key, where), key));
            return std::nullopt;
        }
        const std::string &utf8 = value->get();
        // The length is checked before the text is converted and normalised, so it counts the code
        // points as the file writes them. A limit of 0 means none.
        if (mostCharacters > 0 && characters(utf8) > mostCharacters) {
            error(placeOf(node), QStringLiteral("%1 is longer than %2 characters").arg(named(key, where)).arg(mostCharacters));
            return std::nullopt;
        }
        const QString read = answertext::composed(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
        // A tab passes, a line break gets a message of its own because the cure is plain, and any
        // other control character is named by its number, such as U+0007. The first fault ends the
        // check of this value.
        for (const QChar c : read) {
            if (c == u'\t' || (lines && (c == u'\n' || c == u'\r')))
                continue;
            if (c == u'\n' || c == u'\r') {
                error(placeOf(node), QStringLiteral("%1 must be one line").arg(named(key, where)));
                return std::nullopt;
            }
            if (c.category() == QChar::Other_Control) {
                error(placeOf(node), QStringLiteral("%1 holds the control character U+%2, which cannot be shown")
                                         .arg(named(key, where))
                                         .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0')));
                return std::nullopt;
            }
        }
        return read;
    }

    // A text that must not be empty.
    std::optional<QString> filled(const toml::node &node, const QString &key, const QString &where)
    {
        std::optional<QString> t = text(node, key, where);
        // Only the test looks at the trimmed text; the value is returned with its blanks, so a
        // title written with a blank at its end keeps it.
        if (t && answertext::trimBlanks(*t).isEmpty()) {
            error(placeOf(node), QStringLiteral("%1 is empty").arg(named(key, where)));
            return std::nullopt;
        }
        return t;
    }

    // An answer as a typed answer is read: invisible characters dropped, blanks at the ends.
    std::optional<QString> answer(const toml::node &node, const QString &key, const QString &where)
    {
        // The limit is applied to the text as written, before invisible characters and outer
        // blanks are taken away.
        std::optional<QString> t = text(node, key, where, false, limits::answerCharacters);
        if (!t)
            return std::nullopt;
        const QString read = answertext::trimBlanks(answertext::read(*t));
        // Tested after the cleaning, so an answer made of nothing but blanks or dropped characters
        // is a fault too.
        if (read.isEmpty()) {
            error(placeOf(node), QStringLiteral("%1 is empty").arg(named(key, where)));
            return std::nullopt;
        }
        return read;
    }

    // Reads a list of texts, each by answer() or by filled() as the last argument says. The result
    // is the full list or nothing, but reading goes on after a bad element so that all of them are
    // reported in one run. An empty list is accepted here; a caller that needs an entry has to
    // test for it.
    std::optional<QStringList> texts(const toml::node &node, const QString &key, const QString &where, bool answers)
    {
        const toml::array *array = node.as_array();
        if (!array) {
            error(placeOf(node), QStringLiteral("%1 must be a list of texts, like %2 = [\"...\", \"...\"]").arg(named(key, where), key));
            return std::nullopt;
        }
        // A list over the limit is refused whole, before any of its elements is looked at.
        if (array->size() > size_t(limits::gapsOrItems)) {
            error(placeOf(node), QStringLiteral("%1 has more than %2 texts").arg(named(key, where)).arg(limits::gapsOrItems));
            return std::nullopt;
        }
        QStringList list;
        bool good = true;
        for (const toml::node &element : *array) {
            const std::optional<QString> t = answers ? answer(element, key, where) : filled(element, key, where);
            if (t)
                list << *t;
            else
                good = false;
        }
        if (!good)
            return std::nullopt;
        return list;
    }

    // ---- the lesson ---------------------------------------------------------------------

    std::optional<Lesson> readLesson(const toml::table &root)
    {
        Lesson lesson;
        // From here on a fault clears good and the reading goes on, so that a teacher sees as many
        // faults as possible at once. Only a lesson without a usable list of exercises returns
        // early, because nothing is left to walk.
        bool good = true;
        unknownKeys(root, lessonKeys(), QString());

        const toml::node *format = root.get("vidoma"sv);
        // The tests depend on their order: the key must be there before its type is asked, and be
        // a whole number before its value is compared. With another format number the rest is
        // still read and reported, but no lesson comes out.
        if (!format) {
            error(Place{1, 1}, QStringLiteral("the file does not say vidoma = 1 at its top; is it a lesson file?"));
            good = false;
        } else if (const auto *number = format->as_integer(); !number) {
            error(placeOf(*format), QStringLiteral("'vidoma' must be the number of the format: vidoma = 1"));
            good = false;
        } else if (number->get() != 1) {
            error(placeOf(*format), QStringLiteral("this lesson is written in format %1; this program reads format 1")
                                        .arg(number->get()));
            good = false;
        }

        // The form good &= call() runs the call whatever good already is; with && a first fault
        // would keep the later values from being read and their faults from being told.
        good &= required(root, "title"sv, QString(), [&](const toml::node &n) {
            const std::optional<QString> t = filled(n, QStringLiteral("title"), QString());
            if (t)
                lesson.title = *t;
            return t.has_value();
        });
        good &= required(root, "language"sv, QString(), [&](const toml::node &n) {
            const std::optional<QString> t = text(n, QStringLiteral("language"), QString());
            if (!t)
                return false;
            // This test also refuses an empty text and one with blanks around the tag, which is
            // why text() is enough above and filled() is not needed.
            if (!isLanguageTag(*t)) {
                error(placeOf(n), QStringLiteral("language %1 is not a language tag; write \"hu\" for Hungarian").arg(quoted(*t)));
                return false;
            }
            lesson.language = *t;
            return true;
        });
        if (const toml::node *n = root.get("authors"sv)) {
            const std::optional<QStringList> list = texts(*n, QStringLiteral("authors"), QString(), false);
            good &= list.has_value();
            if (list)
                lesson.authors = *list;
        }
        if (const toml::node *n = root.get("licence"sv)) {
            const std::optional<QString> t = text(*n, QStringLiteral("licence"), QString());
            // A licence may be left out, but one that is given must be an identifier, so licence =
            // "" is a fault. When text() has failed it has told why, and the last branch only
            // clears good.
            if (t && !isSpdxIdentifier(*t)) {
                error(placeOf(*n), QStringLiteral("licence %1 is not an SPDX identifier; write it like \"CC-BY-4.0\"").arg(quoted(*t)));
                good = false;
            } else if (t) {
                lesson.licence = *t;
            } else {
                good = false;
            }
        }

        const toml::node *exercises = root.get("exercise"sv);
        const toml::array *list = exercises ? exercises->as_array() : nullptr;
        if (!exercises) {
            error(Place{1, 1}, QStringLiteral("the lesson has no exercises; add one with a line [[exercise]]"));
            return std::nullopt;
        }
        // Past this test each element is a table, which the loop below relies on when it follows
        // as_table() without a test.
        if (!list || !list->is_array_of_tables()) {
            error(placeOf(*exercises), QStringLiteral("each exercise must start with a line [[exercise]]"));
            return std::nullopt;
        }
        if (list->empty()) {
            error(placeOf(*exercises), QStringLiteral("the lesson has no exercises; add one with a line [[exercise]]"));
            return std::nullopt;
        }
        // The fault is placed at the first exercise over the limit and told once. The exercises
        // within the limit are still read for their own faults, the others are not looked at.
        if (list->size() > size_t(limits::exercises)) {
            error(placeOf(*list->get(size_t(limits::exercises))),
                  QStringLiteral("a lesson has at most %1 exercises; this is exercise %2").arg(limits::exercises).arg(limits::exercises + 1));
            good = false;
        }
        // Maps an id to the number of the exercise that took it, so that a second use can name the
        // first.
        QHash<QString, int> ids;
        // Runs parallel to lesson.exercises: both grow in the same pass of the loop and an
        // exercise that fails is added to neither, so one index fits both. An exercise without the
        // key gets an empty place to keep the step.
        QList<Place> itemsFromPlaces;
        const size_t count = std::min(list->size(), size_t(limits::exercises));
        for (size_t i = 0; i < count; ++i) {
            const toml::table &table = *list->get(i)->as_table();
            std::optional<Exercise> exercise = readExercise(table, int(i) + 1, ids);
            if (!exercise) {
                good = false;
                continue;
            }
            lesson.exercises << *exercise;
            itemsFromPlaces << (table.get("items_from"sv) ? placeOf(*table.get("items_from"sv)) : Place{});
        }
        // This waits until all exercises are read, because items_from may name one that comes
        // later in the file.
        good &= itemsFrom(lesson, itemsFromPlaces);
        if (!good)
            return std::nullopt;
        return lesson;
    }

    // Looks up a key that must be there and gives its node to readValue, which stores the value
    // and returns whether it was good. A missing key is reported here, at the place the caller
    // gives, as there is no node to point to; a fault in the value is left to readValue to report.
    template<typename Read>
    bool required(const toml::table &table, std::string_view key, const QString &where, Read &&readValue,
                  Place missingAt = Place{1, 1})
    {
        const toml::node *node = table.get(key);
        if (!node) {
            const QString name = QString::fromLatin1(key.data(), qsizetype(key.size()));
            error(missingAt, where.isEmpty() ? QStringLiteral("the lesson has no %1; write %1 = \"...\" at its top").arg(name)
                                             : QStringLiteral("%1 has no '%2'").arg(where, name));
            return false;
        }
        return readValue(*node);
    }

    // Where a table was written: its first key, as toml++ gives a table the place of its header.
    Place placeOfTable(const toml::table &table) const
    {
        const Place header = placeOf(table);
        if (header.line > 0)
            return header;
        return Place{1, 1};
    }

    // Reads one exercise, or gives nothing when any of its values is at fault. The number counts
    // from 1 and serves the messages; ids is shared by all exercises of the lesson, so the calls
    // have to follow the order of the file for a duplicate to name the earlier one.
    std::optional<Exercise> readExercise(const toml::table &table, int number, QHash<QString, int> &ids)
    {
        const QString where = QStringLiteral("exercise %1").arg(number);
        const Place at = placeOfTable(table);
        Exercise exercise;
        exercise.place = at;
        bool good = true;

        // The kind comes first because it decides which other keys are allowed and which method
        // reads the content. It stays unset when the key is missing or its word unknown.
        std::optional<Kind> kind;
        good &= required(table, "kind"sv, where, [&](const toml::node &n) {
            const std::optional<QString> t = text(n, QStringLiteral("kind"), where);
            if (!t)
                return false;
            for (const Kind k : {Kind::GapFill, Kind::Conjugation, Kind::Sentences}) {
                // The comparison is exact, so "GapFill" is not a kind, but closest() ignores case
                // and suggests "gapfill" for it.
                if (*t == kindName(k))
                    kind = k;
            }
            if (!kind) {
                QString message = QStringLiteral("kind %1 of %2 is not known; write \"gapfill\", \"conjugation\" or \"sentences\"")
                                      .arg(quoted(*t), where);
                const QString near = closest(*t, {QStringLiteral("gapfill"), QStringLiteral("conjugation"), QStringLiteral("sentences")});
                if (!near.isEmpty())
                    message = QStringLiteral("kind %1 of %2 is not known; did you mean \"%3\"?").arg(quoted(*t), where, near);
                error(placeOf(n), message);
                return false;
            }
            exercise.kind = *kind;
            return true;
        }, at);

        if (kind) {
            // Gathers the keys that only other kinds have. For a sentences exercise these are at
            // first text, place_words, show_person, item and items_from; item is then taken out,
            // since a sentences exercise has it as well.
            QStringList others;
            for (const Kind k : {Kind::GapFill, Kind::Conjugation, Kind::Sentences}) {
                if (k != *kind)
                    others += kindKeys(k);
            }
            for (const QString &k : kindKeys(*kind))
                others.removeAll(k);
            unknownKeys(table, commonKeys() + kindKeys(*kind), where, others, kindName(*kind));
        } else {
            // Without a known kind the keys of all kinds are let through, so that one wrong kind
            // does not bring a message for each key that depends on it.
            unknownKeys(table, commonKeys() + kindKeys(Kind::GapFill) + kindKeys(Kind::Conjugation) + kindKeys(Kind::Sentences), where);
        }

        good &= required(table, "id"sv, where, [&](const toml::node &n) {
            const std::optional<QString> t = text(n, QStringLiteral("id"), where);
            if (!t)
                return false;
            // Counted in code points, so that a letter made of two UTF-16 units is one character
            // of the three. Letters of any script are taken; blanks and punctuation are not.
            const QList<uint> codes = t->toUcs4();
            const bool shaped = !codes.isEmpty() && codes.size() <= 3
                && std::all_of(codes.begin(), codes.end(), [](uint c) { return QChar::isLetterOrNumber(char32_t(c)); });
            if (!shaped) {
                error(placeOf(n), QStringLiteral("the id of %1 must be 1 to 3 letters or digits, like \"2a\"; it is %2").arg(where, quoted(*t)));
                return false;
            }
            if (const auto other = ids.constFind(*t); other != ids.constEnd()) {
                error(placeOf(n), QStringLiteral("id %1 of %2 is already the id of exercise %3; each exercise needs its own")
                                      .arg(quoted(*t), where).arg(*other));
                return false;
            }
            // The id is noted even if the exercise fails later on, so a second exercise with the
            // same id is still told.
            ids.insert(*t, number);
            exercise.id = *t;
            return true;
        }, at);
        good &= required(table, "title"sv, where, [&](const toml::node &n) {
            const std::optional<QString> t = filled(n, QStringLiteral("title"), where);
            if (t)
                exercise.title = *t;
            return t.has_value();
        }, at);
        if (const toml::node *n = table.get("subtitle"sv)) {
            const std::optional<QString> t = text(*n, QStringLiteral("subtitle"), where);
            good &= t.has_value();
            if (t)
                exercise.subtitle = *t;
        }
        if (const toml::node *n = table.get("solution"sv)) {
            // An empty solution is kept as given and is not the same as none: only without the key
            // does gapRules() fall back on Lesson::defaultSolution().
            const std::optional<QString> t = text(*n, QStringLiteral("solution"), where);
            good &= t.has_value();
            if (t)
                exercise.solution = *t;
        }
        if (const toml::node *n = table.get("ignore_case"sv)) {
            if (const auto *b = n->as_boolean()) {
                exercise.ignoreCase = b->get();
            } else {
                error(placeOf(*n), QStringLiteral("%1 must be true or false").arg(named(QStringLiteral("ignore_case"), where)));
                good = false;
            }
        }
        // The faults of the common keys are in the list by now; without a kind there is no telling
        // how to read the rest.
        if (!kind)
            return std::nullopt;
        switch (*kind) {
        // The content is read even when the id or title was at fault, so that its own faults
        // appear in the same run.
        case Kind::GapFill: good &= readGapFill(table, where, at, exercise.gapFill); break;
        case Kind::Conjugation: good &= readConjugation(table, where, at, exercise.conjugation); break;
        case Kind::Sentences: good &= readSentences(table, where, at, exercise.sentences); break;
        }
        if (!good)
            return std::nullopt;
        return exercise;
    }

    // Reads the text of a gap-fill exercise through parseGapText() and its optional words of
    // place. The two are independent: a fault in the text does not keep place_words from being
    // checked.
    bool readGapFill(const toml::table &table, const QString &where, Place at, GapFill &gapFill)
    {
        bool good = required(table, "text"sv, where, [&](const toml::node &n) {
            const auto *value = n.as_string();
            if (!value) {
                error(placeOf(n), QStringLiteral("%1 must be a text in quotes, like text = \"\"\"...\"\"\"").arg(named(QStringLiteral("text"), where)));
                return false;
            }
            // The value is taken with the place of each character instead of through text(), so
            // that a fault such as a brace deep in a long text is told where it stands and not
            // where the text begins.
            const std::vector<SourceChar> chars = m_source.charactersOf(placeOf(n), value->get());
            GapTextResult parsed = parseGapText(chars);
            for (const GapTextError &e : parsed.errors)
                error(e.place, e.message);
            if (!parsed.errors.isEmpty())
                return false;
            if (parsed.text.gaps.isEmpty()) {
                error(placeOf(n), QStringLiteral("the text of %1 has no gaps; mark each gap with {answer}").arg(where));
                return false;
            }
            // The parser gives no words of place, so only these two are taken over; placeWords is
            // set below.
            gapFill.paragraphs = std::move(parsed.text.paragraphs);
            gapFill.gaps = std::move(parsed.text.gaps);
            return true;
        }, at);
        if (const toml::node *n = table.get("place_words"sv)) {
            // An empty list counts as given: gapRules() then takes no words of place, whereas
            // without the key it takes every answer of the exercise.
            const std::optional<QStringList> list = texts(*n, QStringLiteral("place_words"), where, true);
            good &= list.has_value();
            if (list)
                gapFill.placeWords = *list;
        }
        return good;
    }

    // The [[exercise.item]] tables of an exercise, at most the limit of them.
    const toml::array *itemTables(const toml::table &table, const QString &where, bool &good)
    {
        // There are two ways to get null: with good unchanged the exercise has no items, with good
        // cleared the fault has been told. The callers look at good before they report missing
        // items, so that one mistake does not bring two messages.
        const toml::node *items = table.get("item"sv);
        if (!items)
            return nullptr;
        const toml::array *array = items->as_array();
        if (!array || !array->is_array_of_tables()) {
            error(placeOf(*items), QStringLiteral("each item of %1 must start with a line [[exercise.item]]").arg(where));
            good = false;
            return nullptr;
        }
        if (array->size() > size_t(limits::gapsOrItems)) {
            error(placeOf(*array->get(size_t(limits::gapsOrItems))),
                  QStringLiteral("an exercise has at most %1 items; this is item %2 of %3")
                      .arg(limits::gapsOrItems)
                      .arg(limits::gapsOrItems + 1)
                      .arg(where));
            good = false;
        }
        // An array over the limit is still returned, with good cleared: forEachItem() stops at the
        // limit, and the items before it get their messages.
        return array;
    }

    // Reads each item table within the limit into an item of its own place, kept if it reads well.
    template <typename Item, typename ReadItem>
    bool forEachItem(const toml::array &items, Kind kind, const QString &where, QList<Item> &into, ReadItem read)
    {
        bool good = true;
        const size_t count = std::min(items.size(), size_t(limits::gapsOrItems));
        for (size_t i = 0; i < count; ++i) {
            const toml::table &t = *items.get(i)->as_table();
            const QString itemWhere = QStringLiteral("item %1 of %2").arg(i + 1).arg(where);
            const Place itemAt = placeOfTable(t);
            unknownKeys(t, itemKeys(kind), itemWhere);
            Item item;
            // The place is set before read() fills in the rest, so an item that is kept has it
            // without each kind having to see to it.
            item.place = itemAt;
            // The result is held apart from good because it decides on this item alone: a fault in
            // item 2 leaves item 3 to be read and kept.
            const bool itemGood = read(t, itemWhere, itemAt, item);
            good &= itemGood;
            if (itemGood)
                into << item;
        }
        return good;
    }

    // Reads a conjugation exercise, which has either items of its own or the id of the exercise
    // that lends them. show_person is read before the items because the check of each person
    // depends on it.
    bool readConjugation(const toml::table &table, const QString &where, Place at, Conjugation &conjugation)
    {
        bool good = true;
        if (const toml::node *n = table.get("show_person"sv)) {
            const std::optional<QString> t = text(*n, QStringLiteral("show_person"), where);
            // An empty optional equals neither word, so a value that is no text ends in the last
            // branch. There text() has told the fault already, and a second message is added only
            // for a text that is the wrong word.
            if (t == QStringLiteral("word")) {
                conjugation.showPerson = Conjugation::ShowPerson::Word;
            } else if (t == QStringLiteral("picture")) {
                conjugation.showPerson = Conjugation::ShowPerson::Picture;
            } else {
                if (t)
                    error(placeOf(*n), QStringLiteral("show_person of %1 must be \"word\" or \"picture\", not %2").arg(where, quoted(*t)));
                good = false;
            }
        }
        const toml::array *items = itemTables(table, where, good);
        const toml::node *from = table.get("items_from"sv);
        if (items && from) {
            error(placeOf(*from), QStringLiteral("%1 has both items and items_from; keep one of them").arg(where));
            return false;
        }
        if (from) {
            const std::optional<QString> t = text(*from, QStringLiteral("items_from"), where);
            if (!t)
                return false;
            // Only the id is noted here. The exercise it names may not have been read yet, so
            // itemsFrom() looks it up at the end.
            conjugation.itemsFrom = *t;
            return good;
        }
        if (!items) {
            if (good)
                error(at, QStringLiteral("%1 has no items; add them with [[exercise.item]] or take them with items_from").arg(where));
            return false;
        }
        good &= forEachItem(*items, Kind::Conjugation, where, conjugation.items,
                            [&](const toml::table &t, const QString &itemWhere, Place itemAt, ConjugationItem &item) {
            bool itemGood = required(t, "person"sv, itemWhere, [&](const toml::node &n) {
                const std::optional<QString> p = filled(n, QStringLiteral("person"), itemWhere);
                if (!p)
                    return false;
                // With the word shown any person will do; with the picture shown it must be one
                // the program can draw. Persons taken over by items_from do not pass here and are
                // checked in itemsFrom().
                if (conjugation.showPerson == Conjugation::ShowPerson::Picture && !picturedPersons().contains(*p)) {
                    error(placeOf(n), QStringLiteral("there is no picture of the person %1; with show_person = \"picture\" "
                                                     "the person must be \"én\", \"te\" or \"ő\"")
                                          .arg(quoted(*p)));
                    return false;
                }
                item.person = *p;
                return true;
            }, itemAt);
            itemGood &= required(t, "stem"sv, itemWhere, [&](const toml::node &n) {
                // The stem is cleaned like an answer but may be empty, which answer() would
                // refuse. With an empty stem conjugationItem() asks for the whole word.
                const std::optional<QString> s = text(n, QStringLiteral("stem"), itemWhere, false, limits::answerCharacters);
                if (s)
                    item.stem = answertext::trimBlanks(answertext::read(*s));
                return s.has_value();
            }, itemAt);
            itemGood &= required(t, "answer"sv, itemWhere, [&](const toml::node &n) {
                const std::optional<QString> a = answer(n, QStringLiteral("answer"), itemWhere);
                if (a)
                    item.answer = *a;
                return a.has_value();
            }, itemAt);
            return itemGood;
        });
        return good;
    }

    // Reads a sentences exercise: its items, then how many of them a normal run asks. The items
    // come first because asks is measured against their number.
    bool readSentences(const toml::table &table, const QString &where, Place at, Sentences &sentences)
    {
        bool good = true;
        const toml::array *items = itemTables(table, where, good);
        if (!items) {
            if (good)
                error(at, QStringLiteral("%1 has no items; add them with [[exercise.item]]").arg(where));
            return false;
        }
        good &= forEachItem(*items, Kind::Sentences, where, sentences.items,
                            [&](const toml::table &t, const QString &itemWhere, Place itemAt, SentenceItem &item) {
            bool itemGood = required(t, "picture"sv, itemWhere, [&](const toml::node &n) {
                const std::optional<QString> p = filled(n, QStringLiteral("picture"), itemWhere);
                // picture() reports its own fault, at the place of this value, so here only its
                // result counts.
                if (!p || !picture(*p, placeOf(n)))
                    return false;
                item.picture = *p;
                return true;
            }, itemAt);
            itemGood &= required(t, "description"sv, itemWhere, [&](const toml::node &n) {
                const std::optional<QString> d = filled(n, QStringLiteral("description"), itemWhere);
                if (d)
                    item.description = *d;
                return d.has_value();
            }, itemAt);
            itemGood &= required(t, "answer"sv, itemWhere, [&](const toml::node &n) {
                std::optional<QStringList> answers;
                // A single sentence may be written without brackets and becomes a list of one; the
                // items hold a list either way. An empty list is refused, because the first answer
                // serves as the model sentence.
                if (n.is_string()) {
                    if (const std::optional<QString> a = answer(n, QStringLiteral("answer"), itemWhere))
                        answers = QStringList{*a};
                } else {
                    answers = texts(n, QStringLiteral("answer"), itemWhere, true);
                    if (answers && answers->isEmpty()) {
                        error(placeOf(n), QStringLiteral("'answer' in %1 needs at least one sentence").arg(itemWhere));
                        answers.reset();
                    }
                }
                if (answers)
                    item.answers = *answers;
                return answers.has_value();
            }, itemAt);
            if (const toml::node *n = t.get("hint"sv)) {
                const std::optional<QString> h = text(*n, QStringLiteral("hint"), itemWhere);
                itemGood &= h.has_value();
                if (h)
                    item.hint = *h;
            }
            return itemGood;
        });
        if (const toml::node *n = table.get("asks"sv)) {
            const auto *number = n->as_integer();
            // Counts the items written in the file, not those that read well. If one of 10 items
            // is at fault, asks = 10 is still right and gets no message of its own.
            const qint64 total = qint64(items->size());
            if (!number || number->get() < 1 || number->get() > total) {
                error(placeOf(*n), QStringLiteral("'asks' in %1 must be a number from 1 to %2, the number of its items")
                                       .arg(where)
                                       .arg(total));
                good = false;
            } else {
                sentences.asks = int(number->get());
            }
        }
        return good;
    }

    // items_from names a conjugation exercise of the lesson that has items of its own.
    bool itemsFrom(const Lesson &lesson, const QList<Place> &places)
    {
        bool good = true;
        for (qsizetype i = 0; i < lesson.exercises.size(); ++i) {
            const Exercise &e = lesson.exercises.at(i);
            // An exercise with items of its own, or of another kind, has nothing to look up.
            if (e.kind != Kind::Conjugation || e.conjugation.itemsFrom.isEmpty())
                continue;
            const auto source = std::find_if(lesson.exercises.begin(), lesson.exercises.end(),
                                             [&](const Exercise &o) { return o.id == e.conjugation.itemsFrom; });
            QString problem;
            // The order matters: source may be followed only after the first test has found that
            // it points to an exercise.
            if (source == lesson.exercises.end())
                problem = QStringLiteral("items_from names the exercise %1, which the lesson does not have");
            else if (source->kind != Kind::Conjugation)
                problem = QStringLiteral("items_from names the exercise %1, which is not a conjugation exercise");
            else if (!source->conjugation.itemsFrom.isEmpty() || source->conjugation.items.isEmpty())
                problem = QStringLiteral("items_from names the exercise %1, which has no items of its own");
            else if (e.conjugation.showPerson == Conjugation::ShowPerson::Picture
                     && std::any_of(source->conjugation.items.begin(), source->conjugation.items.end(),
                                    [](const ConjugationItem &item) { return !picturedPersons().contains(item.person); }))
                problem = QStringLiteral("items_from names the exercise %1, which has persons without a picture; "
                                         "with show_person = \"picture\" every person must be \"én\", \"te\" or \"ő\"");
            if (!problem.isEmpty()) {
                error(places.at(i), problem.arg(quoted(e.conjugation.itemsFrom)));
                good = false;
            }
        }
        return good;
    }

    // ---- pictures -----------------------------------------------------------------------

    bool picture(const QString &path, Place at)
    {
        // The same picture may serve several items. It is examined once, with the path as written
        // for the key, but its problem is told again at each place that names it.
        const auto known = m_checkedPictures.constFind(path);
        if (known != m_checkedPictures.constEnd()) {
            if (!known->isEmpty())
                error(at, *known);
            return known->isEmpty();
        }
        const QString problem = pictureProblem(path);
        m_checkedPictures.insert(path, problem);
        if (!problem.isEmpty())
            error(at, problem);
        return problem.isEmpty();
    }

    // Says what is wrong with a picture, or gives an empty string when nothing is. The tests go
    // from cheap to costly: the path as text, then the file on disk, then its header, and the full
    // decoding last; each one relies on those before it.
    QString pictureProblem(const QString &path) const
    {
        const QString named = quoted(path);
        if (path.contains(u'\\'))
            return QStringLiteral("picture %1: write / between folder names, not \\").arg(named);
        // The test for a colon in second position catches a drive name such as "C:" on systems
        // where that does not make a path absolute.
        if (QDir::isAbsolutePath(path) || path.startsWith(u'/') || (path.size() >= 2 && path.at(1) == u':'))
            return QStringLiteral("picture %1 must be named relative to the lesson's folder, like \"pictures/taxi.png\"").arg(named);
        // Once the path is cleaned, any steps that lead out of the folder stand at its front:
        // "pictures/../../a.png" becomes "../a.png" and is refused, while "pictures/../a.png"
        // becomes "a.png" and may stay.
        const QString clean = QDir::cleanPath(path);
        if (clean == QStringLiteral("..") || clean.startsWith(QStringLiteral("../")))
            return QStringLiteral("picture %1 is outside the lesson's folder; keep the pictures in it or below it").arg(named);
        const QString folder = m_folder.isEmpty() ? QStringLiteral(".") : m_folder;
        const QString full = QDir(folder).filePath(clean);
        const QFileInfo info(full);
        if (!info.exists())
            return QStringLiteral("picture %1 not found next to the lesson").arg(named);
        // A resource folder has no links; on disk the picture's real place must be in the folder's.
        QString real = full;
        if (!folder.startsWith(u':')) {
            // The folder is resolved as well, since it may itself be reached through a link and
            // the two paths could not be compared otherwise.
            const QString realFolder = QFileInfo(folder).canonicalFilePath();
            real = info.canonicalFilePath();
            // The slash at the end makes the comparison stop at a whole folder name: without it
            // "/lessons2/a.png" would count as inside "/lessons".
            const QString inside = realFolder.endsWith(u'/') ? realFolder : realFolder + u'/';
            if (realFolder.isEmpty() || real.isEmpty() || !real.startsWith(inside))
                return QStringLiteral("picture %1 is a link to a file outside the lesson's folder").arg(named);
        }
        const QFileInfo file(real);
        if (!file.isFile())
            return QStringLiteral("picture %1 is not a file").arg(named);
        if (file.size() > limits::PictureBytes)
            return QStringLiteral("picture %1 is larger than 8 MiB").arg(named);
        // The caller may ask for no more than this, which spares opening and decoding each
        // picture.
        if (m_pictures == PictureCheck::Exists)
            return {};
        QImageReader reader(real);
        // The format is taken from the bytes and not from the file's name, so a JPEG picture
        // called "taxi.png" is judged as the JPEG it is.
        reader.setDecideFormatFromContent(true);
        const QByteArray format = reader.format();
        if (format != "png" && format != "jpeg" && format != "gif")
            return QStringLiteral("picture %1 is not a PNG, JPEG or GIF picture").arg(named);
        // The size is asked before anything is decoded, so that a picture with too many pixels is
        // turned down without its memory being taken.
        const QSize size = reader.size();
        if (!size.isValid() || size.isEmpty())
            return QStringLiteral("picture %1 cannot be read as a picture").arg(named);
        if (size.width() > limits::pictureSide || size.height() > limits::pictureSide)
            return QStringLiteral("picture %1 is %2 × %3 pixels; a picture may be at most 4096 × 4096")
                .arg(named)
                .arg(size.width())
                .arg(size.height());
        // The header's size is believed only so far: the decoder itself is held to it.
        const int before = QImageReader::allocationLimit();
        // The limit is counted in MiB at 4 bytes for a pixel: a side of 4096 gives 4096 × 4096 × 4
        // bytes, which is 64 MiB, and one more for the rounding. It holds for the whole program,
        // so the old value is put back right after reading.
        QImageReader::setAllocationLimit(int(qint64(limits::pictureSide) * limits::pictureSide * 4 / (1024 * 1024)) + 1);
        const QImage image = reader.read();
        QImageReader::setAllocationLimit(before);
        if (image.isNull())
            return QStringLiteral("picture %1 cannot be read as a picture").arg(named);
        return {};
    }

    LessonSource m_source;
    // Serves only to find the pictures; an empty one stands for the current folder.
    QString m_folder;
    PictureCheck m_pictures;
    // In the order the faults were found, which is not that of the file; read() sorts them.
    QList<Error> m_errors;
    QHash<QString, QString> m_checkedPictures; // path: its problem, empty when none
};

} // namespace

// The errors as lines of text, in the order of the list, each with the file's name in front.
QStringList ReadResult::messages() const
{
    QStringList list;
    for (const Error &e : errors)
        list << formatted(file, e);
    return list;
}

QString formatted(const QString &fileName, const Error &error)
{
    if (error.line <= 0)
        return QStringLiteral("%1: error: %2").arg(fileName, error.message);
    return QStringLiteral("%1:%2:%3: error: %4").arg(fileName).arg(error.line).arg(error.column).arg(error.message);
}

ReadResult read(QByteArrayView bytes, const QString &fileName, const QString &folder, PictureCheck pictures)
{
    ReadResult result;
    result.file = fileName;
    // The size is tested before a Reader is made, so a file over the limit is neither searched nor
    // parsed.
    if (bytes.size() > limits::fileBytes) {
        result.errors << Error{0, 0, QStringLiteral("the file is larger than 1 MiB, the most a lesson file may be")};
        return result;
    }
    Reader reader(bytes, folder, pictures);
    std::optional<Lesson> lesson = reader.read();
    result.errors = reader.errors();
    // Faults are found out of order: the kind of an exercise is read before its id, and items_from
    // after all exercises. Sorting by line and column lets a teacher go through the file from top
    // to bottom, and the stable sort keeps faults of one place in the order they were found.
    std::stable_sort(result.errors.begin(), result.errors.end(), [](const Error &a, const Error &b) {
        return std::pair(a.line, a.column) < std::pair(b.line, b.column);
    });
    // The list decides, not only the Reader's result: an unknown key is put into the list without
    // making the Reader give up its lesson.
    if (result.errors.isEmpty())
        result.lesson = std::move(lesson);
    return result;
}

ReadResult readFile(const QString &path, PictureCheck pictures)
{
    const QFileInfo info(path);
    ReadResult failed;
    failed.file = path;
    // The commonest mistakes get a plain message of their own before the file is opened, and the
    // system's wording is used only for the rest.
    if (!info.exists()) {
        failed.errors << Error{0, 0, QStringLiteral("there is no such file")};
        return failed;
    }
    if (info.isDir()) {
        failed.errors << Error{0, 0, QStringLiteral("this is a folder, not a lesson file")};
        return failed;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failed.errors << Error{0, 0, QStringLiteral("the file cannot be read: %1").arg(file.errorString())};
        return failed;
    }
    // One byte more than the limit tells a file that is too large, however it reports its size.
    const QByteArray bytes = file.read(limits::fileBytes + 1);
    // The pictures are looked for in the folder of the file, whatever the current folder is, while
    // the messages show the path as the caller gave it.
    return read(bytes, path, info.absolutePath(), pictures);
}

} // namespace lesson
