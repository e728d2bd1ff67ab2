#pragma once
// Finding the topic file that a node names, relative to the content browser's folder, and
// having it read into the main document.

#include <string>
#include <string_view>

// Joins Target to the folder Base by the catalogue's path rules (Windows notation):
// a drive letter keeps the target as it is; a leading run of "..\" goes up, never past the
// drive; one leading "\" is dropped.
std::string ResolvePath(std::string_view Base, std::string_view Target);

// The extension: from the last "." that comes after the last "\", "/" or ":"; else empty.
std::string_view ExtensionOf(std::string_view Name);

bool IsTopicFile(std::string_view Name);    // ".txt" in any letter case
bool IsPictureFile(std::string_view Name);  // no name is a picture in this reader

// Reads the topic file that CurrentLink.Target names into MainDocument, unless it is missing,
// the node only asks to find it (Mode 2), or it is the file already loaded.
void ResolveDocument();
