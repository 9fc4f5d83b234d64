// Chooses the monkey's next step from what is on screen: mostly anything a learner can do,
// in spells also the work of a learner who answers an exercise to its end.
#pragma once

#include "actions.h"
#include "rng.h"

#include <QPointer>
#include <QWidget>

class QMenu;
class QMessageBox;

class Generator {
public:
    explicit Generator(quint64 seed);

    Action next();

private:
    Action boxStep();
    Action popupStep(QMenu *popup);
    Action exploreStep(QWidget *active);
    Action workStep(QWidget *window);

    std::optional<Action> click(QWidget *window, bool keepInWindow);
    std::optional<Action> clickAnywhere();
    std::optional<Action> menuTitle(QWidget *window);
    Action randomKey();
    Action accessKey(QWidget *window, bool keepInWindow);
    Action typeSomething(QWidget *window);
    Action paste(QWidget *window);
    Action wait();
    Action busy();
    std::optional<Action> closeBox();

    // The steps that answer the window's current item, or start its run; empty if none.
    QList<Action> plan(QWidget *window);
    QStringList rightAnswers(QWidget *window);

    Action clickOn(QWidget *window, QWidget *control, QPoint at);
    Action clickCentre(QWidget *window, QWidget *control);
    Action typed(const QString &text);
    static Action key(int key, Qt::KeyboardModifiers modifiers, const QString &text);

    Rng m_rng;
    QList<Action> m_plan;
    QPointer<QWidget> m_workWindow;
    int m_workLeft = 0;
};
