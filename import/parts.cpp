/*
 * Builds a question's paragraphs and gaps from runs of text, and opens XML exercise files for the
 * readers. QuestionText writes straight into the caller's question: text() and gap() add to its
 * last paragraph, and finish() trims the outcome, so it has to be called last and before the
 * question is copied. A reader with markup around its gaps puts numbered markers in their place,
 * converts the whole text and lets textWithGaps feed the pieces to a QuestionText. xmlFile decides
 * whether a file is refused outright, while keepFault records a fault that still left something to
 * read.
 */
#include "import/parts.h"

#include "import/plaintext.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace import {

// Opens the first paragraph when there is none yet, so callers can append without a check. The
// reference holds only until another paragraph is added.
QList<lesson::Piece> &QuestionText::current()
{
    if (m_question.paragraphs.isEmpty())
        m_question.paragraphs.append(QList<lesson::Piece>());
    return m_question.paragraphs.last();
}

// Does nothing while the last paragraph is still empty, so calling it twice leaves no empty one
// between.
void QuestionText::paragraph()
{
    if (!m_question.paragraphs.isEmpty() && !m_question.paragraphs.last().isEmpty())
        m_question.paragraphs.append(QList<lesson::Piece>());
}

void QuestionText::text(const QString &raw)
{
    const QString text = plain::clean(raw);
    const QStringList paragraphs = text.split(u"\n\n"_s);
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        if (p > 0)
            paragraph();
        QString run;
        bool blank = false;
        // White space is held back until the next visible character, which turns a run of it into
        // one blank. A blank at either end is kept, as the neighbour may be a gap: "in " before it
        // and " today" after it need theirs.
        for (const QChar c : paragraphs.at(p)) {
            if (c.isSpace()) {
                blank = true;
                continue;
            }
            if (blank)
                run += u' ';
            blank = false;
            run += c;
        }
        if (blank)
            run += u' ';
        if (run.isEmpty())
            continue;
        QList<lesson::Piece> &pieces = current();
        // Text after text joins the same piece, with one blank where both sides had one: "one "
        // and " two" give "one two". Two text pieces thus never stand side by side, and finish()
        // relies on it.
        if (!pieces.isEmpty() && !pieces.last().isGap()) {
            QString &before = pieces.last().text;
            if (before.endsWith(u' ') && run.startsWith(u' '))
                run.remove(0, 1);
            before += run;
        } else {
            pieces.append({run, -1});
        }
    }
}

void QuestionText::gap(const QStringList &answers, const std::optional<QString> &stem)
{
    lesson::Gap gap;
    // Cleaning comes before the comparison, so "Rome" and " Rome " count as one answer. The
    // comparison is exact: "Rome" and "rome" are both kept.
    for (const QString &a : answers) {
        const QString answer = cleanAnswer(a);
        if (!answer.isEmpty() && !gap.answers.contains(answer))
            gap.answers << answer;
    }
    if (stem)
        gap.stem = cleanAnswer(*stem);
    // The size before the append is the new gap's index. The piece refers to its gap by that
    // number, while text pieces carry -1.
    const int number = int(m_question.gaps.size());
    m_question.gaps.append(gap);
    current().append({QString(), number});
}

void QuestionText::finish()
{
    QList<QList<lesson::Piece>> kept;
    // Works on a copy of each paragraph. Removing one piece at each end is enough, since the
    // neighbour of a text piece is a gap. Gap pieces are never removed, so the gaps' numbers stay
    // valid.
    for (QList<lesson::Piece> pieces : m_question.paragraphs) {
        if (!pieces.isEmpty() && !pieces.first().isGap()) {
            QString &t = pieces.first().text;
            while (t.startsWith(u' '))
                t.remove(0, 1);
            if (t.isEmpty())
                pieces.removeFirst();
        }
        if (!pieces.isEmpty() && !pieces.last().isGap()) {
            QString &t = pieces.last().text;
            while (t.endsWith(u' '))
                t.chop(1);
            if (t.isEmpty())
                pieces.removeLast();
        }
        if (!pieces.isEmpty())
            kept.append(pieces);
    }
    m_question.paragraphs = kept;
}

QString cleanAnswer(const QString &answer)
{
    return plain::line(answer);
}

QString titleFromName(const QString &name)
{
    QString base = QFileInfo(name).fileName();
    static const QStringList endings = {u".txt"_s, u".gift"_s, u".xml"_s, u".jcl"_s, u".json"_s,
        u".h5p"_s, u".kvtml"_s, u".csv"_s, u".tsv"_s};
    bool cut = true;
    // Repeats until a pass cuts nothing, so stacked endings go in whatever order they come. A name
    // that is nothing but an ending, such as ".xml", is kept rather than cut to an empty title.
    while (cut) {
        cut = false;
        for (const QString &e : endings) {
            if (base.endsWith(e, Qt::CaseInsensitive) && base.size() > e.size()) {
                base.chop(e.size());
                cut = true;
            }
        }
    }
    return plain::line(base);
}

void noteOnce(Question &question, const QString &note)
{
    if (!question.notes.contains(note))
        question.notes << note;
}

} // namespace import

namespace import {

// Private-use characters: a teacher's text has none, and the cleaning keeps them.
QString gapMarker(qsizetype number)
{
    return QChar(0xE000) + QString::number(number) + QChar(0xE001);
}

void textWithGaps(QuestionText &out, const QString &text, const QList<QStringList> &answers)
{
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype open = text.indexOf(QChar(0xE000), from);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QChar(0xE001), open);
        // With no complete marker left, the rest is plain text and goes out in one piece.
        if (close < 0) {
            out.text(text.mid(from));
            break;
        }
        out.text(text.mid(from, open - from));
        bool ok = false;
        const qsizetype number = text.mid(open + 1, close - open - 1).toLongLong(&ok);
        // A marker whose number cannot be read, or has no list of answers, is dropped without
        // adding a gap.
        if (ok && number >= 0 && number < answers.size())
            out.gap(answers.at(number));
        from = close + 1;
    }
}

std::optional<xml::Document> xmlFile(const QByteArray &data, const QString &root, const QString &notThis,
                                     FileResult &result)
{
    xml::Document doc = xml::parse(data);
    if (!doc.refused.isEmpty()) {
        result.refused = doc.refused;
        return std::nullopt;
    }
    // If the root is not the one expected, a fault explains more than `notThis` does, as the file
    // may have broken off before its root. A fault under the right root is no refusal here: it
    // stays in the document for keepFault.
    if (doc.root.name != root) {
        result.refused = doc.fault.isEmpty() ? notThis : doc.fault;
        return std::nullopt;
    }
    return doc;
}

// Call it after the last question is added, so that the fault comes at the end of the list.
void keepFault(FileResult &result, const xml::Document &doc)
{
    if (doc.fault.isEmpty())
        return;
    Question broken;
    broken.where = QString::number(doc.faultLine);
    broken.skipped = doc.fault;
    result.questions << broken;
}

} // namespace import
