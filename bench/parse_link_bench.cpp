#include "content/link.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Lines of the kinds the reader parses: tree nodes, head lines, followed links.
const std::vector<std::string> Lines = {
    "[Title]   Titulná strana|iShow|tTopic:#:>",
    "WordPad|iWordpad|tFile:write.exe#:0>-1",
    R"(Návod na použitie|iShow|tTopic:C:\Program Files\Citaren\Navod.txt#[Návod]:1186)",
    "[BS 01]\tGalenit – Banská Štiavnica:1",
    "http#3A//www.citaren.example/mineraly|iSVG|tFile:http://www.citaren.example/mineraly#:>",
    "https://en.wikipedia.org/wiki/Energy-dispersive_X-ray_spectroscopy",
};

void BM_ParseLink(benchmark::State& state)
{
    for (auto _ : state)
        for (const auto& line : Lines)
            benchmark::DoNotOptimize(ParseLink(line));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Lines.size()));
}
BENCHMARK(BM_ParseLink);

// A long caption: the parse must stay linear in the line's length.
void BM_ParseLinkLongLine(benchmark::State& state)
{
    const std::string line = std::string(static_cast<size_t>(state.range(0)), 'x') + "#3A|iShow|tTopic:target#anchor:1>2";
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseLink(line));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(line.size()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseLinkLongLine)->RangeMultiplier(8)->Range(64, 1 << 18)->Complexity(benchmark::oN);

} // namespace
