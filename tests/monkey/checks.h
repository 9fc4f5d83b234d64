// The rules that must hold after every step, whatever the learner did, and the check that
// a finished run restarts afresh.
#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class QAbstractButton;
class QWidget;

class Checks : public QObject {
public:
    // Upper bounds: the program's own windows (menu, exercise, About, background, a box or
    // two, and windows on their way out) and every top-level widget, menus included.
    static constexpr int windowLimit = 12;
    static constexpr int topLevelLimit = 60;

    // Empty if every rule holds; otherwise what broke, beginning with the rule's name.
    QString afterStep();

    // What was seen, for the run's summary.
    QMap<QString, int> seen;
    int maxWindows = 0;
    int maxTopLevels = 0;

private:
    void watch(QWidget *window);
    void startClicked(QWidget *window, QAbstractButton *start);

    void count(QObject *object, const QString &what);

    QSet<const QObject *> m_watched;
    QSet<const QObject *> m_counted;
    QString m_problem;
};
