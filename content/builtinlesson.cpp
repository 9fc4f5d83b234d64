#include "content/builtinlesson.h"

#include <QFile>
#include <QtGlobal>

// The file and its pictures may be asked for while static objects are made, before the
// resources of this library have registered themselves; registering them again does no harm.
static void registerLessonResource()
{
    Q_INIT_RESOURCE(lesson);
    Q_INIT_RESOURCE(pictures);
}

namespace builtinlesson {

QString fileName()
{
    return QStringLiteral("builtin.vidoma.toml");
}

QString folder()
{
    return QStringLiteral(":/");
}

QString filePath()
{
    return folder() + fileName();
}

QByteArray file()
{
    registerLessonResource();
    QFile f(filePath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QStringList pictures(const lesson::Lesson &lesson)
{
    QStringList all;
    for (const lesson::Exercise &e : lesson.exercises) {
        for (const lesson::SentenceItem &item : e.sentences.items) {
            if (!all.contains(item.picture))
                all << item.picture;
        }
    }
    return all;
}

} // namespace builtinlesson
