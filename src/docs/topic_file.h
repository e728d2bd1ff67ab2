#pragma once
// Reading a topic file from disk into a topic document: its text replaces the document's
// source text, and its head lines become the document's topic list.

#include "platform/files.h"
#include "view/topic_document.h"

#include <string>

// Loads the file unless Doc already holds it or no file exists there (then nothing is said).
void OpenDocument(TMemoEdit& Doc, const std::string& Path);

// Reads the file into Doc. A file that vanished since it was found is reported with the
// message box "Súbor nenašiel"; a file that cannot be read raises TUserError. Either way
// the document keeps the text, name and folder it had: it never names a file whose text
// it does not hold.
void ReadDocumentFile(TMemoEdit& Doc, const std::string& Path);

// Replaces the memo's text by the file's text converted to UTF-8 and gives the encoding's
// name. Throws TUserError when the file cannot be read; the memo is then unchanged.
void LoadTextFile(TMemo& Memo, const std::string& Path, std::string& Encoding, const TProgressFn& Progress = {});

// Refills the topic list from the memo's head lines: "[tag]   title" each; lines that begin
// with "[-" (separators) give none.
void BuildTopicList(const TMemo& SourceMemo, QComboBox& TopicList, const TProgressFn& Progress = {});

// The folder part of a path: up to and including its last "\", "/" or ":".
std::string FolderOf(const std::string& Path);
