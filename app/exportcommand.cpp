#include "app/exportcommand.h"

#include "content/builtincontent.h"
#include "content/builtinlesson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

namespace exportcommand {

namespace {

struct Planned {
    QString relative; // inside dir, with '/' between folders
    QByteArray content;
};

QString shown(const QString &dir, const QString &relative)
{
    return QDir::toNativeSeparators(QDir(dir).filePath(relative));
}

// Why file cannot be written inside root, or empty when it can; where is the part of its path
// in the way, exists whether an equal file is already there.
QString obstacle(const QDir &root, const Planned &file, QString &where, bool &exists)
{
    exists = false;
    where = file.relative;
    // Every folder on the way must be a real folder inside root, not a link leading out.
    const QStringList parts = file.relative.split(QLatin1Char('/'));
    QString path;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        path += (path.isEmpty() ? QString() : QStringLiteral("/")) + parts.at(i);
        const QFileInfo info(root.filePath(path));
        where = path;
        if (info.isSymLink())
            return QStringLiteral("is a symbolic link; not following it");
        if (info.exists() && !info.isDir())
            return QStringLiteral("is in the way of a folder");
        where = file.relative;
    }
    const QFileInfo info(root.filePath(file.relative));
    if (info.isSymLink())
        return QStringLiteral("is a symbolic link; not following it");
    if (!info.exists())
        return QString();
    if (!info.isFile())
        return QStringLiteral("is in the way of a file");
    QFile existing(info.filePath());
    if (!existing.open(QIODevice::ReadOnly))
        return QStringLiteral("exists and cannot be read: %1").arg(existing.errorString());
    if (existing.readAll() != file.content)
        return QStringLiteral("exists and differs; not overwriting it (remove it, or export into another folder)");
    exists = true;
    return QString();
}

} // namespace

Result exportBuiltin(const QString &dir)
{
    Result result;
    const auto fail = [&](const QString &where, const QString &why) {
        result.errors += QStringLiteral("vidoma: %1: %2\n").arg(where, why);
        result.status = 1;
    };

    QList<Planned> files{{builtinlesson::fileName(), builtinlesson::file()}};
    for (const QString &picture : builtinlesson::pictures(builtin::loaded())) {
        QFile resource(builtinlesson::folder() + picture);
        if (!resource.open(QIODevice::ReadOnly)) {
            fail(picture, QStringLiteral("missing from the program"));
            continue;
        }
        files << Planned{picture, resource.readAll()};
    }
    if (files.constFirst().content.isEmpty())
        fail(builtinlesson::fileName(), QStringLiteral("missing from the program"));
    if (result.status != 0)
        return result;

    const QFileInfo dirInfo(dir);
    if (dirInfo.exists() && !dirInfo.isDir()) {
        fail(QDir::toNativeSeparators(dir), QStringLiteral("exists and is not a folder"));
        return result;
    }
    const QDir root(dir);
    // Everything is looked at before anything is written, so that a refusal leaves no half.
    QList<Planned> toWrite;
    QStringList told;
    for (const Planned &file : files) {
        bool exists = false;
        QString where;
        const QString why = dirInfo.exists() ? obstacle(root, file, where, exists) : QString();
        if (!why.isEmpty()) {
            // A folder in the way is in the way of every file in it; once is enough.
            if (!told.contains(where))
                fail(shown(dir, where), why);
            told << where;
        } else if (!exists) {
            toWrite << file;
        }
    }
    if (result.status != 0)
        return result;

    for (const Planned &file : toWrite) {
        const QString target = root.filePath(file.relative);
        if (!QDir().mkpath(QFileInfo(target).path())) {
            fail(shown(dir, file.relative), QStringLiteral("cannot create its folder"));
            return result;
        }
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly) || out.write(file.content) != file.content.size() || !out.commit()) {
            fail(shown(dir, file.relative), out.errorString());
            return result;
        }
    }
    result.output = QStringLiteral("%1: written, with its %2 pictures\n")
                        .arg(shown(dir, builtinlesson::fileName()))
                        .arg(files.size() - 1);
    return result;
}

} // namespace exportcommand
