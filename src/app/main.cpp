/*
 * Parses the command line and handles the actions that need no window before any QApplication
 * exists: help, version, an error (exit code 2), printing a definition line as JSON, and timing
 * start-up. Render, Run and the start-up probe go on to create the application. Render draws the
 * window offscreen into a picture file; the other two show the form and run the event loop.
 */
#include "app/build_config.h"
#include "app/command_line.h"
#include "app/form_main.h"
#include "app/link_json.h"
#include "app/render.h"
#include "app/startup_time.h"
#include "content/link.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "view/topic_document.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    const CommandLine command = ParseCommandLine(argc, argv);
    switch (command.action) {
    case CommandLine::Action::Help:
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::printf("citaren %s\n", ProgramVersion);
        return 0;
    case CommandLine::Action::Error:
        std::fprintf(stderr, "%s\n", command.error.c_str());
        return 2;
    case CommandLine::Action::ParseLink:
        std::printf("%s\n", LinkToJson(ParseLink(command.argument)).constData());
        return 0;
    case CommandLine::Action::StartupTime:
        return MeasureStartupTime(argv[0]);
    case CommandLine::Action::Render:
    case CommandLine::Action::Run:
    case CommandLine::Action::StartupProbe:
        break;
    }

    const bool render = command.action == CommandLine::Action::Render;
    // The platform must be chosen before QApplication is constructed. The offscreen platform lets
    // rendering work without a display.
    if (render)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("citaren");
    QApplication::setApplicationDisplayName(QString::fromUtf8(CatalogueTitle));
    // It is set before the form is built, so TFormMain's constructor keeps it.
    ProgramFolder = ProgramFolderOfThisProcess();
    if (render) {
        // Nothing waits for a user: what would be shown in a box goes to standard error.
        SetMessageSink([](const std::string& message) { std::fprintf(stderr, "citaren: %s\n", message.c_str()); });
        return RenderStartWindow(QString::fromLocal8Bit(command.argument.c_str()), command.topicFile);
    }
    TFormMain form;
    // The first-paint filter is installed before show(), so the very first paint is caught.
    if (command.action == CommandLine::Action::StartupProbe)
        ReportFirstPaint(form);
    form.show();
    // The topic file opens after show(), so its first topic replaces whatever the first tree node
    // showed.
    if (!command.topicFile.empty())
        RunGuarded([&] { form.OpenTopicFile(command.topicFile); });
    return QApplication::exec();
}
