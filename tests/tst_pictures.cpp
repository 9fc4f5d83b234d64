// Every built-in picture loads from the resources at the size its window expects, and so does
// its twin drawn at twice the resolution.
#include "ui/pictures.h"
#include "testapp.h"

#include <QDirIterator>
#include <QImageReader>
#include <QSet>
#include <QTest>

// Holds the resource folders, the list from pictures::allPaths() and the accessor functions to one
// another. The slots ending in _data build tables of rows, and Qt Test runs the slot of the same
// base name once for each row. The list names only the 1x pictures, so the path of a twin is
// derived by putting @2x before the dot, which works only while a path holds a single dot. The
// tests share no data of their own and can run in any order after initTestCase.
class tst_pictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void loads_data();
    void loads();
    void doubledKeepsThePalette_data();
    void doubledKeepsThePalette();
    void exercise1ReadQuickly_data();
    void exercise1ReadQuickly();
    void noPictureUnlisted();
    void accessorsMatchPaths();
};

void tst_pictures::loads_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("format");
    for (const QString &path : pictures::allPaths()) {
        QSize size(32, 32);
        QByteArray format("png");
        if (path.endsWith(QLatin1String("notepad.png"))) {
            size = QSize(24, 24);
        } else if (path.startsWith(QLatin1String(":/ex1/"))) {
            size = QSize(240, 170); // a few are a pixel narrower or lower, as drawn
            format = "gif";
        }
        QTest::newRow(qPrintable(path)) << path << size << format;
        const QString doubled = QString(path).replace(QLatin1Char('.'), QLatin1String("@2x."));
        QTest::newRow(qPrintable(doubled)) << doubled << size * 2 << format;
    }
}

void tst_pictures::loads()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(QByteArray, format);
    QImageReader reader(path);
    // The reader is given no format, so this is the one it detects for itself. It is asked before
    // read(), while the reader still stands at the start of the picture.
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    // A nominal width of 240 accepts 239 to 241.
    QVERIFY(qAbs(image.width() - size.width()) <= 1);
    QVERIFY(qAbs(image.height() - size.height()) <= 1);
}

void tst_pictures::doubledKeepsThePalette_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : pictures::allPaths()) {
        if (path.startsWith(QLatin1String(":/ex1/")) || path.startsWith(QLatin1String(":/ex2/")))
            QTest::newRow(qPrintable(path)) << path;
    }
}

// The pictures of exercises 1 and 2 are few-colour palette pictures; the finer drawing may use
// no colour that the 1x picture does not use.
void tst_pictures::doubledKeepsThePalette()
{
    QFETCH(QString, path);
    const auto colours = [](const QImage &image) {
        QSet<QRgb> used;
        // One common format turns palette indices into colours, so two pictures with differently
        // ordered palettes still compare. Transparency is dropped: pixels differing only in alpha
        // count as one colour.
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x)
                used.insert(rgb.pixel(x, y));
        return used;
    };
    const QSet<QRgb> single = colours(QImage(path));
    const QSet<QRgb> doubled = colours(QImage(QString(path).replace(QLatin1Char('.'), QLatin1String("@2x."))));
    QVERIFY(single.size() <= 16);
    // A picture that fails to load gives an empty set, and an empty set is contained in any other.
    // This minimum makes an unreadable or one-colour twin fail here.
    QVERIFY(doubled.size() >= 2);
    QVERIFY(single.contains(doubled));
}

void tst_pictures::exercise1ReadQuickly_data()
{
    QTest::addColumn<int>("item");
    for (int item = 0; item <= 16; ++item)
        QTest::addRow("picture%02d", item) << item;
}

// Exercise 1's pictures skip the toolkit's general reader, and come out exactly as it reads
// them: the same size, format and pixels.
void tst_pictures::exercise1ReadQuickly()
{
    QFETCH(int, item);
    const int before = pictures::generalReads();
    const QImage quick = pictures::exercise1(item).toImage();
    QCOMPARE(pictures::generalReads(), before);
    // The number is padded to two digits, so item 7 reads picture07.gif.
    QImageReader reader(QStringLiteral(":/ex1/picture%1.gif").arg(item, 2, 10, QLatin1Char('0')), "gif");
    const QImage general = reader.read();
    QVERIFY2(!general.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(quick.format(), general.format());
    QCOMPARE(quick, general);
}

void tst_pictures::noPictureUnlisted()
{
    QStringList listed = pictures::allPaths();
    for (const QString &path : pictures::allPaths())
        listed << QString(path).replace(QLatin1Char('.'), QLatin1String("@2x."));
    QStringList built;
    for (const char *folder : {":/shell", ":/ex1", ":/ex2"}) {
        // Only files directly in the folder are met, in no promised order, hence the sorting
        // below. Comparing whole lists catches a file nobody listed, a listed file that is absent
        // and a path listed twice.
        QDirIterator it(QLatin1String(folder), QDir::Files);
        while (it.hasNext())
            built << it.next();
    }
    built.sort();
    QStringList sortedListed = listed;
    sortedListed.sort();
    QCOMPARE(built, sortedListed);
}

void tst_pictures::accessorsMatchPaths()
{
    const auto same = [](const QPixmap &picture, const QString &path) {
        // Two null pictures would compare equal, so null is ruled out first. Both sides pass
        // through QPixmap and so undergo the same conversion.
        return !picture.isNull() && picture.toImage() == QPixmap(path).toImage();
    };
    QVERIFY(same(pictures::windowIcon(), QStringLiteral(":/shell/telephone.png")));
    QVERIFY(same(pictures::notepad(), QStringLiteral(":/shell/notepad.png")));
    for (int frame = 1; frame <= 3; ++frame)
        QVERIFY(same(pictures::emblem(frame), QStringLiteral(":/shell/emblem%1.png").arg(frame)));
    for (int frame = 1; frame <= 2; ++frame)
        QVERIFY(same(pictures::menuButton(frame), QStringLiteral(":/shell/button%1.png").arg(frame)));
    QVERIFY(same(pictures::exercise1(16), QStringLiteral(":/ex1/picture16.gif")));
    QVERIFY(same(pictures::pronoun(53), QStringLiteral(":/ex2/pronoun53.png")));
    // The three emblem frames differ, or the About window's animation would stand still.
    QVERIFY(pictures::emblem(1).toImage() != pictures::emblem(2).toImage());
    QVERIFY(pictures::emblem(2).toImage() != pictures::emblem(3).toImage());
}

QTEST_MAIN(tst_pictures)
#include "tst_pictures.moc"
