/*
 * Takes a snapshot of an exercise window for the monkey's checks and for typing right answers.
 * Each reader first casts the window to the class it knows and gives nullopt for another class or
 * when a control it needs is missing. The numbers and texts are copies that age with the next
 * input, while the control pointers still belong to the window and die with it. Controls are found
 * by object name, so renaming one in the window makes its reader fail without an error.
 */
#include "probes.h"
#include "content/builtincontent.h"

#include "kinds/sentencerules.h"
#include "ui/alap.h"
#include "ui/anipushbutton.h"
#include "ui/ex1/v02d1.h"
#include "ui/ex2/v02d2.h"
#include "ui/gapfill/gapfillwindow.h"
#include "texts.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace probes {

std::optional<GapFill> gapFill(QWidget *window)
{
    auto *w = qobject_cast<GapFillWindow *>(window);
    if (!w)
        return std::nullopt;
    GapFill g;
    g.rightCount = w->rightCount();
    g.currentGap = w->currentGap();
    g.rules = w->rules();
    for (int k = 0; k < w->gapCount(); ++k) {
        auto *gap = w->findChild<QLineEdit *>(QStringLiteral("Text1(%1)").arg(k));
        // One missing field gives up the whole snapshot: gaps and accepted share the index k, and
        // a hole would shift one against the other.
        if (!gap)
            return std::nullopt;
        g.gaps << gap;
        g.accepted << g.rules.gap(k).answers;
    }
    g.stem = w->findChild<QLineEdit *>(QStringLiteral("Text2"));
    // Without both the rule and the field, stemGap stays -1 and stemNeeded empty.
    if (const auto &stem = g.rules.stem(); stem && g.stem) {
        // What the stem field must read for the gap's own answer to complete the word.
        g.stemGap = stem->gap;
        const QStringList &endings = g.accepted.value(stem->gap);
        const QString ending = endings.isEmpty() ? QString() : endings.first();
        // With the answer "hablamos" and the ending "amos" the stem must read "habl". If the gap
        // has no answer, or the word does not end in it, the whole word is needed.
        g.stemNeeded = stem->answer.endsWith(ending) ? stem->answer.chopped(ending.size()) : stem->answer;
    }
    g.start = w->findChild<QAbstractButton *>(QStringLiteral("Command1"));
    g.next = w->findChild<QAbstractButton *>(QStringLiteral("Command2"));
    if (!g.start || !g.next)
        return std::nullopt;
    return g;
}

std::optional<Sentences> sentences(QWidget *window)
{
    if (!qobject_cast<v02d1 *>(window))
        return std::nullopt;
    Sentences s;
    s.start = window->findChild<QAbstractButton *>(QStringLiteral("Comenzar"));
    s.next = window->findChild<QAbstractButton *>(QStringLiteral("Siguiente"));
    s.answer = window->findChild<QLineEdit *>(QStringLiteral("Text1"));
    if (!s.start || !s.next || !s.answer)
        return std::nullopt;
    // During a run the hidden solution label holds the sentence of the item on show.
    const auto &all = builtin::sentences();
    // The text has to match a built-in sentence exactly. Anything else leaves expected empty, so
    // an empty value means "not known", not "type nothing".
    if (auto *solution = window->findChild<QLabel *>(QStringLiteral("Label1"));
        solution && s.next->isVisible() && std::find(all.begin(), all.end(), solution->text()) != all.end())
        s.expected = solution->text();
    return s;
}

std::optional<Conjugation> conjugation(QWidget *window)
{
    auto *w = qobject_cast<v02d2 *>(window);
    if (!w)
        return std::nullopt;
    Conjugation c;
    c.itemNo = w->itemNo();
    c.solvedCount = w->solvedCount();
    // The window's own items: a file lesson's exercise has as many as its file gives.
    c.slotCount = w->run().itemCount();
    // Counted item by item from the run, apart from the window's own solvedCount, so that the two
    // can be compared.
    for (int n = 0; n < c.slotCount; ++n)
        c.emptiedSlots += w->run().isSolved(n) ? 1 : 0;
    c.accepted = w->run().accepted();
    if (auto *list = w->findChild<QLabel *>(QStringLiteral("Label3")))
        c.solvedList = list->text();
    c.start = w->findChild<QAbstractButton *>(QStringLiteral("Command1"));
    c.stem = w->findChild<QLineEdit *>(QStringLiteral("Text1"));
    // Fetched as a plain QWidget, so nothing here depends on the gap box's class.
    c.gap = w->findChild<QWidget *>(QStringLiteral("Text2"));
    if (!c.start || !c.stem || !c.gap)
        return std::nullopt;
    return c;
}

QAbstractButton *startButton(QWidget *window)
{
    // Other windows give null, and so does an exercise window whose button is not found.
    if (qobject_cast<GapFillWindow *>(window) || qobject_cast<v02d2 *>(window))
        return window->findChild<QAbstractButton *>(QStringLiteral("Command1"));
    if (qobject_cast<v02d1 *>(window))
        return window->findChild<QAbstractButton *>(QStringLiteral("Comenzar"));
    return nullptr;
}

bool leavesWindow(QWidget *window, const QWidget *control)
{
    const auto *button = qobject_cast<const QAbstractButton *>(control);
    if (!button)
        return false;
    // Exercise windows are judged by the button's caption, the alap window below by object name or
    // button class. A control that is no button was turned down before.
    if (qobject_cast<ExerciseFrame *>(window)) {
        // Close and the go-to row; in exercise 2 the row's 2a and 2b switch the mode afresh.
        return button->text() == texts::close || texts::goToButtons.contains(button->text());
    }
    if (qobject_cast<alap *>(window))
        return control->objectName() == u"Command1" || qobject_cast<const AniPushButton *>(control);
    return false;
}

} // namespace probes
