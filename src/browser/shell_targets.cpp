/*
 * Sorts targets between the desktop and the reader. Address prefixes and ".exe", matched in any
 * letter case, go to the desktop; topic and picture files stay with the reader; any other target
 * goes to the desktop.
 */
#include "browser/shell_targets.h"

#include "content/text_utils.h"
#include "docs/document_resolution.h"

#include <array>

bool IsShellTarget(std::string_view Target)
{
    static constexpr std::array<std::string_view, 5> AddressPrefixes{"WWW.", "HTTP://", "HTTPS://", "FTP://", "MAILTO:"};
    for (const std::string_view prefix : AddressPrefixes)
        if (AsciiUpper(Target.substr(0, prefix.size())) == prefix)
            return true;
    if (AsciiUpper(ExtensionOf(Target)) == ".EXE")
        return true;
    if (IsTopicFile(Target) || IsPictureFile(Target))
        return false;
    return true;
}
