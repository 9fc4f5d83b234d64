// Writes the fuzzers' seed inputs from the exercises' own content: the right answers, and the
// near misses a learner types, one small file each under DIR/<fuzzer>/.
#include "fuzzinput.h"
#include "content/builtincontent.h"
#include "questions.h"

#include "content/builtinlesson.h"
#include "content/lessonwriter.h"
#include "core/accentkeys.h"
#include "kinds/conjugation.h"
#include "kinds/gaprules.h"
#include "kinds/sentencerules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

class SeedDir {
public:
    SeedDir(const QString &root, const QString &fuzzer)
        : m_dir(root + u'/' + fuzzer)
    {
        QDir().mkpath(m_dir);
    }
    void write(const QByteArray &bytes)
    {
        QFile file(QStringLiteral("%1/seed%2").arg(m_dir).arg(m_count++, 3, 10, QChar(u'0')));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(file.fileName()));
            std::exit(1);
        }
    }
    void write(unsigned selector, const QStringList &texts) { write(fuzzinput::encode(selector, texts)); }

private:
    QString m_dir;
    int m_count = 0;
};

// The ways a right answer reaches the box untidy.
QStringList variants(const QString &answer)
{
    QString lowered = answer;
    if (!lowered.isEmpty())
        lowered[0] = lowered[0].toLower();
    QString noStop = answer;
    if (noStop.endsWith(u'.'))
        noStop.chop(1);
    return {answer,
            QStringLiteral("  ") + answer + QStringLiteral("\t"),
            QString(answer).replace(u' ', QStringLiteral("  ")),
            answer.normalized(QString::NormalizationForm_D),
            QString(answer).replace(QStringLiteral("ő"), QStringLiteral("õ")),
            QString(answer).insert(answer.size() / 2, QChar(u'\u200B')),
            lowered,
            noStop};
}

// The English-keyboard keys that type the text, two bytes a key as the accent fuzzer reads them.
QByteArray keysFor(const QString &text, uint8_t extraFlags)
{
    QByteArray out;
    for (const QChar c : text) {
        char16_t key = c.unicode();
        uint8_t flags = extraFlags;
        for (const AccentKey &k : accentKeyTable) {
            if (k.letter == key)
                key = k.key;
            else if (k.capital == key)
                key = k.shiftedKey;
        }
        if (key >= 0x80)
            continue;
        for (const AccentKey &k : accentKeyTable) {
            if (k.shiftedKey == key)
                flags |= 0x01;
        }
        if (QChar(key).isUpper())
            flags |= 0x01;
        out.append(char(flags)).append(char(key));
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);

    const auto &sentences = builtin::sentences();
    SeedDir answertext(root, QStringLiteral("fuzz_answertext"));
    SeedDir ex1(root, QStringLiteral("fuzz_sentencerules"));
    SeedDir keys(root, QStringLiteral("fuzz_accentkeys"));
    for (unsigned item = 0; item < sentences.size(); ++item) {
        for (const QString &v : variants(sentences[item])) {
            answertext.write(item, {v});
            ex1.write(item, {v});
        }
        ex1.write(item, {QStringLiteral(" "), QStringLiteral(".")});
        keys.write(keysFor(sentences[item], 0));
    }
    // Accent keys held with Ctrl or Alt, and typed in twos as an input method sends them.
    keys.write(keysFor(QStringLiteral("áéíóöőúüű"), 0x02));
    keys.write(keysFor(QStringLiteral("ÁÉÍÓÖŐÚÜŰ"), 0x04));
    keys.write(keysFor(QStringLiteral("előtt"), 0x80));
    // Lone surrogate halves and a format character from beyond the first plane, as raw UTF-16.
    answertext.write(QByteArray::fromHex("80" "40db" "0bd2" "01dc" "6100" "01d8"));

    SeedDir forms(root, QStringLiteral("fuzz_conjugation"));
    for (int item = 0; item < builtin::conjugationItemCount; ++item) {
        const QString ending = builtin::conjugationItem(item).ending;
        forms.write(unsigned(item), {ending, builtin::conjugationItem(item).stem});
        forms.write(unsigned(item), {QStringLiteral(" ") + ending + QStringLiteral("\n"), builtin::conjugationItem(item).stem});
        if (builtin::conjugationItem(item).stemEditable)
            forms.write(unsigned(item), {QString(), conjugation::acceptedAnswer(builtin::conjugationItem(item))});
    }
    forms.write(7, {QStringLiteral("ok"), QStringLiteral("vagy")});

    SeedDir gaps(root, QStringLiteral("fuzz_gaprules"));
    const QList<gaprules::Gap> allGaps = builtin::exercise3Gaps() + builtin::exercise4Gaps();
    for (unsigned g = 0; g < unsigned(allGaps.size()); ++g) {
        const gaprules::Gap &gap = allGaps.at(qsizetype(g));
        if (gap.stem) {
            gaps.write(g, {QStringLiteral("ul"), gap.stem->answer.chopped(2)});
            gaps.write(g, {QStringLiteral(" ul"), gap.stem->text + QStringLiteral(" ")});
            continue;
        }
        for (const QString &a : gap.answers + gap.variants)
            gaps.write(g, {variants(a).at(qsizetype(g) % 6)});
    }

    // What a screen reader meets: sentences, blanks, line breaks and a pair beyond the first plane.
    SeedDir pieces(root, QStringLiteral("fuzz_textboundary"));
    for (unsigned item = 0; item < sentences.size(); ++item)
        pieces.write(item, {sentences[item] + QStringLiteral("  Ki?\r\n") + sentences[(item + 1) % sentences.size()]});
    pieces.write(QByteArray::fromHex("80" "2000" "3dd8" "00de" "2e00" "0a00"));

    SeedDir diagnosis(root, QStringLiteral("fuzz_diagnosis"));
    const auto &questions = fuzzquestions::questions();
    for (unsigned q = 0; q < unsigned(questions.size()); ++q) {
        for (const QString &accepted : questions.at(qsizetype(q)).accepted) {
            const QStringList vs = variants(accepted);
            diagnosis.write(q, vs);
            QString swapped = accepted;
            swapped.replace(QStringLiteral("ö"), QStringLiteral("ő")).replace(QStringLiteral("tt"), QStringLiteral("t"));
            diagnosis.write(q, {swapped, accepted + QStringLiteral(" van")});
        }
        // The mistakes learners make most, each named by its own kind somewhere.
        diagnosis.write(q, {QStringLiteral("beszélem"), QStringLiteral("állol"), QStringLiteral("vagy"),
                            QStringLiteral("vanok"), QStringLiteral("kozott"), QStringLiteral("alá"),
                            QStringLiteral("fönt"), QStringLiteral("em"), QStringLiteral("s")});
        diagnosis.write(q, {QStringLiteral("A asztal az ajtó mellett van."), QStringLiteral("A taxi a fa alatt van ."),
                            QStringLiteral("A telefon az ágy és a sekrény között van."),
                            QStringLiteral("A taxiallomas a palyaudvar elott van.")});
    }

    // Small lesson files: one of each kind, the gap-fill text's every mark, and near misses.
    SeedDir lessons(root, QStringLiteral("fuzz_lessonreader"));
    const QByteArray head = "vidoma = 1\ntitle = \"Lecke\"\nlanguage = \"hu\"\nauthors = [\"Kov\xC3\xA1""cs Anna\"]\n"
                            "licence = \"CC-BY-4.0\"\n";
    const QByteArray gapFill = "[[exercise]]\nid = \"1\"\nkind = \"gapfill\"\ntitle = \"Gaps\"\nsubtitle = \"Place\"\n"
                               "solution = \"The correct form is: \"\nignore_case = true\n"
                               "text = '''\nAz asztal lent van, a l\xC3\xA1mpa {fent}.\n\n"
                               "A sz\xC3\xA9k {mellett|el\xC5\x91tt}. Nem \xC3\xBCl{}. \xC3\x89n [francia]{ul} \\{ \\| \\\\\n'''\n"
                               "place_words = [\"fent\", \"lent\"]\n";
    const QByteArray conjugation = "[[exercise]]\nid = \"2a\"\nkind = \"conjugation\"\ntitle = \"Forms\"\n"
                                   "show_person = \"picture\"\n[[exercise.item]]\nperson = \"\xC3\xA9n\"\nstem = \"besz\xC3\xA9l\"\n"
                                   "answer = \"besz\xC3\xA9lek\"\n[[exercise]]\nid = \"2b\"\nkind = \"conjugation\"\n"
                                   "title = \"Again\"\nitems_from = \"2a\"\n";
    const QByteArray sayIt = "[[exercise]]\nid = \"3\"\nkind = \"sentences\"\ntitle = \"Say\"\nasks = 1\n"
                                 "[[exercise.item]]\npicture = \"pictures/p.png\"\ndescription = \"a taxi\"\n"
                                 "answer = [\"A taxi a fa alatt van.\", \"A fa alatt van a taxi.\"]\nhint = \"fa, taxi\"\n";
    lessons.write(head + gapFill + conjugation + sayIt);
    lessons.write(head + gapFill);
    lessons.write(head + conjugation);
    lessons.write(head + sayIt);
    lessons.write(head + "[[exercise]]\nid = \"1\"\nkind = \"gapfill\"\ntitle = \"G\"\ntext = \"\"\"\na { } {b|} [x] }\n\"\"\"\n"
                         "anwser = 1\n[[exercise]]\nid = \"1\"\nkind = \"sentence\"\n");

    // The built-in lesson whole and each of its exercises as a lesson of its own, written by the
    // writer (those with pictures are refused: the pictures are not in the fuzzer's folder), and
    // a text with the characters that stand for themselves.
    lessons.write(builtinlesson::file());
    for (const lesson::Exercise &e : builtin::loaded().exercises) {
        lesson::Lesson one = builtin::loaded();
        one.exercises = {e};
        // 2/b takes the items of 2/a, which is not in a lesson of its own.
        if (!e.conjugation.itemsFrom.isEmpty()) {
            one.exercises.first().conjugation.itemsFrom.clear();
            one.exercises.first().conjugation.items = builtin::loaded().exercises.at(1).conjugation.items;
        }
        lessons.write(lesson::write(one));
    }
    lessons.write(QByteArrayLiteral(R"(vidoma = 1
title = "\"x\" \\ y"
language = "hu"
[[exercise]]
id = "1"
kind = "gapfill"
title = "t"
ignore_case = true
text = '''
\{a\} \| \[b\] \\ [x]{y|z}{}

é{á}
'''
)"));

    return 0;
}
