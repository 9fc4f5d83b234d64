// The About window, which is also the start-up splash.
#pragma once

#include <QWidget>

class Host;
class ClickableImage;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;

class sobre : public QWidget {
    Q_OBJECT
public:
    explicit sobre(Host &app);

    // Arrow pointer, OK button shown, no closing timer.
    void enterAboutMode();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The texts of the "more information" message, joined with CrLf.
    static QString aboutMessage(const QString &crLf);

    void splashTimeUp();
    void nextEmblem();
    void notepadClicked();
    void handOver();

    Host &m_app;
    QFrame *SSPanel1;
    QLabel *SSPanel2;
    QLabel *Label5;
    QLabel *Label1;
    QLabel *Label4;
    QLabel *Image1;
    ClickableImage *Image2;
    QLabel *Label6;
    QPushButton *Command1;
    QLabel *Image3;
    QLabel *Image4;
    QLabel *Image5;
    QTimer *Timer1;
    QTimer *Timer2;
    // The stored frame that Image1 shows: the next one follows from it.
    const QLabel *m_emblemOnShow = nullptr;
    bool m_handOverDue = false;
};
