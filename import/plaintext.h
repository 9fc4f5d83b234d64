// Other programs' texts as this program's plain text: markup turned into paragraphs and
// blanks, character references decoded, every text in NFC without control characters.
#pragma once

#include <QString>

namespace import::plain {

// NFC, control and format characters dropped (a line break kept), no lone surrogate.
QString clean(const QString &text);
// One line: clean, every run of white space one blank, trimmed.
QString line(const QString &text);
// "&amp;", "&eacute;", "&#337;", "&#x151;"; an unknown reference stays as written.
QString decodeEntities(const QString &text);

struct HtmlText {
    QString text;        // paragraphs separated by a blank line, a <br> as a line break
    bool pictures = false; // it had <img>: not imported
};
HtmlText fromHtml(const QString &html);
// The common marks of emphasis, headings and links, taken off.
QString fromMarkdown(const QString &text);

} // namespace import::plain
