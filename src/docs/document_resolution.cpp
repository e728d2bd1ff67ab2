#include "docs/document_resolution.h"

#include "browser/browser.h"
#include "content/link.h"
#include "content/text_utils.h"
#include "docs/topic_file.h"
#include "platform/files.h"
#include "view/topic_document.h"

std::string ResolvePath(std::string_view Base, std::string_view Target)
{
    // A drive letter makes a full Windows path; on this system so does a leading "/".
    if ((Target.size() >= 2 && Target[1] == ':') || Target.starts_with('/'))
        return std::string(Target);
    int levels = 0;
    while (Target.starts_with("..\\")) {
        Target.remove_prefix(3);
        ++levels;
    }
    if (Target.starts_with('\\'))
        Target.remove_prefix(1);
    // Folders of this system's own paths (the program's folder, say) end in "/": both
    // delimiters separate the base's folders.
    std::string base(Base);
    if (!base.empty() && (base.back() == '\\' || base.back() == '/'))
        base.pop_back();
    for (; levels > 0; --levels) {
        const auto last = base.find_last_of("\\/");
        if (last == std::string::npos)
            break;
        base.erase(last);
    }
    base.push_back('\\');
    return base.append(Target);
}

std::string_view ExtensionOf(std::string_view Name)
{
    const auto dot = Name.rfind('.');
    if (dot == std::string_view::npos)
        return {};
    const auto separator = Name.find_last_of("\\/:");
    if (separator != std::string_view::npos && separator > dot)
        return {};
    return Name.substr(dot);
}

bool IsTopicFile(std::string_view Name)
{
    return AsciiUpper(ExtensionOf(Name)) == ".TXT";
}

bool IsPictureFile(std::string_view)
{
    return false;
}

void ResolveDocument()
{
    const std::string path = ResolvePath(Browser.Path, CurrentLink.Target);
    if (!FileExists(path))
        return;
    // Mode 2 only asks whether the file is there. Mode 3 ("PopUp") asks for a second topic
    // window, which this reader does not have: such a node reads its file like any other.
    if (CurrentLink.Mode == 2)
        return;
    if (path == MainDocument.FileName)
        return;
    OpenDocument(MainDocument, path);
}
