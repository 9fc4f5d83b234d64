// What the readers share: a question's text put together run by run, the names of the kinds
// of question that are not typed answers, and the opening and the fault of an XML file.
#pragma once

#include "import/importer.h"
#include "import/xmltree.h"

#include <optional>

namespace import {

// Appends text and gaps to a question: a blank line in the text starts a new paragraph, a
// single line break is a blank, and white space is shown as one blank.
class QuestionText {
public:
    explicit QuestionText(Question &question) : m_question(question) {}

    void text(const QString &text);
    void paragraph();
    // The answers are cleaned; those that come out empty are left out.
    void gap(const QStringList &answers, const std::optional<QString> &stem = std::nullopt);
    // Drops blanks at the ends of paragraphs and empty paragraphs.
    void finish();

private:
    QList<lesson::Piece> &current();
    Question &m_question;
};

// "Grant" and " Grant " are the same answer; inner runs of blanks are one.
QString cleanAnswer(const QString &answer);

// A file's title from its name: "lecke 5.gift.txt" gives "lecke 5".
QString titleFromName(const QString &name);

// A note said once per question however often it happens.
void noteOnce(Question &question, const QString &note);

// An XML exercise file read, when the XML reader takes it and its root element is `root`;
// otherwise the refusal is the result's, `notThis` saying what the file is not.
std::optional<xml::Document> xmlFile(const QByteArray &data, const QString &root, const QString &notThis,
                                     FileResult &result);

// A fault part way through an XML file: what was read before it stays, and the fault is one
// more question, skipped, at the fault's line.
void keepFault(FileResult &result, const xml::Document &doc);

} // namespace import

namespace import {

// A text with the gaps' places marked, so that markup can be turned into plain text once
// for the whole text (a paragraph may open before a gap and close after it).
QString gapMarker(qsizetype number);
// The text with its marked gaps, each given its answers in order.
void textWithGaps(QuestionText &out, const QString &text, const QList<QStringList> &answers);

} // namespace import
