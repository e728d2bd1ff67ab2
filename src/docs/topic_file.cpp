#include "docs/topic_file.h"

#include "content/errors.h"
#include "content/topic_text.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/progress.h"
#include "platform/text_encoding.h"

#include <QStringListModel>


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
    // A large file shows its progress: reading and decoding the first 80 %, the list the rest.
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
    const auto report = [&](double done) {
        if (Progress)
            Progress(done);
    };
    Encoding = "???";
    const QByteArray bytes = ReadWholeFile(Path, [&](double done) { report(0.4 * done); });
    TDecodedText decoded = DecodeTopicText(bytes, DefaultCodePage(), [&](double done) { report(0.4 + 0.5 * done); });
    RejectOverlongLines(Path, decoded.Text);
    MemoSetText(Memo, decoded.Text);
    Encoding = std::move(decoded.Encoding);
}

void BuildTopicList(const TMemo& SourceMemo, QComboBox& TopicList, const TProgressFn& Progress)
{
    TopicList.clear();
    TopicList.setEditText({});
    QStringList items;
    const int lines = MemoLineCount(SourceMemo);
    for (int i = 0; i < lines; ++i) {
        if (Progress && i % 65536 == 0)
            Progress(static_cast<double>(i) / lines);
        if (!MemoLineBeginsWith(SourceMemo, i, u'['))
            continue;
        if (const auto item = TopicListItem(MemoLine(SourceMemo, i).toStdString()))
            items << QString::fromStdString(*item);
    }
    // One model for all items: adding a hundred thousand items one by one is slow. The combo
    // box deletes the model it owned before.
    TopicList.setModel(new QStringListModel(std::move(items), &TopicList));
}

std::string FolderOf(const std::string& Path)
{
    const auto last = Path.find_last_of("\\/:");
    return last == std::string::npos ? std::string() : Path.substr(0, last + 1);
}
