#include "docs/topic_file.h"

#include "content/errors.h"
#include "content/topic_text.h"
#include "platform/files.h"
#include "platform/large_buffers.h"
#include "platform/messages.h"
#include "platform/packed_list_model.h"
#include "platform/parallel.h"
#include "platform/progress.h"
#include "platform/text_encoding.h"

void OpenDocument(TMemoEdit& Doc, const std::string& Path)
{
    if (Path == Doc.FileName || !FileExists(Path))
        return;
    ReadDocumentFile(Doc, Path);
}

void ReadDocumentFile(TMemoEdit& Doc, const std::string& Path)
{
    if (Path == Doc.FileName)
        return;
    if (!FileExists(Path)) {
        ShowMessage("Súbor nenašiel");
        return;
    }
    // A file that cannot be read, or vanished since the look above, raises an error here,
    // before anything of the document changed.
    // A large file shows its progress: reading the first 80 %, the rest the text and the list.
    TProgress progress(QString::fromStdString("Čítam súbor „" + Path + "“…"));
    std::string encoding;
    LoadTextFile(*Doc.SourceMemo, Path, encoding, [&](double done) { progress.Report(0.8 * done); });
    MemoClear(*Doc.ViewMemo);
    Doc.Encoding = encoding;
    Doc.BaseFolder = FolderOf(Path);
    Doc.FileName = Path;
    BuildTopicList(*Doc.SourceMemo, *Doc.TopicList, [&](double done) { progress.Report(0.8 + 0.2 * done); });
}

void LoadTextFile(TMemo& Memo, const std::string& Path, std::string& Encoding, const TProgressFn& Progress)
{
    Encoding = "???";
    QByteArray bytes = ReadWholeFile(Path, [&](double done) {
        if (Progress)
            Progress(0.8 * done);
    });
    TDecodedText decoded = DecodeTopicText(std::move(bytes), DefaultCodePage());
    TLineText text = TLineText::FromUtf8(std::move(decoded.Utf8));
    RejectOverlongLines(Path, text);
    MemoSetText(Memo, std::move(text));
    Encoding = std::move(decoded.Encoding);
}

void BuildTopicList(const TMemo& SourceMemo, QComboBox& TopicList, const TProgressFn& Progress)
{
    TopicList.clear();
    TopicList.setEditText({});
    const std::vector<int> heads = MemoBracketLines(SourceMemo);
    struct Items {
        QString Text;
        std::vector<qsizetype> Starts;
    };
    // Room for items of 48 characters, in one block: growing a block of megabytes would meet
    // fresh memory at every step. The first list makes room for the second, which joins it.
    const auto makeRoom = [](Items& items, size_t count) {
        items.Starts.reserve(count);
        items.Text.reserve(static_cast<qsizetype>(48 * count));
        PreferHugePages(items.Text.data(), static_cast<size_t>(items.Text.capacity()) * sizeof(QChar));
    };
    const auto itemsOf = [&](size_t begin, size_t end, Items& items, const TProgressFn& progress) {
        for (size_t i = begin; i < end; ++i) {
            if (progress && (i - begin) % 16384 == 0)
                progress(static_cast<double>(i - begin) / static_cast<double>(end - begin));
            if (const auto item = TopicListItem(MemoLineUtf8(SourceMemo, heads[i]))) {
                items.Starts.push_back(items.Text.size());
                items.Text += QString::fromStdString(*item);
            }
        }
    };
    Items items;
    makeRoom(items, heads.size());
    // Many head lines of a detached memo (plain data, unlike a view) are read in two halves
    // at once; only this thread may show progress.
    if (heads.size() < 4096 || !SourceMemo.IsDetached()) {
        itemsOf(0, heads.size(), items, Progress);
    } else {
        Items second;
        RunBoth([&] { itemsOf(0, heads.size() / 2, items, Progress); },
                [&] {
                    makeRoom(second, heads.size() - heads.size() / 2);
                    itemsOf(heads.size() / 2, heads.size(), second, {});
                });
        for (const qsizetype start : second.Starts)
            items.Starts.push_back(items.Text.size() + start);
        items.Text += second.Text;
    }
    // The combo box deletes the model it owned before.
    TopicList.setModel(new TPackedListModel(std::move(items.Text), std::move(items.Starts), &TopicList));
}

std::string FolderOf(const std::string& Path)
{
    const auto last = Path.find_last_of("\\/:");
    return last == std::string::npos ? std::string() : Path.substr(0, last + 1);
}
