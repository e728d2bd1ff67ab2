// Path resolution, file kinds and shell targets on any base and target (split at the first
// NUL byte of the input).
#include "browser/shell_targets.h"
#include "content/text_utils.h"
#include "docs/document_resolution.h"
#include "fuzz_check.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    // The input is base bytes, a NUL, then target bytes; with no NUL the base is empty and the
    // whole input is the target.
    const auto nul = input.find('\0');
    const std::string base = nul == std::string::npos ? std::string() : input.substr(0, nul);
    const std::string target = nul == std::string::npos ? input : input.substr(nul + 1);

    const std::string path = ResolvePath(base, target);
    // A colon at index 1 (a drive letter) or a leading '/' marks the target absolute, and it must
    // come back unchanged.
    if ((target.size() >= 2 && target[1] == ':') || target.starts_with('/')) {
        FUZZ_CHECK(path == target);
    } else {
        // The target, less its leading "..\" run and one "\", ends the path after a delimiter.
        std::string_view rest(target);
        // For example, target "..\..\x" leaves rest "x", so the path must end in "\x". The length
        // bound below means the ".." steps can only drop text from the base, never add to it.
        while (rest.starts_with("..\\"))
            rest.remove_prefix(3);
        if (rest.starts_with('\\'))
            rest.remove_prefix(1);
        FUZZ_CHECK(path.size() > rest.size() && path.ends_with(rest));
        FUZZ_CHECK(path[path.size() - rest.size() - 1] == '\\');
        FUZZ_CHECK(path.size() <= base.size() + 1 + rest.size());
    }

    // The extension must be a suffix of the target that starts with '.' and holds no separator or
    // colon. A topic file is exactly one whose extension is ".TXT" in any case.
    const std::string_view extension = ExtensionOf(target);
    FUZZ_CHECK(std::string_view(target).ends_with(extension));
    FUZZ_CHECK(extension.empty() || (extension.front() == '.' && extension.find_first_of("\\/:") == std::string_view::npos));
    FUZZ_CHECK(IsTopicFile(target) == (AsciiUpper(extension) == ".TXT"));

    const std::string upper = AsciiUpper(target);
    const bool address = upper.starts_with("WWW.") || upper.starts_with("HTTP://") || upper.starts_with("HTTPS://")
                         || upper.starts_with("FTP://") || upper.starts_with("MAILTO:");
    // Goes to the shell when it is a web or mail address, an ".EXE" file, or anything that is not
    // a topic file.
    FUZZ_CHECK(IsShellTarget(target) == (address || AsciiUpper(extension) == ".EXE" || !IsTopicFile(target)));
    return 0;
}
