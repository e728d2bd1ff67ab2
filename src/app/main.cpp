#include "app/build_config.h"
#include "app/command_line.h"
#include "app/form_main.h"
#include "app/link_json.h"
#include "app/render.h"
#include "content/link.h"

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
    case CommandLine::Action::Render: {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return RenderStartWindow(QString::fromLocal8Bit(command.argument.c_str()));
    }
    case CommandLine::Action::Run:
        break;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("citaren");
    TFormMain form;
    form.show();
    return QApplication::exec();
}
