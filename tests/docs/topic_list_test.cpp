#include "docs/topic_file.h"
#include "platform/memo.h"
#include "platform/packed_list_model.h"

#include <QComboBox>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Enough head lines that a detached memo's are read in two halves at once; separators and
// a head line without "]" give no item.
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
    const QStringList items{"[A]   Prvá", "[AB]   Druhá", "[B]   Tretia", "[B]   Štvrtá"};
    QComboBox plain, packed;
    plain.addItems(items);
    QString text;
    std::vector<qsizetype> starts;
    for (const QString& item : items) {
        starts.push_back(text.size());
        text += item;
    }
    packed.setModel(new TPackedListModel(text, starts, &packed));
    for (QComboBox* list : {&plain, &packed}) {
        ASSERT_EQ(list->count(), 4);
        ASSERT_EQ(list->itemText(3), items[3]);
        list->setCurrentIndex(0);
        SelectInTopicList(*list, "[B]");
        EXPECT_EQ(list->currentIndex(), 2);
        SelectInTopicList(*list, "[C]");
        EXPECT_EQ(list->currentIndex(), 2) << "no match leaves the list";
        SelectInTopicList(*list, "[A");
        EXPECT_EQ(list->currentIndex(), 0);
    }
}

} // namespace
