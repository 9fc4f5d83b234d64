// The main menu: one button per exercise, End, and the Options and Help menus.
#pragma once

#include "content/exercises.h"

#include <QList>
#include <QMainWindow>

class Host;
class AniPushButton;
class QAction;
class QLabel;
class QMenu;
class QPushButton;

class alap : public QMainWindow {
    Q_OBJECT
public:
    explicit alap(Host &app);

    // The buttons that open the exercises, in the catalogue's order.
    const QList<QPushButton *> &exerciseButtons() const { return m_exerciseButtons; }
    QPushButton *exerciseButton(Exercise exercise) const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    static QString howToText();

    Host &m_app;
    QMenu *mnuOptions;
    QAction *mnuOntop;
    QMenu *mnuHelp;
    QAction *mnuAbout;
    QAction *mnuHow;
    QLabel *Panel3D1;
    AniPushButton *Button1;
    AniPushButton *Button2;
    AniPushButton *AniPushButton1;
    AniPushButton *Button3;
    AniPushButton *Button4;
    QPushButton *Command1;
    QList<QPushButton *> m_exerciseButtons;
};
