#pragma once
// A topic document ties one source text to the components that show it, and finds topics
// in it by their tags. A topic is its head line (a line that begins with "[tag]") and the
// lines after it up to the next line that begins with "[".

#include "platform/image.h"
#include "platform/memo.h"

#include <QComboBox>

#include <string>

struct T_Topic {
    std::string Tag;   // as completed and found; empty when not found
    std::string Text;  // body lines, each followed by CR LF; empty when not found
};

struct TMemoEdit {
    TMemo* SourceMemo = nullptr;
    TMemo* ViewMemo = nullptr;
    QComboBox* TopicList = nullptr;
    TImage* AppendixImage = nullptr;
    std::string BaseFolder;
    std::string FileName;  // empty while the source holds the embedded text
    std::string Encoding;
    T_Topic Topic;
};

extern TMemoEdit MainDocument;
// The folder of the program file, ending in the path delimiter.
extern std::string ProgramFolder;

void InitDocument(TMemoEdit& Doc, TMemo* SourceMemo, TMemo* ViewMemo, TImage* AppendixImage, QComboBox* TopicList);

// Shows the topic of Tag in the view memo (empty when not found) and remembers it.
void ShowTopic(TMemoEdit& Doc, const std::string& Tag);

// Finds the topic; writes TopicLink (the parsed line where the lookup stopped) and, when
// found, selects the head line's tag in the source memo.
T_Topic FindTopic(const std::string& Tag, TMemo& SourceMemo);

// Index of the first line that begins with Tag (caret moved to its start), or 0 when none.
int FindTopicLine(const std::string& Tag, TMemo& Memo);

void SetCaretLine(TMemo& Memo, int Column, int Line);

// Selects the first item that begins with Tag; leaves the list as it was when none does.
void SelectInTopicList(QComboBox& TopicList, const std::string& Tag);
