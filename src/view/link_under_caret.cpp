#include "view/link_under_caret.h"

#include "content/text_utils.h"
#include "content/tree_text.h"

#include <QFile>

const QString EdgeChars = QStringLiteral("();,=\t\n\r\"' {}<>.?!:+-*/\\");
const QString StopChars = EdgeChars.left(10);

namespace {

QString Utf16(const std::string& text)
{
    return QString::fromStdString(text);
}

// The text after the last stop character (all of it when there is none).
QString AfterLastStop(const QString& text)
{
    for (qsizetype i = text.size(); i > 0; --i)
        if (StopChars.contains(text[i - 1]))
            return text.mid(i);
    return text;
}

// The text before the first stop character (all of it when there is none).
QString BeforeFirstStop(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (StopChars.contains(text[i]))
            return text.left(i);
    return text;
}

QString AfterFirst(const QString& text, const QString& mark)
{
    const qsizetype at = text.indexOf(mark);
    return at < 0 ? text : text.mid(at + mark.size());
}

QString BeforeFirst(const QString& text, const QString& mark)
{
    const qsizetype at = text.indexOf(mark);
    return at < 0 ? text : text.left(at);
}

} // namespace

std::string LinkUnderCaret(TMemo& Memo)
{
    // Edge characters are ASCII, so the byte counts of the shared trimming are character counts.
    const std::string edge = EdgeChars.toStdString();
    int trimmed = 0;
    std::string word = TrimLeftSet(MemoSelText(Memo).toStdString(), edge, trimmed);
    MemoSetSelStart(Memo, MemoSelStart(Memo) + trimmed);
    word = TrimRightSet(word, edge);
    const QString wordText = Utf16(word);
    MemoSetSelLength(Memo, static_cast<int>(wordText.size()));

    const int lineIndex = MemoCaretLine(Memo);
    const int column = MemoCaretColumn(Memo);
    const int start = column - static_cast<int>(wordText.size());
    const QString line = MemoLine(Memo, lineIndex);
    const QString before = line.left(std::max(start, 0));
    const QString after = line.mid(column);

    QString prefix;
    if (before.startsWith(u'[') && before.contains(u']')) {
        prefix = before;
    } else {
        prefix = AfterLastStop(before);
        if (!prefix.contains(u':'))
            prefix = MemoWraps(Memo) && lineIndex > 0 ? MemoLine(Memo, lineIndex - 1) + prefix : QString();
        prefix = AfterFirst(prefix, QStringLiteral("  "));
        prefix = AfterFirst(prefix, QStringLiteral(": "));
    }
    QString suffix = BeforeFirstStop(after);
    suffix = BeforeFirst(suffix, QStringLiteral("  "));
    suffix = BeforeFirst(suffix, QStringLiteral(" :"));

    const QString result = prefix + wordText + suffix;
    MemoSetSelStart(Memo, MemoSelStart(Memo) - static_cast<int>(prefix.size()));
    MemoSetSelLength(Memo, static_cast<int>(result.size()));

    int unused = 0;
    return TrimLeftSet(TrimRightSet(result.toStdString(), edge), edge, unused);
}

const std::vector<std::pair<std::string, std::string>>& LinkCompletions()
{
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
    for (const auto& [cutOff, full] : LinkCompletions())
        if (Link == cutOff)
            return full;
    return Link;
}
