/*
 * Keeps the main document and the program folder as globals and finds topics in a source memo.
 * FindTopic completes the tag, finds the first line starting with it and rejects a head line whose
 * bracketed part differs. It then gathers body lines up to the next line beginning with '[', and
 * ShowTopic puts the result into the view memo. SelectInTopicList brings the combo box to the same
 * tag.
 */
#include "view/topic_document.h"

#include "content/link.h"
#include "content/text_utils.h"
#include "platform/findable_list_model.h"


TMemoEdit MainDocument;
std::string ProgramFolder;

namespace {

std::string CompleteTag(std::string Tag)
{
    // 'BS 01' becomes '[BS 01]', '[BS 01' gets its closing bracket, and an empty tag becomes '[]'.
    if (Tag.empty() || Tag.front() != '[')
        Tag.insert(Tag.begin(), '[');
    if (Tag.back() != ']')
        Tag.push_back(']');
    return Tag;
}

} // namespace

void InitDocument(TMemoEdit& Doc, TMemo* SourceMemo, TMemo* ViewMemo, TImage* AppendixImage, QComboBox* TopicList)
{
    Doc.SourceMemo = SourceMemo;
    Doc.ViewMemo = ViewMemo;
    Doc.AppendixImage = AppendixImage;
    Doc.TopicList = TopicList;
    MemoClear(*ViewMemo);
    Doc.BaseFolder = ProgramFolder;
    Doc.FileName.clear();
    Doc.Encoding = "UTF-8";
}

void ShowTopic(TMemoEdit& Doc, const std::string& Tag)
{
    Doc.Topic = FindTopic(Tag, *Doc.SourceMemo);
    MemoSetText(*Doc.ViewMemo, std::string_view(Doc.Topic.Text));
}

T_Topic FindTopic(const std::string& Tag, TMemo& SourceMemo)
{
    T_Topic result;
    const std::string tag = CompleteTag(Tag);
    const int index = FindTopicLine(tag, SourceMemo);
    const std::string headLine = MemoLineUtf8(SourceMemo, index);
    TopicLink = ParseLink(headLine);

    std::string rest = headLine;
    if (SplitAt("]", rest) + "]" != tag)
        return result;

    result.Tag = tag;
    const int lines = MemoLineCount(SourceMemo);
    for (int i = index + 1; i < lines; ++i) {
        if (MemoLineBeginsWith(SourceMemo, i, u'['))
            break;
        result.Text += MemoLineUtf8(SourceMemo, i);
        result.Text += "\r\n";
    }
    MemoScrollCaretToTop(SourceMemo);
    // The length counts UTF-16 units: '[Súbor]' selects 7 characters, although it takes 8 UTF-8
    // bytes.
    MemoSetSelLength(SourceMemo, static_cast<int>(QString::fromStdString(tag).size()));
    return result;
}

int FindTopicLine(const std::string& Tag, TMemo& Memo)
{
    const int line = MemoFindLineStartingWith(Memo, QString::fromStdString(Tag));
    if (line < 0)
        return 0;
    SetCaretLine(Memo, 0, line);
    return line;
}

void SetCaretLine(TMemo& Memo, int Column, int Line)
{
    MemoSetCaret(Memo, Line, Column);
}

void SelectInTopicList(QComboBox& TopicList, const std::string& Tag)
{
    const QString tag = QString::fromStdString(Tag);
    // This fast path uses the model's own search, and only for column 0 at the root; it returns
    // even when nothing matches.
    if (const auto* findable = dynamic_cast<const TFindableListModel*>(TopicList.model());
        findable && TopicList.modelColumn() == 0 && !TopicList.rootModelIndex().isValid()) {
        if (const int row = findable->FirstRowStartingWith(tag); row >= 0)
            TopicList.setCurrentIndex(row);
        return;
    }
    for (int i = 0; i < TopicList.count(); ++i) {
        if (TopicList.itemText(i).startsWith(tag)) {
            TopicList.setCurrentIndex(i);
            return;
        }
    }
}
