#include "content/builtinlesson.h"

#include "content/catalogue.h"
#include "core/randomsource.h"
#include "kinds/conjugation.h"
#include "kinds/gaprules.h"
#include "kinds/sentencerules.h"
#include "kinds/sentencesrun.h"

#include <QFile>

namespace builtinlesson {

namespace {

using lesson::Exercise;
using lesson::Kind;
using lesson::Piece;

// The words between the gaps, as the windows show them; '@' stands for the next gap, whose
// answers and stem come from the gap table.
const char16_t *const ex3Text[] = {
    u"a) Az asztal lent van, a lámpa @. A portás @ van, a sofőr kint. A taxi itt van, a szálloda @.",
    u"b) A szék az asztal @, a lámpa az asztal @, a táska az asztal @ van.",
    u"A taxi a szálloda @, a posta a szálloda @, a parkoló a szálloda @ van.",
    u"Az asztal az ablak @, a kép az ablak @, a szekrény az ablak és az ajtó @ van.",
};
const char16_t *const ex4Text[] = {
    u"Én Nagy János @. Nem ül@. Az asztal mellett áll@, és beszél@. Te beszél@ @? "
    u"Én csak magyar@ és német@ beszél@. Ki beszél@ itt angol@? Az újságíró. "
    u"Ő beszél@ angol@, lengyel@, spanyol@ és arab@. Hol @ Péter? Ő az épület előtt vár@. "
    u"Éva nem vár. A folyó mellett sétál@. Én nem vár@ és nem sétál@. Siet@.",
};

// Counts nothing: only how many items a normal run asks is read from a run.
class NoDraws : public RandomSource {
public:
    double uniform() override { return 0; }
};

Exercise described(const char *id)
{
    const CatalogueEntry &entry = *catalogue::find(QString::fromLatin1(id));
    Exercise e;
    e.id = QString::fromLatin1(entry.id);
    e.title = QString::fromUtf8(entry.heading);
    e.subtitle = QString::fromUtf8(entry.subHeading);
    switch (entry.kind) {
    case ExerciseKind::Sentences: e.kind = Kind::Sentences; break;
    case ExerciseKind::Conjugation: e.kind = Kind::Conjugation; break;
    case ExerciseKind::GapFill: e.kind = Kind::GapFill; break;
    }
    return e;
}

Exercise sentences()
{
    Exercise e = described("1");
    NoDraws noDraws;
    e.sentences.asks = sentencesrun::Run(noDraws).count();
    for (const sentencerules::Item &item : sentencerules::items()) {
        QString picture = item.picture;
        picture.remove(0, folder().size());
        e.sentences.items << lesson::SentenceItem{
            .picture = picture, .description = item.description, .answers = item.accepted, .hint = item.nouns};
    }
    return e;
}

Exercise conjugationWords()
{
    Exercise e = described("2a");
    e.solution = QStringLiteral("The correct solution is: ");
    for (int n = 0; n < conjugation::ItemCount; ++n) {
        e.conjugation.items << lesson::ConjugationItem{.person = conjugation::pronounText(n),
                                                       .stem = conjugation::item(n).stem,
                                                       .answer = conjugation::acceptedAnswer(n)};
    }
    return e;
}

Exercise conjugationPictures(const Exercise &words)
{
    Exercise e = described("2b");
    e.solution = words.solution;
    e.conjugation.showPerson = lesson::Conjugation::ShowPerson::Picture;
    e.conjugation.itemsFrom = words.id;
    return e;
}

template<std::size_t N>
lesson::GapFill gapFill(const char16_t *const (&text)[N], const QList<gaprules::Gap> &gaps)
{
    lesson::GapFill g;
    for (const gaprules::Gap &gap : gaps) {
        // The stem field's own gap takes the ending; the word they make is the gap table's.
        g.gaps << lesson::Gap{.answers = gap.answers,
                              .stem = gap.stem ? std::optional<QString>(gap.stem->text) : std::nullopt};
    }
    int next = 0;
    for (const char16_t *paragraph : text) {
        QList<Piece> pieces;
        const QString words = QString::fromUtf16(paragraph);
        qsizetype from = 0;
        for (qsizetype at = words.indexOf(u'@'); at >= 0; at = words.indexOf(u'@', from)) {
            if (at > from)
                pieces << Piece{.text = words.mid(from, at - from)};
            pieces << Piece{.gap = next++};
            from = at + 1;
        }
        if (from < words.size())
            pieces << Piece{.text = words.mid(from)};
        g.paragraphs << pieces;
    }
    Q_ASSERT_X(next == gaps.size(), "builtinlesson", "a text without a mark for each of its gaps");
    return g;
}

Exercise gapFill3()
{
    Exercise e = described("3");
    e.solution = gaprules::ex3SolutionPrefix();
    e.gapFill = gapFill(ex3Text, gaprules::exercise3Gaps());
    e.gapFill.placeWords = gaprules::ex3PlaceWords();
    return e;
}

Exercise gapFill4()
{
    Exercise e = described("4");
    e.solution = gaprules::ex4SolutionPrefix();
    e.gapFill = gapFill(ex4Text, gaprules::exercise4Gaps());
    // Each gap's diagnosis knows its own verb and person; the text has no words of place.
    e.gapFill.placeWords = gaprules::exercise4Rules().placeWords();
    return e;
}

lesson::Lesson made()
{
    lesson::Lesson l;
    // The lesson as the windows' captions name it.
    l.title = QStringLiteral("2. lecke");
    l.language = QStringLiteral("hu");
    l.authors = {QStringLiteral("The Vidoma! developers")};
    const Exercise words = conjugationWords();
    l.exercises = {sentences(), words, conjugationPictures(words), gapFill3(), gapFill4()};
    return l;
}

} // namespace

const lesson::Lesson &lesson()
{
    static const lesson::Lesson built = made();
    return built;
}

QString fileName()
{
    return QStringLiteral("builtin.vidoma.toml");
}

QString folder()
{
    return QStringLiteral(":/");
}

QString filePath()
{
    return folder() + fileName();
}

QByteArray file()
{
    QFile f(filePath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QStringList pictures(const lesson::Lesson &lesson)
{
    QStringList all;
    for (const Exercise &e : lesson.exercises) {
        for (const lesson::SentenceItem &item : e.sentences.items) {
            if (!all.contains(item.picture))
                all << item.picture;
        }
    }
    return all;
}

} // namespace builtinlesson
