/*
 * Widens the memo's selection into the link around it. The selection is first trimmed of edge
 * characters and moved onto the trimmed word. WidenLink then extends it over the caret's display
 * line, plus the line above when the memo wraps, and the selection is set to the widened text.
 * Cut-off addresses are completed from a tab-separated table read once.
 */
#include "view/link_under_caret.h"

#include "content/text_utils.h"
#include "content/tree_text.h"

#include <QFile>

std::string LinkUnderCaret(TMemo& Memo)
{
    int trimmed = 0;
    const QString word = TrimEdgeRight(TrimEdgeLeft(MemoSelText(Memo), trimmed));
    MemoSetSelStart(Memo, MemoSelStart(Memo) + trimmed);
    MemoSetSelLength(Memo, static_cast<int>(word.size()));

    const int lineIndex = MemoCaretLine(Memo);
    const int column = MemoCaretColumn(Memo);
    // The word is taken to end at the caret column.
    const int start = column - static_cast<int>(word.size());
    const QString line = MemoLine(Memo, lineIndex);
    const bool joinsPrevious = MemoWraps(Memo) && lineIndex > 0;
    const QString previous = joinsPrevious ? MemoLine(Memo, lineIndex - 1) : QString();
    const TWidening widening =
        WidenLink(word, line.left(std::max(start, 0)), line.mid(column), joinsPrevious ? &previous : nullptr);

    MemoSetSelStart(Memo, MemoSelStart(Memo) - static_cast<int>(widening.Prefix.size()));
    MemoSetSelLength(Memo, static_cast<int>(widening.Result.size()));
    return widening.Link.toStdString();
}

const std::vector<std::pair<std::string, std::string>>& LinkCompletions()
{
    // Built on the first call; a missing resource leaves the table empty.
    static const std::vector<std::pair<std::string, std::string>> rows = [] {
        std::vector<std::pair<std::string, std::string>> table;
        QFile file(QStringLiteral(":/link_completions.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return table;
        const QByteArray bytes = file.readAll();
        for (const std::string_view line : SplitLines(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())))) {
            std::string rest(line);
            std::string cutOff = SplitAt("\t", rest);
            if (!cutOff.empty() && !rest.empty())
                table.emplace_back(std::move(cutOff), std::move(rest));
        }
        return table;
    }();
    return rows;
}

std::string CompleteLink(const std::string& Link)
{
    // Matches exactly, and the first matching row wins.
    for (const auto& [cutOff, full] : LinkCompletions())
        if (Link == cutOff)
            return full;
    return Link;
}
