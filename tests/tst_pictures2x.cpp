// On a screen of device-pixel ratio 2 (run with QT_SCALE_FACTOR=2) every picture comes from its
// twice-as-fine twin, keeping its layout size.
#include "ui/ex1/readyimage.h"
#include "ui/pictures.h"
#include "testapp.h"

#include <QImageReader>
#include <QTest>

#include <functional>

class tst_pictures2x : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void doubledSourceUsed_data();
    void doubledSourceUsed();
    void exercise1PictureStretchedAsTheLabel_data();
    void exercise1PictureStretchedAsTheLabel();
};

void tst_pictures2x::initTestCase()
{
    setUpTestApplication();
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void tst_pictures2x::doubledSourceUsed_data()
{
    QTest::addColumn<std::function<QPixmap()>>("picture");
    QTest::addColumn<QString>("path");
    QTest::newRow("windowIcon") << std::function<QPixmap()>(pictures::windowIcon) << ":/shell/telephone.png";
    QTest::newRow("notepad") << std::function<QPixmap()>(pictures::notepad) << ":/shell/notepad.png";
    for (int frame = 1; frame <= 3; ++frame)
        QTest::addRow("emblem%d", frame) << std::function<QPixmap()>([frame] { return pictures::emblem(frame); })
                                         << QStringLiteral(":/shell/emblem%1.png").arg(frame);
    for (int frame = 1; frame <= 2; ++frame)
        QTest::addRow("menuButton%d", frame)
            << std::function<QPixmap()>([frame] { return pictures::menuButton(frame); })
            << QStringLiteral(":/shell/button%1.png").arg(frame);
    for (int item = 0; item <= 16; ++item)
        QTest::addRow("exercise1_%d", item)
            << std::function<QPixmap()>([item] { return pictures::exercise1(item); })
            << QStringLiteral(":/ex1/picture%1.gif").arg(item, 2, 10, QLatin1Char('0'));
    for (int number = 51; number <= 53; ++number)
        QTest::addRow("pronoun%d", number)
            << std::function<QPixmap()>([number] { return pictures::pronoun(number); })
            << QStringLiteral(":/ex2/pronoun%1.png").arg(number);
}

void tst_pictures2x::doubledSourceUsed()
{
    QFETCH(std::function<QPixmap()>, picture);
    QFETCH(QString, path);
    const int generalBefore = pictures::generalReads();
    const QPixmap shown = picture();
    // Exercise 1's finer pictures, too, skip the toolkit's general reader.
    if (path.endsWith(QLatin1String(".gif")))
        QCOMPARE(pictures::generalReads(), generalBefore);
    const QImage single = QImageReader(path).read();
    const QImage doubled = QImageReader(QString(path).replace(QLatin1Char('.'), QLatin1String("@2x."))).read();
    QVERIFY(!single.isNull());
    QVERIFY(!doubled.isNull());
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    // Twice the pixels in the same layout size, and exactly the finer drawing's pixels.
    QCOMPARE(shown.size(), single.size() * 2);
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(single.size()));
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32),
             doubled.convertToFormat(QImage::Format_ARGB32));
}

void tst_pictures2x::exercise1PictureStretchedAsTheLabel_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("readAhead"); // made ready before it is shown, as during a run
    QTest::addColumn<QSize>("resizedTo"); // the place's size once it is shown
    for (const int item : {0, 8, 16}) {
        QTest::addRow("picture%02d_read_ahead", item) << item << true << QSize(262, 183);
        QTest::addRow("picture%02d_read_when_shown", item) << item << false << QSize(262, 183);
    }
    // Only the stretch is kept: a new size reads the picture again.
    QTest::addRow("picture08_read_ahead_then_resized") << 8 << true << QSize(300, 211);
    QTest::addRow("picture08_read_when_shown_then_resized") << 8 << false << QSize(131, 92);
}

// Exercise 1's picture, read ahead and stretched for the finer screen, shows the very pixels
// the label's own stretch of it shows.
void tst_pictures2x::exercise1PictureStretchedAsTheLabel()
{
    QFETCH(int, item);
    QFETCH(bool, readAhead);
    QFETCH(QSize, resizedTo);
    const QSize place(262, 183);
    ClickableImage label;
    label.resize(resizedTo);
    label.setPixmap(pictures::exercise1(item));
    ReadyImage ready;
    ready.resize(place);
    int reads = 0;
    const auto read = [item, &reads] {
        ++reads;
        return pictures::exercise1(item);
    };
    if (readAhead) {
        ready.prepare(item, read);
        QVERIFY(!ready.prepared(item).isNull());
        // What is made ready is the stretch alone, at the finer screen's pixels.
        QCOMPARE(ready.prepared(item).size(), place * 2);
        ready.setPicture(ready.prepared(item));
    } else {
        ready.setPicture(ready.stretched(read()), read);
    }
    QCOMPARE(reads, 1);
    ready.resize(resizedTo);
    const QImage shown = ready.grab().toImage();
    QCOMPARE(reads, resizedTo == place ? 1 : 2);
    QCOMPARE(shown.size(), resizedTo * 2);
    QCOMPARE(shown, label.grab().toImage());
}

QTEST_MAIN(tst_pictures2x)
#include "tst_pictures2x.moc"
