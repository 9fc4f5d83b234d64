// The About window, which is also the start-up splash.
#pragma once

#include <QWidget>

class App;
class ClickableImage;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;

class sobre : public QWidget {
    Q_OBJECT
public:
    explicit sobre(App &app);

    // Arrow pointer, OK button shown, no closing timer.
    void enterAboutMode();

    // The texts of the "more information" message, joined with CrLf.
    static QString aboutMessage(const QString &crLf);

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

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Timer1_Timer();
    void Timer2_Timer();
    void Image2_Click();
    void handOver();

    App &m_app;
    bool m_handOverDue = false;
};
