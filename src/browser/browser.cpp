#include "browser/browser.h"

#include "content/errors.h"
#include "content/link.h"
#include "docs/document_resolution.h"
#include "docs/topic_file.h"
#include "platform/files.h"

TBrowser Browser;

void InitBrowser(TBrowser& B, const std::string& TreeFile, const std::string& Folder, TTreeView* DataTree,
                 TTreeView* TextTree, TMemoEdit* Document)
{
    B.TreeFile = TreeFile;
    B.Path = Folder;
    B.TopicFile.clear();
    B.DataTree = DataTree;
    B.TextTree = TextTree;
    B.Document = Document;
}

std::string TreeNameOf(const std::string& Target)
{
    const std::string_view extension = ExtensionOf(Target);
    return Target.substr(0, Target.size() - extension.size()) + ".tree";
}

void SwitchTree(TBrowser& B, const std::string& TreeName)
{
    const TBrowser before = B;
    B.Path = B.Document->BaseFolder;
    B.TopicFile = B.Document->FileName;
    if (B.TreeFile == TreeName)
        return;
    B.TreeFile = TreeName;
    try {
        ReloadTree(B);
    } catch (...) {
        B = before;
        throw;
    }
}

void ReloadTree(TBrowser& B)
{
    B.TextTree->hide();
    try {
        LoadTreeFile(B.TreeFile, *B.TextTree, *B.DataTree);
        if (FileExists(B.TopicFile))
            OpenDocument(*B.Document, B.TopicFile);
    } catch (...) {
        B.TextTree->show();
        throw;
    }
    B.TextTree->show();
}

void LoadTreeFile(const std::string& FileName, TTreeView& TextTree, TTreeView& DataTree)
{
    if (FileExists(FileName)) {
        const QByteArray bytes = ReadWholeFile(FileName);
        const std::string_view text(bytes.constData(), static_cast<size_t>(bytes.size()));
        const auto lines = SplitLines(text);
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].size() > static_cast<size_t>(MaxLineCharacters))
                throw TUserError("Stromový súbor „" + FileName + "“, riadok " + std::to_string(i + 1)
                                 + ": riadok je dlhší ako " + std::to_string(MaxLineCharacters) + " bajtov.");
        TTreeText tree = ParseTreeText(text);
        if (tree.Error)
            throw TUserError("Stromový súbor „" + FileName + "“, riadok " + std::to_string(tree.Error->Line) + ": "
                             + tree.Error->Message);
        TreeSetItems(DataTree, std::move(tree.Items));
    }
    CopyTreeWithCaptions(TextTree, TreeItems(DataTree));
}

void CopyTreeWithCaptions(TTreeView& TextTree, const TTreeItems& DataItems)
{
    TTreeItems captions = DataItems;
    for (TTreeItem& item : captions)
        item.Text = ParseLink(item.Text).Caption;
    TreeSetItems(TextTree, std::move(captions));
}
