#include "probes.h"

#include "ex1/v02d1.h"
#include "ex2/v02d2.h"
#include "gapfill/gapfillwindow.h"
#include "gapfill/v02d4.h"
#include "shell/alap.h"
#include "shell/anipushbutton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace probes {

std::optional<GapFill> gapFill(QWidget *window)
{
    auto *w = qobject_cast<GapFillWindow *>(window);
    if (!w)
        return std::nullopt;
    GapFill g;
    g.rightCount = w->RightCount;
    g.currentGap = w->CurrentGap;
    g.gaps = w->Text1;
    for (int k = 0; k < w->gapCount(); ++k) {
        QStringList answers;
        for (const QStringList *list : {&w->MainList, &w->SecondList, &w->ThirdList}) {
            if (k < list->size() && !answers.contains(list->at(k)))
                answers << list->at(k);
        }
        g.accepted << answers;
    }
    g.stem = w->Text2;
    if (w->Text2 && qobject_cast<v02d4 *>(w)) {
        // Exercise 4 checks gap 5 with the stem field: "franci" + "á" + "ul".
        g.stemGap = 5;
        g.stemNeeded = QStringLiteral("franci\u00E1");
    }
    g.start = w->Command1;
    g.next = w->Command2;
    return g;
}

std::optional<Sentences> sentences(QWidget *window)
{
    auto *w = qobject_cast<v02d1 *>(window);
    if (!w)
        return std::nullopt;
    Sentences s;
    s.itemNo = w->ItemNo;
    s.drawnCount = w->DrawnCount;
    for (const QString &m : w->Marks)
        s.marks << m;
    s.expected = w->Sentences[std::size_t(w->ItemNo)];
    s.start = w->Comenzar;
    s.next = w->Siguiente;
    s.answer = w->Text1;
    return s;
}

std::optional<Conjugation> conjugation(QWidget *window)
{
    auto *w = qobject_cast<v02d2 *>(window);
    if (!w)
        return std::nullopt;
    Conjugation c;
    c.itemNo = w->ItemNo;
    c.solvedCount = w->SolvedCount;
    c.slotCount = int(w->Verbs.size());
    for (const QString &v : w->Verbs)
        c.emptiedSlots += v.isEmpty() ? 1 : 0;
    const auto n = std::size_t(w->ItemNo);
    c.accepted = ::conjugation::acceptedAnswer(w->ItemNo, w->Verbs[n], w->Suffixes[n]);
    c.solvedList = w->Label3->text();
    c.start = w->Command1;
    return c;
}

QAbstractButton *startButton(QWidget *window)
{
    if (auto *w = qobject_cast<GapFillWindow *>(window))
        return w->Command1;
    if (auto *w = qobject_cast<v02d1 *>(window))
        return w->Comenzar;
    if (auto *w = qobject_cast<v02d2 *>(window))
        return w->Command1;
    return nullptr;
}

bool leavesWindow(QWidget *window, const QWidget *control)
{
    if (auto *f = qobject_cast<ExerciseFrame *>(window)) {
        if (control == f->closeButton)
            return true;
        for (QPushButton *b : f->goToButtons) {
            if (control == b)
                return true;
        }
        return false;
    }
    if (auto *m = qobject_cast<alap *>(window))
        return control == m->Command1 || qobject_cast<const AniPushButton *>(control);
    return false;
}

} // namespace probes
