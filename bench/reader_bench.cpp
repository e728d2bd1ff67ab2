// The reader's hot paths on the embedded catalogue and on large generated documents
// (bench/make_bench_data.cpp; the folder is given by CITAREN_BENCH_DATA).
#include "app/embedded_content.h"
#include "app/form_main.h"
#include "browser/anchor_search.h"
#include "browser/browser.h"
#include "content/link.h"
#include "docs/topic_file.h"
#include "platform/memo.h"
#include "view/dispatcher.h"
#include "view/topic_document.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

std::string DataFile(const char* name)
{
    const QByteArray folder = qgetenv("CITAREN_BENCH_DATA");
    return folder.isEmpty() ? std::string() : folder.toStdString() + "/" + name;
}

bool HaveData(benchmark::State& state)
{
    if (!DataFile("big.txt").empty() && QFile::exists(QString::fromStdString(DataFile("big.txt"))))
        return true;
    state.SkipWithError("CITAREN_BENCH_DATA names no folder with big.txt (run bench/run.sh)");
    return false;
}

// A source memo as the main window has it, holding the embedded text or the large file.
struct Source {
    TMemo memo;
    explicit Source(bool large)
    {
        memo.setLineWrapMode(QPlainTextEdit::NoWrap);
        memo.SetDetached(true);
        if (large) {
            std::string encoding;
            LoadTextFile(memo, DataFile("big.txt"), encoding);
        } else {
            MemoSetText(memo, EmbeddedTopicText());
        }
    }
};

Source& Embedded()
{
    static Source source(false);
    return source;
}

Source& Large()
{
    static Source source(true);
    return source;
}

void BM_ParseLink_EmbeddedLines(benchmark::State& state)
{
    std::vector<std::string> lines;
    for (const TTreeItem& item : EmbeddedNodeDefinitions())
        lines.push_back(item.Text);
    for (const QString& line : EmbeddedTopicText().split(u'\n'))
        if (line.startsWith(u'['))
            lines.push_back(line.toStdString());
    for (auto _ : state)
        for (const auto& line : lines)
            benchmark::DoNotOptimize(ParseLink(line));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines.size()));
}
BENCHMARK(BM_ParseLink_EmbeddedLines);

// Tags: the first, a middle and the last topic, and one that is missing.
void FindTopicIn(benchmark::State& state, Source& source, const std::vector<std::string>& tags)
{
    const std::string& tag = tags[static_cast<size_t>(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(FindTopic(tag, source.memo));
}

void BM_FindTopic_Embedded(benchmark::State& state)
{
    FindTopicIn(state, Embedded(), {"[Title]", "[SD 02]", "[Rarity]", "[Chýba]"});
}
BENCHMARK(BM_FindTopic_Embedded)->DenseRange(0, 3);

void BM_FindTopic_Large(benchmark::State& state)
{
    if (HaveData(state))
        FindTopicIn(state, Large(), {"[T000000]", "[T050000]", "[T099999]", "[Chýba]"});
}
BENCHMARK(BM_FindTopic_Large)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

QByteArray LargeFileBytes()
{
    QFile file(QString::fromStdString(DataFile("big.txt")));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Times Act alone, each time on the large file's text just read: what only the first
// lookup or search after a read pays shows.
template <typename Act>
void FirstAfterRead(benchmark::State& state, const Act& act)
{
    if (!HaveData(state))
        return;
    const QByteArray bytes = LargeFileBytes();
    TMemo memo;
    memo.SetDetached(true);
    for (auto _ : state) {
        state.PauseTiming();
        MemoSetText(memo, TLineText::FromUtf8(bytes));
        state.ResumeTiming();
        act(memo);
    }
}

void BM_FindTopic_Large_FirstAfterRead(benchmark::State& state)
{
    FirstAfterRead(state, [](TMemo& memo) { benchmark::DoNotOptimize(FindTopic("[T099999]", memo)); });
}
BENCHMARK(BM_FindTopic_Large_FirstAfterRead)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(6);

// Phrases: one just after the caret, one found only by wrapping around, one absent.
void FindInMemoIn(benchmark::State& state, Source& source, const std::vector<std::string>& phrases, int caretNear)
{
    const std::string& phrase = phrases[static_cast<size_t>(state.range(0))];
    FindInMemo(source.memo, phrase, -1);
    for (auto _ : state) {
        state.PauseTiming();
        MemoSetSelStart(source.memo, caretNear);
        state.ResumeTiming();
        benchmark::DoNotOptimize(FindInMemo(source.memo, phrase, -1));
    }
}

void BM_FindInMemo_Embedded(benchmark::State& state)
{
    FindInMemoIn(state, Embedded(), {"galenit", "****.****1", "neexistujúce slovo"}, 20000);
}
BENCHMARK(BM_FindInMemo_Embedded)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_FindInMemo_Large(benchmark::State& state)
{
    if (HaveData(state))
        FindInMemoIn(state, Large(), {"kremeň", "[T000000]", "neexistujúce slovo"}, 40'000'000);
}
BENCHMARK(BM_FindInMemo_Large)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_FindInMemo_Large_FirstSearch(benchmark::State& state)
{
    FirstAfterRead(state, [](TMemo& memo) { benchmark::DoNotOptimize(FindInMemo(memo, "neexistujúce slovo", 0)); });
}
BENCHMARK(BM_FindInMemo_Large_FirstSearch)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(6);

void BM_LoadTextFile_BuildTopicList(benchmark::State& state)
{
    if (!HaveData(state))
        return;
    TMemo memo;
    memo.SetDetached(true);
    QComboBox list;
    for (auto _ : state) {
        std::string encoding;
        LoadTextFile(memo, DataFile("big.txt"), encoding);
        BuildTopicList(memo, list);
    }
    state.SetBytesProcessed(state.iterations() * QFile(QString::fromStdString(DataFile("big.txt"))).size());
}
// One read per repetition: the first in the process meets memory the system has not yet given it.
BENCHMARK(BM_LoadTextFile_BuildTopicList)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(6);

void BM_LoadTreeFile_Large(benchmark::State& state)
{
    if (!HaveData(state))
        return;
    TTreeView text, data;
    for (auto _ : state)
        LoadTreeFile(DataFile("big.tree"), text, data);
    state.counters["nodes"] = TreeNodeCount(text);
}
BENCHMARK(BM_LoadTreeFile_Large)->Unit(benchmark::kMillisecond)->Iterations(3);

// From the tree's selection change to the topic shown with its title and picture.
void BM_SelectTopicNode_Embedded(benchmark::State& state)
{
    TFormMain form;
    form.show();
    const int nodes[] = {5, 12};  // [BS 01] and [DU 01], both with pictures
    int i = 0;
    for (auto _ : state)
        TreeSelect(*form.tvCntText, nodes[i++ % 2]);
}
BENCHMARK(BM_SelectTopicNode_Embedded)->Unit(benchmark::kMicrosecond);

void BM_SelectTopicNode_Large(benchmark::State& state)
{
    if (!HaveData(state))
        return;
    TFormMain form;
    form.show();
    form.OpenTopicFile(DataFile("big.txt"));
    const int count = TreeNodeCount(*form.tvCntText);
    if (count < 100'000) {
        state.SkipWithError("the large tree was not switched in");
        return;
    }
    const int nodes[] = {1, count - 1};  // the first and the last topic node
    int i = 0;
    for (auto _ : state)
        TreeSelect(*form.tvCntText, nodes[i++ % 2]);
}
BENCHMARK(BM_SelectTopicNode_Large)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
