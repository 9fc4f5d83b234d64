// What a screen reader gets beyond the toolkit's defaults: window roles, containers whose
// children come in reading order and leave out what is hidden, and short announcements.
#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace accessibility {

// Makes the toolkit ask this module first for the interfaces of the marked widgets; called
// once at start-up, before any window is made.
void install();

// A plain top-level widget is reported as a filler; this gives it the role of a window.
void setRole(QWidget *window, QAccessible::Role role);

// The container lists only its children that are not hidden: stored pictures and a model
// sentence the learner cannot see stay out of the tree until they are shown.
void listShownChildrenOnly(QWidget *container);

// As listShownChildrenOnly, and before a screen reader first lists the container's children
// the container makes those it holds back (make is called each time it is listed; once all
// are made it does nothing; an empty make takes it back).
void listShownChildrenOnly(QWidget *container, std::function<void()> make);

// As listShownChildrenOnly, and the widgets of order, which are children of the container,
// come in that order (the reading order of a text) in the places they take among its children.
void setReadingOrder(QWidget *container, const QList<QWidget *> &order);

// The label reads as a list: one item for each part of its text between separators, with
// the item's own words in place of what the part shows. The label's name and description stay.
void readAsList(QLabel *label, const QStringList &items, const QString &separator);

// A new name and description that a screen reader speaks as they change.
void describe(QWidget *widget, const QString &name, const QString &description);

// Says the text to a screen reader where nothing else would, leaving the focus where it is:
// a notification appears in the container (and stays there, for review, until the next one).
void announce(QWidget *container, const QString &text);

// The language of the widget's text, for a speech synthesiser ("hu"); the program's own, the
// language of its interface, is the default. With quotedLanguage, words between « and »
// are in that language.
void setLanguage(QWidget *widget, const QString &language, const QString &quotedLanguage = {});

// The program's locale, the language of its interface; called once at start-up.
void setUpLocale();

} // namespace accessibility
