#include "exercises.h"
#include "shell/app.h"
#include "shell/feedback.h"
#include "shell/look.h"
#include "shell/randomsource.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <optional>

namespace {

struct CommandLine {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Displays this help and exits.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Displays the version and exits.")};

    CommandLine()
    {
        parser.setApplicationDescription(
            QStringLiteral("Exercises of lesson 2 of the Hungarian textbook Zumirka, for learners of Hungarian."));
        // "-reverse" and the toolkit's other one-dash options must not read as "-r -e -v ...".
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(version);
    }
};

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void print(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Help and version need no window system, so they are answered before the application
// object that would connect to one exists.
std::optional<int> answerHelpOrVersion(int &argc, char *argv[])
{
    CommandLine line;
    // The toolkit's own options are not known yet and are judged after it has taken them.
    line.parser.parse(argumentsOf(argc, argv));
    if (line.parser.isSet(line.help)) {
        const QCoreApplication terminal(argc, argv);
        print(stdout, line.parser.helpText());
        return 0;
    }
    if (line.parser.isSet(line.version)) {
        print(stdout, QCoreApplication::applicationName() + QLatin1Char(' ')
                          + QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return 0;
    }
    return std::nullopt;
}

// What is left once the toolkit has taken its options must be nothing at all.
std::optional<int> refuseTheRest()
{
    CommandLine line;
    QString problem;
    if (!line.parser.parse(QCoreApplication::arguments()))
        problem = line.parser.errorText();
    else if (!line.parser.positionalArguments().isEmpty())
        problem = QStringLiteral("Unexpected argument '%1'.").arg(line.parser.positionalArguments().constFirst());
    if (problem.isEmpty())
        return std::nullopt;
    print(stderr, QStringLiteral("vidoma: %1\nTry 'vidoma --help' for the options.\n").arg(problem));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    look::setUpIdentity();
    if (const std::optional<int> answered = answerHelpOrVersion(argc, argv))
        return *answered;

    QApplication application(argc, argv);
    if (const std::optional<int> refused = refuseTheRest())
        return *refused;
    look::setUpApplication();

    MessageBoxFeedback feedback;
    ClockRandom random;
    App app(feedback, random);
    registerExerciseWindows(app);
    app.start();
    const int status = QApplication::exec();
    for (const QPointer<QWidget> &w : App::windows())
        delete w.data();
    return status;
}
