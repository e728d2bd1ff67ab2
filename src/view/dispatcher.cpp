/*
 * Parses a link line into the shared CurrentLink and acts on it in a fixed order. Shell targets go
 * to the desktop, and other targets, or the browser's topic file, are loaded into MainDocument.
 * Then a tag or bracketed anchor is shown as a topic, or an anchor or caption is searched for, and
 * last the content tree may be switched.
 */
#include "view/dispatcher.h"

#include "browser/anchor_search.h"
#include "browser/browser.h"
#include "browser/shell_targets.h"
#include "content/link.h"
#include "docs/document_resolution.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "view/topic_document.h"

void DispatchNode(const std::string& Line)
{
    CurrentLink = ParseLink(Line);
    // Node types that only organise the tree stop here.
    switch (CurrentLink.NodeType) {
    case tNone:
    case tFile:
    case tTopic:
        break;
    case tHome:
    case tNode:
    case tLeafNode:
    case tEmpty:
    case tThisComp:
    case tDisk:
    case tDir:
    case tDirUp:
        return;
    }

    if (!CurrentLink.Target.empty()) {
        if (IsShellTarget(CurrentLink.Target)) {
            ShellOpen(CurrentLink.Target);
            return;
        }
        ResolveDocument();
    } else if (Browser.TopicFile != MainDocument.FileName) {
        CurrentLink.Target = Browser.TopicFile;
        ResolveDocument();
    }

    // A tag returns before the tree switch below.
    if (!CurrentLink.Tag.empty()) {
        ShowTopic(MainDocument, CurrentLink.Tag);
        SelectInTopicList(*MainDocument.TopicList, CurrentLink.Tag);
        return;
    }
    if (!CurrentLink.Anchor.empty() && CurrentLink.Anchor.front() == '[') {
        ShowTopic(MainDocument, CurrentLink.Anchor);
        SelectInTopicList(*MainDocument.TopicList, CurrentLink.Anchor);
    } else if (!CurrentLink.Anchor.empty()) {
        FindAnchor(CurrentLink.Anchor);
    } else if (CurrentLink.Target.empty()) {
        FindAnchor(CurrentLink.Caption);
    }

    const std::string treeName = TreeNameOf(CurrentLink.Target);
    // Mode 1 never switches the tree.
    if (FileExists(treeName) && CurrentLink.Mode != 1)
        SwitchTree(Browser, treeName);
}
