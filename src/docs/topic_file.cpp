#include "docs/topic_file.h"

#include "content/errors.h"
#include "content/topic_text.h"
#include "platform/files.h"
#include "platform/messages.h"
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
    std::string encoding;
    LoadTextFile(*Doc.SourceMemo, Path, encoding);
    MemoClear(*Doc.ViewMemo);
    Doc.Encoding = encoding;
    Doc.BaseFolder = FolderOf(Path);
    Doc.FileName = Path;
    BuildTopicList(*Doc.SourceMemo, *Doc.TopicList);
}

void LoadTextFile(TMemo& Memo, const std::string& Path, std::string& Encoding)
{
    Encoding = "???";
    const QByteArray bytes = ReadWholeFile(Path);
    TDecodedText decoded = DecodeTopicText(bytes, DefaultCodePage());
    RejectOverlongLines(Path, decoded.Text);
    MemoSetText(Memo, decoded.Text);
    Encoding = std::move(decoded.Encoding);
}

void BuildTopicList(const TMemo& SourceMemo, QComboBox& TopicList)
{
    TopicList.clear();
    TopicList.setEditText({});
    QStringList items;
    const int lines = MemoLineCount(SourceMemo);
    for (int i = 0; i < lines; ++i) {
        const QString line = MemoLine(SourceMemo, i);
        if (!line.startsWith(u'['))
            continue;
        if (const auto item = TopicListItem(line.toStdString()))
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
