#include "view/link_widening.h"

#include "content/text_utils.h"

const QString EdgeChars = QStringLiteral("();,=\t\n\r\"' {}<>.?!:+-*/\\");
const QString StopChars = EdgeChars.left(10);

namespace {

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

QString TrimEdgeLeft(const QString& Text, int& Count)
{
    // Edge characters are ASCII: the shared byte-wise trimming counts characters here.
    return QString::fromStdString(TrimLeftSet(Text.toStdString(), EdgeChars.toStdString(), Count));
}

QString TrimEdgeRight(const QString& Text)
{
    return QString::fromStdString(TrimRightSet(Text.toStdString(), EdgeChars.toStdString()));
}

TWidening WidenLink(const QString& Word, const QString& Before, const QString& After, const QString* PreviousLine)
{
    TWidening widening;
    QString& prefix = widening.Prefix;
    if (Before.startsWith(u'[') && Before.contains(u']')) {
        prefix = Before;
    } else {
        prefix = AfterLastStop(Before);
        // The previous display line continues only a run that reaches the start of this one:
        // after a stop character the word is no part of what the line above began.
        if (!prefix.contains(u':'))
            prefix = PreviousLine && prefix.size() == Before.size() ? *PreviousLine + prefix : QString();
        prefix = AfterFirst(prefix, QStringLiteral("  "));
        prefix = AfterFirst(prefix, QStringLiteral(": "));
    }
    QString suffix = BeforeFirstStop(After);
    suffix = BeforeFirst(suffix, QStringLiteral("  "));
    suffix = BeforeFirst(suffix, QStringLiteral(" :"));

    widening.Result = prefix + Word + suffix;
    int unused = 0;
    widening.Link = TrimEdgeLeft(TrimEdgeRight(widening.Result), unused);
    return widening;
}
