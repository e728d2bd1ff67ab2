#include "browser/anchor_search.h"

#include "view/topic_document.h"

const std::string LowerLetters = "áäąčćďéěęíĺľłňńóôöőŕřšśťúůüűýžźż";
const std::string UpperLetters = "ÁÄĄČĆĎÉĚĘÍĹĽŁŇŃÓÔÖŐŔŘŠŚŤÚŮÜŰÝŽŹŻ";

QString UpperText(const QString& Text, const std::string& Lower, const std::string& Upper)
{
    const QString lower = QString::fromStdString(Lower);
    const QString upper = QString::fromStdString(Upper);
    QString result = Text;
    for (QChar& c : result) {
        if (c >= u'a' && c <= u'z') {
            c = QChar(c.unicode() - u'a' + u'A');
        } else if (c.unicode() >= 0x80) {
            const qsizetype k = lower.indexOf(c);
            if (k >= 0 && k < upper.size())
                c = upper[k];
        }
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
