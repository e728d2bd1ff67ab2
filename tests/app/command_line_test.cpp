/*
 * Checks command-line parsing both in-process and by launching the built binary. Parse puts a
 * program name in front of the arguments and calls ParseCommandLine, and a table of argument
 * vectors is checked for the resulting action, argument and error text. RunProgram starts the
 * binary named by CITAREN_BINARY through QProcess, waits up to 30 seconds and collects the exit
 * code and both output streams. The process tests then check exit codes 0, 1 and 2, the one-line
 * JSON printed for --parse-link, the help and version text, and the picture written by --render.
 */
#include "app/command_line.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Action = CommandLine::Action;

// The vector is taken by value, so inserting the program name leaves the caller's case table
// untouched.
CommandLine Parse(std::vector<const char*> args)
{
    // The parser receives the program name first, as a real argv holds it, so the test arguments
    // follow it.
    args.insert(args.begin(), "citaren");
    // args.data() stays valid for the whole call because args lives until the return, and the
    // count is narrowed to int as argc is.
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(ParseCommandLine, ReadsEveryOption)
{
    // argument is compared for every case, including errors, where it must come back empty.
    struct Case { std::vector<const char*> args; Action action; std::string argument; };
    // The rows cover short and long spellings and both the "=" and the separate-word forms.
    // "--parse-link=x=y" gives "x=y", so only the first "=" splits. "--parse-link --help" takes
    // the next word as the value even though it looks like an option, and an empty string is a
    // valid value. A bare "--render" or "--parse-link" with no value is an Error.
    const Case cases[] = {
        {{}, Action::Run, ""},
        {{"--help"}, Action::Help, ""},
        {{"-h"}, Action::Help, ""},
        {{"--version"}, Action::Version, ""},
        {{"-v"}, Action::Version, ""},
        {{"--parse-link", "a|b:c"}, Action::ParseLink, "a|b:c"},
        {{"--parse-link", "--help"}, Action::ParseLink, "--help"},
        {{"--parse-link", ""}, Action::ParseLink, ""},
        {{"--parse-link=x=y"}, Action::ParseLink, "x=y"},
        {{"--render", "shot.png"}, Action::Render, "shot.png"},
        {{"--render=shot.png"}, Action::Render, "shot.png"},
        {{"--bogus"}, Action::Error, ""},
        {{"-x"}, Action::Error, ""},
        {{"--render"}, Action::Error, ""},
        {{"--parse-link"}, Action::Error, ""},
    };
    for (const auto& c : cases) {
        const CommandLine result = Parse(c.args);
        // Failures are labelled with the first argument, or with "(none)" for the empty vector,
        // because front() on an empty vector is undefined.
        const std::string shown = c.args.empty() ? "(none)" : c.args.front();
        EXPECT_EQ(result.action, c.action) << shown;
        EXPECT_EQ(result.argument, c.argument) << shown;
        // An error message must start with the program prefix and hold no newline, so the binary
        // prints it as exactly one line on standard error.
        if (c.action == Action::Error) {
            EXPECT_TRUE(result.error.starts_with("citaren: ")) << result.error;
            EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
        }
    }
}

// The result of one run of the binary; both streams are read whole once the process has ended.
struct ProgramRun {
    int exitCode = -1;
    QByteArray out, err;
};

ProgramRun RunProgram(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(CITAREN_BINARY), args);
    // A run that does not finish in 30 seconds is recorded as a failure, but the function still
    // returns whatever exit code and output QProcess holds.
    EXPECT_TRUE(process.waitForFinished(30000)) << "citaren did not finish";
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

TEST(CitarenProgram, ParseLinkPrintsOneLineOfJson)
{
    const ProgramRun run = RunProgram({"--parse-link", "WordPad|iWordpad|tFile:write.exe#:0>-1"});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    ASSERT_TRUE(run.out.endsWith('\n'));
    // Exactly one newline, and it at the end, means the whole object is printed on a single line.
    EXPECT_EQ(run.out.count('\n'), 1);
    QJsonParseError error{};
    const QJsonObject object = QJsonDocument::fromJson(run.out, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.constData();
    EXPECT_EQ(object["Target"].toString(), "write.exe");
    EXPECT_EQ(object["ParamText"].toString(), "0");
    EXPECT_EQ(object["ModeText"].toString(), "-1");
    // Mode comes out as a JSON number, while ModeText keeps the raw string; the "-1" after ">"
    // gives both.
    EXPECT_EQ(object["Mode"].toInt(), -1);
    EXPECT_EQ(object["Caption"].toString(), "WordPad");
}

TEST(CitarenProgram, ParseLinkNeedsNoDisplay)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An unknown Qt platform plugin and no display variables would make any start of the GUI fail,
    // so a zero exit shows that --parse-link never creates the window.
    env.insert("QT_QPA_PLATFORM", "no-such-platform");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(CITAREN_BINARY), {"--parse-link", "[Kvalita]"});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    // The JSON is compact, with no space after the colon, and a bare bracketed tag lands in "Tag".
    EXPECT_TRUE(process.readAllStandardOutput().contains("\"Tag\":\"[Kvalita]\""));
}

TEST(CitarenProgram, HelpVersionAndErrors)
{
    const ProgramRun help = RunProgram({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--parse-link", "--render", "--version", "--help"})
        EXPECT_TRUE(help.out.contains(option)) << option;
    EXPECT_TRUE(help.out.contains("Použitie")) << "help is in Slovak";

    const ProgramRun version = RunProgram({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith("citaren ")) << version.out.constData();

    // An unknown option and an option that lacks its value both exit with 2, write one line to
    // standard error and nothing to standard output.
    for (const QStringList& args : {QStringList{"--bogus"}, QStringList{"--render"}}) {
        const ProgramRun run = RunProgram(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST(CitarenProgram, RenderSavesWindowPicture)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath("shot.png");
    const ProgramRun run = RunProgram({"--render", picture});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const QImage image(picture);
    ASSERT_FALSE(image.isNull());
    // The saved picture has the window's fixed 800 by 600 size.
    EXPECT_EQ(image.size(), QSize(800, 600));

    // A folder that does not exist makes saving fail. Its exit code 1 differs from the 2 used for
    // bad arguments, and the message names the file.
    const ProgramRun failed = RunProgram({"--render", dir.filePath("no/such/folder/shot.png")});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.err.contains("shot.png")) << failed.err.constData();
}

} // namespace

namespace {

TEST(CitarenProgram, RenderWithTopicFileOrMissingFile)
{
    QTemporaryDir dir;
    QFile book(dir.filePath("kniha.txt"));
    ASSERT_TRUE(book.open(QIODevice::WriteOnly));
    book.write("[A]\tPrvá téma\nText\n");
    book.close();
    const QString picture = dir.filePath("shot.png");
    // A third, positional argument names a topic file that is read before rendering. Success
    // leaves no message with the "citaren:" prefix.
    ProgramRun run = RunProgram({"--render", picture, book.fileName()});
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_FALSE(run.err.contains("citaren:")) << run.err.constData();
    EXPECT_FALSE(QImage(picture).isNull());

    // A missing topic file is reported, but the render still succeeds with exit 0.
    run = RunProgram({"--render", picture, dir.filePath("chyba.txt")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("chyba.txt")) << "the message goes to standard error";
    // Two positional files parse as an Error, so at most one topic file is accepted. The temporary
    // std::array lives through the full expression, so its data() stays valid for the call.
    EXPECT_EQ(ParseCommandLine(3, std::array<const char*, 3>{"citaren", "a.txt", "b.txt"}.data()).action,
              CommandLine::Action::Error);
}

} // namespace
