// Following links in the topic text of a real main window at its designed size.
#include "app/shown_form.h"
#include "content/link.h"
#include "support/test_support.h"
#include "view/link_under_caret.h"
#include "view/topic_document.h"

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace {

// Gives each test a fresh, shown main window with every tree node expanded, and helpers to find a
// topic and double-click into its text. Members are destroyed in reverse order, so form goes
// before messages.
class LinkFollowingTest : public testing::Test {
protected:
    void SetUp() override
    {
        form = ShownForm();
        // Expands the nodes one by one by index, reading TreeNodeCount again on every pass.
        for (int i = 0; i < TreeNodeCount(*form->tvCntText); ++i)
            TreeSetExpanded(*form->tvCntText, i, true);
        // Lets the queued expand and layout events run before the test body uses the tree or the
        // view.
        QApplication::processEvents();
    }

    // Selects the tree node of the topic that holds Text and returns the text's position in the view.
    int ShowTopicHolding(const QString& text)
    {
        // Selects nodes in tree order; each selection is expected to load memTopic with that
        // node's topic. The first topic whose plain text contains the search text wins. If none
        // does, a non-fatal failure is recorded and -1 is returned.
        for (int i = 0; i < TreeNodeCount(*form->tvCntText); ++i) {
            TreeSelect(*form->tvCntText, i);
            // The offset is taken from the whole document's plain text, so DoubleClickAt can pass
            // it straight to QTextCursor::setPosition.
            const qsizetype at = form->memTopic->toPlainText().indexOf(text);
            if (at >= 0)
                return static_cast<int>(at);
        }
        ADD_FAILURE() << "no topic holds " << text.toStdString();
        return -1;
    }

    // Puts the caret at the position, scrolls it into view and double-clicks there. The click
    // lands 2 px right of the caret's centre, so it hits the character that starts at the position
    // and not the gap before it.
    void DoubleClickAt(int position)
    {
        QTextCursor cursor = form->memTopic->textCursor();
        cursor.setPosition(position);
        form->memTopic->setTextCursor(cursor);
        form->memTopic->ensureCursorVisible();
        // Lets the scroll from ensureCursorVisible take effect, so cursorRect gives the caret's
        // on-screen place after scrolling.
        QApplication::processEvents();
        const QPoint point = form->memTopic->cursorRect(cursor).center() + QPoint(2, 0);
        // cursorRect returns viewport coordinates, so the click is sent to the viewport, not to
        // the editor widget.
        QTest::mouseDClick(form->memTopic->viewport(), Qt::LeftButton, {}, point);
    }

    MessageRecorder messages;
    std::unique_ptr<TFormMain> form;
};

// Every row of the completion table is exactly what the view shows where it wraps the address.
TEST_F(LinkFollowingTest, CompletionRowsMatchTheWrappedAddresses)
{
    // The completion table must have exactly seven rows; adding a row means changing this count.
    ASSERT_EQ(LinkCompletions().size(), 7u);
    // cutOff is the part of the address left on the first display line, and full is the whole
    // address. For example, a full address ending "Hodruša-Hámre" with a cut-off ending "Hodruša"
    // must show "...Hodruša-" on one line and "Hámre>" on the next.
    for (const auto& [cutOff, full] : LinkCompletions()) {
        const QString address = QString::fromStdString(full);
        ASSERT_TRUE(address.startsWith(QString::fromStdString(cutOff) + u'-')) << full;
        const int at = ShowTopicHolding(QStringLiteral("URL: <") + address + u'>');
        ASSERT_GE(at, 0);
        bool seen = false;
        // Stops one line before the end so that line + 1 is always a valid line to compare.
        for (int line = 0; line + 1 < MemoLineCount(*form->memTopic); ++line) {
            const QString shown = MemoLine(*form->memTopic, line);
            if (!shown.contains(QStringLiteral("URL: <") + QString::fromStdString(cutOff)))
                continue;
            seen = true;
            EXPECT_TRUE(shown.endsWith(QStringLiteral("<") + QString::fromStdString(cutOff) + u'-'))
                << "display line: " << shown.toStdString();
            // Skips the cut-off and its hyphen (size + 1 characters) and expects the rest of the
            // address plus the closing '>' as the whole next display line.
            EXPECT_EQ(MemoLine(*form->memTopic, line + 1), address.mid(QString::fromStdString(cutOff).size() + 1) + u'>')
                << full;
        }
        // Fails if no display line contains "URL: <" followed by the cut-off. Without it, a row
        // could pass with no checks run.
        EXPECT_TRUE(seen) << full;
    }
}

TEST_F(LinkFollowingTest, DoubleClickOnAddressHandsItWholeToTheDesktop)
{
    // offset counts characters from the address's first character. For example, 27 in the Hodruša
    // address is the 'k' of "wiki", and 40 is the 'm' of "Hámre".
    struct Case { const char* name; QString address; int offset; };
    const QString unesco = QStringLiteral("https://whc.unesco.org/en/list/618");
    const QString hodrusa = QStringLiteral("https://en.wikipedia.org/wiki/Hodruša-Hámre");
    const QString eds = QStringLiteral("https://en.wikipedia.org/wiki/Energy-dispersive_X-ray_spectroscopy");
    const Case cases[] = {
        {"one display line", unesco, 12},
        {"wrapped, second part", hodrusa, 40},
        {"wrapped, first part", hodrusa, 27},
        {"wrapped, first part at its hyphen word", eds, 33},
        {"wrapped, second part after its hyphen", eds, 55},
    };
    for (const auto& c : cases) {
        // Made inside the loop, so each case counts only its own calls.
        RecordingOpener opener;
        const int at = ShowTopicHolding(QStringLiteral("URL: <") + c.address);
        form->memTopic->setFocus();
        // at is where "URL: <" starts, and those six characters are skipped to reach the address.
        DoubleClickAt(at + 6 + c.offset);
        const auto calls = opener.Calls();
        ASSERT_EQ(calls.size(), 1u) << c.name;
        // Each recorded call is a list whose first entry is skipped; the remaining entries must be
        // exactly the whole address, even when the click was on one part of a wrapped address.
        EXPECT_EQ(calls[0].mid(1), QStringList{c.address}) << c.name;
        // QTextCursor::selectedText marks block breaks with U+2029. Removing them compares only
        // the characters, and the selection must include both angle brackets.
        EXPECT_EQ(form->memTopic->textCursor().selectedText().remove(QChar::ParagraphSeparator),
                  u'<' + c.address + u'>') << c.name << ": selected with its brackets";
    }
}

TEST_F(LinkFollowingTest, EveryWrappedAddressIsFollowedFromEitherPart)
{
    for (const auto& [cutOff, full] : LinkCompletions()) {
        const QString address = QString::fromStdString(full);
        const int cutLength = static_cast<int>(QString::fromStdString(cutOff).size());
        // A character inside the first part ("wiki") and one just after the hyphen.
        for (const int offset : {27, cutLength + 2}) {
            RecordingOpener opener;
            const int at = ShowTopicHolding(QStringLiteral("URL: <") + address);
            form->memTopic->setFocus();
            DoubleClickAt(at + 6 + offset);
            const auto calls = opener.Calls();
            ASSERT_EQ(calls.size(), 1u) << full << " at " << offset;
            EXPECT_EQ(calls[0].mid(1), QStringList{address}) << full << " at " << offset;
        }
    }
}

TEST_F(LinkFollowingTest, WithoutFocusNothingHappens)
{
    RecordingOpener opener;
    const int at = ShowTopicHolding(QStringLiteral("URL: <https://whc.unesco.org"));
    form->tvCntText->setFocus();
    // With the tree holding focus and memTopic unable to take it, the double click must not open
    // anything.
    form->memTopic->setFocusPolicy(Qt::NoFocus);
    DoubleClickAt(at + 12);
    EXPECT_TRUE(opener.Calls(1, 300).empty());
}

// A small wrapping memo of the designed width, with the selection a double click could leave.
class LinkUnderCaretTest : public testing::Test {
protected:
    // Builds the window by value and shows and activates it, but does not expand the tree as
    // LinkFollowingTest does.
    LinkUnderCaretTest()
    {
        form.show();
        QApplication::setActiveWindow(&form);
        QApplication::processEvents();
    }
    // Loads the text, selects the chosen match of the word (occurrence 0 is the first) and returns
    // what LinkUnderCaret widens it to. The selection LinkUnderCaret leaves behind stays in the
    // memo for the caller to check.
    std::string Widen(const QString& text, const QString& word, int occurrence = 0)
    {
        MemoSetText(*form.memTopic, text);
        // Runs the layout first, so the display-line wrapping that the widening depends on is in
        // place before the selection is set.
        QApplication::processEvents();
        qsizetype at = -1;
        for (int i = 0; i <= occurrence; ++i)
            at = text.indexOf(word, at + 1);
        MemoSetSelStart(*form.memTopic, static_cast<int>(at));
        MemoSetSelLength(*form.memTopic, static_cast<int>(word.size()));
        return LinkUnderCaret(*form.memTopic);
    }
    TFormMain form;
};

TEST_F(LinkUnderCaretTest, WideningStopsAndTrims)
{
    struct Case { const char* name; QString text; QString word; std::string link; QString selected; };
    const Case cases[] = {
        {"comma stops", "Pozri: www.example.org/a, potom", "example", "www.example.org/a", "www.example.org/a"},
        {"semicolon stops", "Pozri (http://www.example.org/b; inak)", "example", "http://www.example.org/b",
         "http://www.example.org/b"},
        {"text before without colon is dropped", "Pozri (www.example.org/c)", "example", "example.org/c", "example.org/c"},
        {"trailing dot trimmed", "Pozri: www.example.org.", "example", "www.example.org", "www.example.org."},
        {"inner dot runs on", "Pozri: a.b c.d", "b", "a.b c.d", "a.b c.d"},
        {"two spaces cut", "Pozri: a.b  ďalej", "b", "a.b", "a.b"},
        {"space colon cut", "x: abc dej :koniec", "abc", "abc dej", "abc dej"},
        {"no colon before word drops it", "slovo abc", "abc", "abc", "abc"},
        {"tag line", "[Kvalita] pozri hodnotenie vzoriek", "hodnotenie", "[Kvalita] pozri hodnotenie vzoriek",
         "[Kvalita] pozri hodnotenie vzoriek"},
        {"edge characters of the word", "x: (<www.a.sk>)", "(<www.a.sk>)", "www.a.sk", "www.a.sk>"},
        {"diacritics count as one", "Čítaj: ľúbivá.sk, ďalej", "ľúbivá", "ľúbivá.sk", "ľúbivá.sk"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Widen(c.text, c.word), c.link) << c.name;
        EXPECT_EQ(MemoSelText(*form.memTopic), c.selected) << c.name;
    }
}

TEST_F(LinkUnderCaretTest, CitationDisplayLineThatBeginsWithBracketIsTakenWhole)
{
    // The wrapped second display line begins with "[cit.": it counts as a tagged line.
    const QString text = QString(66, u'x') + QStringLiteral(" [cit. 2026-11-20] pozri https://whc.unesco.org/en/list/618");
    // The result starts at the '[' opening the second display line, not at the selected word
    // "pozri". ParseLink then takes the bracketed head as the Tag.
    const std::string link = Widen(text, QStringLiteral("pozri"));
    EXPECT_EQ(link, "[cit. 2026-11-20] pozri https://whc.unesco.org/en/list/618");
    EXPECT_EQ(ParseLink(link).Tag, "[cit. 2026-11-20]");
}

TEST_F(LinkUnderCaretTest, WordAfterStopCharacterDoesNotJoinTheLineAbove)
{
    // The second display line holds the end of a wrapped address, then other words.
    const QString text = QStringLiteral("Obec [cit. 2026-11-20] URL: <https://en.wikipedia.org/wiki/Hodruša-Hámre> (pozri aj obec)");
    // The search is case-sensitive, so "obec" selects the last word, not "Obec" at the start. That
    // word after the '(' stays alone, while "Hámre" on the same display line widens back across
    // the wrap to the whole address without brackets.
    EXPECT_EQ(Widen(text, QStringLiteral("obec")), "obec");
    EXPECT_EQ(Widen(text, QStringLiteral("Hámre")), "https://en.wikipedia.org/wiki/Hodruša-Hámre");
}

TEST_F(LinkUnderCaretTest, TagLineShowsItsTopicButNotItsTitle)
{
    TreeSelect(*form.tvCntText, 5);
    const QString title = form.lblTopicTitle->text();
    form.memTopic->setFocus();
    MemoSetText(*form.memTopic, QStringLiteral("[Kvalita] pozri hodnotenie"));
    // Offsets 16 and 10 select "hodnotenie" inside "[Kvalita] pozri hodnotenie". The handler is
    // then called directly instead of through a mouse event.
    MemoSetSelStart(*form.memTopic, 16);
    MemoSetSelLength(*form.memTopic, 10);
    form.memTopicDblClick();
    EXPECT_EQ(MainDocument.Topic.Tag, "[Kvalita]");
    // The topic text is compared with CRLF turned into LF, since the memo's whole text is compared
    // in that form.
    EXPECT_EQ(MemoWholeText(*form.memTopic), QString::fromStdString(MainDocument.Topic.Text).replace("\r\n", "\n"));
    EXPECT_EQ(form.lblTopicTitle->text(), title) << "only the tree selection sets the title";
}

} // namespace
