// Makes an answer box turn the accent keys of an English keyboard into Hungarian letters.
#pragma once

#include <QObject>

class QWidget;

class AccentKeyFilter : public QObject {
    Q_OBJECT
public:
    // The filter lives as long as the box it is installed on.
    static void install(QWidget *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit AccentKeyFilter(QObject *parent);
};
