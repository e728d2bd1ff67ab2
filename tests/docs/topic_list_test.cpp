#include "docs/topic_file.h"
#include "platform/memo.h"
#include "view/topic_document.h"

#include <QComboBox>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Separators and a head line without "]" give no item; a view and a detached memo (whose
// items are made on demand) give the same items.
TEST(BuildTopicList, OneItemPerHeadLineFromAViewOrADetachedMemo)
{
    QString text = QStringLiteral("úvod bez hlavy\n");
    QStringList expected;
    for (int i = 0; i < 6000; ++i) {
        text += QStringLiteral("[T%1]\tTéma č. %1:%2\nriadok témy\n").arg(i).arg(i % 19);
        expected << QStringLiteral("[T%1]   Téma č. %1").arg(i);
        if (i % 1000 == 0)
            text += QStringLiteral("[-- oddiel]\n[bez zátvorky\n");
    }
    for (const bool detached : {false, true}) {
        TMemo memo;
        memo.setLineWrapMode(QPlainTextEdit::NoWrap);
        memo.SetDetached(detached);
        MemoSetText(memo, text);
        QComboBox list;
        BuildTopicList(memo, list);
        ASSERT_EQ(list.count(), expected.size()) << detached;
        for (int i = 0; i < expected.size(); ++i)
            ASSERT_EQ(list.itemText(i), expected[i]) << detached << " " << i;
    }
}

TEST(SelectInTopicList, SelectsFirstItemThatBeginsWithTag)
{
    QComboBox list;
    list.addItems({"[A]   Prvá", "[AB]   Druhá", "[B]   Tretia", "[B]   Štvrtá"});
    list.setCurrentIndex(0);
    SelectInTopicList(list, "[B]");
    EXPECT_EQ(list.currentIndex(), 2);
    SelectInTopicList(list, "[C]");
    EXPECT_EQ(list.currentIndex(), 2) << "no match leaves the list";
    SelectInTopicList(list, "[A");
    EXPECT_EQ(list.currentIndex(), 0);
}

// The topic list of a detached memo finds a whole tag through the index of head lines; it
// must choose the row that going through the items one by one chooses.
TEST(SelectInTopicList, FindsInTheTopicListAsInItsItems)
{
    const QString text = QStringLiteral(
        "úvod\n[A]\tPrvá:1\n[AB]\tDruhá\n[A]\tZnova A\n[B:x]\tDvojbodka v tagu\n[-x]\tOddeľovač\n"
        "[C]]\tDve zátvorky\n[D] text:[E]\n[ ]\tPrázdny\n[Návod]\tZ knihy\n[bez zátvorky\n[-x]\n[E]\tE:2\n[Z]");
    TMemo memo;
    memo.setLineWrapMode(QPlainTextEdit::NoWrap);
    memo.SetDetached(true);
    MemoSetText(memo, text);
    QComboBox fromIndex, plain;
    BuildTopicList(memo, fromIndex);
    for (int i = 0; i < fromIndex.count(); ++i)
        plain.addItem(fromIndex.itemText(i));
    ASSERT_EQ(plain.count(), 10);  // no item for the separators and the line without "]"
    const char* tags[] = {"[A]", "[AB]", "[B:x]", "[B", "[-x]", "[C]", "[C]]", "[D]", "[E]", "[ ]",
                          "[Návod]", "[Náv", "[Z]", "[Y]", "   [B", "", "[", "]"};
    for (const char* tag : tags) {
        for (QComboBox* list : {&plain, &fromIndex}) {
            list->setCurrentIndex(list->count() - 1);
            SelectInTopicList(*list, tag);
        }
        EXPECT_EQ(fromIndex.currentIndex(), plain.currentIndex()) << tag;
    }
}

} // namespace
