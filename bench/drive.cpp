/*
 * Plays the exercise windows from outside, through widgets looked up by object name and through
 * key events sent straight to them. The functions that act on an exercise find out by cast which
 * of three window classes they were given. After startRun(), a run repeats fillRightAnswer() and
 * pressEnter() on answerBox() until runDone(); playRun() is that loop without the start. Answers
 * come from the content and the rules, chosen by what the window shows or reports at that moment.
 */
#include "bench/drive.h"
#include "content/builtincontent.h"

#include "core/answertext.h"
#include "kinds/conjugation.h"
#include "kinds/gaprules.h"
#include "kinds/sentencerules.h"
#include "ui/ex1/v02d1.h"
#include "ui/ex2/multilinebox.h"
#include "ui/ex2/v02d2.h"
#include "ui/gapfill/gapfillwindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstring>

namespace drive {

// Built on the first call and not changed afterwards, so the pointers that findExercise() returns
// stay valid.
const QList<ExerciseRow> &exercises()
{
    static const QList<ExerciseRow> rows = [] {
        QList<ExerciseRow> out;
        const std::span<const CatalogueEntry> entries = catalogue::entries();
        for (const CatalogueEntry &e : entries) {
            const QString window = QLatin1String(e.windowName);
            // The names are compared as text, and an entry counts itself, so more than 1 means
            // that another exercise uses the same window. Only then is the spoken name added to
            // tell the labels apart.
            const bool shared = std::count_if(entries.begin(), entries.end(), [&e](const CatalogueEntry &other) {
                                    return std::strcmp(other.windowName, e.windowName) == 0;
                                }) > 1;
            out << ExerciseRow{.key = QLatin1String(e.id),
                               .label = shared ? window + u' ' + QString::fromUtf8(e.spokenName) : window,
                               .exercise = e.key,
                               .window = window};
        }
        return out;
    }();
    return rows;
}

const ExerciseRow *findExercise(const QString &key)
{
    for (const ExerciseRow &row : exercises()) {
        if (key == row.key)
            return &row;
    }
    return nullptr;
}

QWidget *findWindow(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // A closed window can stay in the list until it is deleted, and the hidden test passes
        // over it.
        if (w->objectName() == name && !w->parentWidget() && !w->isHidden())
            return w;
    }
    return nullptr;
}

// sendEvent() delivers at once and does not take ownership, so the events can live on the stack
// and their handlers have run when this returns. Keyboard focus plays no part.
void key(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
}

void typeText(QWidget *target, const QString &text)
{
    // Qt's codes for letter keys are those of the capitals: "a" is sent as key 0x41 with the text
    // "a". The modifiers stay empty for capitals too.
    for (const QChar c : text)
        key(target, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

void pressEnter(QWidget *target)
{
    key(target, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
}

namespace {

// The windows' controls are found by their names, as a tool outside the windows sees them.
template <typename T>
T *named(const QWidget *window, const char *name)
{
    // The search covers all descendants and gives nullptr unless both name and type match, so T
    // has to fit the widget that bears the name.
    return window->findChild<T *>(QLatin1String(name));
}

// The index of the picture that exercise 1 shows: the store picture it was given.
int pictureOnShow(const v02d1 *w)
{
    // Copies of a pixmap share their cache key, so equal keys identify the picture without
    // comparing pixels. Empty store labels are passed over, and -1 means that no store picture
    // matches.
    const qint64 shown = named<QLabel>(w, "Image1")->pixmap().cacheKey();
    for (int i = 0; i < builtin::sentenceItemCount; ++i) {
        const QLabel *store = w->findChild<QLabel *>(QStringLiteral("Image2(%1)").arg(i));
        if (store && !store->pixmap().isNull() && store->pixmap().cacheKey() == shown)
            return i;
    }
    return -1;
}

QLineEdit *gapBox(const GapFillWindow *w, int gap)
{
    return w->findChild<QLineEdit *>(QStringLiteral("Text1(%1)").arg(gap));
}

} // namespace

// click() runs the connected slots before it returns, and does nothing on a disabled button.
void startRun(QWidget *exercise)
{
    if (auto *w = qobject_cast<v02d1 *>(exercise))
        named<QPushButton>(w, "Comenzar")->click();
    else if (auto *w = qobject_cast<v02d2 *>(exercise))
        named<QPushButton>(w, "Command1")->click();
    else if (auto *w = qobject_cast<GapFillWindow *>(exercise))
        named<QPushButton>(w, "Command1")->click();
}

QWidget *answerBox(QWidget *exercise)
{
    if (auto *w = qobject_cast<v02d1 *>(exercise))
        return named<QLineEdit>(w, "Text1");
    if (auto *w = qobject_cast<v02d2 *>(exercise))
        return named<QPlainTextEdit>(w, "Text2");
    // The box changes with the current gap, so it has to be asked for again after each answer.
    if (auto *w = qobject_cast<GapFillWindow *>(exercise))
        return gapBox(w, w->currentGap());
    return nullptr;
}

void clearBox(QWidget *box)
{
    if (auto *e = qobject_cast<QLineEdit *>(box))
        e->clear();
    else if (auto *m = qobject_cast<QPlainTextEdit *>(box))
        m->clear();
}

QString boxText(const QWidget *box)
{
    if (auto *e = qobject_cast<const QLineEdit *>(box))
        return e->text();
    if (auto *m = qobject_cast<const QPlainTextEdit *>(box))
        return m->toPlainText();
    return {};
}

// Sets the texts directly, without key events, replacing what the boxes held. The answer is not
// submitted; that takes pressEnter().
void fillRightAnswer(QWidget *exercise)
{
    if (auto *w = qobject_cast<v02d1 *>(exercise)) {
        const int item = pictureOnShow(w);
        if (item >= 0)
            named<QLineEdit>(w, "Text1")->setText(builtin::sentences()[std::size_t(item)]);
    } else if (auto *w = qobject_cast<v02d2 *>(exercise)) {
        auto *stemBox = named<QLineEdit>(w, "Text1");
        auto *gapBox = named<QPlainTextEdit>(w, "Text2");
        const QString accepted = conjugation::acceptedAnswer(builtin::conjugationItem(w->itemNo()));
        const QString stem = answertext::trimBlanks(stemBox->text());
        // The stem box already holds the start of the word, so just the rest is typed: "hablo"
        // with the stem "habl" leaves "o". An empty stem leaves the whole form.
        if (accepted.startsWith(stem)) {
            gapBox->setPlainText(accepted.mid(stem.size()));
        } else {
            // The forms of "van" are typed whole, over the stem.
            stemBox->clear();
            gapBox->setPlainText(accepted);
        }
    } else if (auto *w = qobject_cast<GapFillWindow *>(exercise)) {
        const int gap = w->currentGap();
        // The first of the accepted answers is used, or an empty string if there are none.
        const QString answer = w->rules().gap(gap).answers.value(0);
        // The stem's gap: the field in front of it holds the word without the gap's ending.
        const std::optional<gaprules::Stem> &stem = w->rules().stem();
        // If the whole word is "hablar" and the gap takes "ar", the field in front gets "habl".
        if (stem && stem->gap == gap && stem->answer.endsWith(answer))
            named<QLineEdit>(w, "Text2")->setText(stem->answer.chopped(answer.size()));
        gapBox(w, gap)->setText(answer);
    }
}

// Each window shows its end differently: one hides a button, one disables a button, one has as
// many right answers as gaps. Any other widget counts as done, so playRun() returns 0 for it.
bool runDone(QWidget *exercise)
{
    if (auto *w = qobject_cast<v02d1 *>(exercise))
        return named<QPushButton>(w, "Siguiente")->isHidden();
    if (auto *w = qobject_cast<v02d2 *>(exercise))
        return !named<QPushButton>(w, "Command2")->isEnabled();
    if (auto *w = qobject_cast<GapFillWindow *>(exercise))
        return w->rightCount() == w->gapCount();
    return true;
}

int playRun(QWidget *exercise)
{
    int answered = 0;
    // The guard ends the loop if an answer is not accepted and the run never finishes; the result
    // is then 100.
    for (int guard = 0; guard < 100 && !runDone(exercise); ++guard) {
        fillRightAnswer(exercise);
        pressEnter(answerBox(exercise));
        ++answered;
    }
    return answered;
}

void closeExercise(QWidget *exercise)
{
    // Every window's Close button has the same caption, under a name of its own.
    for (QPushButton *button : exercise->findChildren<QPushButton *>()) {
        if (button->text() == QLatin1String("&Close")) {
            button->click();
            // The click may close the window and take the listed buttons with it, so the list is
            // not touched again.
            return;
        }
    }
}

} // namespace drive
