#include <QTest>
class tst_shell : public QObject { Q_OBJECT };
QTEST_MAIN(tst_shell)
#include "tst_shell.moc"
