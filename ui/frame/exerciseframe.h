// The frame that the four exercise windows share: Close, the go-to-exercise row, the Char
// key table, Options > OnTop, Help, and their share of each window's load.
#pragma once

#include "content/catalogue.h"

#include <QColor>
#include <QMainWindow>
#include <QMessageBox>
#include <QRect>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

class Host;
class Module1;
class QAction;
class QLabel;
class QMenu;
class QPushButton;

// One button of the "Go to exercise:" row.
struct GoToButton {
    enum Kind {
        Opens,  // opens its exercise in place of this window
        Own,    // this window's own exercise: disabled at load, no action
        Window, // the window gives it an action of its own
    };
    const char *name = "";
    int x = 0;
    int width = 0;
    Kind kind = Opens;
};

// Everything in which the four windows' frames differ.
struct FrameDesign {
    const char *windowName = "";
    QColor background{}; // invalid: the system's button face
    const char *closeName = "";
    int closeX = 0;
    const char *goToLabelName = "";
    QRect goToLabelPlace{};
    Qt::Alignment goToLabelAlignment{};
    // Where each exercise's button stands, in the order of the catalogue. A catalogue with more
    // exercises than these shares the row between them all, from the first button's place on.
    std::vector<GoToButton> goTo{};
    const char *charName = "";
    QRect charPlace{};
    const char *keyTableName = "";
    int keyTableX = 0;
    bool keyTableWraps = false;
    bool charFocusesAnswer = false; // Char also puts the focus into the answer box
    const char *optionsMenuName = "mnuOptions";
    const char *onTopCaption = "On&Top";
    Exercise help = Exercise::Ex4; // the exercise whose help the window shows
    // A lesson's own title in the caption, in place of the built-in lesson's; empty: the latter.
    QString lessonTitle{};
};

class ExerciseFrame : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int clientWidth = 614;
    static constexpr int clientHeight = 392;

    static const QString keyTableText;
    // The same table as a screen reader says it, key by key: an item for each key, and the
    // whole of it as one description.
    static const QStringList keyTableItems;
    static const QString keyTableReading;

    // Called once the window has been shown and its load has run, with the exercise it was
    // opened for.
    virtual void openedAs(Exercise exercise);

protected:
    // exercises: the go-to row's, in its order (the catalogue's but where a test gives its own).
    // own: the exercise whose button is this window's own, where the window's name cannot
    // tell it (a lesson's several exercises of one kind share a window name).
    ExerciseFrame(Host &app, const FrameDesign &design,
                  std::span<const CatalogueEntry> exercises = catalogue::entries(),
                  std::optional<Exercise> own = std::nullopt);

    Host &app() const { return m_app; }
    Module1 &m() const;
    QWidget *client() const { return m_client; }
    QPushButton *goToButton(Exercise exercise) const;

    // The frame's share of the load; each window calls them in its own order.
    void centre();
    void toggleOnTop();
    void disableOwnButton();
    void setCaption(const QString &suffix); // InitMessages, then TitleText += suffix

    // The box that Char puts the focus into (exercises 1 and 2).
    void setAnswerBox(QWidget *box) { m_answerBox = box; }

    // The button that Enter presses while no other button has the focus; none by default.
    void setDefaultButton(QPushButton *button);

    // A modal box titled with the current TitleText, one OK button, and the informative
    // line under the text when there is one.
    void message(QMessageBox::Icon icon, const QString &text, const QString &informative = {});
    void beep();

    void keyPressEvent(QKeyEvent *event) override;

private:
    void charClicked();
    void closeClicked();

    Host &m_app;
    const FrameDesign &m_design;
    std::span<const CatalogueEntry> m_exercises;
    std::optional<Exercise> m_own;
    QWidget *m_client;
    QPushButton *m_close;
    std::vector<QPushButton *> m_goTo;
    QLabel *m_keyTable;
    QAction *m_onTop;
    QWidget *m_answerBox = nullptr;
    QPushButton *m_defaultButton = nullptr;
};
