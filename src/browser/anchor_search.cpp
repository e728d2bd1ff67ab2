#include "browser/anchor_search.h"

#include "view/topic_document.h"

#include <algorithm>
#include <vector>

const std::string LowerLetters = "áäąčćďéěęíĺľłňńóôöőŕřšśťúůüűýžźż";
const std::string UpperLetters = "ÁÄĄČĆĎÉĚĘÍĹĽŁŇŃÓÔÖŐŔŘŠŚŤÚŮÜŰÝŽŹŻ";

QString UpperText(const QString& Text, const std::string& Lower, const std::string& Upper)
{
    // A table over the characters the letter tables use, built once per call from the tables.
    const QString lower = QString::fromStdString(Lower);
    const QString upper = QString::fromStdString(Upper);
    char16_t first = 0xFFFF, last = 0;
    for (const QChar c : lower) {
        first = std::min(first, c.unicode());
        last = std::max(last, c.unicode());
    }
    std::vector<char16_t> table(first <= last ? last - first + 1 : 0, 0);
    for (qsizetype k = lower.size() - 1; k >= 0; --k)  // the first occurrence wins
        if (k < upper.size())
            table[lower[k].unicode() - first] = upper[k].unicode();

    QString result = Text;
    char16_t* data = reinterpret_cast<char16_t*>(result.data());
    for (qsizetype i = 0, size = result.size(); i < size; ++i) {
        const char16_t c = data[i];
        if (c >= u'a' && c <= u'z')
            data[i] = static_cast<char16_t>(c - u'a' + u'A');
        else if (c >= first && c <= last && table[c - first])
            data[i] = table[c - first];
    }
    return result;
}

bool FindInMemo(TMemo& Memo, const std::string& Phrase, int Start)
{
    const QString needle = UpperText(QString::fromStdString(Phrase), LowerLetters, UpperLetters);
    const QString hay = MemoFoldedText(Memo, [](const QString& text) { return UpperText(text, LowerLetters, UpperLetters); });
    if (Start != -1)
        MemoSetSelStart(Memo, Start);
    const int caret = MemoSelStart(Memo);
    qsizetype match = -1;
    if (!needle.isEmpty()) {
        // Going on from the caret skips the character at the caret, so that a repeated search
        // finds the next occurrence rather than the one already selected.
        match = hay.indexOf(needle, Start == -1 ? caret + 1 : caret);
        if (match < 0 && caret != 0)
            match = hay.indexOf(needle, 0);
    }
    if (match < 0) {
        MemoSetSelStart(Memo, caret);
        return false;
    }
    MemoSetSelStart(Memo, static_cast<int>(match));
    MemoScrollCaretToTop(Memo);
    MemoSetSelLength(Memo, static_cast<int>(needle.size()));
    return true;
}

void FindAnchor(const std::string& Phrase)
{
    FindInMemo(*MainDocument.SourceMemo, Phrase, -1);
}
