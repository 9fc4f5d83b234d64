// The main menu: one button per exercise, End, and the Options and Help menus.
#pragma once

#include "content/catalogue.h"

#include <QList>
#include <QMainWindow>

#include <span>

class Host;
class AniPushButton;
class QAction;
class QLabel;
class QMenu;
class QPushButton;

class alap : public QMainWindow {
    Q_OBJECT
public:
    // exercises: the menu's rows, the whole catalogue but where a test gives its own.
    explicit alap(Host &app, std::span<const CatalogueEntry> exercises = catalogue::entries());

    // The buttons that open the exercises, in the catalogue's order.
    const QList<QPushButton *> &exerciseButtons() const { return m_exerciseButtons; }
    QPushButton *exerciseButton(Exercise exercise) const;

signals:
    // The Lesson menu's items; the application opens the lessons.
    void openLessonRequested();
    void builtInLessonRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    static QString howToText();

    Host &m_app;
    std::span<const CatalogueEntry> m_exercises;
    QMenu *mnuLesson;
    QAction *mnuOpenLesson;
    QAction *mnuBuiltInLesson;
    QMenu *mnuOptions;
    QAction *mnuOntop;
    QMenu *mnuHelp;
    QAction *mnuAbout;
    QAction *mnuHow;
    QLabel *Panel3D1;
    AniPushButton *Button1 = nullptr;
    AniPushButton *Button2 = nullptr;
    AniPushButton *AniPushButton1 = nullptr;
    AniPushButton *Button3 = nullptr;
    AniPushButton *Button4 = nullptr;
    QPushButton *Command1;
    QList<QPushButton *> m_exerciseButtons;
};
