/*
 * Holds the global Browser record and reads tree definition files into the pair of trees. The
 * hidden data tree takes the definition lines, and the visible text tree is rebuilt from them with
 * each line's parsed caption. When loading throws, SwitchTree restores the record and ReloadTree
 * shows the tree again. LoadTreeFile reports progress on one scale: reading up to 0.3, parsing
 * done at 0.4, and copying captions from 0.5 to 1.
 */
#include "browser/browser.h"

#include "content/errors.h"
#include "content/link.h"
#include "docs/document_resolution.h"
#include "docs/topic_file.h"
#include "platform/files.h"
#include "platform/progress.h"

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
    // A copy is taken before any change and restored if the reload throws.
    const TBrowser before = B;
    // Path and TopicFile follow the document even when the tree stays the same.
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
    // The tree is hidden while its items are replaced. It is shown again after both success and
    // failure.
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
    TProgress progress(QString::fromStdString("Čítam stromový súbor „" + FileName + "“…"));
    if (FileExists(FileName)) {
        const QByteArray bytes = ReadWholeFile(FileName, [&](double done) { progress.Report(0.3 * done); });
        const std::string_view text(bytes.constData(), static_cast<size_t>(bytes.size()));
        const auto lines = SplitLines(text);
        // Every line's length is checked before parsing. The error names a 1-based line number.
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].size() > static_cast<size_t>(MaxLineCharacters))
                throw TUserError("Stromový súbor „" + FileName + "“, riadok " + std::to_string(i + 1)
                                 + ": riadok je dlhší ako " + std::to_string(MaxLineCharacters) + " bajtov.");
        TTreeText tree = ParseTreeText(text);
        if (tree.Error)
            throw TUserError("Stromový súbor „" + FileName + "“, riadok " + std::to_string(tree.Error->Line) + ": "
                             + tree.Error->Message);
        progress.Report(0.4);
        TreeSetItems(DataTree, std::move(tree.Items));
    }
    // Reached even when the file does not exist, so the captions are then rebuilt from the nodes
    // the data tree already holds.
    progress.Report(0.5);
    CopyTreeWithCaptions(TextTree, TreeItems(DataTree), [&](double done) { progress.Report(0.5 + 0.5 * done); });
}

void CopyTreeWithCaptions(TTreeView& TextTree, const TTreeItems& DataItems, const TProgressFn& Progress)
{
    TTreeItems captions = DataItems;
    for (size_t i = 0; i < captions.size(); ++i) {
        // Progress is reported every 65536 nodes, starting at node 0.
        if (Progress && i % 65536 == 0)
            Progress(static_cast<double>(i) / static_cast<double>(captions.size()));
        // Each copied node keeps its other fields, such as the expanded flag, and takes the
        // caption parsed from its definition line.
        captions[i].Text = ParseLink(captions[i].Text).Caption;
    }
    TreeSetItems(TextTree, std::move(captions));
}
