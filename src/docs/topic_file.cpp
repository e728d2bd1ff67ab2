#include "docs/topic_file.h"

#include "content/errors.h"
#include "docs/topic_list_model.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/progress.h"
#include "platform/text_encoding.h"

#include <QStringList>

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
    auto text = MemoSharedText(SourceMemo);
    if (!text) {
        // A view: its lines (display lines, where it wraps) as a text of their own.
        QStringList lines;
        for (int i = 0, count = MemoLineCount(SourceMemo); i < count; ++i)
            lines << MemoLine(SourceMemo, i);
        text = std::make_shared<const TLineText>(TLineText::FromText(lines.join(u'\n')));
    }
    if (Progress)
        Progress(1);
    // The combo box deletes the model it owned before.
    TopicList.setModel(new TTopicListModel(std::move(text), &TopicList));
}

std::string FolderOf(const std::string& Path)
{
    const auto last = Path.find_last_of("\\/:");
    return last == std::string::npos ? std::string() : Path.substr(0, last + 1);
}
