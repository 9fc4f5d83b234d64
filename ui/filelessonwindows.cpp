#include "ui/filelessonwindows.h"

#include "content/lessoncontent.h"
#include "kinds/conjugation.h"
#include "ui/ex1/v02d1.h"
#include "ui/ex2/v02d2.h"
#include "ui/gapfill/gapfilllayouts.h"
#include "ui/gapfill/gapfillwindow.h"
#include "ui/look.h"

#include <QApplication>
#include <QByteArray>
#include <QFontMetrics>
#include <QHash>
#include <QObject>
#include <QStyle>

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace {

// What one window of a file lesson needs for as long as it is open: its frame, its items
// and the layout made for its text. It is the window's child, so it goes with it.
class FileWindowData : public QObject {
public:
    const char *kept(const QString &text)
    {
        texts.push_back(text.toUtf8());
        return texts.back().constData();
    }

    std::deque<QByteArray> texts;
    FrameDesign frame;
    std::vector<TextPiece> pieces;
    std::vector<GapPlace> gaps;
    std::optional<GapFillDesign> gapFill;
    std::vector<conjugation::Item> conjugationItems;
    std::optional<ConjugationDesign> conjugation;
    std::vector<sentencerules::Item> sentenceItems;
    std::optional<SentencesDesign> sentences;
};

// The frame of the built-in window of that name, with its go-to row shared by the lesson's
// exercises from the label on.
FrameDesign fileFrame(const FrameDesign &builtIn, Exercise help, const lesson::Lesson &lesson)
{
    FrameDesign f = builtIn;
    f.goTo.clear();
    f.help = help;
    f.lessonTitle = lesson.title;
    return f;
}

// The gap-fill text's colours: open and locked, as exercise 3 has them.
const GapColours fileGapColours[] = {
    {.openBackground = QColor(0xFF, 0xE0, 0xC0), .openText = QColor(),
     .lockedBackground = QColor(0xFF, 0xC0, 0x80), .lockedText = QColor()},
};

// The parts of the window a flowing text stands in.
const QRect textArea(8, 68, 598, 248);
constexpr int lineHeight = 32;
constexpr int fieldHeight = 27;
constexpr int paragraphSpace = 10;
constexpr int margin = 6;
// A field shows its longest answer with room for the cursor and its frame.
constexpr int fieldPadding = 14;
constexpr int narrowestField = 33;

// Lays the text out as it reads: words wrap at the page's edge, a gap is as wide as its
// longest answer and never parts from a stem field in front of it, a blank line starts a
// new paragraph.
void flow(FileWindowData &d, const lesson::GapFill &text)
{
    const QFont font = look::font(QStringLiteral("MS Serif"), 12, true);
    const QFontMetrics metrics(font);
    const int scrollBar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int right = textArea.width() - 2 - scrollBar - margin;
    int x = margin;
    int y = margin;
    int labels = 0;

    // The text waiting to be put on the current line, from runX on.
    QString run;
    int runX = x;
    int runWidth = 0;
    const auto putRun = [&] {
        if (!run.isEmpty()) {
            d.pieces.push_back(TextPiece{
                .name = d.kept(QStringLiteral("Label1(%1)").arg(labels++)),
                .place = QRect(runX, y, runWidth + 4, fieldHeight),
                .alignment = Qt::AlignLeft | Qt::AlignVCenter,
                .kind = TextPiece::Piece,
                .text = run,
            });
        }
        run.clear();
        runWidth = 0;
        runX = x;
    };
    const auto newLine = [&] {
        putRun();
        x = margin;
        y += lineHeight;
        runX = x;
    };
    // A text repeats its words; each is measured once.
    QHash<QString, int> widths;
    const auto widthOf = [&](const QString &word) {
        auto known = widths.constFind(word);
        if (known == widths.cend())
            known = widths.insert(word, metrics.horizontalAdvance(word));
        return *known;
    };
    const auto fieldWidth = [&](const QStringList &texts) {
        int widest = narrowestField - fieldPadding;
        for (const QString &t : texts)
            widest = std::max(widest, widthOf(t));
        return std::min(widest + fieldPadding, right - margin);
    };

    d.gaps.resize(std::size_t(text.gaps.size()));
    bool firstParagraph = true;
    for (const QList<lesson::Piece> &paragraph : text.paragraphs) {
        if (!firstParagraph) {
            newLine();
            y += paragraphSpace;
        }
        firstParagraph = false;
        for (const lesson::Piece &piece : paragraph) {
            if (!piece.isGap()) {
                QString words = piece.text;
                words.replace(QLatin1Char('\n'), QLatin1Char(' '));
                // Word by word, each with the blanks after it.
                qsizetype at = 0;
                while (at < words.size()) {
                    qsizetype end = at;
                    while (end < words.size() && words[end] != QLatin1Char(' '))
                        ++end;
                    while (end < words.size() && words[end] == QLatin1Char(' '))
                        ++end;
                    QString word = words.mid(at, end - at);
                    at = end;
                    if (x == margin && run.isEmpty()) {
                        // A line starts with a word, not with the blanks before it.
                        while (word.startsWith(QLatin1Char(' ')))
                            word.remove(0, 1);
                        if (word.isEmpty())
                            continue;
                    }
                    int width = widthOf(word);
                    if (x + width > right && x > margin) {
                        newLine();
                        if (word.startsWith(QLatin1Char(' '))) {
                            while (word.startsWith(QLatin1Char(' ')))
                                word.remove(0, 1);
                            width = widthOf(word);
                        }
                    }
                    run += word;
                    runWidth += width;
                    x = runX + runWidth;
                }
                continue;
            }
            const lesson::Gap &gap = text.gaps[piece.gap];
            const int gapWidth = fieldWidth(gap.answers);
            const int stemWidth = gap.stem ? fieldWidth({*gap.stem}) : 0;
            // A gap right after a word, or after its stem field, takes the word's ending.
            const bool ending = gap.stem || (!run.isEmpty() && !run.endsWith(QLatin1Char(' ')));
            putRun();
            if (x + stemWidth + gapWidth > right && x > margin)
                newLine();
            GapPlace &place = d.gaps[std::size_t(piece.gap)];
            if (gap.stem) {
                place.stemPlace = QRect(x, y, stemWidth, fieldHeight);
                x += stemWidth;
            }
            place.place = QRect(x, y, gapWidth, fieldHeight);
            place.alignment = ending ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
            x += gapWidth;
            runX = x;
        }
    }
    putRun();
    d.frame.charPlace = QRect(16, 328, 49, 33);
    // A short text's page still fills the area, white to its frame, and where it needs no
    // scroll bar it keeps no room for one.
    const int height = std::max(y + lineHeight + margin, textArea.height() - 2);
    const bool scrolls = height > textArea.height() - 2;
    d.gapFill.emplace(GapFillDesign{
        .frame = d.frame,
        .solutionCaption = "So&lution",
        .nextPlace = QRect(256, 320, 73, 33),
        .pieces = d.pieces,
        .gaps = d.gaps,
        .colours = fileGapColours,
        .caption = "",
        .stemPlace = QRect(),
        .textArea = textArea,
        .textSize = QSize(textArea.width() - 2 - (scrolls ? scrollBar : 0), height),
    });
}

ExerciseFrame *makeGapFill(Host &host, const lesson::Lesson &lesson, int index, std::span<const CatalogueEntry> rows)
{
    const lesson::Exercise &e = lesson.exercises[index];
    if (e.gapFill.gaps.isEmpty())
        return nullptr;
    auto data = std::make_unique<FileWindowData>();
    data->frame = fileFrame(gapFillLayout("ex4")->frame, Exercise::Ex4, lesson);
    // The heading above the page, as the built-in texts have theirs.
    data->pieces.push_back(TextPiece{.name = "Label2(0)",
                                     .place = QRect(8, 40, 598, 25),
                                     .alignment = Qt::AlignLeft | Qt::AlignTop,
                                     .kind = TextPiece::Heading,
                                     .text = e.id + QStringLiteral(". ") + e.title});
    flow(*data, e.gapFill);
    data->gapFill->caption = data->kept(QLatin1Char(' ') + e.id + QLatin1Char('.'));
    auto *w = new GapFillWindow(host, *data->gapFill, lessoncontent::gapRules(e), rows, Exercise(index));
    data.release()->setParent(w);
    return w;
}

ExerciseFrame *makeConjugation(Host &host, const lesson::Lesson &lesson, int index,
                               std::span<const CatalogueEntry> rows)
{
    const lesson::Exercise &e = lesson.exercises[index];
    auto data = std::make_unique<FileWindowData>();
    // "items_from" takes another conjugation exercise's items.
    data->conjugationItems = lessoncontent::conjugationItems(lesson, e);
    if (data->conjugationItems.empty())
        return nullptr;
    data->frame = fileFrame(v02d2::builtInFrame(), Exercise::Ex2a, lesson);
    data->conjugation.emplace(ConjugationDesign{
        .frame = data->frame,
        .items = data->conjugationItems,
        .mode = e.conjugation.showPerson == lesson::Conjugation::ShowPerson::Picture ? conjugation::Mode::Pictures
                                                                                    : conjugation::Mode::Words,
        .heading = e.id + QStringLiteral(". ") + e.title,
        .caption = QLatin1Char(' ') + e.id + QLatin1Char('.'),
        .solution = e.solution.value_or(lesson::Lesson::defaultSolution()),
        .own = Exercise(index),
    });
    auto *w = new v02d2(host, *data->conjugation, rows);
    data.release()->setParent(w);
    return w;
}

ExerciseFrame *makeSentences(Host &host, const lesson::Lesson &lesson, int index, std::span<const CatalogueEntry> rows)
{
    const lesson::Exercise &e = lesson.exercises[index];
    if (e.sentences.items.isEmpty())
        return nullptr;
    auto data = std::make_unique<FileWindowData>();
    data->frame = fileFrame(v02d1::builtInFrame(), Exercise::Ex1, lesson);
    // The reader has confined each picture to the lesson's folder and checked that it decodes.
    data->sentenceItems = lessoncontent::sentenceItems(e, QString());
    data->sentences.emplace(SentencesDesign{
        .frame = data->frame,
        .items = data->sentenceItems,
        .asks = lessoncontent::sentenceAsks(e),
        .heading = e.id + QStringLiteral(". ") + e.title,
        .caption = QLatin1Char(' ') + e.id + QLatin1Char('.'),
        .solution = e.solution.value_or(lesson::Lesson::defaultSolution()),
        .own = Exercise(index),
    });
    auto *w = new v02d1(host, *data->sentences, rows);
    data.release()->setParent(w);
    return w;
}

} // namespace

ExerciseFrame *makeFileExercise(Host &host, const lesson::Lesson &lesson, int exerciseIndex,
                                std::span<const CatalogueEntry> rows)
{
    if (exerciseIndex < 0 || exerciseIndex >= lesson.exercises.size())
        return nullptr;
    switch (lesson.exercises[exerciseIndex].kind) {
    case lesson::Kind::GapFill:
        return makeGapFill(host, lesson, exerciseIndex, rows);
    case lesson::Kind::Conjugation:
        return makeConjugation(host, lesson, exerciseIndex, rows);
    case lesson::Kind::Sentences:
        return makeSentences(host, lesson, exerciseIndex, rows);
    }
    return nullptr;
}
