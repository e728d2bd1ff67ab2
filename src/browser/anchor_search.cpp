/*
 * Folds text to upper case through a character table so that searches ignore case. UpperMap builds
 * the table; FindInMemo folds the phrase with it and passes the same table to MemoFindFolded for
 * the memo text.
 */
#include "browser/anchor_search.h"

#include "view/topic_document.h"

#include <algorithm>
#include <vector>

const std::string LowerLetters = "áäąčćďéěęíĺľłňńóôöőŕřšśťúůüűýžźż";
const std::string UpperLetters = "ÁÄĄČĆĎÉĚĘÍĹĽŁŇŃÓÔÖŐŔŘŠŚŤÚŮÜŰÝŽŹŻ";

TCharMap UpperMap(const std::string& Lower, const std::string& Upper)
{
    const QString lower = QString::fromStdString(Lower);
    const QString upper = QString::fromStdString(Upper);
    // The table is indexed by UTF-16 code unit. It reaches the highest lower-case letter given,
    // and never stops short of 'z'.
    char16_t last = u'z';
    for (const QChar c : lower)
        last = std::max(last, c.unicode());
    TCharMap map;
    map.Map.resize(static_cast<size_t>(last) + 1);
    for (size_t c = 0; c < map.Map.size(); ++c)
        map.Map[c] = static_cast<char16_t>(c >= u'a' && c <= u'z' ? c - u'a' + u'A' : c);
    // Walking backwards writes earlier pairs last, so they override later ones. Pairs with an
    // ASCII lower-case letter are skipped, which keeps the a-to-z mapping.
    for (qsizetype k = std::min(lower.size(), upper.size()) - 1; k >= 0; --k)  // the first occurrence wins
        if (lower[k] < u'a' || lower[k] > u'z')
            map.Map[lower[k].unicode()] = upper[k].unicode();
    return map;
}

QString UpperText(const QString& Text, const std::string& Lower, const std::string& Upper)
{
    return UpperMap(Lower, Upper).Applied(Text);
}

bool FindInMemo(TMemo& Memo, const std::string& Phrase, int Start)
{
    // The table is built on the first call and reused afterwards.
    static const TCharMap upper = UpperMap(LowerLetters, UpperLetters);
    const QString needle = upper.Applied(QString::fromStdString(Phrase));
    if (Start != -1)
        MemoSetSelStart(Memo, Start);
    const int caret = MemoSelStart(Memo);
    qsizetype match = -1;
    if (!needle.isEmpty()) {
        // Going on from the caret skips the character at the caret, so that a repeated search
        // finds the next occurrence rather than the one already selected.
        match = MemoFindFolded(Memo, needle, Start == -1 ? caret + 1 : caret, upper);
        // The search wraps to the start only when the first pass did not already begin there. An
        // empty phrase never matches.
        if (match < 0 && caret != 0)
            match = MemoFindFolded(Memo, needle, 0, upper);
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
