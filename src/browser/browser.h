#pragma once
// The content tree's browsing state, and tree definition files: a topic file may bring its
// own content tree in a file of the same name with the extension ".tree".

#include "platform/files.h"
#include "platform/tree_view.h"
#include "view/topic_document.h"

#include <string>

struct TBrowser {
    TMemoEdit* Document = nullptr;  // the document the shown tree belongs to
    std::string Path;               // folder for relative targets, with a trailing delimiter
    std::string TreeFile;           // tree file shown; empty while the embedded nodes are shown
    std::string TopicFile;          // the document file that belongs to the shown tree
    TTreeView* TextTree = nullptr;  // the visible tree: captions
    TTreeView* DataTree = nullptr;  // the hidden tree: node definition lines
};

extern TBrowser Browser;

void InitBrowser(TBrowser& B, const std::string& TreeFile, const std::string& Folder, TTreeView* DataTree,
                 TTreeView* TextTree, TMemoEdit* Document);

// The tree file name for a target: its extension cut off, ".tree" appended.
std::string TreeNameOf(const std::string& Target);

// Makes TreeName the shown tree of the record's document. Showing the same tree again only
// refreshes Path and TopicFile. When the tree file cannot be read, the record and both trees
// stay as they were before the attempt (acting on the node again retries) and TUserError
// names the file and the line.
void SwitchTree(TBrowser& B, const std::string& TreeName);
void ReloadTree(TBrowser& B);

// Reads a tree definition file into the data tree and rebuilds the text tree from it. A file
// that does not exist keeps the data tree's nodes.
void LoadTreeFile(const std::string& FileName, TTreeView& TextTree, TTreeView& DataTree);

// Makes the text tree a node-for-node copy of the data items, each node showing the caption
// parsed from its line, with the same expanded flags.
void CopyTreeWithCaptions(TTreeView& TextTree, const TTreeItems& DataItems, const TProgressFn& Progress = {});
