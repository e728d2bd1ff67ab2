// Writes the large documents the benchmarks read: a topic file of 100,000 topics (about
// 50 MB) and a tree file of 100,000 nodes. Deterministic, so that runs compare.
//   citaren_make_bench_data FOLDER
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "použitie: citaren_make_bench_data PRIEČINOK\n");
        return 2;
    }
    const std::string folder = argv[1];
    const char* words[] = {"kremeň", "galenit", "sfalerit", "baryt", "ametyst", "žila", "štôlňa", "banícky",
                           "revír", "kryštál", "drúza", "matrica", "vzorka", "zbierka", "Štiavnica", "Kremnica",
                           "ľubietovský", "čierny", "zlato", "ťažba"};
    std::mt19937 random(20261215);
    std::ofstream topics(folder + "/big.txt", std::ios::binary);
    std::ofstream tree(folder + "/big.tree", std::ios::binary);
    for (int topic = 0; topic < 100000; ++topic) {
        char tag[16];
        std::snprintf(tag, sizeof tag, "[T%06d]", topic);
        topics << tag << "\tTéma číslo " << topic << ":" << topic % 19 + 1 << "\n";
        for (int line = 0; line < 9; ++line) {
            const int count = 5 + static_cast<int>(random() % 5);
            for (int word = 0; word < count; ++word)
                topics << (word ? " " : "") << words[random() % std::size(words)];
            topics << "\n";
        }
        // 100,000 nodes: a section every hundred, topic nodes under it.
        if (topic % 100 == 0)
            tree << "Sekcia " << topic / 100 << "|iNode|tNode:#:>\n";
        else
            tree << "\t" << tag << "  Téma " << topic << "|iShow|tTopic:#\n";
    }
    return topics && tree ? 0 : 1;
}
